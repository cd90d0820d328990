#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Both windows as a user sees them in the default scheme and in a dark GTK theme (Qt's GTK
# platform theme with Adwaita's dark variant): in pictures of the filled main window and of
# the About dialog every caption, the result and every About text (the donation picture's
# small "pago seguro" too) stand out from what is
# behind them by at least 4.5 : 1, and the window's background is the palette's tooltip
# background.
#   colours_test.sh QUILLON_EXE [SCREENSHOT_DIR]
set -euo pipefail
. "$(dirname "$0")/lib.sh"

exe=$1
shots=${2:-$E2E_TMP}
mkdir -p "$shots"
contrast=$(dirname "$0")/contrast.py

# The colour of client pixel X,Y in a window picture, as #RRGGBB.
pixel() {
    convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6 | sed 's/^/#/'
}

# Opens both windows in the scheme the environment gives, measures and closes them.
#   check_scheme NAME [VAR=VALUE...]
check_scheme() {
    local name=$1 wid about
    shift
    start_app env LC_ALL=es_ES.UTF-8 LANG=es_ES.UTF-8 "$@" "$exe"
    wid=$(wait_window "Quillon 1.0") || fail "$name: no main window; program said: $(app_output)"
    click_at "$wid" 197 33 1
    # The ripple fades within half a second; the pointer goes where it lights nothing up.
    window_geometry "$wid"
    xdotool mousemove $((WIN_X + 200)) $((WIN_Y + 500))
    sleep 0.8
    import -window "$wid" "$shots/$name-main.png"
    echo "$name, main window:"
    python3 "$contrast" "$shots/$name-main.png" 1 BCMaterialDesignButton1 Memo1 BitBtn5 ||
        fail "$name: a text of the main window does not read"
    # Qt's palette has the same tooltip background in both schemes (the GTK theme leaves it).
    [ "$(pixel "$shots/$name-main.png" 4 4)" = "#FFFFDC" ] ||
        fail "$name: the window's background is $(pixel "$shots/$name-main.png" 4 4)"
    [ "$(pixel "$shots/$name-main.png" 197 200)" = "#8AEEFF" ] ||
        fail "$name: the result box is $(pixel "$shots/$name-main.png" 197 200)"

    click_at "$wid" 346 276 1
    about=$(wait_window "Information") || fail "$name: the About dialog did not open"
    xdotool mousemove $((WIN_X + 200)) $((WIN_Y + 500))
    sleep 0.5
    import -window "$about" "$shots/$name-about.png"
    echo "$name, About dialog:"
    # The small "pago seguro" above Donar is text too, drawn in the picture Image4 (392,57).
    python3 "$contrast" "$shots/$name-about.png" 1 Label1 Label2 Label3 Edit1 Edit2 SpeedButton1 \
        pago=430,59,24,10 seguro=457,59,30,10 ||
        fail "$name: a text of the About dialog does not read"
    close_window "$about"
    sleep 0.3
    close_window "$wid"
    wait "$APP_PID" || fail "$name: the program ended with $?"
}

start_xvfb
check_scheme default
check_scheme gtk-dark QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
echo "both schemes readable"
