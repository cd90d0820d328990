#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# What a Windows user downloads, tried under Wine as the user would: the zip holds
# quillon.exe alone; the installer, run silently, puts the program in the user's own
# programs folder with a Start-menu entry and an entry in Programs and Features (name,
# version, publisher); the installed program starts and fills its result box; the
# uninstaller, run silently, removes the files, the entry and the shortcut again.
#   packages_test.sh INSTALLER ZIP
set -euo pipefail

installer=$1
zip=$2
E2E_TMP=$(mktemp -d)
E2E_PIDS=()
cleanup() {
    wineserver -k 2>/dev/null || true
    stop_started
    rm -rf "$E2E_TMP"
}
trap cleanup EXIT
. "$(dirname "$0")/../support/x11.sh"
tmp=$E2E_TMP

need_tools wine wineserver Xvfb xdotool xclip python3

# The zip: one entry, the program.
entries=$(python3 -c 'import sys, zipfile; print(" ".join(zipfile.ZipFile(sys.argv[1]).namelist()))' "$zip")
[ "$entries" = quillon.exe ] || fail "the zip holds '$entries', not quillon.exe alone"
echo "zip: quillon.exe alone ($(stat -c %s "$zip") bytes)"

# The display first: Wine's desktop process, started by the first Wine program, keeps the
# DISPLAY it met.
start_xvfb

# A private home and prefix; wineboot links the prefix's Desktop and Documents to HOME's.
export HOME=$tmp/home WINEPREFIX=$tmp/home/.wine WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEQT_QPA_PLATFORM=windows:fontengine=freetype
mkdir -p "$HOME"
wine wineboot --init >"$tmp/wineboot.log" 2>&1 || fail "wineboot failed: $(cat "$tmp/wineboot.log")"
wineserver -w
login=$(ls "$WINEPREFIX/drive_c/users" | grep -vx Public | head -n1)
profile="$WINEPREFIX/drive_c/users/$login"
installed="$profile/AppData/Local/Programs/Quillon"
shortcut="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Quillon.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillon'

wine "$installer" /S || fail "the installer failed"
wineserver -w
[ -f "$installed/quillon.exe" ] || fail "no quillon.exe in $installed"
[ -f "$installed/uninstall.exe" ] || fail "no uninstaller in $installed"
[ -f "$shortcut" ] || fail "no Start-menu entry at $shortcut"
entry=$(wine reg query "$key" 2>/dev/null | tr -d '\r') || fail "no entry in Programs and Features"
for field in "DisplayName    REG_SZ    Quillon" "DisplayVersion    REG_SZ    1.0" \
    "Publisher    REG_SZ    Brastel"; do
    grep -qF "$field" <<<"$entry" || fail "the entry lacks '$field': $entry"
done
echo "installed: $installed, Start-menu entry, Programs and Features: Quillon 1.0, Brastel"

# The installed program starts and fills its box.
wine reg add 'HKLM\SOFTWARE\Microsoft\Windows NT\CurrentVersion' /v InstallDate /t REG_DWORD \
    /d 1567697141 /f /reg:64 >/dev/null
wine "$installed/quillon.exe" >"$tmp/app.log" 2>&1 &
E2E_PIDS+=($!)
wid=$(timeout 60 xdotool search --sync --onlyvisible --name '^Quillon 1\.0$' | head -n1) ||
    fail "the installed program showed no window: $(cat "$tmp/app.log")"
at() {
    local x y
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    xdotool mousemove $((X + $1)) $((Y + $2)) click 1
    sleep 0.5
}
at 197 33
at 197 150
xdotool key ctrl+a ctrl+c
sleep 0.5
memo=$(xclip -o -selection clipboard 2>/dev/null || true)
grep -q '^05 September 2019  ' <<<"$memo" || fail "the installed program did not fill its box: $memo"
echo "the installed program fills its box: $(sed -n 3p <<<"$memo")"
wineserver -k
wineserver -w

wine "$installed/uninstall.exe" /S || fail "the uninstaller failed"
# The uninstaller copies itself away and returns at once; its copy does the work.
wait_for 300 bash -c "[ ! -e '$installed/quillon.exe' ] && [ ! -e '$shortcut' ] && ! wine reg query '$key' >/dev/null 2>&1" ||
    fail "the uninstaller left files, the shortcut or the entry behind"
wineserver -w
[ ! -e "$installed" ] || fail "the uninstaller left the folder $installed"
echo "uninstalled: files, Start-menu entry and Programs and Features entry removed"
echo "packages: ok"
