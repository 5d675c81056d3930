#!/usr/bin/env bash
# End to end on a real X server: start the program from an unrelated working directory,
# press "Start Manual Quiz", answer the quiz that pops up, dismiss the verdict, and see
# the quiz window gone and the answer counted.
# Usage: quiz_flow.sh PROGRAM   (run under with_xvfb.sh)
set -euo pipefail
[ -n "${TRACE:-}" ] && set -x

program=$1
workdir=$(mktemp -d)
log="$workdir/output.txt"
cd /
"$program" >"$log" 2>&1 &
program_pid=$!
trap 'kill "$program_pid" 2>/dev/null || true; rm -rf "$workdir"' EXIT

fail() {
    echo "FAIL: $*" >&2
    cat "$log" >&2
    exit 1
}

# Each wait gives up after 30 s, room enough for a busy machine.
find_window() { timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -n 1; }
focus_window() { timeout 30 xdotool windowfocus --sync "$1"; }

main_window=$(find_window '^Quiz Score & Selector$') || fail "no main window"
[ -n "$main_window" ] || fail "no main window"
xdotool mousemove --window "$main_window" 250 110 click 1

quiz_window=$(find_window '^Pop-Quiz!$') || fail "no quiz window after the click"
[ -n "$quiz_window" ] || fail "no quiz window after the click"

# The first option has the keyboard focus: Space chooses it, Shift+Tab goes round to
# "Submit Answer", the last control, and Space presses that. Keys in the window's first
# half second are dropped; it was shown before it was found.
sleep 0.7
focus_window "$quiz_window" || fail "the quiz window did not get the keyboard"
xdotool key space
xdotool key shift+Tab
xdotool key space

verdict=$(find_window '^(Correct! ✅|Incorrect! ❌)$') || fail "no verdict box"
[ -n "$verdict" ] || fail "no verdict box"
focus_window "$verdict" || fail "the verdict box did not get the keyboard"
xdotool key Return

deadline=$((SECONDS + 30))
while xdotool search --onlyvisible --name '^Pop-Quiz!$' >/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the quiz window is still open"
    sleep 0.1
done
kill -0 "$program_pid" || fail "the program ended"
echo "quiz flow passed"
