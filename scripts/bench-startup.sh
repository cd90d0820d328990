#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Program-level figures: start-up to the first painted frame and peak memory against the
# yardstick window (the main window's form with none of the program's work) and, as secondary
# lines, a bare and a labelled Qt window, offscreen and under Xvfb -noreset; the click on
# "Obtener Fechas" to the filled result box; and the result box grabbed with each file of its
# face.
#   bench-startup.sh [BUILD_DIR [RUNS]]     BUILD_DIR configured with -DQUILLON_BENCH=ON
set -euo pipefail

build=${1:-build/bench}
runs=${2:-100}
bench=$build/bench/startup
targets=(startup_bench yardstick_probe bare_window_probe quillon_probe)

if [ ! -f "$build/CMakeCache.txt" ] || ! grep -q '^QUILLON_BENCH:BOOL=ON' "$build/CMakeCache.txt"; then
    echo "bench-startup.sh: configure $build with -DQUILLON_BENCH=ON first" >&2
    exit 2
fi
# The click bench and the face comparison need the main window's library.
[ -d "$bench/CMakeFiles/click_bench.dir" ] && targets+=(click_bench memo_faces)
cmake --build "$build" --target "${targets[@]}" >/dev/null

click_bench() {
    if [ -x "$bench/click_bench" ]; then "$bench/click_bench"; else echo "(no click bench: the main window is not built)"; fi
}
memo_faces() {
    if [ -x "$bench/memo_faces" ]; then "$bench/memo_faces"; fi
}

scratch=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
# The program may touch its scratch folder under the home folder: keep that away from the
# user's own.
mkdir -p "$scratch/home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/runtime

echo "== offscreen"
QT_QPA_PLATFORM=offscreen "$bench/startup_bench" "$bench/quillon_probe" "$bench/yardstick_probe" \
    "$bench/bare_window_probe" "$runs"
QT_QPA_PLATFORM=offscreen click_bench
QT_QPA_PLATFORM=offscreen memo_faces

echo "== Xvfb -noreset"
display=
for n in $(seq 90 120); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=:$n; break; fi
done
[ -n "$display" ] || { echo "bench-startup.sh: no free X display" >&2; exit 1; }
Xvfb "$display" -noreset -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break
    sleep 0.05
done
DISPLAY=$display xdpyinfo >/dev/null 2>&1 || { cat "$scratch/xvfb.log"; exit 1; }
DISPLAY=$display QT_QPA_PLATFORM=xcb "$bench/startup_bench" "$bench/quillon_probe" "$bench/yardstick_probe" \
    "$bench/bare_window_probe" "$runs"
DISPLAY=$display QT_QPA_PLATFORM=xcb click_bench
DISPLAY=$display QT_QPA_PLATFORM=xcb memo_faces
