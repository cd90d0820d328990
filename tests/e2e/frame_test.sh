#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# A fixed frame under a real window manager (openbox): maximise and full-screen requests, as
# a window manager's keys or `wmctrl -b add,...` make them, leave the main window and the
# About dialog at their size and place, and neither keeps the state it was asked for.
#   frame_test.sh QUILLON_EXE
set -euo pipefail
. "$(dirname "$0")/lib.sh"

need_tools openbox wmctrl xprop

exe=$1

start_xvfb
openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
E2E_PIDS+=($!)
wait_for 50 wmctrl -m || fail "openbox did not start: $(cat "$E2E_TMP/openbox.log")"

# Asks for STATE on window WID, then checks that the window is back where it was, at W x H.
refused() {
    local wid=$1 state=$2 w=$3 h=$4 x y
    window_geometry "$wid"
    x=$WIN_X y=$WIN_Y
    wmctrl -i -r "$wid" -b "add,$state"
    sleep 1.5
    window_geometry "$wid"
    [ "${WIN_W}x$WIN_H" = "${w}x$h" ] || fail "$state request: the window is ${WIN_W}x$WIN_H, not ${w}x$h"
    [ "$WIN_X,$WIN_Y" = "$x,$y" ] || fail "$state request: the window moved from $x,$y to $WIN_X,$WIN_Y"
    local states
    states=$(xprop -id "$wid" _NET_WM_STATE)
    ! grep -Eq 'FULLSCREEN|MAXIMIZED' <<<"$states" || fail "$state request: the window keeps $states"
    echo "  $state refused: ${WIN_W}x$WIN_H at $WIN_X,$WIN_Y"
}

start_app env LC_ALL=es_ES.UTF-8 LANG=es_ES.UTF-8 "$exe"
wid=$(wait_window "Quillon 1.0") || fail "no window titled Quillon 1.0; program said: $(app_output)"
sleep 0.5
refused "$wid" maximized_vert,maximized_horz 395 307
refused "$wid" fullscreen 395 307

# The person button at 338,256 (40 x 40).
click_at "$wid" 358 276
about=$(wait_window Information) || fail "no About dialog"
sleep 0.5
refused "$about" maximized_vert,maximized_horz 522 216
refused "$about" fullscreen 522 216
xdotool windowfocus --sync "$about" 2>/dev/null || true
xdotool key Escape
