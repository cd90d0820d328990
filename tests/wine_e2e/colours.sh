#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# quillon.exe under Wine in the system's colours: with Windows' default colours and with dark
# ones (HKCU\Control Panel\Colors), the main window's background is the system's InfoWindow
# colour (COLOR_INFOBK), and in pictures of the filled main window, the export menu, the
# About dialog and the error box every caption, the result, every About text, every menu
# entry and the error box's text and buttons stand out from what is behind them by at least
# 4.5 : 1. Then the windows at 150 % (LogPixels 144), pictured for a person to look at.
#   colours.sh QUILLON_EXE [SCREENSHOT_DIR]
set -euo pipefail
. "$(dirname "$0")/lib.sh"

[ $# -ge 1 ] || { echo "usage: $0 QUILLON_EXE [SCREENSHOT_DIR]" >&2; exit 2; }
EXE=$(realpath "$1")
SHOT_DIR=$(realpath -m "${2:-$E2E_TMP/shots}")
mkdir -p "$SHOT_DIR"
CONTRAST=$QUILLON_SOURCE_DIR/tests/e2e/contrast.py
COLOURS='HKCU\Control Panel\Colors'

# The colour of client pixel X,Y in a window picture, as "R G B" the way the registry writes
# system colours.
pixel() {
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:
}

# A system colour as the prefix's registry holds it, "R G B".
system_colour() {
    wine reg query "$COLOURS" /v "$1" | tr -d '\r' | awk -v name="$1" '$1 == name { print $3, $4, $5 }'
}

# Clicks the middle of control NAME of window WID at a display scale of TIMES/PER (3 2 at
# 150 %).
#   click_scaled WID NAME TIMES PER
click_scaled() {
    local rect x y w h
    rect=$(control_rect "$2") || fail "$rect"
    read -r x y w h <<<"$rect"
    click_at "$1" $(((2 * x + w) * $3 / (2 * $4))) $(((2 * y + h) * $3 / (2 * $4)))
}

# Pictures window WID into FILE once what it shows has settled: two pictures in a row alike
# (the ripple and the menu's fade are over) and more than one colour in them (a window not
# drawn yet is black). A slow machine, or one that emulates the program, takes longer.
picture_settled() {
    local wid=$1 file=$2 tries last="" now
    tries=$(scaled 40)
    while [ "$tries" -gt 0 ]; do
        sleep 0.25
        import -window "$wid" "$file"
        now=$(identify -format '%# %k' "$file" 2>/dev/null || true)
        [ -n "$now" ] && [ "$now" = "$last" ] && [ "${now##* }" -gt 1 ] && return 0
        last=$now
        tries=$((tries - 1))
    done
    fail "the picture of window $wid into $file did not settle"
}

# The window that opens while "$@" runs, as an id: the export menu, which has no title.
new_window_during() {
    local before after opened
    before=$(xdotool search --onlyvisible --name '' 2>/dev/null | sort)
    "$@"
    for _ in $(seq 50); do
        after=$(xdotool search --onlyvisible --name '' 2>/dev/null | sort)
        opened=$(comm -13 <(echo "$before") <(echo "$after") | head -n1)
        [ -n "$opened" ] && break
        sleep 0.1
    done
    echo "$opened"
}

# The error box's controls that carry text (its message and its buttons, not its icon), as
# contrast.py takes places: LABEL=x,y,width,height in the box's client area.
error_box_places() {
    wine "$PROBE" quillon --rects | tr -d '\r' | python3 -c '
import re, sys
record = []
for n, line in enumerate(sys.stdin.read().split("\n")):
    record.append(line)
    place = re.search(r"\t(-?\d+) (-?\d+) (\d+) (\d+)$", line)
    if not place:
        continue
    kind, _, text = "\n".join(record)[: -len(place.group(0))].partition("\t")
    record = []
    if text.strip() and int(place.group(3)) > 0:
        print("%s%d=%s" % (kind, n, ",".join(place.groups())))
'
}

# The export menu and the error box of the open main window: pictured and measured.
#   check_menu_and_error_box NAME TIMES PER
check_menu_and_error_box() {
    local name=$1 times=$2 per=$3 menu places
    menu=$(new_window_during click_scaled "$MAIN_WID" BitBtn5 "$times" "$per")
    [ -n "$menu" ] || fail "$name: the export menu did not open"
    xdotool mousemove 1000 700
    picture_settled "$menu" "$SHOT_DIR/$name-menu.png"
    note "$name: export menu"
    window_geometry "$menu"
    python3 "$CONTRAST" "$SHOT_DIR/$name-menu.png" 1 "Menu=3,3,$((WIN_W - 6)),$((WIN_H - 6))" ||
        fail "$name: the export menu's entries do not read"
    # Dismissed with a click beside it, which chooses nothing.
    click_at "$MAIN_WID" 5 5
    wait_window_gone "$menu" 5 || fail "$name: a click beside the export menu left it open"

    set_install_date REG_SZ 7
    click_scaled "$MAIN_WID" BCMaterialDesignButton1 "$times" "$per"
    wait_error_box
    xdotool mousemove 1000 700
    picture_settled "$ERROR_WID" "$SHOT_DIR/$name-error-box.png"
    note "$name: error box"
    mapfile -t places < <(error_box_places)
    [ "${#places[@]}" -ge 3 ] || fail "$name: the error box's text and buttons were not found: ${places[*]}"
    python3 "$CONTRAST" "$SHOT_DIR/$name-error-box.png" 1 "${places[@]}" ||
        fail "$name: a text of the error box does not read"
    answer_error_box Return
    wait_window_gone "$ERROR_WID" || fail "$name: the error box stayed after OK"
    set_install_date REG_DWORD "$INSTALL_COUNT"
}

# Pictures and measures both windows in the colours the prefix has now.
#   check_colours NAME
check_colours() {
    local name=$1 about expected
    start_app LANG=es_ES.UTF-8
    main_window
    click_control "$MAIN_WID" BCMaterialDesignButton1
    # The ripple fades within half a second; the pointer goes where it lights nothing up.
    xdotool mousemove 1000 700
    picture_settled "$MAIN_WID" "$SHOT_DIR/$name-main.png"
    note "$name: main window"
    python3 "$CONTRAST" "$SHOT_DIR/$name-main.png" 1 BCMaterialDesignButton1 Memo1 BitBtn5 ||
        fail "$name: a text of the main window does not read"
    expected=$(system_colour InfoWindow)
    [ "$(pixel "$SHOT_DIR/$name-main.png" 4 4)" = "$expected" ] ||
        fail "$name: the window is $(pixel "$SHOT_DIR/$name-main.png" 4 4), not InfoWindow $expected"
    [ "$(pixel "$SHOT_DIR/$name-main.png" 150 240)" = "138 238 255" ] ||
        fail "$name: the result box is $(pixel "$SHOT_DIR/$name-main.png" 150 240)"

    check_menu_and_error_box "$name" 1 1

    click_control "$MAIN_WID" BitBtn4
    about=$(wait_window Information 10) || fail "$name: no About dialog"
    xdotool mousemove 1000 700
    picture_settled "$about" "$SHOT_DIR/$name-about.png"
    note "$name: About dialog"
    python3 "$CONTRAST" "$SHOT_DIR/$name-about.png" 1 Label1 Label2 Label3 Edit1 Edit2 SpeedButton1 ||
        fail "$name: a text of the About dialog does not read"
    click_control "$about" SpeedButton1
    wait_window_gone "$about" || fail "$name: Cerrar did not close the About dialog"
    close_main
}

wine_setup "$EXE"
check_colours default

# A dark scheme as a user sets it: each process reads the colours when it starts.
while read -r entry colour; do
    wine_reg add "$COLOURS" /v "$entry" /t REG_SZ /d "$colour" /f
done <<'EOF_COLOURS'
Window 32 32 32
WindowText 240 240 240
ButtonFace 48 48 48
ButtonText 240 240 240
ButtonHilight 80 80 80
ButtonLight 64 64 64
ButtonShadow 24 24 24
ButtonDkShadow 0 0 0
InfoWindow 40 40 72
InfoText 240 240 200
Hilight 0 90 160
HilightText 255 255 255
GrayText 150 150 150
Menu 32 32 32
MenuText 240 240 240
EOF_COLOURS
restart_wineserver
check_colours dark

# 150 %: the corners and the shadow in the screen's pixels, for a person to look at.
wine_reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f
restart_wineserver
start_app LANG=es_ES.UTF-8
main_window
click_control "$MAIN_WID" BCMaterialDesignButton1
xdotool mousemove 1000 700
picture_settled "$MAIN_WID" "$SHOT_DIR/dark-150-main.png"
window_geometry "$MAIN_WID"
note "150 %: client area ${WIN_W}x$WIN_H, picture $SHOT_DIR/dark-150-main.png"
[ "${WIN_W}x$WIN_H" = 593x461 ] || fail "at 150 % the client area is ${WIN_W}x$WIN_H, not 593x461"
check_menu_and_error_box dark-150 3 2
click_scaled "$MAIN_WID" BitBtn4 3 2
about=$(wait_window Information 10) || fail "150 %: no About dialog"
xdotool mousemove 1000 700
picture_settled "$about" "$SHOT_DIR/dark-150-about.png"
window_geometry "$about"
note "150 %: About ${WIN_W}x$WIN_H, picture $SHOT_DIR/dark-150-about.png"
[ "${WIN_W}x$WIN_H" = 783x324 ] || fail "at 150 % the About dialog is ${WIN_W}x$WIN_H, not 783x324"
python3 "$CONTRAST" "$SHOT_DIR/dark-150-about.png" 1.5 Label1 Label2 Edit1 Edit2 SpeedButton1 ||
    fail "150 %: a text of the About dialog does not read"
click_scaled "$about" SpeedButton1 3 2
wait_window_gone "$about" || fail "150 %: Cerrar did not close the About dialog"
xdotool windowfocus --sync "$MAIN_WID" 2>/dev/null || true
xdotool key alt+F4
wait_exit 15
echo "colours readable in both schemes"
