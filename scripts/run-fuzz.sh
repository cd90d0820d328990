#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz target of a fuzz tree (cmake --preset fuzz) for a while, at most FUZZ_JOBS at
# once and niced, each from its corpus in the clone, and prints per target the executions per
# second, the total executions, the coverage (edges and features) and what it found.
#   run-fuzz.sh BUILD_DIR [TARGET...]
# FUZZ_SECONDS (600) is each target's time, FUZZ_JOBS (6) how many run at once. New inputs go
# to BUILD_DIR/fuzz-found/TARGET, crashes and broken properties to BUILD_DIR/fuzz-artifacts:
# one that is kept goes into fuzz/corpus/TARGET as a regression case, with its fix.
set -euo pipefail
build=${1:?usage: run-fuzz.sh BUILD_DIR [TARGET...]}
shift
seconds=${FUZZ_SECONDS:-600}
jobs=${FUZZ_JOBS:-6}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -gt 0 ]; then
    targets=("$@")
else
    mapfile -t targets <"$build/fuzz-targets.txt"
fi
found=$build/fuzz-found
artifacts=$build/fuzz-artifacts
logs=$build/fuzz-logs
mkdir -p "$found" "$artifacts" "$logs"

run_one() {
    local name=$1
    mkdir -p "$found/$name"
    # libFuzzer's own exit status is not the verdict: the summary below reads its log.
    nice -n 10 "$build/fuzz/${name}_fuzz" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$artifacts/$name-" "$found/$name" "$source_dir/fuzz/corpus/$name" \
        >"$logs/$name.log" 2>&1 || true
}

echo "Fuzzing ${#targets[@]} targets for ${seconds} s each, ${jobs} at a time; logs in $logs"
running=0
for name in "${targets[@]}"; do
    rm -f "$artifacts/$name"-*
    run_one "$name" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait -n
        running=$((running - 1))
    fi
done
wait

failed=0
printf '%-18s %10s %12s %7s %9s %7s  %s\n' target exec/s execs edges features new found
for name in "${targets[@]}"; do
    log=$logs/$name.log
    stat() { sed -n "s/^stat::$1: *//p" "$log" | tail -n 1; }
    last=$(grep -E '^#[0-9]+' "$log" | tail -n 1 || true)
    edges=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
    features=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
    verdict=nothing
    if ls "$artifacts/$name"-* >/dev/null 2>&1; then
        verdict=$(ls "$artifacts/$name"-* | tr '\n' ' ')
        failed=1
    fi
    printf '%-18s %10s %12s %7s %9s %7s  %s\n' "$name" "$(stat average_exec_per_sec)" \
        "$(stat number_of_executed_units)" "${edges:-?}" "${features:-?}" \
        "$(stat new_units_added)" "$verdict"
    if [ "$verdict" != nothing ]; then
        grep -E 'property broken|runtime error|ERROR: (Address|Leak|libFuzzer)' -A 2 "$log" |
            head -n 6 | sed 's/^/    /'
    fi
done
exit "$failed"
