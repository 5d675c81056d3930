# Sourced by the benchmark scripts.

# summarise LABEL UNIT VALUES: prints "LABEL: median UNIT (min to max)" of the numbers in
# VALUES, one a line.
summarise() {
    sort -g <<<"$3" | awk -v label="$1" -v unit="$2" '
        { value[NR] = $1 }
        END {
            median = NR % 2 ? value[(NR + 1) / 2] : (value[NR / 2] + value[NR / 2 + 1]) / 2
            printf "  %-40s %10.2f %s (%.2f to %.2f)\n", label ":", median, unit, value[1], value[NR]
        }'
}

# The median of the numbers on standard input, one a line.
median() {
    sort -g | awk '{ value[NR] = $1 }
        END { print NR % 2 ? value[(NR + 1) / 2] : (value[NR / 2] + value[NR / 2 + 1]) / 2 }'
}

# A private XDG_RUNTIME_DIR, as a desktop session has; the caller removes $runtime_dir.
use_own_runtime_dir() {
    runtime_dir=$(mktemp -d)
    chmod 700 "$runtime_dir"
    export XDG_RUNTIME_DIR=$runtime_dir
}

# Whether process $1 runs (exists and is not a zombie).
running() {
    local state
    state=$(sed 's/^.*) //' "/proc/$1/stat" 2>/dev/null | cut -c1) || true
    [ -n "$state" ] && [ "$state" != Z ]
}

# Stops the program $program_pid. It is not a child of this shell (x_window_timer started
# it), so it is waited for through /proc: the next run is timed with this one gone.
stop_program() {
    kill "$program_pid"
    while running "$program_pid"; do sleep 0.01; done
    program_pid=
}
