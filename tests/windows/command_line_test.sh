#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program's command line under Wine with no display, as scripts and admins use it:
# quillon.exe's JSON through a pipe with the prefix's own install moment; the six lines
# redirected to a file by cmd.exe, with the exit status reaching %ERRORLEVEL% and the caller;
# the console companion quillon.com giving the same answers, and its output coming before
# cmd's next prompt; a reading error kept out of the file; earlier installations under
# "Source OS (Updated on ...)" keys in any case, oldest first, the oldest one the first
# install, a key with a text InstallDate, 0 or a moment after the reading skipped with a
# warning.
# A FILE with letters outside ASCII (ñ, é, 日本) in its folder and its name; the FILE forms
# of Windows: NUL written into and thrown away, \\?\ and \\.\ paths, a folder refused, an
# earlier report replaced and a read-only one refused and kept; a writable report in a
# folder that takes no new file written in place;
# the offsets of zones with half-hour and 45-minute daylight time and with none, held to
# `date` and to what GetTimeZoneInformation says in the same prefix.
#   command_line_test.sh PROGRAM_DIR [ZONE_PROBE]
#       PROGRAM_DIR: quillon.exe and quillon.com; ZONE_PROBE: zone_probe.exe (the zone rows
#       need it); QUILLON_SCHEMA: the JSON Schema file
set -euo pipefail
dir=$(realpath "$1")
zone_probe=${2:+$(realpath "$2")}
tmp=$(mktemp -d)
cleanup() {
    wineserver -k 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in wine wineserver python3; do
    command -v "$tool" >/dev/null || fail "$tool is missing: run ./scripts/setup-debian.sh test"
done
/usr/bin/python3 -c 'import jsonschema' 2>/dev/null ||
    fail "python3-jsonschema is missing: run ./scripts/setup-debian.sh test"
[ -f "$dir/quillon.exe" ] && [ -f "$dir/quillon.com" ] || fail "no quillon.exe and quillon.com in $dir"

unset DISPLAY WAYLAND_DISPLAY
export HOME=$tmp/home WINEPREFIX=$tmp/home/.wine WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winedbg.exe="
export TZ=Europe/Madrid LANG=C.UTF-8
mkdir -p "$HOME"
wine wineboot --init >"$tmp/wineboot.log" 2>&1 || fail "wineboot failed: $(cat "$tmp/wineboot.log")"
wineserver -w

# The programs in a folder of their own, which is cmd's working folder below.
work=$WINEPREFIX/drive_c/quillon
mkdir -p "$work"
cp "$dir/quillon.exe" "$dir/quillon.com" "$work/"
cd "$work"

current='HKLM\SOFTWARE\Microsoft\Windows NT\CurrentVersion'
setup='HKLM\SYSTEM\Setup'
reg() { wine reg "$@" >/dev/null || fail "wine reg $* failed"; }
# What the prefix itself holds (Wine writes 2010-05-08 06:15:54 UTC).
prefix_moment=$(wine reg query "$current" /v InstallDate | tr -d '\r' |
    sed -n 's/.*InstallDate *REG_DWORD *0x\([0-9a-f]*\).*/\1/p')
[ -n "$prefix_moment" ] || fail "the prefix has no InstallDate"
prefix_moment=$((16#$prefix_moment))
[ "$(date -u -d "@$prefix_moment" +%Y)" = 2010 ] || fail "the prefix's InstallDate $prefix_moment is not in 2010"

# Checks a JSON answer against the schema: check_json FILE SECONDS [FIRST_SECONDS [REPORT]]
check_json() {
    /usr/bin/python3 - "$QUILLON_SCHEMA" "$@" <<'PY'
import json, sys, jsonschema
schema = json.load(open(sys.argv[1]))
answer = json.loads(open(sys.argv[2], 'rb').read().decode('utf-8'))
jsonschema.Draft202012Validator(schema).validate(answer)
seconds = int(sys.argv[3])
assert answer['install']['seconds'] == seconds, answer['install']
assert answer['install']['source'] == 'registry', answer['install']
first = int(sys.argv[4]) if len(sys.argv) > 4 else seconds
assert answer['first_install']['seconds'] == first, answer['first_install']
if len(sys.argv) > 5:
    report = open(sys.argv[5], 'rb').read().decode('utf-8')
    assert answer['report'] == report, (answer['report'], report)
PY
}

# quillon.exe, a program built for the window, through a pipe: the caller gets the JSON and
# the exit status.
for program in quillon.exe quillon.com; do
    set +e
    wine "$program" --json | cat >"$tmp/$program.json"
    status=${PIPESTATUS[0]}
    set -e
    [ "$status" = 0 ] || fail "$program --json through a pipe: exit $status"
    check_json "$tmp/$program.json" "$prefix_moment" || fail "$program --json: $(cat "$tmp/$program.json")"
    echo "$program --json | ...: $(grep -m1 '"local"' "$tmp/$program.json" | tr -s ' ')"
done
grep -q '"local": "2010-05-08T08:15:54+02:00"' "$tmp/quillon.exe.json" ||
    fail "not the prefix's moment in Madrid: $(cat "$tmp/quillon.exe.json")"

# cmd.exe redirecting the six lines into a file, and the exit status: the caller's, and
# %ERRORLEVEL% in a batch file.
for program in quillon.exe quillon.com; do
    rm -f r.txt
    status=0
    wine cmd /c "$program --report > r.txt" || status=$?
    [ "$status" = 0 ] || fail "cmd /c \"$program --report > r.txt\": exit $status"
    [ "$(wc -l <r.txt)" = 6 ] && [ "$(grep -c $'\r$' r.txt)" = 6 ] ||
        fail "$program: r.txt is not six lines ended by CR LF: $(od -c r.txt | head)"
    sed -n 2p r.txt | grep -q '^Instalación de Windows : ' || fail "$program: r.txt reads $(cat r.txt)"
    check_json "$tmp/quillon.exe.json" "$prefix_moment" "$prefix_moment" r.txt ||
        fail "$program: r.txt is not the JSON's six lines"
    status=0
    wine cmd /c "$program --bogus" >"$tmp/out" 2>"$tmp/err" || status=$?
    # Any other status is Wine's or cmd's own (quillon returns 2 for every usage error, the
    # message written or not): Wine's loader exits 1 on a start-up or wineserver failure,
    # saying why on standard error.
    [ "$status" = 2 ] || fail "cmd /c \"$program --bogus\": exit $status, not 2: $(cat "$tmp/err")"
    printf '@%s --bogus 2>nul\r\n@echo status %%ERRORLEVEL%%\r\n@%s --version >nul\r\n@echo status %%ERRORLEVEL%%\r\n' \
        "$program" "$program" >status.bat
    [ "$(wine cmd /c status.bat | tr -d '\r')" = $'status 2\nstatus 0' ] ||
        fail "$program: %ERRORLEVEL% did not follow: $(wine cmd /c status.bat)"
    # The help says what this window makes of Qt's window options.
    wine "$program" --help >"$tmp/help" || fail "$program --help failed"
    grep -q 'esta ventana de Windows no usa Qt' "$tmp/help" && ! grep -q 'quillon(1)' "$tmp/help" ||
        fail "$program --help is the Linux program's: $(cat "$tmp/help")"
    echo "$program: cmd /c \"$program --report > r.txt\" wrote the six lines, exit 0; --bogus exit 2 and %ERRORLEVEL% 2"
done
cp r.txt "$tmp/report.txt"

# "/?" is --help, as with every console tool on Windows: the same bytes, exit status 0; beside
# another option it is an option like --help.
for program in quillon.exe quillon.com; do
    wine "$program" --help >"$tmp/help" || fail "$program --help failed"
    grep -q '^  -h, --help, /?  ' "$tmp/help" || fail "$program --help does not name /?: $(cat "$tmp/help")"
    while IFS='|' read -r args status message; do
        got=0
        read -r -a argv <<<"$args"  # split, never globbed: /? is a pattern to the shell
        wine "$program" "${argv[@]}" >"$tmp/out" 2>"$tmp/err" || got=$?
        [ "$got" = "$status" ] || fail "$program $args: exit $got, not $status: $(cat "$tmp/err")"
        if [ -z "$message" ]; then
            cmp -s "$tmp/out" "$tmp/help" || fail "$program $args is not the help: $(cat "$tmp/out")"
        else
            [ "$(tr -d '\r' <"$tmp/err" | head -n1)" = "$message" ] ||
                fail "$program $args said: $(cat "$tmp/err")"
        fi
        echo "$program $args: exit $got"
    done <<'ROWS'
/?|0|
-platform windows /?|0|
/? --version|2|quillon: sobra la opción --version: ya se pidió /?
--version /?|2|quillon: sobra la opción /?: ya se pidió --version
/?=x|2|quillon: la opción /? no lleva valor: /?=x
ROWS
done

# Typed at cmd's prompt, a bare "quillon" finds quillon.com before quillon.exe, and cmd waits
# for it: its line comes before what the next command prints and before the next prompt,
# and its exit status decides || and &&. (cmd does not wait for quillon.exe there: its line
# comes after the next prompt.)
typed() {  # LINE: what cmd shows when LINE is typed at its prompt, blank lines left out
    printf '%s\r\n' "$1" | wine cmd 2>&1 | tr -d '\r' | grep -v '^$' | tail -n +2
}
for program in quillon quillon.com; do
    shown=$(typed "$program --version & echo after")
    [ "$shown" = $'C:\\quillon>quillon 1.0.0\nafter\nC:\\quillon>' ] ||
        fail "typed \"$program --version & echo after\", cmd shows: $shown"
    shown=$(typed "$program --bogus 2>nul || echo failed")
    [ "$shown" = $'C:\\quillon>failed\nC:\\quillon>' ] || fail "typed $program --bogus: $shown"
    shown=$(typed "$program --version >nul && echo done")
    [ "$shown" = $'C:\\quillon>done\nC:\\quillon>' ] || fail "typed $program --version: $shown"
done
echo "typed at cmd's prompt: quillon --version & echo after shows:"
typed "quillon --version & echo after"
echo "and quillon.exe, not waited for, shows:"
typed "quillon.exe --version & echo after"

# Letters outside ASCII in the folder and the file name reach the file system as they are,
# for both programs.
for program in quillon.exe quillon.com; do
    folder="C:\\quillon\\año é\\日本 $program"
    unix_folder="$work/año é/日本 $program"
    mkdir -p "$unix_folder"
    status=0
    wine "$program" --json "$folder\\ñandú é 日本.json" >"$tmp/out" 2>"$tmp/err" || status=$?
    [ "$status" = 0 ] || fail "$program --json with ñ, é and 日本: exit $status: $(cat "$tmp/err")"
    [ -f "$unix_folder/ñandú é 日本.json" ] ||
        fail "$program did not write ñandú é 日本.json: $(ls "$unix_folder")"
    check_json "$unix_folder/ñandú é 日本.json" "$prefix_moment" ||
        fail "$program: ñandú é 日本.json is no answer"
    wine "$program" --report="$folder\\informe ñ.txt" || fail "$program --report= with ñ failed"
    cmp -s "$unix_folder/informe ñ.txt" r.txt || fail "$program: informe ñ.txt is not the six lines"
    echo "$program: wrote $folder\\ñandú é 日本.json and informe ñ.txt"
done

# The FILE forms of Windows: a device is written into (NUL throws the answer away), the
# long-path and device-namespace forms name ordinary files, a folder is refused. BEFORE says
# what stands at anterior.txt first: an earlier report, replaced; one the user marked
# read-only (attrib +r), refused and kept as it was.
earlier=$'informe anterior\r'
for program in quillon.exe quillon.com; do
    while IFS='|' read -r file before status made message; do
        rm -f "$work/largo.txt" "$work/espacio.txt"
        chmod u+w "$work/anterior.txt" 2>/dev/null || true
        rm -f "$work/anterior.txt"
        if [ -n "$before" ]; then
            printf '%s\n' "$earlier" >"$work/anterior.txt"
            [ "$before" = file ] || wine attrib +r 'C:\quillon\anterior.txt' >/dev/null
        fi
        got=0
        wine "$program" --report "$file" >"$tmp/out" 2>"$tmp/err" || got=$?
        [ "$got" = "$status" ] || fail "$program --report $file: exit $got, not $status: $(cat "$tmp/err")"
        if [ -n "$made" ]; then
            cmp -s "$work/$made" r.txt || fail "$program --report $file: $made is not the six lines"
        elif [ -n "$before" ]; then
            [ "$(cat "$work/anterior.txt")" = "$earlier" ] &&
                [ -z "$(find "$work/anterior.txt" -perm /222)" ] ||
                fail "$program --report $file: the $before report was not kept: $(od -c "$work/anterior.txt" | head -3)"
        fi
        [ "$(tr -d '\r' <"$tmp/err")" = "$message" ] ||
            fail "$program --report $file said: $(cat "$tmp/err")"
        [ ! -e "$work/NUL" ] && [ ! -e "$work/nul" ] || fail "$program made a file named NUL"
        echo "$program --report $file: exit $got ${made:+(wrote $made)}"
    done <<'ROWS'
NUL||0||
nul||0||
\\.\NUL||0||
\\?\C:\quillon\largo.txt||0|largo.txt|
\\.\C:\quillon\espacio.txt||0|espacio.txt|
C:\quillon||1||quillon: Unable to create file "C:\quillon".
\\?\C:\quillon||1||quillon: Unable to create file "\\?\C:\quillon".
C:\quillon\anterior.txt|file|0|anterior.txt|
C:\quillon\anterior.txt|read-only|1||quillon: Unable to create file "C:\quillon\anterior.txt".
ROWS
done

# A folder that takes no new file (the immutable attribute as root, whom Wine's permission
# bits do not stop; the bits otherwise) holding a writable earlier report: the report itself
# is written in place, the same file, nothing beside it; a new name there is refused.
locked=$work/cerrada
mkdir -p "$locked"
lock() {  # on|off
    if [ "$(id -u)" = 0 ]; then
        chattr "$([ "$1" = on ] && echo +i || echo -i)" "$locked"
    else
        chmod "$([ "$1" = on ] && echo 555 || echo 755)" "$locked"
    fi
}
for program in quillon.exe quillon.com; do
    printf 'informe anterior\r\n' >"$locked/informe.txt"
    inode=$(stat -c %i "$locked/informe.txt")
    if ! lock on 2>"$tmp/err"; then
        echo "$program: no folder could be locked here ($(cat "$tmp/err")); the in-place row is left out"
        break
    fi
    got=0
    wine "$program" --report 'C:\quillon\cerrada\informe.txt' >"$tmp/out" 2>"$tmp/err" || got=$?
    new=0
    wine "$program" --report 'C:\quillon\cerrada\nuevo.txt' >"$tmp/out" 2>"$tmp/new-err" || new=$?
    lock off
    [ "$got" = 0 ] || fail "$program: the report in a locked folder: exit $got: $(cat "$tmp/err")"
    cmp -s "$locked/informe.txt" r.txt || fail "$program: the report in a locked folder holds $(od -c "$locked/informe.txt" | head -3)"
    [ "$(stat -c %i "$locked/informe.txt")" = "$inode" ] || fail "$program: the report in a locked folder was replaced"
    [ "$new" = 1 ] && [ "$(tr -d '\r' <"$tmp/new-err")" = 'quillon: Unable to create file "C:\quillon\cerrada\nuevo.txt".' ] ||
        fail "$program: a new name in a locked folder: exit $new: $(cat "$tmp/new-err")"
    [ "$(ls "$locked")" = informe.txt ] || fail "$program: the locked folder holds $(ls "$locked")"
    echo "$program: a writable report in a locked folder written in place; a new name there refused"
done

# Zones Qt did not know: the offset of each moment is Windows' own. Lord Howe has half an
# hour of daylight time, Chatham 45 minutes past the hour, Kolkata none. Where `date` says
# standard time, the offset is Windows' Bias (minutes west) with its StandardBias; where it
# says daylight time, Bias with DaylightBias: Wine gives every zone an hour of daylight
# time, so in Lord Howe's summer Windows (Wine) and `date` differ by half an hour, and the
# program follows Windows.
east() {  # MINUTES_WEST: the offset as +hh:mm east
    local m=$((-$1)) sign=+
    [ "$m" -ge 0 ] || { sign=-; m=$((-m)); }
    printf '%s%02d:%02d' "$sign" $((m / 60)) $((m % 60))
}
if [ -n "$zone_probe" ]; then
    cp "$zone_probe" "$work/zone_probe.exe"
    for zone in Australia/Lord_Howe Pacific/Chatham Asia/Kolkata Europe/Madrid; do
        read -r bias standard daylight < <(TZ=$zone wine zone_probe.exe | tr -d '\r') ||
            fail "zone_probe.exe in $zone failed"
        for moment in 1516046829 1531685229; do  # 2018-01-15 and 2018-07-15, 20:07:09 UTC
            reg add "$current" /v InstallDate /t REG_DWORD /d $moment /f /reg:64
            by_date=$(TZ=$zone date -d "@$moment" +%:z)
            if [ "$by_date" = "$(east $((bias + standard)))" ]; then
                west=$((bias + standard))
            else
                west=$((bias + daylight))
            fi
            expected=$(date -u -d "@$((moment - west * 60))" +%Y-%m-%dT%H:%M:%S)$(east $west)
            for program in quillon.exe quillon.com; do
                local_time=$(TZ=$zone wine "$program" --json | tr -d '\r' |
                    sed -n '0,/"local"/s/.*"local": "\([^"]*\)".*/\1/p')
                [ "$local_time" = "$expected" ] ||
                    fail "$program in $zone at $moment: $local_time, Windows' zone gives $expected"
            done
            echo "$zone at $moment: $local_time (Windows: Bias $bias, StandardBias $standard, DaylightBias $daylight; date: $by_date)"
        done
        if [ "$zone" = Asia/Kolkata ]; then
            [ "$bias" = -330 ] || fail "Kolkata: Windows says Bias $bias"
        fi
    done
    reg add "$current" /v InstallDate /t REG_DWORD /d "$prefix_moment" /f /reg:64
fi

# A reading error: the error box's message on standard error, exit 1, the file kept.
reg add "$current" /v InstallDate /t REG_SZ /d 7 /f /reg:64
echo earlier >kept.txt
for program in quillon.exe quillon.com; do
    status=0
    wine "$program" --report kept.txt >"$tmp/out" 2>"$tmp/err" || status=$?
    [ "$status" = 1 ] || fail "$program with a text InstallDate: exit $status"
    [ "$(tr -d '\r' <"$tmp/err")" = 'quillon: Invalid registry data type: "InstallDate".' ] ||
        fail "$program with a text InstallDate: $(cat "$tmp/err")"
    [ "$(cat kept.txt)" = earlier ] || fail "$program changed the file on an error"
done
echo "a text InstallDate: exit 1, $(cat "$tmp/err"), the file kept"
reg add "$current" /v InstallDate /t REG_DWORD /d "$prefix_moment" /f /reg:64

# Earlier installations: one older than the current one, one between, and one whose
# InstallDate is text.
older=1199145600    # 2008-01-01 00:00:00 UTC
between=1230768000  # 2009-01-01 00:00:00 UTC
# Each key is named after the update that replaced its installation.
older_key="Source OS (Updated on 1/1/2009 00:00:00)"
between_key="Source OS (Updated on 5/8/2010 06:15:54)"
text_key="Source OS (Updated on 3/3/2009 12:00:00)"
reg add "$setup\\$older_key" /v InstallDate /t REG_DWORD /d $older /f
reg add "$setup\\$older_key" /v ProductName /t REG_SZ /d "Windows 7 Professional" /f
reg add "$setup\\$older_key" /v CurrentBuild /t REG_SZ /d 7601 /f
reg add "$setup\\$between_key" /v InstallDate /t REG_DWORD /d $between /f
reg add "$setup\\$between_key" /v ProductName /t REG_SZ /d "Windows 10 Pro" /f
reg add "$setup\\$between_key" /v CurrentBuild /t REG_SZ /d 19045 /f
reg add "$setup\\$between_key" /v DisplayVersion /t REG_SZ /d 22H2 /f
reg add "$setup\\$text_key" /v InstallDate /t REG_SZ /d 1220000000 /f
for program in quillon.exe quillon.com; do
    status=0
    wine "$program" --json >"$tmp/history.json" 2>"$tmp/err" || status=$?
    [ "$status" = 0 ] || fail "$program with Source OS keys: exit $status: $(cat "$tmp/err")"
    check_json "$tmp/history.json" "$prefix_moment" "$older" "$tmp/report.txt" ||
        fail "$program with Source OS keys: $(cat "$tmp/history.json")"
    /usr/bin/python3 - "$tmp/history.json" "$older_key" "$between_key" "$text_key" <<'PY' ||
import json, sys
answer = json.load(open(sys.argv[1], encoding='utf-8'))
older_key, between_key, text_key = sys.argv[2:5]
assert answer['first_install']['source'] == 'source_os', answer['first_install']
assert answer['first_install']['key'] == older_key, answer['first_install']
earlier = {e['key']: e for e in answer['earlier_installs']}
assert sorted(earlier) == sorted([older_key, between_key]), earlier
assert earlier[older_key]['utc'] == '2008-01-01T00:00:00Z', earlier[older_key]
assert earlier[older_key]['product_name'] == 'Windows 7 Professional', earlier[older_key]
assert earlier[older_key]['current_build'] == '7601', earlier[older_key]
assert 'display_version' not in earlier[older_key], earlier[older_key]
assert earlier[between_key]['local'] == '2009-01-01T01:00:00+01:00', earlier[between_key]
assert earlier[between_key]['display_version'] == '22H2', earlier[between_key]
assert len(answer['warnings']) == 1 and text_key in answer['warnings'][0], answer['warnings']
PY
        fail "$program with Source OS keys: $(cat "$tmp/history.json")"
done
echo "with two Source OS keys and a text one: first_install $older_key, one warning:"
cat "$tmp/history.json"

# Only keys named "Source OS (Updated on ...)" count, in any case; an InstallDate of 0 or one
# after the moment of reading (0xFFFFFFFF is 2106) is skipped with a warning naming the key;
# earlier_installs are oldest first.
oldest=1170374400  # 2007-02-02 00:00:00 UTC
upper_key="SOURCE OS (UPDATED ON 2/2/2007 00:00:00)"
zero_key="Source OS (Updated on 1/1/1970 00:00:00)"
future_key="Source OS (Updated on 2/7/2106 06:28:15)"
reg add "$setup\\$upper_key" /v InstallDate /t REG_DWORD /d $oldest /f
reg add "$setup\\Source OSX" /v InstallDate /t REG_DWORD /d 1000000000 /f
reg add "$setup\\Source OS" /v InstallDate /t REG_DWORD /d 1000000001 /f
reg add "$setup\\$zero_key" /v InstallDate /t REG_DWORD /d 0 /f
reg add "$setup\\$future_key" /v InstallDate /t REG_DWORD /d 0xffffffff /f
for program in quillon.exe quillon.com; do
    status=0
    wine "$program" --json >"$tmp/history.json" 2>"$tmp/err" || status=$?
    [ "$status" = 0 ] || fail "$program with more Source OS keys: exit $status: $(cat "$tmp/err")"
    check_json "$tmp/history.json" "$prefix_moment" "$oldest" "$tmp/report.txt" ||
        fail "$program with more Source OS keys: $(cat "$tmp/history.json")"
    /usr/bin/python3 - "$tmp/history.json" "$upper_key" "$older_key" "$between_key" "$text_key" \
        "$zero_key" "$future_key" <<'PY' ||
import json, sys
answer = json.load(open(sys.argv[1], encoding='utf-8'))
upper_key, older_key, between_key, text_key, zero_key, future_key = sys.argv[2:8]
assert answer['first_install']['key'] == upper_key, answer['first_install']
keys = [e['key'] for e in answer['earlier_installs']]
assert keys == [upper_key, older_key, between_key], keys
seconds = [e['seconds'] for e in answer['earlier_installs']]
assert seconds == sorted(seconds), seconds
warnings = answer['warnings']
assert len(warnings) == 3, warnings
for key in (text_key, zero_key, future_key):
    assert sum(key in w for w in warnings) == 1, (key, warnings)
assert any(zero_key in w and ' es 0, ' in w for w in warnings), warnings
assert any(future_key in w and 'posterior' in w for w in warnings), warnings
PY
        fail "$program with more Source OS keys: $(cat "$tmp/history.json")"
done
echo "with SOURCE OS in capitals, Source OSX, a bare Source OS, an InstallDate of 0 and one in 2106:"
cat "$tmp/history.json"

# FILE as Windows writes it: NUL takes the answer and nothing is made; the long-path and
# device-namespace forms of a path on drive C write that file.
for program in quillon.exe quillon.com; do
    for option in --json --report; do
        status=0
        wine "$program" "$option" NUL >"$tmp/out" 2>"$tmp/err" || status=$?
        [ "$status" = 0 ] && [ ! -s "$tmp/err" ] || fail "$program $option NUL: exit $status: $(cat "$tmp/err")"
    done
    [ ! -e NUL ] && [ ! -e nul ] || fail "$program made a file named NUL"
    rm -f largo.txt dispositivo.json
    status=0
    wine "$program" --report '\\?\C:\quillon\largo.txt' >"$tmp/out" 2>"$tmp/err" || status=$?
    [ "$status" = 0 ] || fail "$program --report \\?\C:\...: exit $status: $(cat "$tmp/err")"
    cmp -s largo.txt "$tmp/report.txt" || fail "$program --report \\?\C:\...: $(od -c largo.txt 2>&1 | head -3)"
    status=0
    wine "$program" --json '\\.\C:\quillon\dispositivo.json' >"$tmp/out" 2>"$tmp/err" || status=$?
    [ "$status" = 0 ] || fail "$program --json \\.\C:\...: exit $status: $(cat "$tmp/err")"
    check_json dispositivo.json "$prefix_moment" "$oldest" || fail "$program --json \\.\C:\...: $(cat dispositivo.json)"
    echo "$program: --json NUL and --report NUL exit 0;" '\\?\C:\quillon\largo.txt and \\.\C:\quillon\dispositivo.json written'

done
ls -l "$work"
echo "command line under Wine: ok"
