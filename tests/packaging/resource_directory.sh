#!/usr/bin/env bash
# Runs a copy of print_resource_directory in fake build and installed trees and checks the
# resource directory it finds. Usage: resource_directory.sh PROGRAM BINDIR DATA_DIR
# (BINDIR and DATA_DIR relative to the install prefix, as the build installs them).
set -euo pipefail

program=$1
bindir=$2
data_dir=$3
first_bank=comptia_a_plus_questions.json

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
tmp=$(cd -P "$tmp" && pwd)

failures=0
expect() {
    local case=$1 tree=$2 expected=$3 found
    found=$(cd / && "$tree/$bindir/print_resource_directory")
    if [ "$found" != "$expected" ]; then
        echo "FAIL $case: expected $expected, found $found" >&2
        failures=$((failures + 1))
    fi
}

# An installed tree: the program in BINDIR, the banks in DATA_DIR.
mkdir -p "$tmp/prefix/$bindir" "$tmp/prefix/$data_dir"
cp "$program" "$tmp/prefix/$bindir/"
touch "$tmp/prefix/$data_dir/$first_bank"
expect installed "$tmp/prefix" "$tmp/prefix/$data_dir"

# The same tree moved elsewhere.
mv "$tmp/prefix" "$tmp/moved"
expect moved "$tmp/moved" "$tmp/moved/$data_dir"

# The data folder without the first bank is not an installed tree's: the program's folder.
rm "$tmp/moved/$data_dir/$first_bank"
touch "$tmp/moved/$data_dir/python_questions.json"
expect "no first bank" "$tmp/moved" "$tmp/moved/$bindir"

# A build tree: the banks beside the program, no data folder.
mkdir -p "$tmp/build/$bindir"
cp "$program" "$tmp/build/$bindir/"
touch "$tmp/build/$bindir/$first_bank"
expect build "$tmp/build" "$tmp/build/$bindir"

[ "$failures" -eq 0 ]
