#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in BUILD_DIR, replays every seed and regression
# input once, then fuzzes each target for SECONDS. Any crash, sanitizer report, leak,
# timeout or out-of-memory fails; libFuzzer saves the input as BUILD_DIR/artifacts/*.
# Usage: run-fuzzers.sh BUILD_DIR SECONDS [JOBS]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$1
seconds=$2
jobs=${3:-$(nproc)}

cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DPOPQUIZ_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build_dir" --parallel "$jobs" --target fuzz_bank fuzz_logo

export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan-suppressions.txt:print_suppressions=0

# fuzz TARGET MAX_LEN: the seed corpus stays as it is; new inputs go to BUILD_DIR/corpus.
fuzz() {
    local target=$1 max_len=$2
    local work=$build_dir/corpus/$target inputs=("$root/fuzz/corpus/$target")
    [ -d "$root/fuzz/regressions/$target" ] && inputs+=("$root/fuzz/regressions/$target")
    mkdir -p "$work" "$build_dir/artifacts"
    local options=(-max_len="$max_len" -rss_limit_mb=2048 -malloc_limit_mb=1024 -timeout=30
        -dict="$root/fuzz/$target.dict" -artifact_prefix="$build_dir/artifacts/$target-"
        -print_final_stats=1)
    echo "== fuzz_$target: replaying the seeds and regressions"
    "$build_dir/bin/fuzz_$target" "${options[@]}" -runs=0 "${inputs[@]}"
    echo "== fuzz_$target: fuzzing for $seconds s"
    "$build_dir/bin/fuzz_$target" "${options[@]}" -max_total_time="$seconds" \
        "$work" "${inputs[@]}"
}

fuzz bank 16384
fuzz logo 65536
