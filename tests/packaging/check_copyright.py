#!/usr/bin/python3
"""Checks a copyright file in Debian's machine-readable format against the source tree.

lintian reads a binary package's copyright file but leaves its format to the source
checks, so this does those: the header names the format, every Files paragraph has its
three fields, every licence it names has its text, and every Files pattern matches a
file of the source tree (a pattern that matches nothing covers nothing).

Usage: check_copyright.py COPYRIGHT SOURCE_DIR
"""

import fnmatch
import os
import sys

FORMAT = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"


def paragraphs(text):
    """The file's paragraphs, each a dict from field name to its lines (first line first)."""
    result, fields, name = [], {}, None
    for line in text.splitlines() + [""]:
        if not line.strip():
            if fields:
                result.append(fields)
            fields, name = {}, None
        elif line[0] in " \t":
            if name is None:
                raise ValueError(f"a continuation line outside a field: {line!r}")
            fields[name].append(line.strip())
        else:
            name, colon, value = line.partition(":")
            if not colon or name in fields:
                raise ValueError(f"not a new field: {line!r}")
            fields[name] = [value.strip()]
    return result


def source_files(source_dir):
    """The files of the source tree, as paths relative to it; build trees and hidden folders
    are no part of it."""
    for folder, subfolders, files in os.walk(source_dir):
        relative = os.path.relpath(folder, source_dir)
        subfolders[:] = [
            name
            for name in subfolders
            if not name.startswith(".") and not (relative == "." and name.startswith("build"))
        ]
        for name in files:
            yield os.path.normpath(os.path.join(relative, name))


def problems(copyright_text, files):
    found = []
    header, *rest = paragraphs(copyright_text)
    if header.get("Format") != [FORMAT]:
        found.append(f"the header's Format is not {FORMAT}")
    files_paragraphs = [p for p in rest if "Files" in p]
    license_paragraphs = [p for p in rest if "Files" not in p]
    if any("License" not in p for p in license_paragraphs):
        found.append("a paragraph with neither Files nor License")
    license_texts = {
        p["License"][0]: p["License"][1:] for p in license_paragraphs if "License" in p
    }
    if not files_paragraphs:
        found.append("no Files paragraph")
    for paragraph in files_paragraphs:
        patterns = " ".join(paragraph["Files"]).split()
        for field in ("Copyright", "License"):
            if not any(paragraph.get(field, [])):
                found.append(f"Files: {' '.join(patterns)} has no {field}")
        license_name, *text = paragraph.get("License", [""])
        if not text and not any(license_texts.get(license_name, [])):
            found.append(f"the licence {license_name!r} has no text")
        # In this format "*" also matches "/", as in fnmatch.
        for pattern in patterns:
            if not any(fnmatch.fnmatchcase(path, pattern) for path in files):
                found.append(f"the pattern {pattern} matches no file")
    return found


def main():
    copyright_path, source_dir = sys.argv[1:]
    with open(copyright_path, encoding="utf-8") as copyright_file:
        text = copyright_file.read()
    try:
        found = problems(text, list(source_files(source_dir)))
    except ValueError as error:
        found = [str(error)]
    for problem in found:
        print(f"{copyright_path}: {problem}", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
