# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# What the installer tests ask of an installed program, under Wine on the display they
# started. Source it after tests/support/x11.sh.
#   fills_its_box EXE LOG   starts EXE with the registry's install moment of 5 September
#                           2019, clicks "Obtener Fechas" and prints the box's third line;
#                           fails when the box stays empty
fills_its_box() {
    local exe=$1 log=$2 wid memo
    wine reg add 'HKLM\SOFTWARE\Microsoft\Windows NT\CurrentVersion' /v InstallDate /t REG_DWORD \
        /d 1567697141 /f /reg:64 >/dev/null
    wine "$exe" >"$log" 2>&1 &
    E2E_PIDS+=($!)
    wid=$(timeout "$(scaled 60)" xdotool search --sync --onlyvisible --name '^Quillon 1\.0$' | head -n1) ||
        fail "the installed program showed no window: $(cat "$log")"
    # A loaded machine may deliver the first clicks before the window takes them: tried again.
    for _ in $(seq 20); do
        installed_click "$wid" 197 33
        installed_click "$wid" 197 150
        xdotool key ctrl+a ctrl+c
        sleep 0.5
        memo=$(xclip -o -selection clipboard 2>/dev/null || true)
        ! grep -q '^05 September 2019  ' <<<"$memo" || break
    done
    grep -q '^05 September 2019  ' <<<"$memo" || fail "the installed program did not fill its box: $memo"
    sed -n 3p <<<"$memo"
}
installed_click() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove $((X + $2)) $((Y + $3)) click 1
    sleep 0.5
}
