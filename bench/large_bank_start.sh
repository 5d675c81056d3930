#!/usr/bin/env bash
# Whole process on a real X server (run under tests/e2e/with_xvfb.sh) with large banks: a
# copy of the program beside four generated banks of QUESTIONS questions each (default
# 100,000, about 165 MB in all, the questions of bench_bank_loading), started RUNS times
# (default 5) after a warm-up, from just before the start until "Quiz Score & Selector"
# is mapped, with the peak resident memory (VmHWM) once it is. Each run starts the program
# three times: right after the run before it; right after another program that used a
# gigabyte has exited; and while another program holds all but 2 GB of the memory available,
# as on a desktop whose memory is in use. Given several build trees, it starts them in turn
# within each run.
# Usage: large_bank_start.sh BIN_DIR...   (each holds popquiz and x_window_timer)
set -euo pipefail
shopt -s inherit_errexit

bin_dirs=()
for dir in "$@"; do bin_dirs+=("$(realpath "$dir")"); done
runs=${RUNS:-5}
questions=${QUESTIONS:-100000}
here=$(dirname "$0")
# shellcheck source=bench/figures.sh
source "$here/figures.sh"
use_own_runtime_dir
folder=$(mktemp -d)
program_pid=
holder_pid=
trap '[ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null; [ -n "$holder_pid" ] && kill "$holder_pid" 2>/dev/null; rm -rf "$runtime_dir" "$folder"' EXIT

cp "${bin_dirs[0]}/logo.jpg" "$folder/"
for tree in "${!bin_dirs[@]}"; do cp "${bin_dirs[tree]}/popquiz" "$folder/popquiz_$tree"; done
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

# One start of the tree $tree: prints "start_ms vmhwm_mb".
one_start() {
    local started start_ms hwm
    started=$(cd / && "${bin_dirs[0]}/x_window_timer" launch 'Quiz Score & Selector' \
        "$folder/popquiz_$tree")
    read -r start_ms program_pid <<<"$started"
    hwm=$(awk '$1 == "VmHWM:" { print $2 / 1024 }' "/proc/$program_pid/status")
    stop_program
    echo "$start_ms $hwm"
}

# Writes a gigabyte of memory and exits.
use_a_gigabyte() { python3 -c 'memory = b"\x01" * (1 << 30)'; }

# Starts a program that writes all but 2 GB of the memory available and holds it until it is
# stopped; returns once the memory is written. Sets holder_pid.
hold_memory_in_use() {
    local ready=$folder/held
    rm -f "$ready"
    python3 -c '
import sys, time
available = next(int(line.split()[1]) for line in open("/proc/meminfo")
                 if line.startswith("MemAvailable:")) * 1024
memory = b"\x01" * max(available - (2 << 30), 0)
open(sys.argv[1], "w").close()
time.sleep(600)' "$ready" &
    holder_pid=$!
    while [ ! -e "$ready" ]; do sleep 0.05; done
}

stop_holding_memory() {
    kill "$holder_pid"
    wait "$holder_pid" 2>/dev/null || true
    holder_pid=
}

repeated=()
after_large=()
memory_in_use=()
for tree in "${!bin_dirs[@]}"; do
    one_start >/dev/null
    repeated+=("")
    after_large+=("")
    memory_in_use+=("")
done
for _ in $(seq "$runs"); do
    for tree in "${!bin_dirs[@]}"; do
        repeated[tree]+="$(one_start)"$'\n'
        use_a_gigabyte
        after_large[tree]+="$(one_start)"$'\n'
        hold_memory_in_use
        memory_in_use[tree]+="$(one_start)"$'\n'
        stop_holding_memory
    done
done
megabytes=$(du -cm "$folder"/*.json | tail -1 | cut -f1)
for tree in "${!bin_dirs[@]}"; do
    echo "Whole process on Xvfb, ${bin_dirs[tree]}, $questions questions a topic ($megabytes MB of banks), $runs runs after one warm-up: median (min to max)"
    summarise "start-up, started again and again" ms "$(cut -d' ' -f1 <<<"${repeated[tree]%$'\n'}")"
    summarise "start-up, after a program used 1 GB" ms "$(cut -d' ' -f1 <<<"${after_large[tree]%$'\n'}")"
    summarise "start-up, memory in use" ms "$(cut -d' ' -f1 <<<"${memory_in_use[tree]%$'\n'}")"
    summarise "peak memory (VmHWM) of the program" MB "$(cut -d' ' -f2 <<<"${repeated[tree]%$'\n'}")"
done
