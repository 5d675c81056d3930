#!/usr/bin/env python3
"""Every rationale of the shipped banks says in words what the right option says.

The verdict box covers the quiz window's options and names only the right option's letter
("The correct answer was C."), so a rationale must contain the right option's text (without
its "C. " label). Case, runs of white space and a closing full stop do not count.

Usage: python3 tests/bank_code/check_rationales.py BANK.json...
Exits non-zero and names each question whose rationale lacks its answer's text.
"""
import json
import re
import sys


def normalised(text):
    return re.sub(r"\s+", " ", text).strip().rstrip(".").casefold()


def answer_text(question):
    for option in question["options"]:
        if option[:1] == question["answer"]:
            return re.sub(r"^.[.)]?\s*", "", option, count=1)
    return None


def main(paths):
    failures = 0
    for path in paths:
        with open(path, encoding="utf-8") as bank_file:
            bank = json.load(bank_file)
        for number, question in enumerate(bank, 1):
            text = answer_text(question)
            if text is None or normalised(text) not in normalised(question["rationale"]):
                print(f"FAIL: {path}: question {number}: the rationale does not say {text!r}")
                failures += 1
        print(f"{path}: {len(bank)} rationales checked")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
