#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# The per-machine Windows Installer package, as an administrator and a fleet tool use it,
# under Wine with msiexec: its summary and Property table as msiinfo reads them; refused on
# XP x64 and Server 2003 with nothing installed; installed and removed on Vista, 7 and 8.1;
# on Windows 10, `msiexec /i ... /qn` puts the four
# files in Program Files\Quillon (Program Files (x86) for the 32-bit package), the folder on
# the system PATH (a new cmd runs `quillon --version` from another folder), a Start-menu
# entry and the Programs and Features entry, and the installed program fills its box;
# a repair (REINSTALL=ALL) restores a deleted file; a package of a higher version upgrades in place (one
# entry, its files); `msiexec /x` removes everything but a report saved in the folder, and
# takes the folder off PATH. One Quillon per machine: with OTHER_MSI, the other
# architecture's package of the same version, each replaces the other both ways round (one
# entry, one folder on PATH, the Start-menu entry kept, a report saved in the old folder
# kept); the 1.0 package of an earlier build, whose ProductCode differs, is replaced by this
# version as an upgrade. Each msiexec run writes a verbose log. A screenshot of the refusal goes to SHOTS.
#   msi_test.sh MSI SOURCE_DIR SHOTS [OTHER_MSI]
set -euo pipefail

msi=$(readlink -f "$1")
source_dir=$(readlink -f "$2")
shots=$3
other_msi=${4:+$(readlink -f "$4")}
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

need_tools wine wineserver msiinfo wixl msibuild faketime python3 Xvfb xdotool xclip import

# Where each package goes on the 64-bit Windows of the prefix: the 32-bit package into
# Program Files (x86), through the 32-bit side of Windows Installer and the registry (the
# 32-bit package on 64-bit Windows, kept as a row of its own).
#   the package's architecture, its folder as Windows names it, the same under drive_c
where_installed() {
    case $1 in
    *-win64.msi) echo "win64|C:\Program Files\Quillon|Program Files/Quillon" ;;
    *-win32.msi) echo "win32|C:\Program Files (x86)\Quillon|Program Files (x86)/Quillon" ;;
    *) fail "$1 is neither the win32 nor the win64 package" ;;
    esac
}
IFS='|' read -r arch folder unix_folder <<<"$(where_installed "$msi")"
# The version is the one in the download's name (quillon-1.0.0-win64.msi).
msi_version=$(basename "$msi" | sed -n 's/^quillon-\(.*\)-win[0-9]*\.msi$/\1/p')
[ -n "$msi_version" ] || fail "$msi is not named quillon-VERSION-ARCH.msi"
if [ -n "$other_msi" ]; then
    IFS='|' read -r other_arch other_folder other_unix_folder <<<"$(where_installed "$other_msi")"
    [ "$other_arch" != "$arch" ] || fail "$other_msi is not the other architecture's package"
fi
stage=$(dirname "$msi")/stage
msi_py=$source_dir/packaging/windows/msi.py
product_code() { python3 "$msi_py" --print-product-code --arch "${2:-$arch}" --version "$1"; }
code10=$(product_code "$msi_version")
code11=$(product_code 1.1)
# The two-number version of earlier builds had a ProductCode of its own.
code_short=$(product_code 1.0)
other_code10=
[ -z "$other_msi" ] || other_code10=$(product_code "$msi_version" "$other_arch")

# What msiinfo reads: the summary, and the Property table with the maker, the version, the
# upgrade code that every version shares and the whole-machine installation.
msiinfo suminfo "$msi" | tee "$tmp/suminfo"
grep -qx 'Author: Brastel' "$tmp/suminfo" || fail "the summary names no maker"
grep -qx "Template: $([ $arch = win64 ] && echo x64 || echo Intel);1034" "$tmp/suminfo" ||
    fail "the summary's platform and language are not $arch and Spanish"
msiinfo export "$msi" Property | tr -d '\r' | tee "$tmp/properties"
for row in 'Manufacturer	Brastel' "ProductVersion	$msi_version" 'ProductName	Quillon' 'ALLUSERS	1' \
    'UpgradeCode	{5C2F8A61-3E0B-4D5A-9B7E-2A6D1C4F8E03}' "ProductCode	$code10"; do
    grep -qxF "$row" "$tmp/properties" || fail "the Property table lacks '$row'"
