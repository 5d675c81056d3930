#!/usr/bin/env bash
# Runs every benchmark of the program once the build is done (make bench does both).
# In-process benchmarks first (Google Benchmark), then the whole-process ones on an X
# server of their own. Given a second build tree (the tree before a change, say), each
# benchmark runs on both, and the whole-process ones start the two in turn, so that both
# are measured side by side. Takes about four minutes for one tree, two of them the idle
# measurements.
# Usage: run_all.sh BIN_DIR [BEFORE_BIN_DIR]   (each the build's bin/ folder)
set -euo pipefail

bin_dirs=()
for dir in "$@"; do bin_dirs+=("$(realpath "$dir")"); done
here=$(dirname "$(realpath "$0")")
with_xvfb=$here/../tests/e2e/with_xvfb.sh
# shellcheck source=bench/figures.sh
source "$here/figures.sh"
use_own_runtime_dir
trap 'rm -rf "$runtime_dir"' EXIT

for bin_dir in "${bin_dirs[@]}"; do
    echo "== The faded logo (bench_watermark), $bin_dir"
    QT_QPA_PLATFORM=offscreen "$bin_dir/bench_watermark"
    echo "== The windows in-process, offscreen (bench_windows), $bin_dir"
    "$bin_dir/bench_windows"
    echo "== Bank loading (bench_bank_loading), $bin_dir"
    "$bin_dir/bench_bank_loading"
done
echo "== Start-up, memory and the quiz window, whole process (window_timings.sh)"
"$with_xvfb" "$here/window_timings.sh" "${bin_dirs[@]}"
echo "== Start-up with 100,000 questions a topic, whole process (large_bank_start.sh)"
"$with_xvfb" "$here/large_bank_start.sh" "${bin_dirs[@]}"
for bin_dir in "${bin_dirs[@]}"; do
    echo "== Idle CPU, whole process (idle_cpu.sh), $bin_dir"
    "$with_xvfb" "$here/idle_cpu.sh" "$bin_dir"
done
