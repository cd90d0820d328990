#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Started where no display can be opened, the program says so in one line naming DISPLAY and
# WAYLAND_DISPLAY and ends with exit code 1: no abort, no core dump.
#   no_display_test.sh QUILLON_EXE
set -euo pipefail
. "$(dirname "$0")/lib.sh"

exe=$1
ulimit -c 0
# A display number that no server of this machine has.
free=5000
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done
for display in unset ":$free"; do
    status=0
    if [ "$display" = unset ]; then
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$exe" >"$E2E_TMP/out" 2>"$E2E_TMP/err" || status=$?
    else
        env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$exe" >"$E2E_TMP/out" 2>"$E2E_TMP/err" || status=$?
    fi
    [ "$status" = 1 ] || fail "DISPLAY $display: exit code $status, not 1: $(cat "$E2E_TMP/err")"
    lines=$(grep -c . "$E2E_TMP/err" || true)
    [ "$lines" = 1 ] || fail "DISPLAY $display: $lines lines on stderr, not one: $(cat "$E2E_TMP/err")"
    grep -q 'DISPLAY' "$E2E_TMP/err" && grep -q 'WAYLAND_DISPLAY' "$E2E_TMP/err" ||
        fail "DISPLAY $display: the line names neither variable: $(cat "$E2E_TMP/err")"
    echo "DISPLAY $display: exit 1, $(cat "$E2E_TMP/err")"
done

# A platform plug-in that is not there is no display problem, even where the display works:
# the line names the plug-in and those that are available.
for how in option variable; do
    status=0
    if [ "$how" = option ]; then
        env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:0 "$exe" -platform nosuch >"$E2E_TMP/out" 2>"$E2E_TMP/err" || status=$?
    else
        env -u WAYLAND_DISPLAY DISPLAY=:0 QT_QPA_PLATFORM=nosuch "$exe" >"$E2E_TMP/out" 2>"$E2E_TMP/err" || status=$?
    fi
    [ "$status" = 1 ] || fail "platform nosuch ($how): exit code $status, not 1: $(cat "$E2E_TMP/err")"
    lines=$(grep -c . "$E2E_TMP/err" || true)
    [ "$lines" = 1 ] || fail "platform nosuch ($how): $lines lines on stderr, not one: $(cat "$E2E_TMP/err")"
    grep -q '^quillon: no Qt platform plug-in "nosuch" .*available platform plug-ins: .*xcb' "$E2E_TMP/err" &&
        grep -q 'available platform plug-ins: .*offscreen' "$E2E_TMP/err" || fail "platform nosuch ($how): $(cat "$E2E_TMP/err")"
    ! grep -q 'cannot open a display' "$E2E_TMP/err" || fail "platform nosuch ($how) called a display problem"
    echo "platform nosuch ($how): exit 1, $(cat "$E2E_TMP/err")"
done
echo "no display: ok"
