#!/usr/bin/env bash
# Builds the project and its tests with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer in BUILD_DIR and runs the test suite there. Tests labelled
# x11 need an X server of their own and are left to the normal build. Any sanitizer
# report fails the test that made it.
# Usage: run-sanitized-tests.sh BUILD_DIR [JOBS]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$1
jobs=${2:-$(nproc)}

cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DPOPQUIZ_SANITIZE=ON >/dev/null
cmake --build "$build_dir" --parallel "$jobs"

export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan-suppressions.txt:print_suppressions=0
ctest --test-dir "$build_dir" --output-on-failure --parallel "$jobs" --label-exclude 'x11|no_sanitizer'
