#!/usr/bin/env bash
# Builds the project with ThreadSanitizer in BUILD_DIR and runs the tests whose code runs on
# more than one thread: bank loading, the faded logos made ahead on worker threads, the App
# that uses them, and the whole program on an X server of its own (its main window's logo is
# made on a worker thread from the top of main). Any report of a data race fails the test.
# Usage: run-thread-sanitized-tests.sh BUILD_DIR [JOBS]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$1
jobs=${2:-$(nproc)}
tests=(tst_bank_file tst_bank_loading tst_clean_bank tst_work_ahead tst_app tst_quiz_window
    tst_watermark_logo)

cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DPOPQUIZ_SANITIZE_THREAD=ON >/dev/null
cmake --build "$build_dir" --parallel "$jobs" --target popquiz "${tests[@]}"

export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=$root/scripts/tsan-suppressions.txt
pattern="^($(IFS='|'; echo "${tests[*]}")|e2e_quiz_flow)\$"
ctest --test-dir "$build_dir" --output-on-failure --parallel "$jobs" -R "$pattern"
