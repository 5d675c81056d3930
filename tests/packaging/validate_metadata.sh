#!/usr/bin/env bash
# Validates the launcher and the AppStream metainfo: usage: validate_metadata.sh DESKTOP METAINFO
# desktop-file-validate exits 0 after hints, so any report at all fails the test.
set -euo pipefail

desktop=$1
metainfo=$2

report=$(desktop-file-validate "$desktop" 2>&1)
if [ -n "$report" ]; then
    echo "$report" >&2
    exit 1
fi
appstreamcli validate --no-net --strict "$metainfo"
