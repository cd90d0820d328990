#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# What a Windows user downloads, tried under Wine as the user would: the zip holds
# quillon.exe, its licence and the notices of every library linked into it, readable by
# every account where it is unpacked on a Unix share; the installer
# refuses Windows before Vista (silently: a failure exit and nothing installed), installs on
# Vista, 7 and 8.1, and on Windows 10, run silently, puts the program and those two texts in the user's own
# programs folder with a Start-menu entry and an entry in Programs and Features; the
# installed program starts and fills its result box; the uninstaller, run silently,
# removes what was installed, and the folder with it unless a report was saved there. A
# folder given with /D= that cannot be used is refused, and so is the 64-bit installer on
# 32-bit Windows; installed again into another folder, the earlier installation goes first.
# Screenshots of the refusal and of the installer's welcome, licence and folder pages go to
# SHOTS.
#   packages_test.sh INSTALLER ZIP SHOTS
set -euo pipefail

installer=$1
zip=$2
# The version is the one in the download's name (quillon-1.0.0-win64.zip).
zip_version=$(basename "$zip" | sed -n 's/^quillon-\(.*\)-win[0-9]*\.zip$/\1/p')
[ -n "$zip_version" ] || { echo "$zip is not named quillon-VERSION-ARCH.zip" >&2; exit 1; }
shots=$3
E2E_TMP=$(mktemp -d)
E2E_PIDS=()
cleanup() {
    wineserver -k 2>/dev/null || true
    stop_started
    rm -rf "$E2E_TMP"
}
trap cleanup EXIT
. "$(dirname "$0")/../support/x11.sh"
. "$(dirname "$0")/installed_program.sh"
tmp=$E2E_TMP

need_tools wine wineserver Xvfb xdotool xclip python3 import unzip

# What the notices must name: the GCC and MinGW-w64 run time linked in, under the GCC
# Runtime Library Exception; and no Qt, which the programs no longer carry.
expected=(libstdc++ libgcc "mingw-w64 CRT" "GCC Runtime Library Exception")
check_notices() {
    local text
    text=$(tr -d '\r' <"$1")
    for name in "${expected[@]}"; do
        grep -qF -- "$name" <<<"$text" || fail "$2 does not name $name"
    done
    ! grep -qE -- "Qt [0-9]|Qt Core|qt6-base" <<<"$text" || fail "$2 still names Qt"
}

# The zip: the program, its console companion, the licence and the notices, in that order.
python3 - "$zip" "$tmp/zip" <<'PY' || fail "the zip's entries are not the four files"
import sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
names = z.namelist()
print("zip:", ", ".join(f"{i.filename} ({i.file_size} bytes)" for i in z.infolist()))
sys.exit(names != ["quillon.exe", "quillon.com", "LICENSE.txt", "THIRD-PARTY-NOTICES.txt"] or z.extractall(sys.argv[2]))
PY
# Unpacked on a Unix share, every account reads the files and may run the programs.
mkdir "$tmp/unzipped"
(umask 022 && cd "$tmp/unzipped" && unzip -q "$(readlink -f "$zip")") || fail "unzip could not unpack the zip"
modes=$(cd "$tmp/unzipped" && stat -c '%n %a' quillon.exe quillon.com LICENSE.txt THIRD-PARTY-NOTICES.txt | tr '\n' ' ')
echo "zip: unpacked with unzip: $modes"
[ "$modes" = "quillon.exe 755 quillon.com 755 LICENSE.txt 644 THIRD-PARTY-NOTICES.txt 644 " ] ||
    fail "unzip gives the modes $modes"
grep -q "GNU GENERAL PUBLIC LICENSE" "$tmp/zip/LICENSE.txt" || fail "the zip's LICENSE.txt is not the GPL"
check_notices "$tmp/zip/THIRD-PARTY-NOTICES.txt" "the zip's notices"
echo "zip: the notices name ${#expected[@]} libraries and texts: ${expected[*]}"

# The display first: Wine's desktop process, started by the first Wine program, keeps the
# DISPLAY it met.
start_xvfb

# A private home and prefix; wineboot links the prefix's Desktop and Documents to HOME's.
export HOME=$tmp/home WINEPREFIX=$tmp/home/.wine WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winedbg.exe="
mkdir -p "$HOME" "$shots"
wine wineboot --init >"$tmp/wineboot.log" 2>&1 || fail "wineboot failed: $(cat "$tmp/wineboot.log")"
wineserver -w
login=$(ls "$WINEPREFIX/drive_c/users" | grep -vx Public | head -n1)
profile="$WINEPREFIX/drive_c/users/$login"
installed="$profile/AppData/Local/Programs/Quillon"
shortcut="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Quillon.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillon'