done
# The refusal says what the per-user installer says.
nsis=$(sed -n 's/^ *MessageBox MB_OK|MB_ICONSTOP "\(${APP} necesita[^"]*\)".*/\1/p' \
    "$source_dir/packaging/windows/quillon.nsi" | sed 's/\${APP}/Quillon/g')
[ -n "$nsis" ] || fail "no Windows-version refusal found in quillon.nsi"
condition=$(msiinfo export "$msi" LaunchCondition | tr -d '\r' | grep -F 'WINDOWSBUILD') ||
    fail "the package has no Windows-version condition"
[ "${condition#*	}" = "$nsis" ] || fail "the package's refusal '${condition#*	}' is not the installer's '$nsis'"

# A package of a higher version from the same files, its notices marked to tell them apart.
mkdir "$tmp/stage11"
cp "$stage"/quillon.exe "$stage"/quillon.com "$stage"/LICENSE.txt "$stage"/THIRD-PARTY-NOTICES.txt "$tmp/stage11/"
printf 'Quillon 1.1\r\n' >>"$tmp/stage11/THIRD-PARTY-NOTICES.txt"
python3 "$msi_py" --wxs "$source_dir/packaging/windows/quillon.wxs" --stage "$tmp/stage11" \
    --arch "$arch" --version 1.1 --icon "$source_dir/resources/windows/quillon.ico" \
    --out "$tmp/quillon-1.1-$arch.msi"
# A package of the version as earlier builds wrote it, 1.0, from the same files.
mkdir "$tmp/stage-short"
cp "$tmp/stage11"/* "$tmp/stage-short/"
cp "$stage/THIRD-PARTY-NOTICES.txt" "$tmp/stage-short/"
printf 'An earlier build, 1.0\r\n' >>"$tmp/stage-short/THIRD-PARTY-NOTICES.txt"
python3 "$msi_py" --wxs "$source_dir/packaging/windows/quillon.wxs" --stage "$tmp/stage-short" \
    --arch "$arch" --version 1.0 --icon "$source_dir/resources/windows/quillon.ico" \
    --out "$tmp/quillon-short-$arch.msi"

start_xvfb
export HOME=$tmp/home WINEPREFIX=$tmp/home/.wine WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winedbg.exe="
export WINEQT_QPA_PLATFORM=windows:fontengine=freetype
mkdir -p "$HOME" "$shots"
wine wineboot --init >"$tmp/wineboot.log" 2>&1 || fail "wineboot failed: $(cat "$tmp/wineboot.log")"
wineserver -w
installed=$WINEPREFIX/drive_c/$unix_folder
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
environment='HKLM\System\CurrentControlSet\Control\Session Manager\Environment'
cp "$msi" "$WINEPREFIX/drive_c/quillon-1.0.msi"
cp "$tmp/quillon-1.1-$arch.msi" "$WINEPREFIX/drive_c/quillon-1.1.msi"
cp "$tmp/quillon-short-$arch.msi" "$WINEPREFIX/drive_c/quillon-short.msi"
[ -z "$other_msi" ] || cp "$other_msi" "$WINEPREFIX/drive_c/quillon-1.0-$other_arch.msi"
# The prefix is 64-bit Windows, which the 32-bit package's folder depends on.
[ -d "$WINEPREFIX/drive_c/windows/syswow64" ] || fail "the prefix is not 64-bit Windows"

windows_version() {
    wine winecfg -v "$1"
    wineserver -w
}
# msiexec with a verbose log; its exit status (0 done, 1603 failed, 3010 restart) is kept.
msiexec() {
    local log=$1
    shift
    status=0
    wine msiexec "$@" /qn /l*v "C:\\$log" || status=$?
    wineserver -w
    echo "msiexec $* /qn /l*v C:\\$log: exit status $status"
}
system_path() {
    wine reg query "$environment" /v PATH 2>/dev/null | tr -d '\r' | sed -n 's/^ *PATH *REG_[A-Z_]* *//p'
}
# Both views of the registry: Wine 8 writes a 32-bit package's entry into the 32-bit one.
entries() {
    { wine reg query "$uninstall_key" /reg:64 2>/dev/null; wine reg query "$uninstall_key" /reg:32 2>/dev/null; } |
        tr -d '\r' | grep -F -e "$code10" -e "$code11" -e "$code_short" ${other_code10:+-e "$other_code10"} | sort -u || true
}
# What is where after each run, as the note shows it.
state() {
    echo "  $folder: $(ls -A "$installed" 2>/dev/null | tr '\n' ' ' || true)"
    echo "  PATH: $(system_path)"
    echo "  Uninstall: $(entries | sed 's/.*\\//' | tr '\n' ' ')"
}
log_property() {
    tr -d "\r" <"$WINEPREFIX/drive_c/$1" |
        sed -n "s/^Property(S): $2 = //p" | tail -n1 || true
}
nothing_installed() {
    [ ! -e "$installed" ] && [ -z "$(entries)" ] && ! grep -qF "$folder" <<<"$(system_path)"
}

