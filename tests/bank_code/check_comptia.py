#!/usr/bin/env python3
"""Check the factual questions of the CompTIA A+ bank against a table of facts.

Each check finds its question by exact text and then verifies that the
option marked as the answer matches the fact from the tables below and that
none of the other options does.  A check whose question is missing, or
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
    "FTP": 21, "SSH": 22, "Telnet": 23, "SMTP": 25, "DNS": 53,
    "DHCP server (UDP)": 67, "DHCP client (UDP)": 68, "TFTP": 69,
    "HTTP": 80, "POP3": 110, "IMAP": 143, "SNMP": 161, "LDAP": 389,
    "HTTPS": 443, "SMB": 445, "RDP": 3389,
}

# Pin counts of memory modules.
MODULE_PINS = {
    "DDR DIMM": 184, "DDR2 DIMM": 240, "DDR3 DIMM": 240, "DDR4 DIMM": 288,
    "DDR5 DIMM": 288, "DDR4 SO-DIMM": 260, "DDR3 SO-DIMM": 204,
}

# Interface data rates.
RATES = {
    "SATA I": "1.5 Gbps", "SATA II": "3 Gbps", "SATA III": "6 Gbps",
    "USB 1.1": "12 Mbps", "USB 2.0": "480 Mbps", "USB 3.0": "5 Gbps",
}

# ATX power supply wire colors.
ATX_WIRES = {"yellow": "+12 V", "red": "+5 V", "orange": "+3.3 V",
             "blue": "-12 V", "purple": "+5 V standby"}

# Minimum number of drives per RAID level.
RAID_MIN_DRIVES = {0: 2, 1: 2, 5: 3, 6: 4, 10: 4}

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

# Twisted-pair categories: (rated speed in Mbps, max length in m at that speed).
CABLE_CATEGORIES = {
    "Cat 5": (100, 100), "Cat 5e": (1000, 100),
    "Cat 6": (10000, 55), "Cat 6a": (10000, 100),
}

# RFC 1918 private IPv4 blocks.
PRIVATE_BLOCKS = [ipaddress.ip_network(n) for n in
                  ("10.0.0.0/8", "172.16.0.0/12", "192.168.0.0/16")]
APIPA_BLOCK = ipaddress.ip_network("169.254.0.0/16")

# Largest single file each file system can hold, in bytes.
FS_MAX_FILE = {"FAT32": 2**32 - 1, "exFAT": 2**64 - 1, "NTFS": 2**44}

# Partition schemes: (max disk size in bytes with 512-byte sectors,
# max primary partitions).
PARTITION_SCHEMES = {"MBR": (2 * 2**40, 4), "GPT": (2**64 * 512, 128)}

# Windows 11 editions: can they join an Active Directory domain?
WIN11_DOMAIN_JOIN = {"Home": False, "Pro": True, "Enterprise": True,
                     "Education": True}

# Ordered procedures.
LASER_STEPS = ["Processing", "Charging", "Exposing", "Developing",
               "Transferring", "Fusing", "Cleaning"]
TROUBLESHOOTING_STEPS = [
    "Identify the problem",
    "Establish a theory of probable cause",
    "Test the theory to determine the cause",
    "Establish a plan of action and implement the solution",
    "Verify full system functionality",
    "Document findings and outcomes",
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


# ---------------------------------------------------------------- checks
# ("contains", question, fact): answer option mentions fact, others do not.
# ("predicate", question, fn): fn(option) is true for the answer only.

APIPA_ADDR = ipaddress.ip_address("169.254.33.7")
assert APIPA_ADDR in APIPA_BLOCK

CHECKS = [
    ("contains", "Which TCP port does SSH use by default?", port_of("SSH")),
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
     "could not reach a DHCP server"),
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
     "In the standard troubleshooting methodology, which step comes right after establishing a theory of probable cause?",
     next_step(TROUBLESHOOTING_STEPS, "Establish a theory of probable cause")),
    ("contains",
     "In the best-practice malware removal procedure, what should be done right after quarantining an infected Windows PC?",
     next_step(MALWARE_STEPS, "Quarantine infected systems")),
]


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_BANK
    with open(path, encoding="utf-8") as f:
        bank = json.load(f)
    by_text = {q["question"]: q for q in bank}

    failures = 0
    checked = 0
    for kind, text, fact in CHECKS:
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
