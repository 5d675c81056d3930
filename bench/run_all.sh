#!/usr/bin/env bash
# Runs every benchmark of the program once the build is done (make bench does both).
# In-process benchmarks first (Google Benchmark), then the whole-process ones on an X
# server of their own. Takes about three minutes, two of them the idle measurements.
# Usage: run_all.sh BIN_DIR   (the build's bin/ folder)
set -euo pipefail

bin_dir=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
with_xvfb=$here/../tests/e2e/with_xvfb.sh
# shellcheck source=bench/figures.sh
source "$here/figures.sh"
use_own_runtime_dir
trap 'rm -rf "$runtime_dir"' EXIT

echo "== The faded logo (bench_watermark)"
QT_QPA_PLATFORM=offscreen "$bin_dir/bench_watermark"
echo "== The windows in-process, offscreen (bench_windows)"
"$bin_dir/bench_windows"
echo "== Bank loading (bench_bank_loading)"
"$bin_dir/bench_bank_loading"
echo "== Start-up, memory and the quiz window, whole process (window_timings.sh)"
"$with_xvfb" "$here/window_timings.sh" "$bin_dir"
echo "== Start-up with 100,000 questions a topic, whole process (large_bank_start.sh)"
"$with_xvfb" "$here/large_bank_start.sh" "$bin_dir"
echo "== Idle CPU, whole process (idle_cpu.sh)"
"$with_xvfb" "$here/idle_cpu.sh" "$bin_dir"
