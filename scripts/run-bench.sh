#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the benchmarks of a build made with QUILLON_BENCH=ON and prints their figures.
#   run-bench.sh BUILD_DIR [ROUNDS]
# ROUNDS, when given, replaces every bench's own count of starts and rounds: 1 is the test
# suite's smoke run, which proves that every bench still builds and runs to its end.
# The Windows programs run the way this machine runs them (tests/windows/windows_route.sh);
# where it runs no 32-bit program, the Wine benches say so and are left out.
set -euo pipefail
build=$(realpath "${1:?usage: run-bench.sh BUILD_DIR [ROUNDS]}")
rounds=${2:-}
here=$(dirname "$0")
route_script=$here/../tests/windows/windows_route.sh
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

on_route() {
    local status=0
    bash "$route_script" run "$build/windows-route" i686 "$@" || status=$?
    [ "$status" = 77 ] || return "$status"
}

"$build/bench/quillon_bench"
# Start-up, peak memory and click figures of the whole program against its yardstick.
"$here/bench-startup.sh" "$build" $rounds
# What a Windows user downloads, 32- and 64-bit, against its targets.
"$here/bench-size.py" "$build"
bash "$route_script" decide "$build/windows-route"
# The Windows program's start-up under Wine against a bare window built the same way.
on_route "$here/bench-wine.py" "$build" $rounds
# The command line from start to exit, on Linux and under Wine.
on_route "$here/bench-cli.sh" "$build" $rounds $rounds
