#!/usr/bin/env bash
# Checks that the committed icons are what make_icons.py makes from the logo today.
# Usage: icons_up_to_date.sh PACKAGING_DIR
set -euo pipefail

packaging=$1
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT

/usr/bin/python3 "$packaging/make_icons.py" "$fresh" >/dev/null
if ! diff -r "$packaging/icons" "$fresh"; then
    echo "The icons are stale: run /usr/bin/python3 packaging/make_icons.py" >&2
    exit 1
fi
