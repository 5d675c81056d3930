#!/usr/bin/env python3
"""Check the factual questions of the CompTIA A+ bank against a table of facts.

Each check finds its question by exact text and then verifies that the
option marked as the answer matches the fact from the tables below and that
none of the other options does.  Scenario questions set in the
troubleshooting or malware-removal procedure are checked against the order
of its steps.  A check whose question is missing, or
whose answer letter points at the wrong option, is reported as a failure.

Usage: python3 tests/bank_code/check_comptia.py [path/to/bank.json]
Exits non-zero on any mismatch.
"""
import ipaddress
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_BANK = os.path.join(HERE, "..", "..", "data", "comptia_a_plus_questions.json")

# ---------------------------------------------------------------- fact tables

# Default well-known ports (TCP unless noted).
PORTS = {
    "FTP": 21, "SSH": 22, "Telnet": 23, "SMTP": 25, "DNS (UDP and TCP)": 53,
    "DHCP server (UDP)": 67, "DHCP client (UDP)": 68, "TFTP (UDP)": 69,
    "HTTP": 80, "POP3": 110, "IMAP": 143, "SNMP (UDP)": 161, "LDAP": 389,
    "HTTPS": 443, "SMB": 445, "RDP": 3389,
    "FTP data": 20, "NetBIOS session": 139, "LDAPS": 636,
}

# Pin counts of memory modules.
MODULE_PINS = {
    "DDR DIMM": 184, "DDR2 DIMM": 240, "DDR3 DIMM": 240, "DDR4 DIMM": 288,
    "DDR5 DIMM": 288, "DDR4 SO-DIMM": 260, "DDR3 SO-DIMM": 204,
    "DDR5 SO-DIMM": 262,
}

# Interface data rates.
RATES = {
    "SATA I": "1.5 Gbps", "SATA II": "3 Gbps", "SATA III": "6 Gbps",
    "USB 1.1": "12 Mbps", "USB 2.0": "480 Mbps", "USB 3.0": "5 Gbps",
    "USB 3.2 Gen 1": "5 Gbps", "USB 3.2 Gen 2": "10 Gbps",
    "USB 3.2 Gen 2x2": "20 Gbps", "USB4 version 1": "40 Gbps",
    "Thunderbolt 4": "40 Gbps",
}

# ATX power supply wire colors.
ATX_WIRES = {"yellow": "+12 V", "red": "+5 V", "orange": "+3.3 V",
             "blue": "-12 V", "purple": "+5 V standby"}

# Minimum number of drives per RAID level.
RAID_MIN_DRIVES = {0: 2, 1: 2, 5: 3, 6: 4, 10: 4}

# Drive failures each RAID level survives whichever drives fail.
RAID_FAILURES_SURVIVED = {0: 0, 1: 1, 5: 1, 6: 2, 10: 1}


