#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Both windows with the keyboard alone, as a screen reader's user meets them over the AT-SPI
# bus: Tab in the design's order, Enter and Alt+O for "Obtener Fechas", the export menu opened,
# walked with the arrows and chosen from, every link of the About dialog and "Cerrar"
# reached by Tab and pressed with Enter or Space. After each key the focused node, as the
# bus reports it, is the one expected; the trees are printed for reading.
#   keyboard_test.sh QUILLON_EXE [SCREENSHOT_FOLDER]
set -euo pipefail
. "$(dirname "$0")/lib.sh"

for tool in dbus-launch openbox wmctrl; do
    command -v "$tool" >/dev/null || fail "$tool is missing: run ./scripts/setup-debian.sh test"
done
# Debian's own Python, where python3-pyatspi is installed, whatever else the PATH finds first.
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null ||
    fail "python3-pyatspi is missing: run ./scripts/setup-debian.sh test"

exe=$1
shots=${2:-}
probe=$(dirname "$0")/atspi_probe.py

# A session bus of its own, on which the accessibility bus starts when first asked for.
eval "$(dbus-launch --sh-syntax)"
E2E_PIDS+=("$DBUS_SESSION_BUS_PID")
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# A home and a desktop of its own, and a stand-in for xdg-open that records the addresses.
export HOME="$E2E_TMP/casa"
desktop="$E2E_TMP/Escritorio"
mkdir -p "$HOME" "$desktop" "$E2E_TMP/config" "$E2E_TMP/bin"
printf 'XDG_DESKTOP_DIR="%s"\n' "$desktop" >"$E2E_TMP/config/user-dirs.dirs"
export XDG_CONFIG_HOME="$E2E_TMP/config"
record_opened
opened=$OPENED
report="$desktop/$(id -un)_REPORTE FECHA WINDOWS.txt"

# A window manager, which hands the focus back to the main window when the dialog closes.
start_xvfb
openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
E2E_PIDS+=($!)
wait_for 50 wmctrl -m || fail "openbox did not start: $(cat "$E2E_TMP/openbox.log")"

# Saves the screen as NAME.png in the screenshot folder, when one was given.
shot() {
    [ -z "$shots" ] || screenshot "$shots/$1.png"
}

# Presses KEY, then waits for NODE ('role "name"') to hold the focus.
key_to() {
    local key=$1 node=$2 seen
    xdotool key "$key"
    seen=$("$python" "$probe" wait-focused "$node") || fail "after $key the focus is on '$seen', not '$node'"
    echo "  $key -> $node"
}

# The result box's text, copied with the keyboard while it holds the focus.
copied_result() {
    printf '' | xclip -selection clipboard -i >/dev/null 2>&1
    xdotool key ctrl+a ctrl+c
    sleep 0.3
    xclip -o -selection clipboard 2>/dev/null || true
}

start_keyboard_only() {
    start_app env LC_ALL=es_ES.UTF-8 LANG=es_ES.UTF-8 "$exe"
    wid=$(wait_window "Quillon 1.0") || fail "no window titled Quillon 1.0; program said: $(app_output)"
    # The pointer away from every window: only the keyboard is used.
    xdotool mousemove 1000 750
    xdotool windowfocus --sync "$wid"
    "$python" "$probe" wait-focused 'text "Resultado"' >/dev/null ||
        fail "the window opened with the focus on '$("$python" "$probe" focused)', not the result box"
}

echo "The main window, Tab in the design's order (the person before the envelope):"
start_keyboard_only
[ -z "$(copied_result)" ] || fail "the result box is not empty at the start"
key_to Tab 'push button "Exportar Resultado"'
key_to Tab 'push button "Acerca de"'
key_to Tab 'push button "Envianos un comentario."'
key_to Tab 'text "Resultado"'
key_to shift+Tab 'push button "Envianos un comentario."'
key_to shift+Tab 'push button "Acerca de"'
key_to shift+Tab 'push button "Exportar Resultado"'
key_to shift+Tab 'text "Resultado"'
main_tree=$("$python" "$probe" tree)
echo "$main_tree"
grep -q 'push button "Obtener Fechas" (Teclas: Intro o Alt+O)' <<<"$main_tree" ||
    fail "\"Obtener Fechas\" does not name its keys"