# Which Windows take the package: before Vista refused, nothing installed; Vista, 7 and 8.1
# installed and removed again. Windows Installer's VersionNT is 603 on 8.1 and 10 alike, so
# the package reads the build number (Windows 10's rows follow).
earlier_path=$(system_path)
while read -r version outcome; do
    windows_version "$version"
    msiexec "$outcome-$version.log" /i 'C:\quillon-1.0.msi'
    build=$(log_property "$outcome-$version.log" WINDOWSBUILD)
    if [ "$outcome" = refused ]; then
        [ "$status" -ne 0 ] || fail "on $version (build $build) msiexec /i exited 0"
        nothing_installed || fail "on $version the package installed something"
    else
        [ "$status" = 0 ] || fail "on $version (build $build) msiexec /i failed"
        [ -f "$installed/quillon.exe" ] || fail "on $version nothing was installed in $folder"
        state
        msiexec "removed-$version.log" /x 'C:\quillon-1.0.msi'
        [ "$status" = 0 ] || fail "on $version msiexec /x failed"
        nothing_installed || fail "on $version msiexec /x left something"
        # Wine 8 takes the folder off PATH but leaves its ';', and its cmd then finds nothing
        # on PATH: the earlier value is put back for the rows that follow.
        case $(system_path) in
            "$earlier_path" | "$earlier_path;") ;;
            *) fail "on $version msiexec /x left PATH as $(system_path)" ;;
        esac
        wine reg add "$environment" /v PATH /t REG_EXPAND_SZ /d "$earlier_path" /f >/dev/null
    fi
    echo "$version: VersionNT $(log_property "$outcome-$version.log" VersionNT), build $build: $outcome"
    state
done <<'VERSIONS'
winxp64 refused
win2003 refused
vista installed
win7 installed
win81 installed
VERSIONS
# Shown to a person (msiexec's own window, which Wine titles in English), the refusal is
# the installer's sentence.
windows_version win2003
wine msiexec /i 'C:\quillon-1.0.msi' >"$tmp/refusal.log" 2>&1 &
E2E_PIDS+=($!)
refusal=$!
box=$(timeout "$(scaled 60)" xdotool search --sync --onlyvisible --name '^Install Failed$|Quillon' | head -n1) ||
    fail "no refusal message on Windows Server 2003"
sleep 1
import -window root "$shots/msi-refused-win2003.png"
echo "screenshot $shots/msi-refused-win2003.png"
xdotool windowfocus "$box" 2>/dev/null || true
xdotool key Return
wait "$refusal" || true
wineserver -k 2>/dev/null || true
wineserver -w
nothing_installed || fail "the refused package installed something"

# Windows 10: installed for the whole machine.
windows_version win10
msiexec install.log /i 'C:\quillon-1.0.msi'
[ "$status" = 0 ] || fail "msiexec /i failed"
state
build=$(log_property install.log WINDOWSBUILD)
echo "  VersionNT $(log_property install.log VersionNT), build $build"
# The build number comes from the package's own view of the registry (the 32-bit one for the
# 32-bit package): without it the package would refuse every Windows.
[ -n "$build" ] || fail "the $arch package read no build number"
echo "  the $arch package on 64-bit Windows installs into $folder"
for file in quillon.exe quillon.com LICENSE.txt THIRD-PARTY-NOTICES.txt; do
    cmp -s "$installed/$file" "$stage/$file" || fail "$folder\\$file is not the staged one"
done
grep -qF ";$folder" <<<"$(system_path)" || fail "$folder is not on the system PATH: $(system_path)"
# A new cmd, in another folder, finds quillon on PATH (quillon.com first, by PATHEXT).
version=$(wine cmd /c 'cd /d C:\users && quillon --version' 2>/dev/null | tr -d '\r')
[ "$version" = "quillon $msi_version" ] || fail "quillon --version from C:\\users printed '$version'"
echo "  cmd /c quillon --version in C:\\users: $version"
entry=$(wine reg query "$uninstall_key\\$code10" /reg:64 2>/dev/null ||
    wine reg query "$uninstall_key\\$code10" /reg:32 2>/dev/null) ||
    fail "no Programs and Features entry $code10"
