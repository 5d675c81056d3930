#!/usr/bin/env bash
# CPU time that the program uses while it waits, on a real X server (run under
# tests/e2e/with_xvfb.sh), as utime + stime of /proc/PID/stat (all threads, in clock ticks
# of 10 ms) and, more precisely, as the run time of /proc/PID/task/*/schedstat (in ns):
#   waiting for the first answer  SECONDS (default 60) with the first quiz window open
#   counting down                 SECONDS after that quiz is answered, the one-second tick on
# Usage: idle_cpu.sh BIN_DIR   (BIN_DIR holds popquiz)
set -euo pipefail
shopt -s inherit_errexit

bin_dir=$(realpath "$1")
seconds=${SECONDS_PER_STATE:-60}
here=$(dirname "$0")
# shellcheck source=bench/figures.sh
source "$here/figures.sh"
use_own_runtime_dir

(cd / && exec "$bin_dir/popquiz" >/dev/null) &
program_pid=$!
trap 'kill "$program_pid" 2>/dev/null; rm -rf "$runtime_dir"' EXIT

find_window() { timeout 10 xdotool search --sync --onlyvisible --name "$1" | head -n 1; }
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# utime + stime, fields 14 and 15 of /proc/PID/stat (after the parenthesised name).
cpu_ticks() { sed 's/^.*) //' "/proc/$program_pid/stat" | awk '{ print $12 + $13 }'; }

# "TID NANOSECONDS" for each thread of the program: its time on a processor, the first
# field of its schedstat.
thread_run_times() {
    local task
    for task in /proc/"$program_pid"/task/*; do
        echo "${task##*/} $(cut -d' ' -f1 "$task/schedstat" 2>/dev/null || echo 0)"
    done
}

# Prints the program's CPU seconds over `seconds` of waiting, measured both ways. The
# schedstat figure counts the threads that live at the end (from 0 for those started in
# between); a thread that ends in between drops out.
cpu_seconds_over_wait() {
    local ticks_before ticks_after run_times_before run_times_after nanoseconds
    ticks_before=$(cpu_ticks)
    run_times_before=$(thread_run_times)
    sleep "$seconds"
    ticks_after=$(cpu_ticks)
    run_times_after=$(thread_run_times)
    nanoseconds=$(awk 'NR == FNR { before[$1] = $2; next } { sum += $2 - before[$1] }
                       END { print sum + 0 }' <(echo "$run_times_before") <(echo "$run_times_after"))
    awk -v ticks=$((ticks_after - ticks_before)) -v per_second="$(getconf CLK_TCK)" \
        -v nanoseconds="$nanoseconds" \
        'BEGIN { printf "%.2f s (utime + stime), %.3f s (schedstat)",
                ticks / per_second, nanoseconds / 1e9 }'
}

main_window=$(find_window '^Quiz Score & Selector$')
[ -n "$main_window" ] || fail "no main window"
xdotool mousemove --window "$main_window" 250 110 click 1
quiz_window=$(find_window '^Pop-Quiz!$')
[ -n "$quiz_window" ] || fail "no quiz window"
# Past the half second in which the quiz ignores keys, and past its first paint.
sleep 1
waiting=$(cpu_seconds_over_wait)

# As tests/e2e/quiz_flow.sh: Space chooses the focused first option, Shift+Tab goes to
# "Submit Answer", Space presses it, Return closes the verdict.
xdotool windowfocus --sync "$quiz_window"
xdotool key space
xdotool key shift+Tab
xdotool key space
verdict=$(find_window '^(Correct! ✅|Incorrect! ❌)$')
[ -n "$verdict" ] || fail "no verdict box"
xdotool windowfocus --sync "$verdict"
xdotool key Return
sleep 1
xdotool search --onlyvisible --name '^Pop-Quiz!$' >/dev/null && fail "the quiz is still open"
counting=$(cpu_seconds_over_wait)

echo "Idle CPU time over $seconds s, whole process on Xvfb"
echo "  waiting for the first answer: $waiting"
echo "  counting down:                $counting"