echo "Enter in the result box presses \"Obtener Fechas\":"
xdotool key Return
sleep 0.5
shown=$(copied_result)
grep -q 'Instalación de Windows' <<<"$shown" || fail "Enter did not fill the result box: '$shown'"

echo "The export menu from the keyboard:"
key_to Tab 'push button "Exportar Resultado"'
shot keyboard-export-focused
xdotool key Return
"$python" "$probe" wait-focused 'push button "Exportar Resultado"' >/dev/null
for _ in $(seq 50); do
    menu_tree=$("$python" "$probe" tree)
    grep -q 'popup menu "Exportar Resultado" \[.*showing' <<<"$menu_tree" && break
    sleep 0.1
done
echo "$menu_tree"
grep -q 'popup menu "Exportar Resultado" \[.*showing' <<<"$menu_tree" ||
    fail "the open export menu is not in the tree"
for entry in ESCRITORIO "JUNTO APP" "ELEGIR UBICACION"; do
    grep -q "menu item \"$entry\" \[focusable" <<<"$menu_tree" ||
        fail "the menu entry $entry is missing or not focusable"
done
key_to Down 'menu item "ESCRITORIO"'
key_to Down 'menu item "JUNTO APP"'
shot keyboard-menu
key_to Down 'menu item "ELEGIR UBICACION"'
key_to Up 'menu item "JUNTO APP"'
key_to Up 'menu item "ESCRITORIO"'
key_to Return 'push button "Exportar Resultado"'
wait_for 50 test -s "$report" || fail "ESCRITORIO chosen with Enter wrote no report; program said: $(app_output)"
[ "$(tr -d '\r' <"$report")" = "$shown" ] || fail "the report differs from the result box"
! grep -q 'popup menu' <<<"$("$python" "$probe" tree)" || fail "the closed menu is still in the tree"

echo "The About dialog, every link and Cerrar:"
key_to Tab 'push button "Acerca de"'
key_to space 'text "Correo de contacto"'
about_tree=$("$python" "$probe" tree)
echo "$about_tree"
key_to Tab 'text "Correo de soporte"'
key_to Tab 'link "Facebook"'
key_to Return 'link "Facebook"'
key_to Tab 'link "Twitter"'
key_to space 'link "Twitter"'
key_to Tab 'push button "Cerrar"'
shot keyboard-about-cerrar
key_to Tab 'link "https://www.brastel.example/"'
key_to KP_Enter 'link "https://www.brastel.example/"'
key_to Tab 'link "Donar"'
shot keyboard-about-donar
key_to space 'link "Donar"'
key_to Tab 'text "Correo de contacto"'
key_to shift+Tab 'link "Donar"'
key_to shift+Tab 'link "https://www.brastel.example/"'
key_to shift+Tab 'push button "Cerrar"'
wait_for 30 test "$(wc -l <"$opened" 2>/dev/null)" = 4 || true
expected_opened=$'https://www.facebook.com/brastel.example\nhttps://twitter.com/brastel.example\nhttps://www.brastel.example/\nhttps://www.brastel.example/donar'
[ "$(cat "$opened" 2>/dev/null)" = "$expected_opened" ] ||
    fail "the links handed over: '$(cat "$opened" 2>/dev/null)'"
key_to Return 'push button "Acerca de"'
xdotool search --onlyvisible --name '^Information$' >/dev/null 2>&1 && fail "Enter on Cerrar left the dialog open"
key_to space 'text "Correo de contacto"'
key_to shift+Tab 'link "Donar"'
key_to shift+Tab 'link "https://www.brastel.example/"'
key_to shift+Tab 'push button "Cerrar"'
key_to space 'push button "Acerca de"'
close_window "$wid"
wait "$APP_PID" || fail "the program ended with $?"

echo "Alt+O wherever the focus is:"
start_keyboard_only
key_to Tab 'push button "Exportar Resultado"'
xdotool key alt+o
sleep 0.5
key_to shift+Tab 'text "Resultado"'
grep -q 'Instalación de Windows' <<<"$(copied_result)" || fail "Alt+O did not fill the result box"
shot keyboard-main
close_window "$wid"
wait "$APP_PID" || fail "the program ended with $?"
echo "PASS"