entry=$(tr -d '\r' <<<"$entry")
for field in "DisplayName    REG_SZ    Quillon" "DisplayVersion    REG_SZ    $msi_version" \
    "Publisher    REG_SZ    Brastel" "InstallLocation    REG_SZ    $folder\\" \
    "URLInfoAbout    REG_SZ    https://www.brastel.example/" "UninstallString    REG_EXPAND_SZ    MsiExec.exe /X$code10"; do
    grep -qF "$field" <<<"$entry" || fail "the entry lacks '$field': $entry"
done
# Windows computes EstimatedSize from the package's costs; Wine 8 writes the value as 0.
grep -q 'EstimatedSize *REG_DWORD' <<<"$entry" || fail "the entry has no EstimatedSize: $entry"
echo "  the entry: $(grep -E 'DisplayName|DisplayVersion|Publisher|EstimatedSize|InstallLocation' <<<"$entry" | tr -s ' ' | tr '\n' ';')"
# The Start-menu entry, where Windows Installer's ProgramMenuFolder is (for every user on
# Windows when ALLUSERS is 1; Wine 8 gives the user's own).
menu=$(log_property install.log ProgramMenuFolder)
[ -n "$menu" ] || fail "the log names no ProgramMenuFolder"
shortcut=$WINEPREFIX/drive_c/$(sed 's/^C:\\//; s/\\/\//g' <<<"$menu")Quillon.lnk
[ -f "$shortcut" ] || fail "no Start-menu entry in $menu"
echo "  Start-menu entry: ${menu}Quillon.lnk"
line=$(fills_its_box "$installed/quillon.exe" "$tmp/app.log")
echo "  the installed program fills its box: $line"
wineserver -k 2>/dev/null || true
wineserver -w

# Installed again, the same version changes nothing; a missing file is repaired.
msiexec again.log /i 'C:\quillon-1.0.msi'
[ "$status" = 0 ] && [ "$(entries | wc -l)" = 1 ] || fail "a second msiexec /i: status $status, $(entries)"
rm "$installed/quillon.com"
# `msiexec /fa` is these two properties; Wine 8's msiexec answers /f with 1605 (not
# installed) for a package and 1 for a product code, so the properties are given.
msiexec repair.log /i 'C:\quillon-1.0.msi' REINSTALL=ALL REINSTALLMODE=amus
[ "$status" = 0 ] && cmp -s "$installed/quillon.com" "$stage/quillon.com" ||
    fail "the repair did not restore quillon.com (status $status)"
echo "repaired: quillon.com restored"

# A higher version upgrades in place: one entry, its files, the folder once on PATH.
msiexec upgrade.log /i 'C:\quillon-1.1.msi'
[ "$status" = 0 ] || fail "the upgrade failed"
state
[ "$(entries | wc -l)" = 1 ] && entries | grep -qF "$code11" || fail "after the upgrade: $(entries)"
grep -q 'Quillon 1.1' "$installed/THIRD-PARTY-NOTICES.txt" || fail "the upgrade left the old files"
[ "$(grep -o -F "$folder" <<<"$(system_path)" | wc -l)" = 1 ] || fail "PATH after the upgrade: $(system_path)"
[ -f "$shortcut" ] || fail "the upgrade lost the Start-menu entry"
echo "upgraded to 1.1 in place"

# Removed by its product code, as a fleet tool does: a report saved there stays.
printf 'informe\r\n' >"$installed/root_REPORTE FECHA WINDOWS.txt"
msiexec remove.log /x "$code11"
[ "$status" = 0 ] || fail "msiexec /x failed"
state
[ "$(ls -A "$installed")" = "root_REPORTE FECHA WINDOWS.txt" ] || fail "msiexec /x left: $(ls -A "$installed")"
[ -z "$(entries)" ] || fail "msiexec /x left the entry: $(entries)"
! grep -qF "$folder" <<<"$(system_path)" || fail "msiexec /x left $folder on PATH: $(system_path)"
[ ! -e "$shortcut" ] || fail "msiexec /x left the Start-menu entry"
echo "removed: all but the saved report"

