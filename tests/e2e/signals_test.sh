#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Asked to end from outside, the program closes its window as the user would: the feedback
# page and its folder go, an open save dialog is cancelled (nothing written, nothing left
# beside the report), and the exit code is 0.
#   signals_test.sh QUILLON_EXE
set -euo pipefail
. "$(dirname "$0")/lib.sh"

exe=$1
export HOME="$E2E_TMP/casa"
mkdir -p "$HOME" "$E2E_TMP/bin"
# The browser the envelope hands the page to does nothing here.
printf '#!/bin/sh\nexit 0\n' >"$E2E_TMP/bin/xdg-open"
chmod +x "$E2E_TMP/bin/xdg-open"
export PATH="$E2E_TMP/bin:$PATH"
report_name="$(id -un)_REPORTE FECHA WINDOWS.txt"

start_xvfb

# Starts the program with the feedback page written; leaves the window's id in WID.
start_with_page() {
    start_app "$exe"
    WID=$(wait_window "Quillon 1.0") || fail "no window titled Quillon 1.0: $(app_output)"
    click_at "$WID" 284 276 1
    wait_for 50 test -f "$HOME/temp/comentarios.html" || fail "the envelope wrote no page"
}

ends_cleanly() {
    local what=$1 status=0
    wait "$APP_PID" || status=$?
    [ "$status" = 0 ] || fail "$what: exit code $status: $(app_output)"
    [ ! -e "$HOME/temp" ] || fail "$what: the scratch folder is still there"
}

for signal in TERM INT HUP; do
    start_with_page
    kill -s "$signal" "$APP_PID"
    ends_cleanly "SIG$signal while idle"
    echo "SIG$signal while idle: exit 0, scratch folder removed"
done

# An export in progress: the save dialog of ELEGIR UBICACION is open over the window.
start_with_page
click_at "$WID" 197 33 1
click_at "$WID" 120 276 1
xdotool key Down Down Down Return
dialog=$(wait_window "Respaldo de Archivo en Formato TXT") || fail "no save dialog: $(app_output)"
kill -s TERM "$APP_PID"
ends_cleanly "SIGTERM with the save dialog open"
leftovers=$(find "$HOME" "$E2E_TMP" -maxdepth 2 -name "$report_name*" | head -n1)
[ -z "$leftovers" ] || fail "a report or its temporary file was left: $leftovers"
echo "SIGTERM with the save dialog open: dialog cancelled, nothing written, exit 0"
echo "signals: ok"
