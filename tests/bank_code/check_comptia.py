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

# Access point features by what they do.
AP_FEATURES = {"move dual-band clients to 5 GHz": "Band steering",
               "aim the signal at each client": "Beamforming",
               "serve several clients at once": "MU-MIMO"}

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
    "set a local password at a prompt": "net user",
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
    "not enough USB controller resources": "another controller",
    "service starts at boot": "Automatic",
    "name lookup before DNS": "hosts file",
}
LINUX_COMMANDS = {
    "change permissions": "chmod",
    "run one command as root": "sudo", "search lines for a pattern": "grep",
    "live process list": "top", "free space per file system": "df",
    "Debian package manager": "apt",
    "owner and permission bits of each file": "ls -l",
}
MACOS_FEATURES = {"full-disk encryption": "FileVault",
                  "erase and format a drive": "Disk Utility"}
DEFAULT_FS = {"macOS": "APFS", "Debian": "ext4", "Ubuntu": "ext4",
              "Fedora Workstation": "Btrfs", "RHEL": "XFS"}
# Windows 11 editions, lowest first: can they host Remote Desktop sessions?
WIN11_RDP_HOST = [("Home", False), ("Pro", True), ("Enterprise", True)]
INSTALL_KEEPING_FILES_AND_APPS = "In-place upgrade"

# Security.
MALWARE_TYPES = {"encrypts files for ransom": "Ransomware",
                 "hides inside useful-looking software": "Trojan",
                 "spreads over the network by itself": "Worm"}
