#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# The main window as a user meets it: it opens titled "Quillon 1.0" with a 395 x 307 client
# area; a right-button press on "Obtener Fechas" leaves the result box empty, a left click
# fills it with the six result lines, the month named as the user's regional settings name it.
#   main_window_test.sh QUILLON_EXE [SCREENSHOT]
set -euo pipefail
. "$(dirname "$0")/lib.sh"

exe=$1
shot=${2:-}

start_xvfb
# As su or a bare X server leave it: no XDG_RUNTIME_DIR, about which the terminal hears nothing.
start_app env -u XDG_RUNTIME_DIR LC_ALL=es_ES.UTF-8 LANG=es_ES.UTF-8 "$exe"
wid=$(wait_window "Quillon 1.0") || fail "no window titled Quillon 1.0; program said: $(app_output)"

window_geometry "$wid"
[ "$WIN_W" = 395 ] && [ "$WIN_H" = 307 ] || fail "client area is ${WIN_W}x${WIN_H}, not 395x307"

# Button at 16,8 (362 x 51), result box at 16,64 (362 x 184).
button_x=197 button_y=33 memo_x=197 memo_y=150

press_at "$wid" "$button_x" "$button_y" 3
text=$(read_memo "$wid" "$memo_x" "$memo_y")
[ -z "$text" ] || fail "a right-button press filled the result box: $text"

click_at "$wid" "$button_x" "$button_y" 1
text=$(read_memo "$wid" "$memo_x" "$memo_y")
grep -q '^Instalación de Windows : $' <<<"$text" || fail "no install label in: $text"
grep -q '^Tiempo transcurrido    : $' <<<"$text" || fail "no elapsed label in: $text"
months='enero|febrero|marzo|abril|mayo|junio|julio|agosto|septiembre|octubre|noviembre|diciembre'
grep -Eq "^[0-9]{2} ($months) [0-9]{4}  [0-9]{2}:[0-9]{2}:[0-9]{2} [ap]m\$" <<<"$text" ||
    fail "no install date line in: $text"
grep -Eq '^-?[0-9]+ años, -?[0-9]+ meses, -?[0-9]+ días$' <<<"$text" || fail "no elapsed line in: $text"

if [ -n "$shot" ]; then
    # Mid-ripple: pressed, and caught a tenth of a second later.
    window_geometry "$wid"
    xdotool mousemove $((WIN_X + 120)) $((WIN_Y + 40)) click 1
    sleep 0.1
    screenshot "$shot"
fi

kill -0 "$APP_PID" 2>/dev/null || fail "the program ended early: $(app_output)"
close_window "$wid"
status=0
wait "$APP_PID" || status=$?
[ "$status" = 0 ] || fail "the program ended with exit code $status after its window was closed: $(app_output)"
! grep -q 'XDG_RUNTIME_DIR' "$E2E_TMP/app.err" || fail "the terminal was told: $(cat "$E2E_TMP/app.err")"
echo "main window: ok"
