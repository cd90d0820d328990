#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the benchmarks of a build made with QUILLON_BENCH=ON and prints their figures.
#   run-bench.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: run-bench.sh BUILD_DIR}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
"$build/bench/quillon_bench"
# Start-up, peak memory and click figures of the whole program against its yardstick.
"$(dirname "$0")/bench-startup.sh" "$build"
# What a Windows user downloads, 32- and 64-bit, against its targets.
"$(dirname "$0")/bench-size.py" "$build"
# The Windows program's start-up under Wine against a bare window built the same way.
"$(dirname "$0")/bench-wine.py" "$build"
# The command line from start to exit, on Linux and under Wine.
"$(dirname "$0")/bench-cli.sh" "$build"