def raid_usable(level, drives, size):
    """Usable capacity of an array of equal drives (RAID 1 as one mirror)."""
    return {0: drives * size, 1: size, 5: (drives - 1) * size,
            6: (drives - 2) * size, 10: drives * size // 2}[level]

# Wi-Fi generations in order: (name, IEEE standard, bands in GHz).
WIFI_GENERATIONS = [
    ("Wi-Fi 4", "802.11n", {2.4, 5}),
    ("Wi-Fi 5", "802.11ac", {5}),
    ("Wi-Fi 6", "802.11ax", {2.4, 5}),
    ("Wi-Fi 6E", "802.11ax", {2.4, 5, 6}),
    ("Wi-Fi 7", "802.11be", {2.4, 5, 6}),
]

# 2.4 GHz channel plan: centre = 2407 + 5 * channel MHz, ~22 MHz wide;
# North America uses channels 1-11.
CH24_BASE_MHZ, CH24_STEP_MHZ, CH24_WIDTH_MHZ, CH24_MAX_NA = 2407, 5, 22, 11

# Twisted-pair categories, lowest first: (rated speed in Mbps, max length in
# m at that speed).
CABLE_CATEGORIES = {
    "Cat 5": (100, 100), "Cat 5e": (1000, 100),
    "Cat 6": (10000, 55), "Cat 6a": (10000, 100),
}

# Cable jacket required where the run passes through a space.
CABLE_JACKETS = {"air-handling space": "Plenum"}

# RFC 1918 private IPv4 blocks.
PRIVATE_BLOCKS = [ipaddress.ip_network(n) for n in
                  ("10.0.0.0/8", "172.16.0.0/12", "192.168.0.0/16")]
APIPA_BLOCK = ipaddress.ip_network("169.254.0.0/16")

# Largest single file each file system can hold, in bytes (NTFS with its
# default 4 KB clusters).
FS_MAX_FILE = {"FAT32": 2**32 - 1, "exFAT": 2**64 - 1, "NTFS": 2**44 - 2**12}

# Partition schemes: (max disk size in bytes with 512-byte sectors,
# max primary partitions, for GPT the 128 entries Windows creates).
PARTITION_SCHEMES = {"MBR": (2 * 2**40, 4), "GPT": (2**64 * 512, 128)}

# Windows 11 editions: can they join an Active Directory domain?
WIN11_DOMAIN_JOIN = {"Home": False, "Pro": True, "Enterprise": True,
                     "Education": True}

# Typical reach of one unamplified run, in meters.
MEDIA_REACH_M = {"Single-mode fiber": 40000, "Multimode fiber": 550,
                 "Cat 6a twisted pair": 100, "RG-6 coaxial": 500}

# PoE standards, oldest first, with the power guaranteed at the device (W).
POE_STANDARDS = [("802.3af", 12.95), ("802.3at", 25.5), ("802.3bt", 71.3)]

# What each DNS record type holds.
DNS_RECORDS = {"A": "IPv4 address", "AAAA": "IPv6 address",
               "MX": "mail server", "CNAME": "alias", "TXT": "text"}

TRANSPORT = {"TCP": "connection-oriented", "UDP": "connectionless"}

NETWORK_TOOLS = {
    "attach plugs to a cable": "Crimper",
    "find a cable's far end": "Toner probe",
    "check each wire's pin mapping": "Cable tester",
    "terminate wires in a patch panel": "Punchdown tool",
    "test a port by echoing its signal": "Loopback plug",
}

SOHO_FEATURES = {"outside traffic on a port to one server": "Port forwarding",
                 "same DHCP address every time": "reservation"}

# What a symptom points to.
SYMPTOM_CAUSES = {
    "clock resets without mains power": "CMOS battery",
    "faint image only under a flashlight": "Backlight",
    "Wi-Fi drops while the microwave runs": "2.4 GHz",
    "IP addresses ping but names fail": "DNS",
    "certificate errors on one PC only": "date and time",
    "no hosts beyond the local subnet": "default gateway",
    "gigabit NIC falls back to 100 Mbps": "damaged pair",
    "screen fault follows the lid": "display cable",
    "charges wirelessly but not by cable": "charging port",
    "letter keys type digits": "Num Lock",
    "no POST right after a RAM upgrade": "fully seated",
    "shutdowns under load with dusty fans": "heat sink and airflow",
    "random reboots with domed, leaking capacitors": "motherboard",
    "drops only on a bus-powered hub": "powered USB hub",
    "battery holds well under its design capacity": "Replace the battery",
    "address conflict after a static IP was set": "DHCP scope",
}

# Hardware facts.
M2_KEYS = {"M key": "PCIe x4 or SATA", "B key": "SATA or PCIe x2",
           "A key": "Wi-Fi", "E key": "Wi-Fi and Bluetooth"}
THUNDERBOLT_CONNECTOR = {1: "Mini DisplayPort", 2: "Mini DisplayPort",
                         3: "USB-C", 4: "USB-C"}
CONNECTOR_PINS = {"SATA data": 7, "SATA power": 15, "Molex": 4,
                  "ATX main": 24, "EPS12V": 8, "PCIe power": 8}
POWER_CONNECTOR_FOR = {"CPU": "EPS12V", "graphics card": "PCIe",
                       "motherboard": "ATX main", "legacy drive": "Molex"}
VIDEO_SIGNALS = {"VGA": {"analog"}, "DVI-A": {"analog"},
                 "DVI-I": {"analog", "digital"}, "DVI-D": {"digital"},
                 "HDMI": {"digital"}, "DisplayPort": {"digital"}}
SOCKET_PINS = {"LGA": "In the motherboard socket",
               "PGA": "On the underside of the CPU",
               "BGA": "Nowhere: the CPU is soldered on"}
MEMORY_FEATURES = {"corrects single-bit errors": "ECC",
                   "applies the rated speed": "XMP",
                   "laptop form factor": "SO-DIMM",
                   "single-channel mode with two modules": "other channel"}
STORAGE_PROTOCOLS = {"flash over PCIe lanes": "NVMe"}
# Consumable of each printer type (None: only special paper).
PRINTER_CONSUMABLES = {"Laser": "toner", "Inkjet": "ink",
                       "Impact (dot matrix)": "ribbon",
                       "Thermal transfer": "ribbon", "Direct thermal": None,
                       "FDM 3D": "Plastic filament",
                       "Resin 3D": "Liquid photopolymer resin"}
PRINTER_FOR_MULTIPART_FORMS = "Impact (dot matrix)"
# Which part a printer symptom points to.
PRINTER_SYMPTOMS = {"toner rubs off": "Fuser assembly",
                    "mark repeats down the page": "Imaging drum",
                    "several sheets fed at once": "Separation pad",
                    "blank pages from a new cartridge": "sealing tape",
                    "maintenance message at a page count": "maintenance kit"}
WIN11_REQUIREMENTS = {"RAM": "4 GB", "storage": "64 GB", "TPM": "TPM 2.0"}

# Mobile devices.
SELF_EMISSIVE = {"OLED": True, "IPS": False, "VA": False, "TN": False,
                 "Mini-LED": False}
WIDEST_VIEWING_ANGLES = "IPS"
LAPTOP_ANTENNA_PLACE = "In the display lid"
MOST_PRECISE_OUTDOOR_LOCATION = "GPS"
MOBILE_MANAGEMENT = {"whole device": "MDM", "managed apps only": "MAM"}
EXCHANGE_SYNC = "ActiveSync"
MOBILE_FEATURES = {"pay by tapping": "NFC",
                   "share cellular data over Wi-Fi": "Mobile hotspot",
                   "touch to coordinates": "Digitizer",
                   "foreign data charges": "data roaming",
                   "video over USB-C": "DisplayPort Alternate Mode"}

# Virtualization and cloud.
HYPERVISOR_ON_HARDWARE = "Type 1"
CPU_VIRTUALIZATION = "VT-x"
CLOUD_SERVICE_MODELS = {"customer manages the OS": "IaaS",
                        "provider manages the whole application": "SaaS"}
CLOUD_DEPLOYMENTS = {"private and public together": "Hybrid cloud",
                     "shared by organizations with common needs":
                     "Community cloud"}
CLOUD_ELASTICITY = "Rapid elasticity"
VDI_RUNS = "On a server in the datacenter or cloud"
SHARES_HOST_KERNEL = "A container"
# VM network modes: (reaches the internet, visible to the LAN).
VM_NETWORK_MODES = {"NAT": (True, False), "Bridged": (True, True),
                    "Host-only": (False, False), "Internal": (False, False)}

# Windows and Linux commands and tools, by what they do.
WINDOWS_COMMANDS = {
    "full IP configuration": "ipconfig /all",
    "repair protected system files": "sfc /scannow",
    "fix file system errors": "chkdsk /f",
    "repair the component store": "DISM",
    "list router hops": "tracert",
    "apply Group Policy now": "gpupdate /force",
    "show applied Group Policy": "gpresult /r",
    "mirror a folder tree": "robocopy",
    "list connections and ports": "netstat",
    "map a share to a drive letter": "net use",
    "rebuild boot configuration data": "bootrec /rebuildbcd",
}
WINDOWS_TOOLS = {
    "logged errors and crashes": "Event Viewer",
    "boot repair outside Windows": "Windows Recovery Environment",
    "revert system files and settings": "System Restore",
    "previous driver version": "Roll Back Driver",
    "shrink and create partitions": "Disk Management",
    "test RAM": "Windows Memory Diagnostic",
    "restore from outside Windows": "WinRE",
    "service starts at boot": "Automatic",
    "name lookup before DNS": "hosts file",
}
LINUX_COMMANDS = {
    "change permissions": "chmod", "change owner": "chown",
    "run one command as root": "sudo", "search lines for a pattern": "grep",
    "live process list": "top", "free space per file system": "df",
    "Debian package manager": "apt",
}
MACOS_FEATURES = {"incremental backups": "Time Machine",
                  "full-disk encryption": "FileVault"}
DEFAULT_FS = {"macOS": "APFS", "Debian": "ext4", "Ubuntu": "ext4",
              "Fedora Workstation": "Btrfs", "RHEL": "XFS"}
# Windows 11 editions, lowest first: can they host Remote Desktop sessions?
WIN11_RDP_HOST = [("Home", False), ("Pro", True), ("Enterprise", True)]
INSTALL_KEEPING_FILES_AND_APPS = "In-place upgrade"

# Security.
MALWARE_TYPES = {"encrypts files for ransom": "Ransomware",
                 "hides inside useful-looking software": "Trojan",
                 "spreads over the network by itself": "Worm"}
SOCIAL_ENGINEERING = {"email": "Phishing", "voice call": "Vishing",
                      "text message": "Smishing",
                      "following through a door": "Tailgating",
                      "imitating an access point": "Evil twin"}
ENCRYPTION_FEATURES = {"whole Windows volume": "BitLocker",
                       "Windows files and folders": "EFS"}
# Wireless security, oldest first, with its encryption (WPA3 keeps AES and
# changes the handshake to SAE).
WIRELESS_SECURITY = [("WEP", "RC4"), ("WPA", "TKIP"), ("WPA2", "AES"),
                     ("WPA3", "AES")]
DOMAIN_SIGN_IN = "Kerberos"
KERBEROS_MAX_SKEW_MINUTES = 5
STOPS_TAILGATING = "Access control vestibule"
FACTOR_OF = {"password": "know", "PIN": "know", "security question": "know",
             "authenticator app": "have", "fingerprint": "are"}
# Data destruction: (data unrecoverable, drive reusable, works on SSDs).
DESTRUCTION = {"Overwrit": (True, True, True), "Quick format": (False, True, True),
               "Degauss": (True, False, False), "Shred": (True, False, True),
               "Incinerat": (True, False, True),
               "Manufacturer's secure erase": (True, True, True)}
NTFS_LEVELS = ["No access", "Read", "Modify", "Full Control"]
# Permissions of a file after a move or copy within one NTFS volume.
NTFS_SAME_VOLUME = {"move": "keeps its original permissions",
                    "copy": "destination's inherited permissions"}
IOS_RESTRICTIONS_REMOVED = "Jailbreaking"

# Operational procedures.
DOCUMENTS = {"product hazards and disposal": "Safety data sheet (SDS)",
             "how to undo a change": "Backout plan",
             "steps of a routine task": "Standard operating procedure",
             "a fix colleagues can search for later": "knowledge base article",
             "rules for using company systems": "Acceptable use policy (AUP)",
             "who handled evidence": "Chain of custody"}
PRE_APPROVED_CHANGE = "Standard change"
MAJOR_CHANGE_APPROVER = "change advisory board"
# Backup rotation schemes by the tiers of sets they keep.
BACKUP_ROTATIONS = {("daily", "weekly", "monthly"): "Grandfather-father-son"}
PROVES_BACKUP_RESTORABLE = "test restores"
# What to tell a customer when a promised date slips.
SLIPPED_DEADLINE = "now with a new date"
# Words a non-technical listener should not have to decode.
JARGON_ACRONYM = re.compile(r"\b[A-Z][A-Za-z]*[A-Z]\w*\b")
SLANG = {"croaked", "died", "busted", "fried", "toast"}
BACKUP_TYPES = {"changes since the last full, archive bit kept": "Differential",
                "new full made from a full and later incrementals":
                "Merges a full and later incrementals"}
PREVENTS_ESD = "grounded wrist strap"
ILLEGAL_CONTENT_FOUND = "preserve the evidence"
ELECTRICAL_FIRE_EXTINGUISHER = "CO2"
SCRIPT_EXTENSIONS = {"PowerShell": ".ps1", "Command Prompt": ".bat",
                     "Unix shell": ".sh", "Python": ".py", "VBScript": ".vbs"}
LICENSES = {"any N users at once": "Concurrent license"}
CARD_DATA_STANDARD = "PCI DSS"
AI_INVENTED_FACTS = "Hallucination"
OFF_SITE_COPY = "one off-site"

# Ordered procedures.
LASER_STEPS = ["Processing", "Charging", "Exposing", "Developing",
               "Transferring", "Fusing", "Cleaning"]
TROUBLESHOOTING_STEPS = [
    "Identify the problem",
    "Establish a theory of probable cause",
    "Test the theory to determine the cause",
    "Establish a plan of action and implement the solution",
    "Verify full system functionality",
    "Document findings, actions and outcomes",
]
MALWARE_STEPS = [
    "Investigate and verify malware symptoms",
    "Quarantine infected systems",
    "Disable System Restore",
    "Remediate infected systems",
    "Schedule scans and run updates",
    "Enable System Restore and create a restore point",
    "Educate the end user",
]

# ---------------------------------------------------------------- helpers


def memory_speed(modules):
    """Speed one channel runs mixed modules at: the fastest all support."""
    return f"{min(int(m.split('-')[1]) for m in modules)} MT/s"


def plain_words(text):
    """No acronyms and no slang: fit for a non-technical listener."""
    words = set(re.findall(r"[a-z']+", text.lower()))
    return JARGON_ACRONYM.search(text) is None and not (words & SLANG)


def ntfs_with_deny(allow, deny):
    """Explicit deny beats allow; denying a level that includes Read leaves
    no access at all, otherwise the allow stands."""
    if deny is not None and NTFS_LEVELS.index(deny) >= NTFS_LEVELS.index("Read"):
        return NTFS_LEVELS[0]
    return allow


def next_step(steps, step):
    return steps[steps.index(step) + 1]


def port_of(proto):
    return str(PORTS[proto])


def protocols_on(port):
    names = [p.split(" ")[0] for p, n in PORTS.items() if n == port]
    assert len(names) == 1, names
    return names[0]


def mentions(text, fact):
    """True if fact occurs in text as a whole token (so '6 Gbps' does not
    match '1.5 Gbps' and 'Cat 6' does not match 'Cat 6a')."""
    pat = r"(?<![\w.+\-])" + re.escape(fact) + r"(?![\w])"
    return re.search(pat, text) is not None


def bands_text(bands):
    b = sorted(bands)
    if len(b) == 1:
        return f"{b[0]:g} GHz only"
    return " and ".join(f"{x:g} GHz" for x in b)


def first_generation_with(band):
    for name, _std, bands in WIFI_GENERATIONS:
        if band in bands:
            return name
    raise KeyError(band)


def bands_of(ieee):
    found = [bands for _n, std, bands in WIFI_GENERATIONS if std == ieee]
    return found[0]


def channels_non_overlapping(text):
    chans = [int(c) for c in re.findall(r"\d+", text)]
    if len(chans) != 3 or any(not 1 <= c <= CH24_MAX_NA for c in chans):
        return False
    centres = [CH24_BASE_MHZ + CH24_STEP_MHZ * c for c in chans]
    return all(abs(a - b) >= CH24_WIDTH_MHZ
               for i, a in enumerate(centres) for b in centres[i + 1:])


def is_rfc1918(text):
    try:
        addr = ipaddress.ip_address(text.strip())
    except ValueError:
        return False
    return any(addr in net for net in PRIVATE_BLOCKS)


def category_meets(mbps, metres):
    def pred(text):
        cat = text.strip()
        if cat not in CABLE_CATEGORIES:
            return False
        speed, length = CABLE_CATEGORIES[cat]
        return speed >= mbps and length >= metres
    return pred


def fs_cannot_hold(size_bytes):
    def pred(text):
        m = re.search(r"formatted as (\S+)$", text)
        return bool(m) and FS_MAX_FILE[m.group(1)] < size_bytes
    return pred


def scheme_supports(disk_bytes, partitions):
    def pred(text):
        s = text.strip()
        if s not in PARTITION_SCHEMES:
            return False
        max_disk, max_parts = PARTITION_SCHEMES[s]
        return max_disk > disk_bytes and max_parts > partitions
    return pred


def edition_cannot_join(text):
    s = text.strip()
    return s in WIN11_DOMAIN_JOIN and not WIN11_DOMAIN_JOIN[s]


def previous_step(steps, step):
    return steps[steps.index(step) - 1]


def raid_level(text):
    m = re.fullmatch(r"RAID (\d+)", text.strip())
    return int(m.group(1)) if m else None


def raid_survives(failures):
    def pred(text):
        level = raid_level(text)
        return level is not None and RAID_FAILURES_SURVIVED[level] >= failures
    pred.__name__ = f"raid_survives_{failures}"
    return pred


def raid_without_redundancy(text):
    level = raid_level(text)
    return level is not None and RAID_FAILURES_SURVIVED[level] == 0


def degraded_meaning(level):
    """What one failed drive leaves of an array's redundancy."""
    left = RAID_FAILURES_SURVIVED[level] - 1
    return "another failure will lose data" if left == 0 else "still survives"


def reaches_farthest(text):
    return text.strip() == max(MEDIA_REACH_M, key=MEDIA_REACH_M.get)


def usable_hosts(prefix):
    net = ipaddress.ip_network(f"10.0.0.0/{prefix}")
    return str(net.num_addresses - 2)


def is_ipv6_loopback(text):
    try:
        addr = ipaddress.ip_address(text.strip())
    except ValueError:
        return False
    return addr.version == 6 and addr.is_loopback


def oldest_poe_for(watts):
    name = next(n for n, w in POE_STANDARDS if w >= watts)

    def pred(text):
        return text.split(" ")[0] == name
    pred.__name__ = f"oldest_poe_for_{watts}"
    return pred


def key_for(table, value):
    keys = [k for k, v in table.items() if v == value]
    assert len(keys) == 1, keys
    return keys[0]


def needs_no_consumable(text):
    s = text.strip()
    return s in PRINTER_CONSUMABLES and PRINTER_CONSUMABLES[s] is None


def wifi_standard(name):
    found = [std for n, std, _bands in WIFI_GENERATIONS if n == name]
    assert len(found) == 1, found
    return found[0]


def only_analog(text):
    return VIDEO_SIGNALS.get(text.strip()) == {"analog"}


def self_emissive(text):
    return SELF_EMISSIVE.get(text.split(" ")[0], False)


def vm_mode(internet, visible):
    def pred(text):
        return VM_NETWORK_MODES.get(text.strip()) == (internet, visible)
    pred.__name__ = f"vm_mode_{internet}_{visible}"
    return pred


def multifactor(text):
    factors = {cat for name, cat in FACTOR_OF.items()
               if re.search(r"\b" + re.escape(name) + r"\b", text, re.I)}
    return len(factors) >= 2


def destruction(wanted):
    def pred(text):
        for prefix, props in DESTRUCTION.items():
            if text.startswith(prefix):
                return wanted(*props)
        raise KeyError(text)
    return pred


def keeps_data_and_drive(text):
    return destruction(lambda gone, reusable, _ssd: gone and reusable)(text)


def fails_on_ssd(text):
    return destruction(lambda _gone, _reusable, ssd: not ssd)(text)


def effective_network_access(share, ntfs):
    return min(share, ntfs, key=NTFS_LEVELS.index)


def lowest_edition_hosting_rdp():
    return next(e for e, hosts in WIN11_RDP_HOST if hosts)


def strongest_wireless_security():
    return WIRELESS_SECURITY[-1][0]


def wireless_encryption(name):
    return dict(WIRELESS_SECURITY)[name]


def channels_clear_of(busy):
    def centre(c):
        return CH24_BASE_MHZ + CH24_STEP_MHZ * c

    def pred(text):
        after = text.split("channel ", 1)
        chans = [int(c) for c in re.findall(r"\d+", after[1])] if len(after) == 2 else []
        return bool(chans) and all(
            1 <= c <= CH24_MAX_NA and abs(centre(c) - centre(busy)) >= CH24_WIDTH_MHZ
            for c in chans)
    pred.__name__ = f"channels_clear_of_{busy}"
    return pred


BACKUP_DAYS = ["Monday", "Tuesday", "Wednesday", "Thursday"]


def backups_to_restore(kind):
    """Simulate a full backup on the first day and `kind` backups after it,
    with one file changing each day, and return the backups a restore needs
    (those holding the newest copy of some file)."""
    changed_on = {f"file{i}": day for i, day in enumerate(BACKUP_DAYS)}
    last_full = BACKUP_DAYS[0]
    contents = {}
    archive_bit = set(changed_on)
    for i, day in enumerate(BACKUP_DAYS):
        archive_bit |= {f for f, d in changed_on.items() if d == day}
        if i == 0:
            contents[day] = set(changed_on)
            archive_bit.clear()
        elif kind == "incremental":
            contents[day] = set(archive_bit)
            archive_bit.clear()
        else:
            contents[day] = {f for f, d in changed_on.items()
                             if BACKUP_DAYS.index(d) > BACKUP_DAYS.index(last_full)
                             and BACKUP_DAYS.index(d) <= i}
    needed, covered = set(), set()
    for day in reversed(BACKUP_DAYS):
        if contents[day] - covered:
            needed.add(day)
            covered |= contents[day]
    return needed


def restores_with(kind):
    def named(text):
        days = set()
        if "Monday's full" in text:
            days.add("Monday")
        if "all three" in text:
            days |= set(BACKUP_DAYS[1:])
        days |= {d for d in BACKUP_DAYS[1:] if f"{d}'s {kind}" in text}
        return days

    def pred(text):
        return named(text) == backups_to_restore(kind)
    pred.__name__ = f"restores_with_{kind}"
    return pred


# ---------------------------------------------------------------- checks
# ("contains", question, fact): answer option mentions fact, others do not.
# ("predicate", question, fn): fn(option) is true for the answer only.
# ("step", question, steps, step, {option: step or None}): a scenario in an
#   ordered procedure; each option is the step it carries out, and the answer
#   must be the only option that carries out `step`.

APIPA_ADDR = ipaddress.ip_address("169.254.33.7")
assert APIPA_ADDR in APIPA_BLOCK

CHECKS = [
    ("contains", "A technician must open a firewall so that administrators can reach a Linux server over SSH. Which TCP port does SSH use by default?", port_of("SSH")),
    ("contains", "Which protocol uses TCP port 3389 by default?",
     protocols_on(3389)),
    ("contains", "A DHCP server listens for client requests on which UDP port?",
     port_of("DHCP server (UDP)")),
    ("contains", "Which email protocol uses TCP port 143 by default?",
     protocols_on(143)),
    ("contains", "How many pins does a standard desktop DDR4 DIMM have?",
     str(MODULE_PINS["DDR4 DIMM"])),
    ("contains", "What is the maximum data rate of the SATA III interface?",
     RATES["SATA III"]),
    ("contains", "What is the maximum data rate of USB 2.0 (Hi-Speed)?",
     RATES["USB 2.0"]),
    ("contains",
     "On a standard ATX power supply, which voltage do the yellow wires carry?",
     ATX_WIRES["yellow"]),
    ("contains", "What is the minimum number of drives required for RAID 5?",
     f"{RAID_MIN_DRIVES[5]} drives"),
    ("contains", "In which frequency band does Wi-Fi 5 (802.11ac) operate?",
     bands_text(bands_of("802.11ac"))),
    ("contains", "Which Wi-Fi designation added support for the 6 GHz band?",
     first_generation_with(6)),
    ("predicate",
     "Which three 2.4 GHz Wi-Fi channels do not overlap with each other in North America?",
     channels_non_overlapping),
    ("predicate",
     "Which twisted-pair cable category supports 10 Gbps Ethernet over the full 100 meters?",
     category_meets(10000, 100)),
    ("predicate", "Which of these is a private IPv4 address?", is_rfc1918),
    ("contains",
     "A Windows PC shows an IP address of 169.254.33.7. What does this most likely mean?",
     "No DHCP server answered"),
    ("predicate",
     "A user cannot copy a 6 GB video file to a USB drive that has 30 GB free. What is the most likely cause?",
     fs_cannot_hold(6 * 10**9)),
    ("predicate",
     "Which partitioning scheme supports boot disks larger than 2 TB and more than four primary partitions?",
     scheme_supports(2 * 2**40, 4)),
    ("predicate",
     "Which edition of Windows 11 cannot join an Active Directory domain?",
     edition_cannot_join),
    ("contains",
     "In the laser printing process, which step comes immediately after exposing?",
     next_step(LASER_STEPS, "Exposing")),
    ("contains",
     "In the best-practice malware removal procedure, what should be done right after quarantining an infected Windows PC?",
     next_step(MALWARE_STEPS, "Quarantine infected systems")),
]

# Questions added with the larger bank.
CHECKS += [
    ("contains", "A server must detect and fix single-bit memory errors on the fly. Which type of RAM should the technician install?",
     MEMORY_FEATURES["corrects single-bit errors"]),
    ("contains", "A technician wants an SSD that talks directly over PCIe lanes for the highest throughput. Which storage protocol should the drive use?",
     STORAGE_PROTOCOLS["flash over PCIe lanes"]),
    ("contains", "Toner on pages from a laser printer smudges or rubs off easily. Which component should the technician replace?",
     PRINTER_SYMPTOMS["toner rubs off"]),
    ("contains", "Which printer type is the best choice for printing multipart carbonless forms?",
     PRINTER_FOR_MULTIPART_FORMS),
    ("contains", "A user wants to pay at a checkout terminal by tapping a smartphone on it. Which wireless technology does the phone use for this?",
     MOBILE_FEATURES["pay by tapping"]),
    ("contains", "A traveler wants a laptop to use a smartphone's cellular data connection over Wi-Fi. Which phone feature should the technician turn on?",
     MOBILE_FEATURES["share cellular data over Wi-Fi"]),
    ("contains", "A company wants to enforce passcodes on employees' phones and remotely wipe lost ones. What should it use?",
     MOBILE_MANAGEMENT["whole device"]),
    ("contains", "A laptop screen is very dark, but a faint image shows when a flashlight is shone on it. What has most likely failed?",
     SYMPTOM_CAUSES["faint image only under a flashlight"]),
    ("contains", "Which tablet component converts a finger's touch on the screen into position data?",
     MOBILE_FEATURES["touch to coordinates"]),
    ("contains", "Which tool attaches RJ45 connectors to the end of a twisted-pair cable?",
     NETWORK_TOOLS["attach plugs to a cable"]),
    ("contains", "Which SOHO router feature forwards incoming traffic on a chosen port to one internal server?",
     SOHO_FEATURES["outside traffic on a port to one server"]),
    ("contains", "A company wants its hypervisor to run directly on the server hardware, with no host operating system underneath. Which type should the technician install?",
     HYPERVISOR_ON_HARDWARE),
    ("contains", "A hypervisor cannot start any 64-bit VMs on a new PC. Which firmware setting should the technician check first?",
     CPU_VIRTUALIZATION),
    ("contains", "Which cloud service model gives the customer virtual machines whose operating system the customer manages?",
     CLOUD_SERVICE_MODELS["customer manages the OS"]),
    ("contains", "A company uses web-based email and office apps that the provider fully manages. Which cloud service model is this?",
     CLOUD_SERVICE_MODELS["provider manages the whole application"]),
    ("contains", "A company keeps sensitive databases in its own datacenter and runs its website in a public cloud. Which model is this?",
     CLOUD_DEPLOYMENTS["private and public together"]),
    ("contains", "Which cloud characteristic lets resources grow automatically when demand rises and shrink when it falls?",
     CLOUD_ELASTICITY),
    ("contains", "With virtual desktop infrastructure (VDI), where does the user's desktop operating system actually run?",
     VDI_RUNS),
    ("contains", "A PC's date and time reset every time it is unplugged from power. What should the technician replace?",
     SYMPTOM_CAUSES["clock resets without mains power"]),
    ("contains", "A PC shuts down randomly during games, and its fans are loud and clogged with dust. What should the technician check FIRST?",
     SYMPTOM_CAUSES["shutdowns under load with dusty fans"]),
    ("contains", "A user can ping 8.8.8.8 but cannot open any websites by name. What is the most likely cause?",
     SYMPTOM_CAUSES["IP addresses ping but names fail"]),
    ("contains", "Wireless connections in an office drop whenever the break-room microwave oven is running. What is the most likely cause?",
     SYMPTOM_CAUSES["Wi-Fi drops while the microwave runs"]),
    ("contains", "Which tool helps a technician find the far end of one cable in a bundle of unlabeled cables?",
     NETWORK_TOOLS["find a cable's far end"]),
    ("contains", "Which Windows command shows the full IP configuration, including DNS servers and the MAC address?",
     WINDOWS_COMMANDS["full IP configuration"]),
    ("contains", "Which Windows command scans and repairs protected system files?",
     WINDOWS_COMMANDS["repair protected system files"]),
    ("contains", "A shell script on a Linux server will not run because its file lacks execute permission. Which command should the technician use to fix that?",
     LINUX_COMMANDS["change permissions"]),
    ("contains", "What is the default file system for the startup drive on current versions of macOS?",
     DEFAULT_FS["macOS"]),
    ("contains", "Which installation type moves Windows to a newer version while keeping the user's files, settings and apps?",
     INSTALL_KEEPING_FILES_AND_APPS),
    ("contains", "Which Linux command runs one command with root privileges after asking for the user's own password?",
     LINUX_COMMANDS["run one command as root"]),
    ("contains", "An email that looks like it is from a user's bank asks them to verify their account through a link. What attack is this?",
     SOCIAL_ENGINEERING["email"]),
    ("contains", "A person without a badge slips through a secured door right behind an employee. What is this called?",
     SOCIAL_ENGINEERING["following through a door"]),
    ("contains", "A user's files all have a new extension, and a note on the desktop demands payment for the decryption key. What type of malware is this?",
     MALWARE_TYPES["encrypts files for ransom"]),
    ("contains", "Which wireless security protocol gives the strongest protection for a new SOHO Wi-Fi network?",
     strongest_wireless_security()),
    ("predicate", "Which login method is an example of multifactor authentication?",
     multifactor),
    ("predicate", "Old hard drives will be donated, so their data must be unrecoverable but the drives must still work. Which method should the technician use?",
     keeps_data_and_drive),
    ("predicate", "Which data destruction method is ineffective on solid-state drives?",
     fails_on_ssd),
    ("contains", "A display driver update leaves a Windows PC with a distorted screen. Which Device Manager option should the technician use to restore the old driver?",
     WINDOWS_TOOLS["previous driver version"]),
    ("contains", "A Windows PC with System Protection turned on shows a blue screen at every boot since a new storage driver was installed, and Safe Mode fails too. What should the technician try FIRST?",
     WINDOWS_TOOLS["restore from outside Windows"]),
    ("contains", "On one PC, many HTTPS websites show certificate errors, while other PCs open them fine. What should the technician check FIRST?",
     SYMPTOM_CAUSES["certificate errors on one PC only"]),
    ("contains", "An app crashed overnight, and a technician needs the time and error details of the crash. Which Windows tool should the technician open?",
     WINDOWS_TOOLS["logged errors and crashes"]),
    ("contains", "Windows fails to boot after an update. Where should the technician go to run Startup Repair or uninstall the update?",
     WINDOWS_TOOLS["boot repair outside Windows"]),
    ("contains", "Which Windows feature returns system files, drivers and registry settings to an earlier point without deleting personal files?",
     WINDOWS_TOOLS["revert system files and settings"]),
    ("contains", "What is the best way to prevent ESD damage while working inside a desktop PC?",
     PREVENTS_ESD),
    ("contains", "Which document lists a product's hazards, safe handling and disposal, for example for laser printer toner?",
     DOCUMENTS["product hazards and disposal"]),
    ("contains", "Which type of fire extinguisher is appropriate for a fire in powered electrical equipment?",
     ELECTRICAL_FIRE_EXTINGUISHER),
    ("contains", "In change management, which part of a change request explains how to undo the change if it fails?",
     DOCUMENTS["how to undo a change"]),
    ("contains", "Which backup type copies all files changed since the last full backup and does not clear the archive bit?",
     BACKUP_TYPES["changes since the last full, archive bit kept"]),
    ("contains", "What does the 3-2-1 backup rule recommend?",
     OFF_SITE_COPY),
    ("contains", "During a repair, a technician finds illegal content on a customer's computer. What should the technician do?",
     ILLEGAL_CONTENT_FOUND),
    ("predicate", "A four-drive array must keep running after any two of its drives fail. Which RAID level should the technician configure?",
     raid_survives(2)),
    ("predicate", "Which RAID level offers the full capacity of all its drives but survives no drive failure?",
     raid_without_redundancy),
    ("contains", "A technician builds a RAID 5 array from four 2 TB drives. How much usable capacity does it provide?",
     f"{raid_usable(5, 4, 2)} TB"),
    ("contains", "A technician adds a DDR4-3200 module to a PC whose existing module is DDR4-2666. At what speed will the memory most likely run?",
     memory_speed(["DDR4-3200", "DDR4-2666"])),
    ("contains", "A technician installs two matching memory modules in a four-slot board, but the firmware reports single-channel mode. What should the technician do?",
     MEMORY_FEATURES["single-channel mode with two modules"]),
    ("contains", "Which M.2 connector key do most NVMe SSDs that use four PCIe lanes have?",
     key_for(M2_KEYS, "PCIe x4 or SATA")),
    ("contains", "What is the maximum data rate of USB 3.2 Gen 2x2?",
     RATES["USB 3.2 Gen 2x2"]),
    ("contains", "Which connector do Thunderbolt 3 and Thunderbolt 4 ports use?",
     THUNDERBOLT_CONNECTOR[3] if THUNDERBOLT_CONNECTOR[3] == THUNDERBOLT_CONNECTOR[4] else "differ"),
    ("contains", "Which power connector supplies dedicated +12 V power to the CPU on an ATX motherboard?",
     POWER_CONNECTOR_FOR["CPU"]),
    ("contains", "How many pins does a SATA power connector have?",
     str(CONNECTOR_PINS["SATA power"])),
    ("predicate", "Which printer type uses heat-sensitive paper and needs no ink, toner or ribbon?",
     needs_no_consumable),
    ("contains", "A laser printer still prints well but shows a \"Perform printer maintenance\" message after 200,000 pages. What should the technician do?",
     PRINTER_SYMPTOMS["maintenance message at a page count"]),
    ("contains", "Which consumable does a fused deposition modeling (FDM) 3D printer use?",
     PRINTER_CONSUMABLES["FDM 3D"]),
    ("contains", "On a CPU that uses an LGA socket, where are the pins?",
     SOCKET_PINS["LGA"]),
    ("contains", "Which component stores the keys that BitLocker uses to unlock the drive at startup and is a Windows 11 requirement?",
     WIN11_REQUIREMENTS["TPM"]),
    ("predicate", "Which video connector carries only analog signals?",
     only_analog),
    ("contains", "A technician installs DDR5-6000 RAM, but the PC runs it at 4800 MT/s. Which firmware setting should the technician enable so it runs at its rated speed?",
     MEMORY_FEATURES["applies the rated speed"]),
    ("predicate", "Which display technology has pixels that emit their own light, so it needs no backlight?",
     self_emissive),
    ("contains", "A photo editor needs an LCD monitor whose colors stay accurate even when viewed from the side. Which panel type should the technician recommend?",
     WIDEST_VIEWING_ANGLES),
    ("contains", "Where are a laptop's Wi-Fi antennas usually placed?",
     LAPTOP_ANTENNA_PLACE),
    ("contains", "Which location service gives a smartphone the most precise position outdoors?",
     MOST_PRECISE_OUTDOOR_LOCATION),
    ("contains", "A company wants to control only its work apps and their data on employees' personal phones, not the whole device. What should it use?",
     MOBILE_MANAGEMENT["managed apps only"]),
    ("contains", "Which protocol lets a phone sync email, calendar and contacts with a corporate Microsoft mail server?",
     EXCHANGE_SYNC),
    ("contains", "Which memory module form factor do most laptops with replaceable RAM use?",
     MEMORY_FEATURES["laptop form factor"]),
    ("contains", "A traveler abroad wants to keep receiving calls but avoid mobile data charges from foreign networks. What should the technician change on the phone?",
     MOBILE_FEATURES["foreign data charges"]),
    ("contains", "A technician must connect a laptop to an external monitor using only the laptop's USB-C port. Which USB-C feature must the port support?",
     MOBILE_FEATURES["video over USB-C"]),
    ("contains", "Which TCP port does SMB use when it runs directly over TCP, without NetBIOS?",
     port_of("SMB")),
    ("contains", "Which transport protocol is connectionless and does not guarantee delivery?",
     key_for(TRANSPORT, "connectionless")),
    ("contains", "A technician must run network cable through the air-handling space above a drop ceiling. Which cable should the technician use?",
     CABLE_JACKETS["air-handling space"]),
    ("predicate", "Which cable type carries a network signal the farthest?",
     reaches_farthest),
    ("contains", "How many usable host addresses does a /26 IPv4 subnet provide?",
     usable_hosts(26)),
    ("predicate", "Which IPv6 address is the loopback address?",
     is_ipv6_loopback),
    ("predicate", "A PTZ camera draws 20 W from its switch port. Which is the oldest PoE standard that can power it?",
     oldest_poe_for(20)),
    ("contains", "Which DNS record type maps a host name to an IPv6 address?",
     key_for(DNS_RECORDS, "IPv6 address")),
    ("contains", "Which IEEE standard is marketed as Wi-Fi 7?",
     wifi_standard("Wi-Fi 7")),
    ("contains", "A technician has just crimped RJ45 plugs onto a new patch cord. Which tool should the technician use to confirm that all eight wires are connected in the right order?",
     NETWORK_TOOLS["check each wire's pin mapping"]),
    ("contains", "A network printer must always receive the same IP address from DHCP. What should the technician configure?",
     SOHO_FEATURES["same DHCP address every time"]),
    ("contains", "Which technology packages an application with its libraries but shares the host's operating system kernel?",
     SHARES_HOST_KERNEL),
    ("contains", "A technician learns that several hospitals share a cloud built for their common compliance needs. Which deployment model is this?",
     CLOUD_DEPLOYMENTS["shared by organizations with common needs"]),
    ("predicate", "A technician wants a VM to reach the internet through the host's IP address while staying hidden from other devices on the LAN. Which virtual network mode should the technician choose?",
     vm_mode(True, False)),
    ("step", "A user reports that a desktop PC will not power on. What should the technician do FIRST?",
     TROUBLESHOOTING_STEPS, TROUBLESHOOTING_STEPS[0], {
         "Ask the user what has changed": TROUBLESHOOTING_STEPS[0],
         "Replace the power supply": TROUBLESHOOTING_STEPS[3],
         "Test the wall outlet with another device": TROUBLESHOOTING_STEPS[2],
         "Escalate the ticket to the hardware team": None,
     }),
    ("step", "A technician suspects a faulty RAM module, but a memory test passes and swapping the module changes nothing. What should the technician do NEXT?",
     TROUBLESHOOTING_STEPS, previous_step(TROUBLESHOOTING_STEPS, TROUBLESHOOTING_STEPS[2]), {
         "Form a new theory or escalate": TROUBLESHOOTING_STEPS[1],
         "Replace the RAM anyway": TROUBLESHOOTING_STEPS[3],
         "Verify the PC works fully": TROUBLESHOOTING_STEPS[4],
         "Document the RAM as faulty": TROUBLESHOOTING_STEPS[5],
     }),
    ("step", "A technician replaced a failed graphics card, and the PC now shows the desktop. What should the technician do NEXT?",
     TROUBLESHOOTING_STEPS, next_step(TROUBLESHOOTING_STEPS, TROUBLESHOOTING_STEPS[3]), {
         "Check that all apps and devices work": TROUBLESHOOTING_STEPS[4],
         "Close the ticket with notes": TROUBLESHOOTING_STEPS[5],
         "Ask the user about recent changes": TROUBLESHOOTING_STEPS[0],
         "Test the old card once more": TROUBLESHOOTING_STEPS[2],
     }),
    ("contains", "A PC freezes and reboots at random. Inside, a technician finds several capacitors near the CPU socket with domed, leaking tops. What should the technician do?",
     SYMPTOM_CAUSES["random reboots with domed, leaking capacitors"]),
    ("contains", "An external USB drive keeps disconnecting when it shares a bus-powered hub with a webcam, but it works when plugged into the PC directly. What should the technician do?",
     SYMPTOM_CAUSES["drops only on a bus-powered hub"]),
    ("contains", "A two-year-old phone now lasts only half a day, and its battery health screen shows 68 % of the original capacity. What should the technician recommend?",
     SYMPTOM_CAUSES["battery holds well under its design capacity"]),
    ("contains", "Two office PCs keep losing network access, and Windows warns of an address conflict. Last week one of them was given a static IP by hand. What should the technician check?",
     SYMPTOM_CAUSES["address conflict after a static IP was set"]),
    ("contains", "A laser printer prints the same small mark at regular intervals down every page. Which component should the technician replace?",
     PRINTER_SYMPTOMS["mark repeats down the page"]),
    ("contains", "A laser printer prints blank pages right after a new toner cartridge was installed. What should the technician check FIRST?",
     PRINTER_SYMPTOMS["blank pages from a new cartridge"]),
    ("contains", "A laser printer keeps pulling several sheets of paper at once. Which worn part should the technician replace?",
     PRINTER_SYMPTOMS["several sheets fed at once"]),
    ("contains", "A PC with a static IP address cannot ping any address outside its own subnet, while coworkers' PCs work. Which setting should the technician check FIRST?",
     SYMPTOM_CAUSES["no hosts beyond the local subnet"]),
    ("contains", "A PC on a gigabit switch links at only 100 Mbps, while other PCs on the same switch get 1 Gbps. What should the technician check FIRST?",
     SYMPTOM_CAUSES["gigabit NIC falls back to 100 Mbps"]),
    ("predicate", "An office's 2.4 GHz Wi-Fi is slow. A Wi-Fi analyzer shows its access point and five neighbors' networks all on channel 6. What should the technician do?",
     channels_clear_of(6)),
    ("contains", "A technician notices that a laptop's screen flickers or goes blank only when the lid is moved. Which part should the technician inspect FIRST?",
     SYMPTOM_CAUSES["screen fault follows the lid"]),
    ("contains", "A phone will not charge with its cable, but it charges normally on a wireless pad. What should the technician check FIRST?",
     SYMPTOM_CAUSES["charges wirelessly but not by cable"]),
    ("contains", "A technician sees a RAID 5 array report a degraded state after one drive failed. What does this mean?",
     degraded_meaning(5)),
    ("contains", "A technician installs new RAM, and now the PC powers on with its fans spinning but shows no video and does not POST. What should the technician check FIRST?",
     SYMPTOM_CAUSES["no POST right after a RAM upgrade"]),
    ("contains", "A technician wants to see at which router on the path packets to a web server stop. Which Windows command should the technician run?",
     WINDOWS_COMMANDS["list router hops"]),
    ("contains", "A technician changed a Group Policy setting. Which command should the technician run on a client to apply it right away?",
     WINDOWS_COMMANDS["apply Group Policy now"]),
    ("contains", "Which Windows command shows which Group Policy objects were applied to the signed-in user?",
     WINDOWS_COMMANDS["show applied Group Policy"]),
    ("contains", "A technician sees file system errors reported on a data volume. Which command should the technician run to fix them?",
     WINDOWS_COMMANDS["fix file system errors"]),
    ("contains", "A technician runs sfc /scannow, which finds corrupt files but cannot repair them. Which tool should the technician run to repair the component store that sfc uses?",
     WINDOWS_COMMANDS["repair the component store"]),
    ("contains", "A technician must mirror a folder tree to a backup share, deleting files there that are gone from the source. Which command should the technician use?",
     WINDOWS_COMMANDS["mirror a folder tree"]),
    ("contains", "A technician suspects that malware on a Windows PC is talking to a remote server. Which command lists the PC's active TCP connections and listening ports?",
     WINDOWS_COMMANDS["list connections and ports"]),
    ("contains", "A technician's sign-in script must connect a shared folder as drive Z:. Which command should the technician put in the script?",
     WINDOWS_COMMANDS["map a share to a drive letter"]),
    ("contains", "A technician needs every line containing \"error\" in a Linux server's log files. Which command should the technician use?",
     LINUX_COMMANDS["search lines for a pattern"]),
    ("contains", "A Linux server is sluggish, and a technician wants to watch which processes use the most CPU as it happens. Which command should the technician run?",
     LINUX_COMMANDS["live process list"]),
    ("contains", "A Linux server reports that it is out of space. Which command should the technician run to see free space on each mounted file system?",
     LINUX_COMMANDS["free space per file system"]),
    ("contains", "Which Linux command changes the user who owns a file?",
     LINUX_COMMANDS["change owner"]),
    ("contains", "A technician must install a software package on an Ubuntu server. Which package manager command should the technician use?",
     LINUX_COMMANDS["Debian package manager"]),
    ("contains", "A Mac user wants automatic incremental backups to an external drive. Which built-in feature should the technician set up?",
     MACOS_FEATURES["incremental backups"]),
    ("contains", "A company requires every Mac's startup disk to be encrypted in case a laptop is stolen. Which macOS feature should the technician turn on?",
     MACOS_FEATURES["full-disk encryption"]),
    ("contains", "A user wants to connect to their Windows 11 Home desktop from work with Remote Desktop. What must the technician do so the desktop accepts the connection?",
     lowest_edition_hosting_rdp()),
    ("contains", "Which file system do Debian and Ubuntu use by default for a new installation?",
     DEFAULT_FS["Debian"] if DEFAULT_FS["Debian"] == DEFAULT_FS["Ubuntu"] else "differ"),
    ("contains", "A technician must shrink a volume and create a new partition in the freed space. Which graphical Windows tool should the technician use?",
     WINDOWS_TOOLS["shrink and create partitions"]),
    ("contains", "What is the minimum amount of RAM that Windows 11 requires?",
     WIN11_REQUIREMENTS["RAM"]),
    ("step", "A user reports pop-up ads and a very slow PC and suspects a virus. What should the technician do FIRST?",
     MALWARE_STEPS, MALWARE_STEPS[0], {
         "Verify the symptoms": MALWARE_STEPS[0],
         "Disconnect the PC from the network": MALWARE_STEPS[1],
         "Run a full anti-malware scan": MALWARE_STEPS[3],
         "Disable System Restore": MALWARE_STEPS[2],
     }),
    ("step", "After removing malware, a technician has scheduled daily scans and applied all updates. What should the technician do NEXT?",
     MALWARE_STEPS, next_step(MALWARE_STEPS, MALWARE_STEPS[4]), {
         "Re-enable System Restore": MALWARE_STEPS[5],
         "Educate the user about avoiding malware": MALWARE_STEPS[6],
         "Quarantine the PC again as a precaution": MALWARE_STEPS[1],
         "Run another full scan to be sure": MALWARE_STEPS[3],
     }),
    ("contains", "A technician spent hours finding the fix for a rare error in the company's accounting app. How should the technician help colleagues who meet the same error later?",
     DOCUMENTS["a fix colleagues can search for later"]),
    ("contains", "Every nightly backup job on a file server reports success. How can the technician be sure that the data can actually be recovered?",
     PROVES_BACKUP_RESTORABLE),
    ("contains", "A technician's request to replace the company's mail server has passed its risk analysis. Who normally approves such a major change before it is scheduled?",
     MAJOR_CHANGE_APPROVER),
    ("contains", "A technician promised a customer their PC back by Friday, but a needed part will not arrive until next week. What should the technician do?",
     SLIPPED_DEADLINE),
    ("predicate", "A technician tells a non-technical office manager why their PC failed. Which explanation best follows professional communication practice?",
     plain_words),
    ("contains", "A caller claiming to be from the user's bank asks them to read out a one-time code. What type of attack is this?",
     SOCIAL_ENGINEERING["voice call"]),
    ("contains", "A text message says a parcel is held and asks the user to pay a fee through a link. What type of attack is this?",
     SOCIAL_ENGINEERING["text message"]),
    ("contains", "At a coffee shop, an attacker sets up an access point that broadcasts the shop's SSID to lure customers. What is this attack?",
     SOCIAL_ENGINEERING["imitating an access point"]),
    ("contains", "A free game a user downloaded secretly installs a backdoor while appearing to work normally. What type of malware is this?",
     MALWARE_TYPES["hides inside useful-looking software"]),
    ("contains", "Which type of malware spreads to other computers over the network on its own, without any user action?",
     MALWARE_TYPES["spreads over the network by itself"]),
    ("contains", "A company laptop's entire system drive must be unreadable to a thief who removes it. Which Windows feature should the technician turn on?",
     ENCRYPTION_FEATURES["whole Windows volume"]),
    ("contains", "A user of a shared Windows PC wants a few folders encrypted so that only their own account can open them. Which feature should the technician use?",
     ENCRYPTION_FEATURES["Windows files and folders"]),
    ("contains", "A user has Full Control share permission and Read NTFS permission on a folder. What access does the user get when opening it over the network?",
     effective_network_access("Full Control", "Read")),
    ("contains", "A file is moved to another folder on the same NTFS volume. What happens to its permissions?",
     NTFS_SAME_VOLUME["move"]),
    ("contains", "A user's department group has Allow Modify on a folder, and the Contractors group, which the user is also in, has Deny Full Control. What access does the user get?",
     ntfs_with_deny("Modify", "Full Control")),
    ("contains", "Which encryption does WPA2 use to protect Wi-Fi traffic?",
     wireless_encryption("WPA2")),
    ("contains", "Which protocol does Active Directory use to authenticate users at domain sign-in?",
     DOMAIN_SIGN_IN),
    ("contains", "Which physical security measure best stops tailgating into a server room?",
     STOPS_TAILGATING),
    ("contains", "Windows cannot start, and Startup Repair fails. Which command should the technician run from the WinRE command prompt to rebuild the boot configuration data?",
     WINDOWS_COMMANDS["rebuild boot configuration data"]),
    ("contains", "An app fails after every reboot because a Windows service it needs does not start. What should the technician change in Services?",
     WINDOWS_TOOLS["service starts at boot"]),
    ("contains", "A technician sees a PC show blue screens with memory-related stop codes. Which built-in tool should the technician run?",
     WINDOWS_TOOLS["test RAM"]),
    ("contains", "A user is sent to a fake bank website even when typing the address correctly, while other PCs on the network are fine. What should the technician check FIRST?",
     WINDOWS_TOOLS["name lookup before DNS"]),
    ("contains", "A technician finds that a domain user cannot sign in and that the PC's clock is a quarter of an hour behind the domain controller's. What is the most likely cause?",
     f"{KERBEROS_MAX_SKEW_MINUTES} minutes"),
    ("contains", "An MDM console flags a company iPhone whose user removed Apple's restrictions to run unapproved system tweaks. What was done to the phone?",
     IOS_RESTRICTIONS_REMOVED),
    ("contains", "Which document gives step-by-step instructions for a routine task, such as setting up a new user account?",
     DOCUMENTS["steps of a routine task"]),
    ("contains", "In change management, what is a routine, low-risk change that is pre-approved called?",
     PRE_APPROVED_CHANGE),
    ("contains", "Which document does a new employee sign to accept the rules for using company computers and networks?",
     DOCUMENTS["rules for using company systems"]),
    ("predicate", "A full backup runs Monday and incremental backups run Tuesday, Wednesday and Thursday. The drive fails Friday. What is the smallest set of backups that restores Thursday's data?",
     restores_with("incremental")),
    ("contains", "A technician sets up a backup rotation that keeps daily backups for a week, weekly backups for a month and monthly backups for a year. Which scheme is this?",
     BACKUP_ROTATIONS[("daily", "weekly", "monthly")]),
    ("contains", "What does a synthetic full backup do?",
     BACKUP_TYPES["new full made from a full and later incrementals"]),
    ("contains", "A company buys a license that lets any 50 of its employees use an app at the same time. Which license type is this?",
     LICENSES["any N users at once"]),
    ("contains", "Which file extension marks a Windows PowerShell script?",
     SCRIPT_EXTENSIONS["PowerShell"]),
    ("contains", "Which script file type runs natively in the Windows Command Prompt (cmd.exe)?",
     SCRIPT_EXTENSIONS["Command Prompt"]),
    ("contains", "A technician hands a seized hard drive to an investigator. Which document records this and every other transfer of the evidence?",
     DOCUMENTS["who handled evidence"]),
    ("contains", "An AI assistant confidently suggests a command option that does not exist. What is this limitation called?",
     AI_INVENTED_FACTS),
    ("contains", "A technician finds a spreadsheet of customers' credit card numbers on an open file share. Which standard governs how this data must be protected?",
     CARD_DATA_STANDARD),
    ("contains", "On a laptop, some letter keys type digits instead, so that U types 4. What should the technician check FIRST?",
     SYMPTOM_CAUSES["letter keys type digits"]),
]


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_BANK
    with open(path, encoding="utf-8") as f:
        bank = json.load(f)
    by_text = {q["question"]: q for q in bank}

    failures = 0
    checked = 0
    for kind, text, *fact in CHECKS:
        fact = fact[0] if len(fact) == 1 else fact
        q = by_text.get(text)
        if q is None:
            print(f"FAIL: question not found: {text!r}")
            failures += 1
            continue
        letters = "ABCD"
        opts = {}
        for i, o in enumerate(q["options"]):
            prefix = letters[i] + ". "
            if not o.startswith(prefix):
                print(f"FAIL: bad option prefix {o!r} in {text!r}")
                failures += 1
            opts[letters[i]] = o[len(prefix):]
        if kind == "contains":
            hit = {L: mentions(o, fact) for L, o in opts.items()}
            desc = f"mentions {fact!r}"
        elif kind == "step":
            steps, wanted, option_steps = fact
            if set(option_steps) != set(opts.values()):
                print(f"FAIL: options of {text!r} differ from the step table")
                failures += 1
                continue
            assert all(st is None or st in steps for st in option_steps.values())
            hit = {L: option_steps[o] == wanted for L, o in opts.items()}
            desc = f"carry out {wanted!r}"
        else:
            hit = {L: bool(fact(o)) for L, o in opts.items()}
            desc = f"satisfies {fact.__name__}"
        matching = sorted(L for L, h in hit.items() if h)
        checked += 1
        if matching != [q["answer"]]:
            failures += 1
            print(f"FAIL: {text!r}\n  answer {q['answer']}, options that "
                  f"{desc}: {matching or 'none'}")
    print(f"checked {checked} factual questions against the fact tables, "
          f"{failures} failure(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
