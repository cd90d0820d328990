#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# One fuzz target over its corpus (the seeds and every input that ever broke it), then a
# bounded number of new inputs from a fixed seed, so the same build always tries the same.
#   run_corpus.sh TARGET CORPUS WORK
# A crash or a broken property fails, and leaves the input in WORK to be added to CORPUS as a
# regression case with its fix.
set -euo pipefail
target=$1 corpus=$2 work=$3
runs=${FUZZ_TEST_RUNS:-4000}

if [ ! -x "$target" ]; then
    echo "no $target: build the tree first (cmake --build --preset asan)" >&2
    exit 1
fi
rm -rf "$work"
mkdir -p "$work/new"
# New inputs go to the first folder, the scratch one; the corpus in the clone stays as it is.
if ! "$target" -runs="$runs" -seed=1 -max_total_time=20 -print_final_stats=1 \
    -artifact_prefix="$work/" "$work/new" "$corpus" >"$work/log" 2>&1; then
    tail -n 40 "$work/log" >&2
    echo "$(basename "$target") failed; the input is kept in $work" >&2
    exit 1
fi
grep -E '^#[0-9]+.*(INITED|DONE)|^stat::' "$work/log"
