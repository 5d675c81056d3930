#!/usr/bin/env bash
# Whole-process costs on a real X server (run under tests/e2e/with_xvfb.sh), each run a
# fresh program:
#   start-up  from just before the program is started until "Quiz Score & Selector" is mapped
#   memory    VmRSS and Private_Dirty (smaps_rollup) of the idle main window 2 s later
#   quiz      from the click on "Start Manual Quiz" until "Pop-Quiz!" is mapped
#   floor     start-up of bench_bare_window, a bare Qt window with a label, a combo box and
#             a button, timed the same way right after each run of the program
# One warm-up run, then RUNS runs (default 10); prints the median, minimum and maximum, and
# the ratio of the medians of the program's start-up and the floor's. Given several build
# trees, it runs them in turn within each run, so that each is measured beside the others.
# Usage: window_timings.sh BIN_DIR...   (each holds popquiz, bench_bare_window and x_window_timer)
set -euo pipefail
shopt -s inherit_errexit

bin_dirs=()
for dir in "$@"; do bin_dirs+=("$(realpath "$dir")"); done
runs=${RUNS:-10}
here=$(dirname "$0")
# shellcheck source=bench/figures.sh
source "$here/figures.sh"
use_own_runtime_dir

program_pid=
trap '[ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null; rm -rf "$runtime_dir"' EXIT

# A "Name:  N kB" field of a /proc file, in MB.
proc_field_mb() { awk -v field="$2:" '$1 == field { print $2 / 1024 }' "$1"; }

# The start-up of the bare window of the tree $bin_dir, in ms.
floor_run() {
    local started floor_ms
    started=$(cd / && "$bin_dir/x_window_timer" launch 'Bare Qt window' "$bin_dir/bench_bare_window")
    read -r floor_ms program_pid <<<"$started"
    stop_program
    echo "$floor_ms"
}

# One run of the tree $bin_dir: sets run_result to
# "start_ms rss_mb private_dirty_mb quiz_ms floor_ms".
one_run() {
    local started start_ms main_window quiz_ms
    started=$(cd / && "$bin_dir/x_window_timer" launch 'Quiz Score & Selector' "$bin_dir/popquiz")
    read -r start_ms program_pid <<<"$started"
    sleep 2
    local rss private_dirty
    rss=$(proc_field_mb "/proc/$program_pid/status" VmRSS)
    private_dirty=$(proc_field_mb "/proc/$program_pid/smaps_rollup" Private_Dirty)
    main_window=$(xdotool search --onlyvisible --name '^Quiz Score & Selector$' | head -n 1)
    xdotool mousemove --window "$main_window" 250 110
    sleep 0.3
    quiz_ms=$("$bin_dir/x_window_timer" click 'Pop-Quiz!')
    stop_program
    run_result="$start_ms $rss $private_dirty $quiz_ms $(floor_run)"
}

# Pages of a freshly built program that are still waiting to be written to the disk count as
# its private dirty memory (a quarter of a megabyte after a build): written first, they do not.
sync
results=()
for bin_dir in "${bin_dirs[@]}"; do
    one_run
    results+=("")
done
for _ in $(seq "$runs"); do
    for tree in "${!bin_dirs[@]}"; do
        bin_dir=${bin_dirs[tree]}
        one_run
        results[tree]+="$run_result"$'\n'
    done
done

for tree in "${!bin_dirs[@]}"; do
    tree_results=${results[tree]}
    echo "Whole process on Xvfb, ${bin_dirs[tree]}, $runs runs after one warm-up: median (min to max)"
    summarise "start-up to mapped main window" ms "$(cut -d' ' -f1 <<<"$tree_results")"
    summarise "VmRSS of the idle main window" MB "$(cut -d' ' -f2 <<<"$tree_results")"
    summarise "Private_Dirty of the idle main window" MB "$(cut -d' ' -f3 <<<"$tree_results")"
    summarise "click to mapped quiz window" ms "$(cut -d' ' -f4 <<<"$tree_results")"
    summarise "start-up of a bare Qt window (floor)" ms "$(cut -d' ' -f5 <<<"$tree_results")"
    awk -v program="$(cut -d' ' -f1 <<<"$tree_results" | median)" \
        -v floor="$(cut -d' ' -f5 <<<"$tree_results" | median)" \
        'BEGIN { printf "  %-40s %10.2f\n", "start-up / floor (medians):", program / floor }'
done