windows_version() {
    wine winecfg -v "$1"
    wineserver -w
    echo "Windows as Wine reports it: $(wine cmd /c ver 2>/dev/null | tr -d '\r' | grep .)"
}
nothing_installed() {
    [ ! -e "$installed" ] && [ ! -e "$shortcut" ] && ! wine reg query "$key" >/dev/null 2>&1
}
uninstall() {
    local folder=${1:-$installed}
    wine "$folder/uninstall.exe" /S || fail "the uninstaller failed"
    # The uninstaller copies itself away and returns at once; its copy does the work.
    wait_for 300 bash -c "[ ! -e '$folder/quillon.exe' ] && [ ! -e '$shortcut' ] && ! wine reg query '$key' >/dev/null 2>&1" ||
        fail "the uninstaller left files, the shortcut or the entry behind"
    wineserver -w
}
shot() {
    sleep 1
    import -window root "$shots/$1"
    echo "screenshot $shots/$1"
}

# Windows before Vista: refused, silently with a failure exit, and with a message otherwise.
for version in winxp64 win2003; do
    windows_version "$version"
    status=0
    wine "$installer" /S || status=$?
    wineserver -w
    [ "$status" -ne 0 ] || fail "on $version the silent installer exited 0"
    nothing_installed || fail "on $version the installer left something installed"
    echo "$version: refused, exit status $status, nothing installed"
done
wine "$installer" >"$tmp/refusal.log" 2>&1 &
E2E_PIDS+=($!)
refusal=$!
box=$(timeout "$(scaled 60)" xdotool search --sync --onlyvisible --name 'Quillon' | head -n1) ||
    fail "no refusal message on Windows Server 2003"
shot installer-refused-win2003.png
xdotool windowfocus "$box" 2>/dev/null || true
xdotool key Return
wait "$refusal" && fail "the refused installer exited 0" || true
nothing_installed || fail "the refused installer left something installed"

# Vista, 7 and 8.1: installed silently, and removed again.
for version in vista win7 win81; do
    windows_version "$version"
    wine "$installer" /S || fail "on $version the silent installer failed"
    wineserver -w
    [ -f "$installed/quillon.exe" ] || fail "on $version nothing was installed"
    uninstall
    echo "$version: installed and removed"
done

# Windows 10 (Wine 8 knows no 11, which reports 10 to programs as well): installed.
windows_version win10
wine "$installer" /S || fail "the installer failed"
wineserver -w
for file in quillon.exe quillon.com uninstall.exe LICENSE.txt THIRD-PARTY-NOTICES.txt; do
    [ -f "$installed/$file" ] || fail "no $file in $installed"
done
cmp -s "$installed/THIRD-PARTY-NOTICES.txt" "$tmp/zip/THIRD-PARTY-NOTICES.txt" ||
    fail "the installed notices differ from the zip's"
check_notices "$installed/THIRD-PARTY-NOTICES.txt" "the installed notices"
cmp -s "$installed/LICENSE.txt" "$tmp/zip/LICENSE.txt" || fail "the installed licence differs from the zip's"
[ -f "$shortcut" ] || fail "no Start-menu entry at $shortcut"
entry=$(wine reg query "$key" 2>/dev/null | tr -d '\r') || fail "no entry in Programs and Features"
for field in "DisplayName    REG_SZ    Quillon" "DisplayVersion    REG_SZ    $zip_version" \
    "Publisher    REG_SZ    Brastel" "URLInfoAbout    REG_SZ    https://www.brastel.example/"; do
    grep -qF "$field" <<<"$entry" || fail "the entry lacks '$field': $entry"
done
size=$(sed -n 's/^ *EstimatedSize *REG_DWORD *//p' <<<"$entry")
[ -n "$size" ] && [ $((size)) -ge $(($(stat -c %s "$installed/quillon.exe") / 1024)) ] ||
    fail "EstimatedSize '$size' is not the installed size in KiB"
echo "win10: installed in $installed (notices, licence), Start-menu entry, Programs and Features: Quillon $zip_version, Brastel, $((size)) KiB"

# The installed program starts and fills its box.
line=$(fills_its_box "$installed/quillon.exe" "$tmp/app.log")
echo "the installed program fills its box: $line"
# And the console companion beside it answers a prompt.
version=$(wine "$installed/quillon.com" --version 2>/dev/null | tr -d '\r') ||
    fail "the installed quillon.com --version failed"
grep -q '1\.0' <<<"$version" || fail "the installed quillon.com --version printed '$version'"
echo "the installed quillon.com answers: $version"
wineserver -k
wineserver -w
uninstall
[ ! -e "$installed" ] || fail "the uninstaller left the empty folder $installed"
echo "uninstalled: files, Start-menu entry and Programs and Features entry removed"

# A report saved beside the program survives the uninstall, and so does its folder.
wine "$installer" /S || fail "the installer failed the second time"
wineserver -w
report="$installed/${login}_REPORTE FECHA WINDOWS.txt"
printf 'informe\r\n' >"$report"
uninstall
[ -f "$report" ] || fail "the uninstaller removed the report saved beside the program"
left=$(ls -A "$installed")
[ "$left" = "$(basename "$report")" ] || fail "the uninstaller left more than the report: $left"
rm -rf "$installed"
echo "uninstalled again: the report saved beside the program kept"

