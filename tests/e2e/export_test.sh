#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# The export menu as a user uses it: after "Obtener Fechas", "JUNTO APP" writes the report
# beside the executable and "ESCRITORIO" writes it to the desktop folder of the user's
# desktop settings, each holding the result box's six lines, every one ended by CR LF.
# Before it, with the box still empty, "JUNTO APP" keeps an earlier report and a message box
# says so. With E2E_SHOTS set, a picture of that box goes there.
#   export_test.sh QUILLON_EXE
set -euo pipefail
. "$(dirname "$0")/lib.sh"

# A copy of the program in a folder of its own, with a space and an ñ in its name.
app_dir="$E2E_TMP/Programa año"
mkdir -p "$app_dir"
cp "$1" "$app_dir/quillon"

# The desktop folder as the XDG user-dirs settings name it.
desktop="$E2E_TMP/Escritorio de prueba"
mkdir -p "$desktop" "$E2E_TMP/config"
printf 'XDG_DESKTOP_DIR="%s"\n' "$desktop" >"$E2E_TMP/config/user-dirs.dirs"
export XDG_CONFIG_HOME="$E2E_TMP/config"

report_name="$(id -un)_REPORTE FECHA WINDOWS.txt"

start_xvfb
open_main_window "$app_dir/quillon"

# Picks the menu entry at the given position (1 = ESCRITORIO, 2 = JUNTO APP) with the keyboard.
export_through_menu() {
    click_at "$WID" 120 276 1
    local i
    for ((i = 0; i < $1; i++)); do xdotool key Down; done
    xdotool key Return
}

# Yesterday's report beside the program, the box not yet filled: the report stays as it
# was, and the message box (the program's caption) tells the user.
printf 'informe de ayer\r\n' >"$app_dir/$report_name"
export_through_menu 2
box=$(wait_window quillon 10) || fail "no message box for an empty box; program said: $(app_output)"
sleep 0.5
[ -z "${E2E_SHOTS:-}" ] || { mkdir -p "$E2E_SHOTS" && screenshot "$E2E_SHOTS/export-nothing-yet.png"; }
[ "$(cat "$app_dir/$report_name")" = $'informe de ayer\r' ] || fail "the earlier report changed"
xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key Return
for _ in $(seq 50); do [ -n "$(windows_titled quillon)" ] || break; sleep 0.1; done
[ -z "$(windows_titled quillon)" ] || fail "the message box stayed after Return"

click_at "$WID" 197 33 1
shown=$(read_memo "$WID" 197 150)
grep -q 'Instalación de Windows' <<<"$shown" || fail "the result box was not filled: $shown"

check_report() {
    local file=$1
    wait_for 50 test -s "$file" || fail "no report at $file; program said: $(app_output)"
    [ "$(wc -l <"$file")" = 6 ] || fail "$file holds $(wc -l <"$file") lines, not 6"
    [ "$(grep -c $'\r$' "$file")" = 6 ] || fail "not every line of $file ends with CR LF"
    [ "$(head -c3 "$file" | od -An -tx1 | tr -d ' ')" != efbbbf ] || fail "$file starts with a byte-order mark"
    # The same lines as the box shows (the clipboard gives them with LF).
    [ "$(tr -d '\r' <"$file")" = "$(printf '%s' "$shown")" ] ||
        fail "$file differs from the result box: $(od -c "$file" | head)"
}

export_through_menu 2
check_report "$app_dir/$report_name"
# The command line, with no display, writes the very bytes of the export.
env -u DISPLAY -u WAYLAND_DISPLAY "$app_dir/quillon" --report >"$E2E_TMP/cli-report" ||
    fail "quillon --report failed"
cmp "$app_dir/$report_name" "$E2E_TMP/cli-report" ||
    fail "quillon --report differs from the export: $(od -c "$E2E_TMP/cli-report" | head)"

export_through_menu 1
check_report "$desktop/$report_name"

close_main_window
echo "export: ok"
