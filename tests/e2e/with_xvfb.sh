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
xvfb_pid=
stop_xvfb() {
    [ -n "$xvfb_pid" ] || return 0
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
}
trap 'stop_xvfb; rm -rf "$display_file" "$runtime_dir"' EXIT

# Starts Xvfb and sets DISPLAY; fails with the reason on standard error unless a client
# can connect to the new server, so the command starts only once one has been let in.
# -noreset: by default an X server resets itself whenever its last client leaves, and a
# client connecting during the reset is refused ("cannot open display"); in a test, one
# program often ends just before the next one starts (17 refusals in 300 such starts
# without it, none with it).
# Each wait gives up after 30 s, room enough for a busy machine.
start_xvfb() {
    : >"$display_file"
    Xvfb -displayfd 3 -noreset -screen 0 "${XVFB_SCREEN:-1280x800x24}" -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
    xvfb_pid=$!
    local deadline=$((SECONDS + 30))
    until [ -s "$display_file" ]; do
        kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb ended before it named a display" >&2; return 1; }
        [ "$SECONDS" -lt "$deadline" ] || { echo "Xvfb did not name a display" >&2; return 1; }
        sleep 0.05
    done
    DISPLAY=":$(head -n 1 "$display_file")"
    export DISPLAY
    until xdpyinfo >/dev/null 2>&1; do
        kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb on $DISPLAY ended at start" >&2; return 1; }
        [ "$SECONDS" -lt "$deadline" ] || { echo "Xvfb on $DISPLAY let no client in" >&2; return 1; }
        sleep 0.05
    done
}

# A server that did not come up is replaced by a new one, on another display, twice at most.
for attempt in 1 2 3; do
    start_xvfb && break
    stop_xvfb
    [ "$attempt" -lt 3 ] || { echo "Xvfb did not start" >&2; exit 1; }
    echo "starting another Xvfb" >&2
done
export XDG_RUNTIME_DIR=$runtime_dir
unset QT_QPA_PLATFORM
dbus-run-session -- "$@"
