#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# The picture of the filled main window that the README shows and the AppStream metainfo
# names: builds the program (the default preset), starts it on a private X server in Spanish,
# clicks "Obtener Fechas" and saves the window's client area as a PNG. The dates in it are
# those of the machine it runs on.
#   scripts/screenshot.sh [OUTPUT.png]      (default docs/quillon.png)
# Needs the test set-up's tools: ./scripts/setup-debian.sh test.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/quillon.png}

E2E_TMP=$(mktemp -d)
E2E_PIDS=()
trap 'stop_started; rm -rf "$E2E_TMP"' EXIT
. tests/support/x11.sh
need_tools Xvfb xdotool xwininfo import

cmake --preset default >/dev/null
cmake --build --preset default
program=build/default/src/app/quillon

start_xvfb
env LC_ALL=es_ES.UTF-8 LANG=es_ES.UTF-8 "$program" >"$E2E_TMP/app.log" 2>&1 &
E2E_PIDS+=($!)
wid=$(wait_window "Quillon 1.0") || fail "no window titled Quillon 1.0: $(cat "$E2E_TMP/app.log")"

# "Obtener Fechas" spans 16,8 to 378,59 of the client area.
click_at "$wid" 197 33 1
# The pointer leaves the window and the button's ripple fades before the picture is taken.
xdotool mousemove 0 767
sleep 1.5

mkdir -p "$(dirname "$out")"
# No time or text chunks, so that the same window gives the same file.
import -window "$wid" -strip -define png:exclude-chunks=date,time "$out"
echo "$out: $(identify -format '%w x %h' "$out")"
