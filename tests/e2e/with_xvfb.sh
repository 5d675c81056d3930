#!/usr/bin/env bash
# Runs a command under an X server of its own: a fresh Xvfb on a free display, stopped
# when the command ends. The command sees DISPLAY set. XVFB_SCREEN sets the screen's size
# and depth (1280x800x24 unless set).
#
# The command also gets a session bus and a runtime folder of its own, both gone when it
# ends: otherwise a desktop library would start a session bus for the display by itself
# (and, through it, an accessibility bus keyed by the display number) that outlives the
# test and answers the next test that gets the same display number.
set -euo pipefail

display_file=$(mktemp)
runtime_dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x800x24}" -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; rm -rf "$display_file" "$runtime_dir"' EXIT

for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.05
done
[ -s "$display_file" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$display_file")"
export XDG_RUNTIME_DIR=$runtime_dir
unset QT_QPA_PLATFORM
dbus-run-session -- "$@"