SOCIAL_ENGINEERING = {"voice call": "Vishing",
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
# Safe answer to a message that asks for action through its own link.
SUSPICIOUS_MESSAGES = {"link in an email from the bank": "typing its address"}
# Removing malware that the running system cannot clean.
MALWARE_REMOVAL = {"rootkit survives scans in Windows": "bootable environment"}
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
PROVES_BACKUP_RESTORABLE = "test restores"
# What to tell a customer when a promised date slips.
SLIPPED_DEADLINE = "now with a new date"
# Words a non-technical listener should not have to decode.
JARGON_ACRONYM = re.compile(r"\b[A-Z][A-Za-z]*[A-Z]\w*\b")
SLANG = {"croaked", "died", "busted", "fried", "toast"}
BACKUP_TYPES = {"changes since the last full, archive bit kept": "Differential"}
PREVENTS_ESD = "grounded wrist strap"
ILLEGAL_CONTENT_FOUND = "preserve the evidence"
ELECTRICAL_FIRE_EXTINGUISHER = "CO2"
SCRIPT_EXTENSIONS = {"PowerShell": ".ps1", "Command Prompt": ".bat",
                     "Unix shell": ".sh", "Python": ".py", "VBScript": ".vbs"}
# PowerShell execution policy that lets local scripts run.
POWERSHELL_POLICIES = {"running scripts is disabled": "RemoteSigned"}
LICENSES = {"any N users at once": "Concurrent license",
            "personal-use license at work": "commercial license"}
# Workplace safety and remote support tooling.
WORKPLACE = {"spilled toner": "toner vacuum",
             "watch and script many client PCs": "RMM"}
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


# ---------------------------------------------------------------- checks
# ("contains", question, fact): answer option mentions fact, others do not.
# ("predicate", question, fn): fn(option) is true for the answer only.
# ("step", question, steps, step, {option: step or None}): a scenario in an
#   ordered procedure; each option is the step it carries out, and the answer
#   must be the only option that carries out `step`.

APIPA_ADDR = ipaddress.ip_address("169.254.33.7")


def address_meaning(addr):
    """What a Windows client's own IPv4 address says about its DHCP lease."""
    if addr in APIPA_BLOCK:
        return "No DHCP server answered"
    raise ValueError(f"{addr} is not a self-assigned (APIPA) address")

CHECKS = [
    ("contains", "A technician must let administrators reach a Linux server over SSH. Which TCP port does SSH use by default?", port_of("SSH")),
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
     f"A Windows PC shows an IP address of {APIPA_ADDR}. What does this most likely mean?",
     address_meaning(APIPA_ADDR)),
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
    ("contains", "An email that looks like it is from a user's bank asks them to verify their account through a link. What should the user do?",
     SUSPICIOUS_MESSAGES["link in an email from the bank"]),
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
    ("contains", "A PC's front USB hub holds a webcam, a headset, a card reader and two drives, and Windows warns that there are not enough USB controller resources. What should the technician do?",
     WINDOWS_TOOLS["not enough USB controller resources"]),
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
    ("contains", "Which M.2 connector key do most SSDs that use four PCIe lanes have?",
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
    ("contains", "Which component inside the PC securely stores disk encryption keys and is a Windows 11 requirement?",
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
    ("contains", "Which transport protocol carries application data in datagrams without setting up a connection or guaranteeing delivery?",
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
    ("contains", "A technician has just fitted RJ45 plugs onto a new patch cord. Which tool should the technician use to confirm that all eight wires are connected in the right order?",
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
    ("contains", "Laptops that all support 5 GHz keep joining an access point's crowded 2.4 GHz radio instead of its 5 GHz one, and run slowly. Which access point feature should the technician enable?",
     AP_FEATURES["move dual-band clients to 5 GHz"]),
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
    ("contains", "From an elevated Command Prompt, a technician must set a new password for the local account jsmith, typing it at a prompt. Which command does this?",
     WINDOWS_COMMANDS["set a local password at a prompt"]),
    ("contains", "A technician sees file system errors reported on a data volume. Which command should the technician run to fix them?",
     WINDOWS_COMMANDS["fix file system errors"]),
    ("contains", "A scan of Windows' protected files reports corrupt files that it cannot repair. Which tool should the technician run to repair the component store that the scan draws on?",
     WINDOWS_COMMANDS["repair the component store"]),
    ("contains", "A technician must mirror a folder tree to another server's share, deleting files there that are gone from the source. Which command should the technician use?",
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
    ("contains", "On a Linux server, a technician wants to see the owner and the permission bits of each file in a directory. Which command shows them?",
     LINUX_COMMANDS["owner and permission bits of each file"]),
    ("contains", "A technician must install a software package on an Ubuntu server. Which package manager command should the technician use?",
     LINUX_COMMANDS["Debian package manager"]),
    ("contains", "A Mac user must erase an external drive and reformat it as exFAT so that Windows PCs can use it too. Which built-in macOS app does this?",
     MACOS_FEATURES["erase and format a drive"]),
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
    ("contains", "During remediation, an anti-malware tool finds a rootkit but cannot remove it while Windows is running. What should the technician do?",
     MALWARE_REMOVAL["rootkit survives scans in Windows"]),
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
    ("contains", "Which physical security measure best stops an unauthorized person from following an employee into a server room?",
     STOPS_TAILGATING),
    ("contains", "A PC stops at boot with an error that the boot configuration data is missing. At a command prompt started from Windows installation media, which command rebuilds it?",
     WINDOWS_COMMANDS["rebuild boot configuration data"]),
    ("contains", "An app fails after every reboot because a Windows service it needs does not start. What should the technician change in Services?",
     WINDOWS_TOOLS["service starts at boot"]),
    ("contains", "A PC keeps crashing with blue screens that show memory-related stop codes such as MEMORY_MANAGEMENT. Which built-in tool should the technician run?",
     WINDOWS_TOOLS["test RAM"]),
    ("contains", "A user is sent to a fake bank website even when typing the address correctly, while other PCs on the network are fine. What should the technician check FIRST?",
     WINDOWS_TOOLS["name lookup before DNS"]),
    ("contains", "By default, how far may a domain PC's clock drift from the domain controller's before users can no longer sign in on that PC?",
     f"{KERBEROS_MAX_SKEW_MINUTES} minutes"),
    ("contains", "A company's device compliance report flags an iPhone whose user removed Apple's restrictions to run unapproved system tweaks. What was done to the phone?",
     IOS_RESTRICTIONS_REMOVED),
    ("contains", "Which document gives step-by-step instructions for a routine task, such as setting up a new user account?",
     DOCUMENTS["steps of a routine task"]),
    ("contains", "In change management, what is a routine, low-risk change that is pre-approved called?",
     PRE_APPROVED_CHANGE),
    ("contains", "Which document does a new employee sign to accept the rules for using company computers and networks?",
     DOCUMENTS["rules for using company systems"]),
    ("contains", "A user wants to install on a work PC a photo app that the user's own license allows for personal, non-commercial use only. What should the technician do?",
     LICENSES["personal-use license at work"]),
    ("contains", "Toner has spilled inside a laser printer during a cartridge change. How should the technician clean it up?",
     WORKPLACE["spilled toner"]),
    ("contains", "A managed service provider wants one console that watches patch levels, raises alerts and runs scripts on hundreds of client PCs. What should it use?",
     WORKPLACE["watch and script many client PCs"]),
    ("contains", "A company buys a license that lets any 50 of its employees use an app at the same time. Which license type is this?",
     LICENSES["any N users at once"]),
    ("contains", "A technician's PowerShell script will not start, and PowerShell reports that running scripts is disabled on this system. What should the technician do?",
     POWERSHELL_POLICIES["running scripts is disabled"]),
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


# ---------------------------------------------------------------- more facts
# Tables and checks for the questions added with the 352-question bank.

PORTS.update({
    "NetBIOS name (UDP)": 137, "NetBIOS datagram (UDP)": 138,
    "SNMP trap (UDP)": 162, "POP3 over TLS": 995, "SMTP submission": 587,
})
NETBIOS_PORTS = {n for p, n in PORTS.items() if p.startswith("NetBIOS")}

# Where each mail authentication policy is published, and what it does.
MAIL_AUTH_RECORD = {"SPF": "TXT", "DKIM": "TXT", "DMARC": "TXT"}
MAIL_AUTH = {"lists the servers allowed to send": "SPF",
             "server signs each message": "DKIM",
             "what to do with failures, and reports": "DMARC"}
# Senders try MX records from the lowest preference value up.
MX_PREFERENCES = {"mail1": 10, "mail2": 20}
MX_TRIED_FIRST = min(MX_PREFERENCES.values())

# Home-automation radios: (band in GHz, forms a mesh).
IOT_RADIOS = {"Z-Wave": (0.908, True), "Zigbee": (2.4, True),
              "Bluetooth Classic": (2.4, False), "NFC": (0.01356, False)}
WIFI_24_BAND_GHZ = 2.4

NETWORK_DEVICES = {
    "fiber to Ethernet at the home": "ONT",
    "frames only to the destination port": "switch",
    "terminates cable runs in the closet": "patch panel",
    "filters traffic by rule": "firewall",
    "spreads visitors across servers": "load balancer",
    "filters and caches web requests": "proxy server",
    "central store of event messages": "Syslog",
    "authentication, authorization and accounting": "RADIUS",
    "firewall, IPS and filtering in one box": "UTM",
    "controls industrial equipment": "SCADA",
}
NETWORK_TYPES = {"spans one city": "MAN", "block storage for servers": "SAN",
                 "separate broadcast domains on one switch": "VLANs",
                 "encrypted tunnel for home workers": "remote-access VPN"}
CONNECTION_TYPES = {"fixed antenna aimed at a tower": "WISP",
                    "tags read at a distance without line of sight": "RFID"}
# Connection quality: what a symptom measures.
LINK_QUALITY = {"long fixed delay": "High latency",
                "delay varies from packet to packet": "Jitter"}

# Motherboard form factors: width and depth in mm.
BOARD_SIZES_MM = {"ATX": (305, 244), "microATX": (244, 244),
                  "Mini-ITX": (170, 170), "Extended ATX": (305, 330)}
# M.2 modules are named by width then length in mm (2280: 22 x 80).
M2_WIDTH_MM = 22
# Common spindle speeds of hard drives, in rpm.
HDD_RPMS = [5400, 7200, 10000, 15000]
# Common PSU sizes in watts and the usual headroom over peak draw.
PSU_SIZES_W = [450, 500, 550, 650, 750, 850, 1000, 1200, 1600]
PSU_HEADROOM = 0.30
IMPACT_PAPER_FEED = "tractor feed"
HARDWARE_FEATURES = {
    "locks firmware settings, PC still starts": "supervisor password",
    "must be off before Secure Boot": "CSM",
    "x64 apps on ARM": "emulated",
    "attach only the cables needed": "fully modular",
    "server survives a PSU failure": "Redundant hot-swappable",
    "full bandwidth for a GPU": "all 16 lanes",
    "print only when the owner is there": "badge or PIN",
    "every PC prints without a host PC": "on the network",
    "face sign-in": "infrared (IR) camera",
}
MOBILE_FEATURES.update({
    "second carrier's plan without a card": "eSIM",
    "fast 5G that stops at walls": "Millimeter-wave",
    "refitting a heat sink": "fresh paste",
    "one cable for monitors, network and power": "docking station",
    "wired port for a laptop without RJ45": "USB-to-Ethernet",
    "weak Wi-Fi after a card swap": "antenna leads",
    "screws of different lengths": "where each screw goes",
    "soldered memory": "cannot be upgraded",
})
# VM network modes: can the VMs reach the host itself?
VM_REACHES_HOST = {"NAT": True, "Bridged": True, "Host-only": True,
                   "Internal": False}
CLOUD_FEATURES = {
    "legacy OS kept safely": "isolated VM",
    "customers share hardware, isolated": "Multitenancy",
    "survives a datacenter failure": "more than one availability zone",
    "same files on every device": "file synchronization",
    "many identical VMs": "VM template",
    "disk grows as the guest writes": "dynamically expanding",
}

PRINTER_SYMPTOMS.update({
    "colors offset after new inkjet cartridges": "Printhead alignment",
    "thin white lines from an inkjet": "printhead cleaning",
    "random symbols from one PC": "print driver",
    "evenly faded laser pages": "toner-saving",
})
SYMPTOM_CAUSES.update({
    "projector image and menu blurry": "focus ring",
    "dot black on every image": "dead pixel",
    "ghost of a static logo": "Burn-in",
    "rising reallocated sector count": "failing",
    "both drives detected, nothing boots": "boot order",
    "firmware no longer lists the drive": "failed or lost its connection",
    "hot only on soft surfaces": "air intake vents",
    "liquid spilled on a running laptop": "Power it off",
    "weak signal far from the only access point": "Add an access point",
})

WINDOWS_TOOLS.update({
    "boot options such as Safe boot": "msconfig",
    "edit one registry value": "regedit",
    "run a program on a schedule": "Task Scheduler",
    "log counters over days": "Performance Monitor",
    "trust a company's own CA": "Trusted Root Certification Authorities",
    "packet loss per hop": "pathping",
    "peers with local accounts": "workgroup",
    "Non-authoritative answer": "from a cache",
})
# diskpart subcommands by what they do to the selected disk.
DISKPART_COMMANDS = {"erase the selected disk's partition table": "clean"}
LINUX_COMMANDS.update({
    "rename a file": "mv", "every process with its owner": "ps aux",
    "files above a size": "-size +100M", "interface addresses": "ip addr",
    "DNS answer with TTLs": "dig", "editor with shortcuts on screen": "nano",
    "manual page": "man",
})
MACOS_FEATURES.update({"file manager": "Finder",
                       "all windows and desktops": "Mission Control",
                       "install from a .dmg": "drag the app to Applications"})

SECURITY_CONTROLS = {
    "admin prompt for a standard user": "User Account Control",
    "built-in real-time antivirus": "Microsoft Defender Antivirus",
    "one blocked app": "Allow only that app",
    "only the rights the work needs": "least privilege",
    "policy for some computers only": "OU",
    "Documents kept on a server": "Folder redirection",
    "encrypted directory queries": "LDAPS",
    "nothing runs from inserted drives": "AutoPlay",
    "quick unlock without smudges": "Fingerprint",
    "paper in the trash": "Shredding",
    "screen seen by people nearby": "privacy screen filter",
    "password reuse": "password manager",
    "phishing-resistant MFA": "FIDO2",
    "8-digit PIN to join Wi-Fi": "WPS",
    "unattended signed-in PC": "Lock the screen",
    "leaver's account, data kept": "Disable the account",
    "locate and erase a lost iPhone": "Find My",
}
ATTACKS = {
    "inline plug on the keyboard cable": "keylogger",
    "many hosts flood a server": "Distributed denial of service (DDoS)",
    "flaw unknown to the vendor": "zero-day",
    "every combination in order": "Brute-force",
    "input changes a database query": "SQL injection",
    "script runs in visitors' browsers": "Cross-site scripting",
    "relays traffic between two parties": "On-path",
    "forged From address": "Email spoofing",
    "misuse of legitimate access": "insider",
    "hijacked supplier mailbox redirects payments": "Business email compromise",
    "malware in a vendor's update": "supply chain",
}
SOFTWARE_FIXES = {
    "only Store apps install": "S mode",
    "old app on new Windows": "compatibility mode",
    "taskbar and icons gone": "Restart Windows Explorer",
    "lockouts after a password change": "Credential Manager",
    "phone update too large": "Free up storage",
    "iOS update needs power": "charger",
    "unknown device after an update": "Uninstall the device",
    "phone keeps only recent mail": "days to sync",
    "one app's memory keeps growing": "memory leak",
}
DATA_TYPES = {"identifies a person": "PII", "health and treatment": "PHI"}
REGULATIONS = {"EU right to erasure": "GDPR"}
DOCUMENTS.update({"terms for using software": "(EULA)"})
OPERATIONS = {
    "what a ticket records": "each step taken",
    "ticket priority": "Payroll first",
    "beyond the technician's rights": "Escalate",
    "who holds which device": "asset inventory",
    "clean shutdown on low battery": "Shutdown software",
    "static in dry air": "humidity",
    "heavy equipment": "cart or a second person",
    "unattended remote access": "MFA",
    "user watches their own session": "Quick Assist",
    "script from a forum": "test it on a lab PC",
    "content locked to one reader": "DRM",
}


def port_set(text):
    """Ports named by an option such as '137-139', '139 only', '135 and 139'."""
    ports = set()
    for lo, hi in re.findall(r"(\d+)(?:-(\d+))?", text):
        ports |= set(range(int(lo), int(hi or lo) + 1))
    return ports


def is_netbios_ports(text):
    return port_set(text) == NETBIOS_PORTS


def is_ftp_pair(text):
    m = re.fullmatch(r"(\d+) for control and (\d+) for data", text.strip())
    return bool(m) and (int(m.group(1)), int(m.group(2))) == (
        PORTS["FTP"], PORTS["FTP data"])


def mx_tried_first(text):
    m = re.search(r"preference (\d+)", text)
    return bool(m) and int(m.group(1)) == MX_TRIED_FIRST


def mesh_clear_of_wifi(text):
    radio = IOT_RADIOS.get(text.strip())
    return bool(radio) and radio[1] and radio[0] != WIFI_24_BAND_GHZ


def smallest_board(text):
    area = {n: w * d for n, (w, d) in BOARD_SIZES_MM.items()}
    return text.strip() == min(area, key=area.get)


def m2_length(mm):
    def pred(text):
        s = text.strip()
        return s.isdigit() and s.startswith(str(M2_WIDTH_MM)) and \
            int(s[len(str(M2_WIDTH_MM)):]) == mm
    pred.__name__ = f"m2_length_{mm}"
    return pred


def fastest_spindle(text):
    rpm = int(re.sub(r"\D", "", text.split("rpm")[0]) or 0)
    # Average rotational latency is half a turn: 30 / rpm seconds.
    return rpm in HDD_RPMS and 30 / rpm == min(30 / r for r in HDD_RPMS)


def psu_for(peak_watts):
    need = peak_watts * (1 + PSU_HEADROOM)
    size = min(w for w in PSU_SIZES_W if w >= need)

    def pred(text):
        m = re.search(r"([\d,]+) W", text)
        return bool(m) and int(m.group(1).replace(",", "")) == size
    pred.__name__ = f"psu_for_{peak_watts}"
    return pred


def vm_host_only_mode(text):
    mode = text.replace(" network", "").strip()
    return VM_NETWORK_MODES.get(mode) == (False, False) and VM_REACHES_HOST[mode]


def vms_fit(host_gb, vms, each_gb):
    """The first VM that no longer fits in memory without overcommitment."""
    started = host_gb // each_gb
    return "cannot start" if started < vms else "All three start"


CHECKS += [
    ("contains", "A traveler wants to add a local carrier's data plan on arrival abroad without swapping the phone's physical SIM card. What should the technician set up?",
     MOBILE_FEATURES["second carrier's plan without a card"]),
    ("contains", "A user's phone gets very fast 5G outdoors next to a stadium, but speeds fall sharply once the user walks into a concrete building. What best explains this?",
     MOBILE_FEATURES["fast 5G that stops at walls"]),
    ("contains", "A technician removes a laptop's heat sink to clean its fan. What should the technician do about the thermal paste before refitting the heat sink?",
     MOBILE_FEATURES["refitting a heat sink"]),
    ("contains", "After replacing a laptop's M.2 wireless card, a technician finds that the laptop lists only a few networks, all with a weak signal. What was most likely missed?",
     MOBILE_FEATURES["weak Wi-Fi after a card swap"]),
    ("contains", "A user wants to sign in to a new laptop with Windows Hello face recognition, but Windows does not offer it. Which hardware does this feature need?",
     HARDWARE_FEATURES["face sign-in"]),
    ("contains", "A hot-desking employee wants to connect a laptop to two monitors, wired Ethernet, a keyboard and power with a single cable at each desk. What should the technician provide?",
     MOBILE_FEATURES["one cable for monitors, network and power"]),
    ("contains", "A new laptop has no RJ45 port, and the user needs a wired network connection at a desk that has no dock. What should the technician provide?",
     MOBILE_FEATURES["wired port for a laptop without RJ45"]),
    ("contains", "A fiber-to-the-home installer brings a fiber line into a customer's house. Which device there converts the optical signal to Ethernet for the customer's router?",
     NETWORK_DEVICES["fiber to Ethernet at the home"]),
    ("contains", "A small office's network slows down because its old hub repeats every frame to every port. Which device should replace it so frames go only to the port of their destination?",
     NETWORK_DEVICES["frames only to the destination port"]),
    ("contains", "Cable runs from an office's wall jacks all end in the wiring closet. Where should the technician terminate them so short cords can connect each run to the switch?",
     NETWORK_DEVICES["terminates cable runs in the closet"]),
    ("contains", "A company wants inbound internet traffic to reach only its web server over HTTPS, with all other incoming traffic dropped. Which device enforces these rules?",
     NETWORK_DEVICES["filters traffic by rule"]),
    ("contains", "A city government links its offices in several districts of the town with its own high-speed fiber network. Which network type is this?",
     NETWORK_TYPES["spans one city"]),
    ("contains", "Several database servers need block-level access to shared disk arrays over a dedicated high-speed network. What is this network called?",
     NETWORK_TYPES["block storage for servers"]),
    ("contains", "A farm far from any cable or DSL service can see a provider's radio tower on a nearby hill. Which internet connection type uses a fixed antenna aimed at such a tower?",
     CONNECTION_TYPES["fixed antenna aimed at a tower"]),
    ("contains", "A technician wants every switch, router and firewall to send its event messages to one central server for review. Which service should that server run?",
     NETWORK_DEVICES["central store of event messages"]),
    ("contains", "A school wants all web requests from its PCs to go through one server that blocks unwanted sites and caches pages. Which server should the technician set up?",
     NETWORK_DEVICES["filters and caches web requests"]),
    ("contains", "A company wants wireless users to sign in with their directory accounts, with one server that authenticates them, authorizes access and logs each session. Which server fits?",
     NETWORK_DEVICES["authentication, authorization and accounting"]),
    ("contains", "A small office wants one device that combines a firewall, intrusion prevention, anti-malware scanning and web content filtering. What should the technician recommend?",
     NETWORK_DEVICES["firewall, IPS and filtering in one box"]),
    ("contains", "A web shop runs on three identical servers. Which device spreads incoming visitors across them and stops sending traffic to a server that fails?",
     NETWORK_DEVICES["spreads visitors across servers"]),
    ("contains", "A water treatment plant's pumps and valves are monitored and controlled over the network from a central control room. What is this kind of system called?",
     NETWORK_DEVICES["controls industrial equipment"]),
    ("contains", "VoIP phones and PCs plug into the same switch, and a technician must keep them in separate broadcast domains with their own subnets. What should the technician configure?",
     NETWORK_TYPES["separate broadcast domains on one switch"]),
    ("contains", "Employees working from home need encrypted access to internal file servers across the internet, as if they were in the office. What should the company set up?",
     NETWORK_TYPES["encrypted tunnel for home workers"]),
    ("predicate", "A domain has two MX records: mail1 with preference 10 and mail2 with preference 20. Which server do sending mail servers try first?",
     mx_tried_first),
    ("contains", "A domain's administrator publishes an SPF policy listing the servers allowed to send the domain's email. Which DNS record type holds it?",
     MAIL_AUTH_RECORD["SPF"]),
    ("contains", "Receiving servers check a digital signature that a company's mail server adds to the header of every outgoing message. Which email authentication method is this?",
     MAIL_AUTH["server signs each message"]),
    ("contains", "A company wants receiving servers to quarantine mail that fails its sender checks and to send the company reports about such failures. Which DNS-published policy does this?",
     MAIL_AUTH["what to do with failures, and reports"]),
    ("predicate", "A homeowner's smart locks and light switches should form a low-power mesh network on a band that does not compete with the home's 2.4 GHz Wi-Fi. Which protocol fits?",
     mesh_clear_of_wifi),
    ("contains", "A warehouse wants to count pallets by reading their tags as they pass through a dock door, with no line of sight needed. Which technology fits?",
     CONNECTION_TYPES["tags read at a distance without line of sight"]),
    ("predicate", "A firewall must let clients use an FTP server in active mode. Which TCP ports does FTP use for its control and data connections?",
     is_ftp_pair),
    ("predicate", "A customer wants the smallest of the common desktop motherboard form factors for a compact home-theater PC. Which should the technician choose?",
     smallest_board),
    ("contains", "A technician installs a new graphics card in a desktop that has several expansion slots. Which slot gives the card its full performance?",
     HARDWARE_FEATURES["full bandwidth for a GPU"]),
    ("contains", "A school wants to stop students from changing the boot order on lab PCs while still letting them start and use Windows normally. What should the technician set?",
     HARDWARE_FEATURES["locks firmware settings, PC still starts"]),
    ("contains", "A technician tries to enable Secure Boot on a PC, but the option cannot be changed in the firmware. Which setting usually has to be changed first?",
     HARDWARE_FEATURES["must be off before Secure Boot"]),
    ("contains", "A user asks why a Snapdragon-based Windows laptop runs some older x64 apps more slowly than apps built for it. What is the reason?",
     HARDWARE_FEATURES["x64 apps on ARM"]),
    ("predicate", "A technician orders an M.2 SSD for a laptop whose M.2 slot has its mounting screw 80 mm from the connector. Which module size should the technician order?",
     m2_length(80)),
    ("predicate", "A technician must choose the traditional hard drive with the best random-access speed for an older server. Which spindle speed should the technician choose?",
     fastest_spindle),
    ("predicate", "A new workstation's parts draw up to 480 W at full load. Following the usual advice of about 30 % headroom, which power supply should the technician choose?",
     psu_for(480)),
    ("contains", "A builder wants to attach only the power cables the build needs, to keep the case tidy and the airflow clear. Which type of power supply fits?",
     HARDWARE_FEATURES["attach only the cables needed"]),
    ("contains", "A file server must keep running if one of its power supplies fails, and the failed unit must be replaceable without shutting the server down. What should the technician install?",
     HARDWARE_FEATURES["server survives a PSU failure"]),
    ("contains", "After fitting new cartridges in an inkjet printer, a technician sees that colored areas are slightly offset from black outlines. Which maintenance task should the technician run?",
     PRINTER_SYMPTOMS["colors offset after new inkjet cartridges"]),
    ("contains", "A warehouse prints continuous fan-fold forms with holes along both edges on an impact printer. Which part of the printer pulls this paper through?",
     IMPACT_PAPER_FEED),
    ("contains", "A law firm worries that confidential pages sit in a shared printer's output tray for anyone to read. Which printer feature solves this?",
     HARDWARE_FEATURES["print only when the owner is there"]),
    ("contains", "A small office wants every PC to print to its new printer directly, without relying on one PC that must stay switched on. How should the technician connect the printer?",
     HARDWARE_FEATURES["every PC prints without a host PC"]),
    ("contains", "A company's critical accounting app runs only on Windows XP and fails on every newer version, and the last XP PC is failing. What is the safest way to keep using the app?",
     CLOUD_FEATURES["legacy OS kept safely"]),
    ("contains", "A host with 32 GB of RAM runs a hypervisor that does not overcommit memory. The technician starts three VMs with 12 GB of RAM each. What happens?",
     vms_fit(32, 3, 12)),
    ("predicate", "A technician's lab VMs must talk to each other and to the host computer, but must never reach the LAN or the internet. Which virtual network mode fits?",
     vm_host_only_mode),
    ("contains", "A technician creates a VM with a 200 GB virtual disk on a host with only 60 GB free, knowing the guest will use about 30 GB. Which virtual disk type allows this?",
     CLOUD_FEATURES["disk grows as the guest writes"]),
    ("contains", "A public cloud provider runs many customers' workloads on the same physical servers while keeping each customer's data isolated. What is this called?",
     CLOUD_FEATURES["customers share hardware, isolated"]),
    ("contains", "A company's cloud-hosted app must stay online even if one of the provider's datacenters loses power. What should the technician configure?",
     CLOUD_FEATURES["survives a datacenter failure"]),
    ("contains", "A user edits the same documents on a work laptop and a home PC and wants the newest version on both without copying files by hand. Which cloud feature does this?",
     CLOUD_FEATURES["same files on every device"]),
    ("contains", "A technician must deploy twenty identical Windows VMs with the same apps and settings. What is the fastest way?",
     CLOUD_FEATURES["many identical VMs"]),
    ("contains", "A newly mounted projector shows an image of the right size and shape, but everything is blurry, even the projector's own menu. What should the technician do?",
     SYMPTOM_CAUSES["projector image and menu blurry"]),
    ("contains", "A monitor shows one tiny dot that stays black on every image, in every app. What is the most likely cause?",
     SYMPTOM_CAUSES["dot black on every image"]),
    ("contains", "A lobby's OLED display shows a faint outline of the company logo that stays on screen even while other content plays. What is this?",
     SYMPTOM_CAUSES["ghost of a static logo"]),
    ("contains", "A monitoring tool warns that a drive's S.M.A.R.T. data shows a rising reallocated sector count, although the PC still runs normally. What does this mean?",
     SYMPTOM_CAUSES["rising reallocated sector count"]),
    ("contains", "After a technician adds a second drive, a PC shows \"No bootable device\" at startup, although the firmware detects both drives. What should the technician check?",
     SYMPTOM_CAUSES["both drives detected, nothing boots"]),
    ("contains", "A PC that booted fine yesterday now shows \"Operating system not found\", and the firmware no longer lists its only SSD. What is the most likely cause?",
     SYMPTOM_CAUSES["firmware no longer lists the drive"]),
    ("contains", "A laptop gets very hot and slows down when used on a bed or couch, but runs normally on a desk. What is the most likely cause?",
     SYMPTOM_CAUSES["hot only on soft surfaces"]),
    ("contains", "A user has just spilled coffee on a laptop's keyboard, and the laptop is still running. What should the technician do first?",
     SYMPTOM_CAUSES["liquid spilled on a running laptop"]),
    ("contains", "An inkjet printer's pages show thin white horizontal lines through text and pictures. What should the technician do?",
     PRINTER_SYMPTOMS["thin white lines from an inkjet"]),
    ("contains", "A laser printer produces pages of random symbols for jobs sent from a newly set up PC, while jobs from other PCs come out normally. What should the technician check?",
     PRINTER_SYMPTOMS["random symbols from one PC"]),
    ("contains", "A laser printer's pages come out evenly faded across the whole sheet, with no streaks or smudges. What is the most likely cause?",
     PRINTER_SYMPTOMS["evenly faded laser pages"]),
    ("contains", "A user on geostationary satellite internet complains of long delays in video calls and online games, although downloads are fast. What is the cause?",
     LINK_QUALITY["long fixed delay"]),
    ("contains", "VoIP calls in an office sound choppy. Monitoring shows a 20 ms average delay that swings between 5 ms and 120 ms from packet to packet. What is the problem, and what helps?",
     LINK_QUALITY["delay varies from packet to packet"]),
    ("contains", "After a firewall change, a company's mail server still receives mail but cannot deliver outgoing mail to other domains' mail servers. Which outbound TCP port must be reopened?",
     port_of("SMTP")),
    ("contains", "A user's mail app fetches mail with POP3 over TLS. Since a firewall change it cannot fetch new mail, although sending works. Which TCP port was blocked?",
     port_of("POP3 over TLS")),
    ("contains", "After a new firewall rule, nslookup queries from office PCs to the internal DNS server time out, although pings to that server still work. Which port did the rule most likely block?",
     port_of("DNS (UDP and TCP)")),
    ("contains", "A network monitoring station no longer receives the alerts that switches send on their own, although it can still poll them. Which UDP port should the technician check on its firewall?",
     port_of("SNMP trap (UDP)")),
    ("contains", "A new web server's pages load over http://, but https:// connections time out. Which inbound TCP port should the technician check on the server's firewall?",
     port_of("HTTPS")),
    ("predicate", "After a firewall was tightened, old Windows PCs can no longer find a legacy file server by its NetBIOS name or use its shares. Which ports must be allowed?",
     is_netbios_ports),
    ("contains", "A user's laptop Wi-Fi drops only in the far corner of a warehouse, where a Wi-Fi analyzer shows the signal at -85 dBm. What is the best fix?",
     SYMPTOM_CAUSES["weak signal far from the only access point"]),
    ("contains", "A technician wants a Windows PC's next restart to boot into Safe Mode with networking, and to keep doing so until the setting is cleared. Which tool sets this?",
     WINDOWS_TOOLS["boot options such as Safe boot"]),
    ("contains", "A vendor's instructions tell a technician to change one value under HKEY_LOCAL_MACHINE\\SOFTWARE. Which tool should the technician use, after exporting the key as a backup?",
     WINDOWS_TOOLS["edit one registry value"]),
    ("contains", "A technician wants a cleanup script to run every night at 2 a.m. on a Windows PC, whether or not anyone is signed in. Which tool should the technician use?",
     WINDOWS_TOOLS["run a program on a schedule"]),
    ("contains", "A server slows down every afternoon. A technician wants to record CPU, memory and disk counters over several days to find the pattern. Which tool should the technician use?",
     WINDOWS_TOOLS["log counters over days"]),
    ("contains", "A user's PC must trust an internal website whose certificate was issued by the company's own certificate authority. Where should the technician import the CA's certificate?",
     WINDOWS_TOOLS["trust a company's own CA"]),
    ("contains", "A five-person office shares files between its Windows PCs and has no server. Each PC keeps its own user accounts. What is this setup?",
     WINDOWS_TOOLS["peers with local accounts"]),
    ("contains", "A technician runs nslookup for a web host, and the reply begins with \"Non-authoritative answer\". What does this mean?",
     WINDOWS_TOOLS["Non-authoritative answer"]),
    ("contains", "A technician wants per-hop packet loss figures, gathered over a few minutes, for the path to a remote site. Which Windows command should the technician use?",
     WINDOWS_TOOLS["packet loss per hop"]),
    ("contains", "In diskpart, a technician has picked a USB drive with select disk and must wipe its partition table before creating a new partition. Which command does this?",
     DISKPART_COMMANDS["erase the selected disk's partition table"]),
    ("contains", "A new Mac user asks which app to use to browse folders, copy files and eject USB drives. What should the technician name?",
     MACOS_FEATURES["file manager"]),
    ("contains", "A Mac user with many open windows wants to see them all at once and drag some onto a new virtual desktop. Which macOS feature should the technician show?",
     MACOS_FEATURES["all windows and desktops"]),
    ("contains", "A user has downloaded a macOS app as a .dmg file. How is such an app usually installed?",
     MACOS_FEATURES["install from a .dmg"]),
    ("contains", "On a Linux server, a technician must rename report.txt to report-old.txt in the same directory. Which command does this?",
     LINUX_COMMANDS["rename a file"]),
    ("contains", "A technician on a Linux server runs ps and sees only two processes, bash and ps itself. Which command lists every process on the system with its owner?",
     LINUX_COMMANDS["every process with its owner"]),
    ("contains", "A technician must list every file larger than 100 MB anywhere under /var/log on a Linux server. Which command does this?",
     LINUX_COMMANDS["files above a size"]),
    ("contains", "A technician on a current Linux distribution needs to see the IP addresses assigned to each network interface. Which command shows them?",
     LINUX_COMMANDS["interface addresses"]),
    ("contains", "A technician on a Linux workstation wants the full DNS answer for a host name, including each record's TTL. Which command shows it?",
     LINUX_COMMANDS["DNS answer with TTLs"]),
    ("contains", "A Linux user who has never used vi must edit a configuration file in a terminal. Which editor shows its shortcuts on screen and is easiest to start with?",
     LINUX_COMMANDS["editor with shortcuts on screen"]),
    ("contains", "A technician wants the full built-in documentation for the rsync command on a Linux server. Which command shows it?",
     LINUX_COMMANDS["manual page"]),
    ("contains", "A standard user tries to install a program, and Windows dims the screen and asks for an administrator's password. Which feature is asking?",
     SECURITY_CONTROLS["admin prompt for a standard user"]),
    ("contains", "A small business runs Windows 11 PCs without any third-party antivirus. What gives them real-time malware protection by default?",
     SECURITY_CONTROLS["built-in real-time antivirus"]),
    ("contains", "A user's new game cannot accept connections from friends, and Windows reports that its firewall blocked the game. What is the safest fix?",
     SECURITY_CONTROLS["one blocked app"]),
    ("contains", "An accounting clerk asks for local administrator rights \"to save time\", although the clerk's work needs only the accounting app. What should the technician do?",
     SECURITY_CONTROLS["only the rights the work needs"]),
    ("contains", "An administrator must apply a stricter screen-lock policy only to the domain's finance computers. What is the usual Active Directory way to target just them?",
     SECURITY_CONTROLS["policy for some computers only"]),
    ("contains", "Users' Documents folders must be kept on a file server, backed up and available on any PC, while still appearing as the usual Documents folder. What should the administrator configure?",
     SECURITY_CONTROLS["Documents kept on a server"]),
    ("contains", "An app authenticates to the domain controller's directory over TCP port 389 and sends credentials in clear text. What should the technician change?",
     port_of("LDAPS")),
    ("contains", "A technician wants to stop anything on inserted USB drives from opening or running by itself on office PCs. What should the technician do?",
     SECURITY_CONTROLS["nothing runs from inserted drives"]),
    ("contains", "A manager wants a phone unlock that is quick to use but also resists smudge attacks and shoulder surfing. What should the technician set up?",
     SECURITY_CONTROLS["quick unlock without smudges"]),
    ("contains", "A user's accounts were taken over after the user signed in on a shared office PC, where a small plug sits between the keyboard cable and the USB port. What is the plug most likely to be?",
     ATTACKS["inline plug on the keyboard cable"]),
    ("contains", "A shop's website is flooded by traffic from tens of thousands of hijacked home IoT devices in many countries at once, so blocking single addresses does not help. What is this?",
     ATTACKS["many hosts flood a server"]),
    ("contains", "Attackers use a flaw in a popular VPN appliance that the vendor did not know about, so no patch exists yet. What is this?",
     ATTACKS["flaw unknown to the vendor"]),
    ("contains", "A server log shows thousands of failed sign-ins to one admin account from one address, trying passwords such as aaaa1, aaaa2 and aaaa3 in sequence. What attack is this?",
     ATTACKS["every combination in order"]),
    ("contains", "A tester types ' OR '1'='1 into a web shop's search box, and the page lists every customer record. What vulnerability does this show?",
     ATTACKS["input changes a database query"]),
    ("contains", "A forum lets users post comments, and a comment containing a <script> tag runs in every visitor's browser and sends their session cookies to an attacker. What is this?",
     ATTACKS["script runs in visitors' browsers"]),
    ("contains", "On public Wi-Fi, a stranger's laptop secretly relays traffic between users and the real router, reading and changing it on the way. What attack is this?",
     ATTACKS["relays traffic between two parties"]),
    ("contains", "Mail arrives showing the payroll department's address in the From field, but its headers show it came from an unrelated outside server. Which technique forged the sender?",
     ATTACKS["forged From address"]),
    ("contains", "An employee who is about to leave copies the customer database to a personal cloud account. What is this?",
     ATTACKS["misuse of legitimate access"]),
    ("contains", "Accounts payable gets a message from a supplier's real but compromised mailbox asking that future payments go to a new bank account. What is this attack?",
     ATTACKS["hijacked supplier mailbox redirects payments"]),
    ("contains", "Attackers plant malware in a trusted vendor's software update, and the update then installs it on thousands of customers' servers. What is this?",
     ATTACKS["malware in a vendor's update"]),
    ("contains", "A stranger finds recycled printouts with client names in the trash behind an office. Which control prevents this?",
     SECURITY_CONTROLS["paper in the trash"]),
    ("contains", "A salesperson reviews confidential contracts on a laptop during train journeys. What best protects the screen's contents from people nearby?",
     SECURITY_CONTROLS["screen seen by people nearby"]),
    ("contains", "A user reuses one password on many websites because the user cannot remember more. What should the technician recommend?",
     SECURITY_CONTROLS["password reuse"]),
    ("contains", "Staff keep falling for fake sign-in pages that also capture their one-time codes. Which MFA method resists this kind of phishing best?",
     SECURITY_CONTROLS["phishing-resistant MFA"]),
    ("contains", "A SOHO router audit flags that devices can join its Wi-Fi by pressing a button or entering an 8-digit PIN. What should the technician do?",
     SECURITY_CONTROLS["8-digit PIN to join Wi-Fi"]),
    ("contains", "A technician sets up a Windows PC at a shared reception desk. Which setting protects it when the receptionist walks away while signed in?",
     SECURITY_CONTROLS["unattended signed-in PC"]),
    ("contains", "An employee has left the company, and the manager wants the account's files and mailbox kept for review. What should the technician do with the account right away?",
     SECURITY_CONTROLS["leaver's account, data kept"]),
    ("contains", "An employee loses an iPhone that holds company email. Which built-in feature lets the user locate it and erase it remotely?",
     SECURITY_CONTROLS["locate and erase a lost iPhone"]),
    ("contains", "A new Windows 11 laptop refuses to run any installer downloaded from the web and installs apps only from the Microsoft Store. What should the technician do?",
     SOFTWARE_FIXES["only Store apps install"]),
    ("contains", "A program written for Windows 7 shows errors when it starts on Windows 11, while every other app runs fine. What should the technician try?",
     SOFTWARE_FIXES["old app on new Windows"]),
    ("contains", "The taskbar and desktop icons suddenly vanish on an office PC, but the open apps keep running. What is the quickest fix?",
     SOFTWARE_FIXES["taskbar and icons gone"]),
    ("contains", "After a password change, a user's PC keeps failing to reconnect a mapped drive, and the user's account keeps getting locked out. What should the technician check?",
     SOFTWARE_FIXES["lockouts after a password change"]),
    ("contains", "A phone will not install a 2 GB app update, while other phones install it fine. Its storage screen shows 300 MB free. What should the technician do?",
     SOFTWARE_FIXES["phone update too large"]),
    ("contains", "An iPhone refuses to install an iOS update and says it needs more power, although its battery is at 35 %. What should the technician do?",
     SOFTWARE_FIXES["iOS update needs power"]),
    ("contains", "After a Windows update, a USB barcode scanner shows up as an unknown device in Device Manager. What should the technician try?",
     SOFTWARE_FIXES["unknown device after an update"]),
    ("contains", "A user's phone shows company email from only the last two weeks, while the same mailbox on the PC holds years of mail. What should the technician change on the phone?",
     SOFTWARE_FIXES["phone keeps only recent mail"]),
    ("contains", "A Windows PC shows low-memory warnings. Task Manager shows one app's memory use climbing steadily until the app is closed. What is the most likely cause?",
     SOFTWARE_FIXES["one app's memory keeps growing"]),
    ("contains", "A user calls the help desk about a printer error. What should the technician record in the new ticket?",
     OPERATIONS["what a ticket records"]),
    ("contains", "Two tickets arrive at once: the CEO's desktop wallpaper has reset, and the payroll server is down for the whole company. How should the technician prioritize them?",
     OPERATIONS["ticket priority"]),
    ("contains", "A level 1 technician finds that a user's issue needs a server configuration change the technician has no rights to make. What should the technician do?",
     OPERATIONS["beyond the technician's rights"]),
    ("contains", "A company wants to know which laptop each employee holds, its warranty end date and when it is due for replacement. What should it maintain?",
     OPERATIONS["who holds which device"]),
    ("contains", "A technician finds a printout on an office copier that lists employees' names, home addresses and national ID numbers. What kind of data is this?",
     DATA_TYPES["identifies a person"]),
    ("contains", "A clinic's technician must move patients' diagnoses and treatment records to a new server. Which kind of regulated data is this?",
     DATA_TYPES["health and treatment"]),
    ("contains", "A European customer asks a US online shop to delete all the personal data it holds about her. Which regulation gives her that right?",
     REGULATIONS["EU right to erasure"]),
    ("contains", "A server room's UPS must shut the servers down cleanly when its battery runs low during a long outage. What should the technician set up?",
     OPERATIONS["clean shutdown on low battery"]),
    ("contains", "In winter the office air is very dry, and users get static shocks when they touch equipment. What helps most?",
     OPERATIONS["static in dry air"]),
    ("contains", "A technician must move a 30 kg laser printer to another floor. What is the safe approach?",
     OPERATIONS["heavy equipment"]),
    ("contains", "A company lets its technicians use a remote-access tool with unattended access to every PC. Which control most reduces the risk?",
     OPERATIONS["unattended remote access"]),
    ("contains", "A technician must see and control a remote user's own Windows session while the user watches and can end it at any time. Which tool fits?",
     OPERATIONS["user watches their own session"]),
    ("contains", "A technician finds a PowerShell script on a forum that claims to speed up Windows and wants to run it on all office PCs. What should the technician do first?",
     OPERATIONS["script from a forum"]),
    ("contains", "Before installing new software, a user must accept a long agreement from the publisher. What is this document, which sets how the software may be used?",
     DOCUMENTS["terms for using software"]),
    ("contains", "A user's purchased e-books open only in the store's own reader app and cannot be copied to another device's reader. What restricts them?",
     OPERATIONS["content locked to one reader"]),
    ("contains", "While taking a laptop apart, a technician removes screws of several different lengths from different places. What is the best practice?",
     MOBILE_FEATURES["screws of different lengths"]),
    ("contains", "A user wants more RAM in a thin ultrabook. The technician finds the memory chips soldered to the motherboard and no memory slot at all. What should the technician tell the user?",
     MOBILE_FEATURES["soldered memory"]),
]


# Troubleshooting scenarios whose fix is one specific action.
SCENARIO_FIXES = {
    "slow sign-in, many high-impact startup apps": "startup apps",
    "phone drains after a sideloaded app": "Uninstall the app",
    "one app reports a missing DLL": "Reinstall that program",
    "one phone will not rejoin Wi-Fi after an update": "Forget the network",
    "two real-time antivirus suites": "Uninstall one of the two suites",
    "mail account sends spam the user never wrote": "turn on MFA",
    "adware that relaunches itself": "safe mode",
    "workstation trust relationship failed": "Rejoin the PC to the domain",
    "temporary profile at every sign-in": "own profile is corrupted",
    "the same update keeps failing": "Windows Update troubleshooter",
    "swollen phone battery": "replace and recycle",
}
MALWARE_TYPES.update({"fake scanner sells a full version": "Rogue antivirus"})
OPERATIONS.update({"customer data in a public chatbot": "may keep the data",
                   "personal call at a customer's desk": "voicemail"})

CHECKS += [
    ("contains", "A Windows PC takes minutes to become usable after sign-in. Task Manager shows a dozen rarely used apps rated \"High\" for startup impact. What should the technician do?",
     SCENARIO_FIXES["slow sign-in, many high-impact startup apps"]),
    ("contains", "After a user clicked a pop-up, a window claiming to be a security scanner says the PC is infected and demands payment for the full version. What is this most likely?",
     MALWARE_TYPES["fake scanner sells a full version"]),
    ("contains", "A phone's battery drains fast and its data use has jumped since the user installed a free flashlight app from a third-party site. What should the technician do FIRST?",
     SCENARIO_FIXES["phone drains after a sideloaded app"]),
    ("contains", "One application fails to start with an error that a DLL file is missing, while other apps run fine. What should the technician try FIRST?",
     SCENARIO_FIXES["one app reports a missing DLL"]),
    ("contains", "After an OS update, a phone will not reconnect to the office Wi-Fi, while other phones connect fine. What should the technician try FIRST?",
     SCENARIO_FIXES["one phone will not rejoin Wi-Fi after an update"]),
    ("contains", "A PC became very slow after the user installed a second antivirus suite next to an existing one. What should the technician do?",
     SCENARIO_FIXES["two real-time antivirus suites"]),
    ("contains", "A user's contacts receive spam from the user's email account, and the Sent folder holds messages the user never wrote. What should the technician do FIRST?",
     SCENARIO_FIXES["mail account sends spam the user never wrote"]),
    ("contains", "An Android phone shows full-screen ads even on the home screen, and the offending app reopens whenever it is closed. What should the technician do to remove it?",
     SCENARIO_FIXES["adware that relaunches itself"]),
    ("contains", "A domain PC shows: \"The trust relationship between this workstation and the primary domain failed.\" What should the technician do?",
     SCENARIO_FIXES["workstation trust relationship failed"]),
    ("contains", "A user gets a temporary profile at every sign-in, and their desktop files seem to be missing. What should the technician suspect?",
     SCENARIO_FIXES["temporary profile at every sign-in"]),
    ("contains", "Windows Update repeatedly fails to install the same update. What should the technician try FIRST?",
     SCENARIO_FIXES["the same update keeps failing"]),
    ("contains", "A technician sees that a smartphone's battery is visibly swollen. What should the technician do?",
     SCENARIO_FIXES["swollen phone battery"]),
    ("contains", "A technician wants to paste a customer's logs, which include usernames and IP addresses, into a public AI chatbot. What is the main concern?",
     OPERATIONS["customer data in a public chatbot"]),
    ("contains", "A technician is at a customer's desk when the technician's personal phone rings. What should the technician do?",
     OPERATIONS["personal call at a customer's desk"]),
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