# A folder given with /D= that cannot be used (a missing drive, a file in its way) is
# refused with a failure exit, and nothing is written, neither there nor in the default
# folder; shown to a person, the refusal names the folder.
printf 'x' >"$WINEPREFIX/drive_c/archivo.txt"
for target in 'Q:\Quillon' 'Q:\Quillon\' 'C:\archivo.txt\Quillon'; do
    status=0
    wine "$installer" /S "/D=$target" || status=$?
    wineserver -w
    [ "$status" -ne 0 ] || fail "/D=$target: the silent installer exited 0"
    nothing_installed || fail "/D=$target: the installer installed into the default folder"
    [ "$(cat "$WINEPREFIX/drive_c/archivo.txt")" = x ] || fail "/D=$target: the installer wrote there"
    echo "/D=$target: refused, exit status $status, nothing installed"
done
wine "$installer" '/D=Q:\Quillon' >"$tmp/folder-refusal.log" 2>&1 &
E2E_PIDS+=($!)
refusal=$!
box=$(timeout "$(scaled 60)" xdotool search --sync --onlyvisible --name 'Quillon' | head -n1) ||
    fail "no refusal message for a missing drive"
shot installer-refused-missing-drive.png
xdotool windowfocus "$box" 2>/dev/null || true
xdotool key Return
wait "$refusal" && fail "the installer refused the folder and exited 0" || true
nothing_installed || fail "the refused installer left something installed"

# Installed again into another folder: the earlier installation is removed first, all but a
# report saved there, so that one installation is left, with the entry and the shortcut.
wine "$installer" /S || fail "the installer failed the third time"
wineserver -w
printf 'informe\r\n' >"$report"
other="$WINEPREFIX/drive_c/OtraCarpeta"
wine "$installer" /S '/D=C:\OtraCarpeta' || fail "the installer failed into another folder"
wineserver -w
left=$(ls -A "$installed")
[ "$left" = "$(basename "$report")" ] || fail "the earlier folder still holds: $left"
for file in quillon.exe quillon.com uninstall.exe LICENSE.txt THIRD-PARTY-NOTICES.txt; do
    [ -f "$other/$file" ] || fail "no $file in $other"
done
location=$(wine reg query "$key" /v InstallLocation 2>/dev/null | tr -d '\r' |
    sed -n 's/^ *InstallLocation *REG_SZ *//p')
[ "$location" = 'C:\OtraCarpeta' ] || fail "the entry records '$location'"
[ -f "$shortcut" ] || fail "no Start-menu entry after the second installation"
uninstall "$other"
[ ! -e "$other" ] && [ -f "$report" ] || fail "the second installation's uninstaller left $other"
rm -rf "$installed"
echo "installed again into C:\\OtraCarpeta: the earlier one removed but its report, one entry"

# The 64-bit installer on 32-bit Windows: refused, naming the 32-bit download, before it
# writes anything.
case $installer in
*-win64-setup.exe)
    (
        export WINEPREFIX=$tmp/wine32 WINEARCH=win32
        wine wineboot --init >"$tmp/wineboot32.log" 2>&1 || fail "wineboot (32-bit) failed"
        windows_version win10
        status=0
        wine "$installer" /S || status=$?
        wineserver -w
        [ "$status" -ne 0 ] || fail "on 32-bit Windows the 64-bit silent installer exited 0"
        ! find "$WINEPREFIX/drive_c" -iname 'quillon*' | grep . &&
            ! wine reg query "$key" >/dev/null 2>&1 ||
            fail "on 32-bit Windows the 64-bit installer left something installed"
        echo "32-bit Windows: the 64-bit installer refused, exit status $status, nothing installed"
        wine "$installer" >"$tmp/arch-refusal.log" 2>&1 &
        E2E_PIDS+=($!)
        refusal=$!
        box=$(timeout "$(scaled 60)" xdotool search --sync --onlyvisible --name 'Quillon' | head -n1) ||
            fail "no refusal message on 32-bit Windows"
        shot installer-refused-32-bit-windows.png
        xdotool windowfocus "$box" 2>/dev/null || true
        xdotool key Return
        wait "$refusal" && fail "the refused installer exited 0" || true
        wineserver -k 2>/dev/null || true
        wineserver -w
    )
    ;;
esac

# What a person sees: the welcome page and the licence page, in Spanish.
wine "$installer" >"$tmp/interactive.log" 2>&1 &
E2E_PIDS+=($!)
page=$(timeout "$(scaled 60)" xdotool search --sync --onlyvisible --name 'Quillon' | head -n1) ||
    fail "the installer showed no window"
shot installer-welcome.png
xdotool windowfocus "$page" 2>/dev/null || true
xdotool key Return
shot installer-licence.png
xdotool key Return
shot installer-folder.png
wineserver -k
wineserver -w
echo "packages: ok"
