#!/usr/bin/env bash
# Whole process on a real X server (run under tests/e2e/with_xvfb.sh) with large banks: a
# copy of the program beside four generated banks of QUESTIONS questions each (default
# 100,000, about 165 MB in all, the questions of bench_bank_loading), started RUNS times
# (default 5) after a warm-up, from just before the start until "Quiz Score & Selector"
# is mapped, with the peak resident memory (VmHWM) once it is.
# Usage: large_bank_start.sh BIN_DIR   (BIN_DIR holds popquiz and x_window_timer)
set -euo pipefail
shopt -s inherit_errexit

bin_dir=$(realpath "$1")
runs=${RUNS:-5}
questions=${QUESTIONS:-100000}
here=$(dirname "$0")
# shellcheck source=bench/figures.sh
source "$here/figures.sh"
use_own_runtime_dir
folder=$(mktemp -d)
program_pid=
trap '[ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null; rm -rf "$runtime_dir" "$folder"' EXIT

cp "$bin_dir/popquiz" "$bin_dir/logo.jpg" "$folder/"
python3 - "$folder" "$questions" <<'PYTHON'
import sys
folder, count = sys.argv[1], int(sys.argv[2])
banks = {"comptia_a_plus_questions.json": "CompTIA A+", "python_questions.json": "Python",
         "javascript_questions.json": "JavaScript", "sql_questions.json": "SQL"}
for filename, topic in banks.items():
    with open(f"{folder}/{filename}", "w", encoding="utf-8") as bank:
        bank.write("[\n")
        for number in range(1, count + 1):
            letter = "ABCD"[number % 4]
            bank.write(
                f'{{"question": "Question {number} of {topic}: which of these statements about '
                f'the subject\\nis the one that holds?", "options": ["A. The first statement, '
                f'number {number}", "B. The second statement", "C. The third statement, a '
                f'longer one", "D. The fourth"], "answer": "{letter}", "rationale": "Statement '
                f'{letter} holds for question {number}; the others hold only in rare cases '
                f'that the question rules out, as the explanation of this topic sets out in '
                f'full."}}' + (",\n" if number < count else "\n"))
        bank.write("]\n")
PYTHON

# One start: prints "start_ms vmhwm_mb".
one_start() {
    local started start_ms hwm
    started=$(cd / && "$bin_dir/x_window_timer" launch 'Quiz Score & Selector' "$folder/popquiz")
    read -r start_ms program_pid <<<"$started"
    hwm=$(awk '$1 == "VmHWM:" { print $2 / 1024 }' "/proc/$program_pid/status")
    stop_program
    echo "$start_ms $hwm"
}

one_start >/dev/null
results=
for _ in $(seq "$runs"); do
    results+="$(one_start)"$'\n'
done
echo "Whole process on Xvfb with $questions questions a topic ($(du -cm "$folder"/*.json | tail -1 | cut -f1) MB of banks), $runs runs after one warm-up: median (min to max)"
summarise "start-up to mapped main window" ms "$(cut -d' ' -f1 <<<"${results%$'\n'}")"
summarise "peak memory (VmHWM) of the program" MB "$(cut -d' ' -f2 <<<"${results%$'\n'}")"