# One Quillon per machine, both ways round: the other architecture's package of the same
# version replaces this one, and this one replaces it again, as a newer version does. Two
# side by side would share the one Start-menu entry, and removing either would take it.
# Each package by its architecture: the file in C:\, its ProductCode, its folder.
declare -A package_file=([$arch]=quillon-1.0.msi) code_of=([$arch]=$code10)
declare -A folder_of=([$arch]=$folder) unix_of=([$arch]=$unix_folder) stage_of=([$arch]=$stage)
if [ -n "$other_msi" ]; then
    package_file[$other_arch]=quillon-1.0-$other_arch.msi code_of[$other_arch]=$other_code10
    folder_of[$other_arch]=$other_folder unix_of[$other_arch]=$other_unix_folder
    stage_of[$other_arch]=$(dirname "$other_msi")/stage
fi
# Installs the package NEW over the installed OLD, with a report saved in OLD's folder.
replaces() {
    local new=$1 old=$2 old_dir=$WINEPREFIX/drive_c/${unix_of[$2]}
    printf 'informe\r\n' >"$old_dir/root_REPORTE FECHA WINDOWS.txt"
    msiexec "replace-$old-by-$new.log" /i "C:\\${package_file[$new]}"
    [ "$status" = 0 ] || fail "the $new package over the $old one: status $status"
    echo "the $new package over the $old one:"
    arch=$new installed=$WINEPREFIX/drive_c/${unix_of[$new]} folder=${folder_of[$new]} state
    echo "  ${folder_of[$old]}: $(ls -A "$old_dir" | tr '\n' ' ')"
    [ "$(entries | sed 's/.*\\//')" = "${code_of[$new]}" ] || fail "entries after the $new package: $(entries)"
    [ "$(ls -A "$old_dir")" = "root_REPORTE FECHA WINDOWS.txt" ] ||
        fail "the $new package left in ${folder_of[$old]}: $(ls -A "$old_dir")"
    cmp -s "$WINEPREFIX/drive_c/${unix_of[$new]}/quillon.exe" "${stage_of[$new]}/quillon.exe" ||
        fail "${folder_of[$new]}\\quillon.exe is not the $new package's"
    [ "$(grep -o -F "${folder_of[$new]}" <<<"$(system_path)" | wc -l)" = 1 ] &&
        ! grep -qF "${folder_of[$old]};" <<<"$(system_path);" || fail "PATH after the $new package: $(system_path)"
    [ -f "$shortcut" ] || fail "the $new package over the $old one left no Start-menu entry"
    rm "$old_dir/root_REPORTE FECHA WINDOWS.txt"
}
if [ -n "$other_msi" ]; then
    msiexec other.log /i "C:\\${package_file[$other_arch]}"
    [ "$status" = 0 ] && [ -f "$WINEPREFIX/drive_c/$other_unix_folder/quillon.exe" ] ||
        fail "the $other_arch package did not install (status $status)"
    replaces "$arch" "$other_arch"
    replaces "$other_arch" "$arch"
    msiexec remove-other.log /x "$other_code10"
    [ "$status" = 0 ] && [ -z "$(entries)" ] && [ ! -e "$shortcut" ] ||
        fail "removing the $other_arch package: status $status, $(entries)"
    echo "one Quillon at a time: the $arch and $other_arch packages replace each other"
fi
# The 1.0 package of an earlier build (another ProductCode, the same UpgradeCode): this
# version replaces it as an upgrade, so the machine has one Quillon.
if [ "$msi_version" != 1.0 ]; then
    msiexec short.log /i 'C:\quillon-short.msi'
    [ "$status" = 0 ] && [ "$(entries | sed 's/.*\\//')" = "$code_short" ] ||
        fail "the 1.0 package did not install (status $status): $(entries)"
    msiexec over-short.log /i 'C:\quillon-1.0.msi'
    [ "$status" = 0 ] || fail "this version over the 1.0 package: status $status"
    state
    [ "$(entries | sed 's/.*\\//')" = "$code10" ] || fail "entries after this version over 1.0: $(entries)"
    ! grep -q 'An earlier build, 1.0' "$installed/THIRD-PARTY-NOTICES.txt" || fail "the 1.0 package's files stayed"
    [ "$(grep -o -F "$folder" <<<"$(system_path)" | wc -l)" = 1 ] || fail "PATH after the upgrade: $(system_path)"
    echo "$msi_version replaces the 1.0 package of an earlier build: one entry, $code10"
    msiexec remove-last.log /x "$code10"
    [ "$status" = 0 ] && [ -z "$(entries)" ] || fail "removing $msi_version: status $status, $(entries)"
fi
echo "msi: ok"
