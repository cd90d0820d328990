# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared pieces of the Windows end-to-end tests: quillon.exe under Wine on a private X server,
# in a private Windows 10 prefix with a private HOME, driven with xdotool as a user would.
# QUILLON_WINE_VERSION (vista, win7, win81, win10) sets the Windows the prefix reports.
# Source it from the test script; it cleans up whatever it started when the script exits
# (QUILLON_WINE_E2E_KEEP=1 keeps the folder with the prefix and the program's output).
# Needs what scripts/setup-debian.sh test installs: wine, Xvfb, xdotool, xclip, x11-utils,
# imagemagick, python3, mingw-w64 for i686, and the es_ES and fi_FI locales.
#
#   wine_setup EXE            the private HOME, PATH, X server and Wine prefix; copies EXE in
#   set_install_date TYPE DATA   InstallDate in the 64-bit registry view ("" removes it)
#   start_app [VAR=VALUE...]  starts the program in its working folder, its pid in APP_PID
#   main_window               waits for "Quillon 1.0", its id in MAIN_WID
#   control_rect NAME         x y width height of control NAME, from the .ui files
#   click_control WID NAME [BTN]   clicks the middle of that control in window WID
#   read_memo                 the result box's text, through select-all and copy
#   wait_error_box            waits for the error box, its id in ERROR_WID
#   error_box_text            what Ctrl+C copies of it
#   close_main                closes the main window as Alt+F4 does, waits for the exit
#   wait_exit SECONDS         waits for the program to end, sets APP_STATUS
#   fail MESSAGE              ends the scenario with failure
#
# Without a window manager Wine waits about 2 s for an answer that never comes each time it
# hides a window; the waits below poll instead of sleeping for that long.

set -euo pipefail

WINE_E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
QUILLON_SOURCE_DIR=${QUILLON_SOURCE_DIR:-$(cd "$WINE_E2E_DIR/../.." && pwd)}

E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/quillon-wine-e2e.XXXXXX")
E2E_PIDS=()
APP_PID=

# The login name: letters outside ASCII go through the user name, the profile folder and every
# report file name.
LOGIN=${QUILLON_WINE_LOGIN:-usuaria.ñandú}
# A time zone with daylight saving, and an install moment in its summer time.
export TZ=Europe/Madrid
INSTALL_COUNT=1567689941    # 2019-09-05 13:25:41 UTC, 15:25:41 in Madrid (UTC+2 then)

e2e_cleanup() {
    local pid
    if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then
        wineserver -k 2>/dev/null || true
    fi
    stop_started
    if [ -n "${QUILLON_WINE_E2E_KEEP:-}" ]; then
        echo "kept $E2E_TMP"
    else
        rm -rf "$E2E_TMP"
    fi
}
trap e2e_cleanup EXIT
. "$WINE_E2E_DIR/../support/x11.sh"
need_tools wine wineserver Xvfb xdotool xclip xwininfo xdpyinfo import python3 i686-w64-mingw32-gcc \
    x86_64-w64-mingw32-gcc

# The architecture a Windows executable is built for, i686 or x86_64, from its PE header.
pe_arch() {
    python3 - "$1" <<'EOF'
import struct, sys
with open(sys.argv[1], "rb") as f:
    data = f.read(4096)
machine = struct.unpack_from("<H", data, struct.unpack_from("<I", data, 0x3C)[0] + 4)[0]
arch = {0x14C: "i686", 0x8664: "x86_64"}.get(machine)
print(arch) if arch else sys.exit("not an i686 or x86_64 executable: " + sys.argv[1])
EOF
}

note() {
    echo "  $*"
}

# Paths on the Linux side of the prefix.
drive_c() { echo "$WINEPREFIX/drive_c"; }
profile_dir() { echo "$(drive_c)/users/$LOGIN"; }
REPORT_NAME="${LOGIN}_REPORTE FECHA WINDOWS.txt"

wine_reg() {
    wine reg "$@" >/dev/null || fail "wine reg $* failed"
}

WINDOWS_VERSION=${QUILLON_WINE_VERSION:-win10}

make_prefix() {
    note "making the $WINDOWS_VERSION prefix"
    export WINEARCH=win64
    wine wineboot --init >"$E2E_TMP/wineboot.log" 2>&1 || fail "wineboot failed: $(cat "$E2E_TMP/wineboot.log")"
    wineserver -w
    [ -d "$(profile_dir)" ] || fail "the prefix has no profile folder for $LOGIN"
    wine winecfg -v "$WINDOWS_VERSION" >/dev/null 2>&1 || fail "winecfg -v $WINDOWS_VERSION failed"

    # Wine's own Tahoma, as a Windows user has it.
    local fonts='HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts' view
    cp /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf "$(drive_c)/windows/Fonts/" ||
        fail "Wine's Tahoma is missing (package fonts-wine)"
    for view in 32 64; do
        wine_reg add "$fonts" /v "Tahoma (TrueType)" /t REG_SZ /d tahoma.ttf /f /reg:$view
        wine_reg add "$fonts" /v "Tahoma Bold (TrueType)" /t REG_SZ /d tahomabd.ttf /f /reg:$view
    done

    # Windows keeps the user's temporary files in AppData\Local\Temp; Wine's prefix puts them
    # in a "Temp" folder right inside the profile, which is where the program's own scratch
    # folder "temp" goes. Laid out as on Windows, so the two do not meet.
    wine_reg add 'HKCU\Environment' /v TEMP /t REG_EXPAND_SZ /d '%USERPROFILE%\AppData\Local\Temp' /f
    wine_reg add 'HKCU\Environment' /v TMP /t REG_EXPAND_SZ /d '%USERPROFILE%\AppData\Local\Temp' /f
    wineserver -w
    mkdir -p "$(profile_dir)/AppData/Local/Temp"
    rm -rf "$(profile_dir)/Temp"
}

# A private HOME (wineboot links the prefix's Desktop and Documents to HOME's), a stand-in
# xdg-open first on PATH that records what Wine's browser bridge hands it, the X server, the
# prefix, and the program copied into a folder of its own (JUNTO APP writes beside it).
wine_setup() {
    local exe=$1
    [ -f "$exe" ] || fail "no program at $exe"
    export HOME=$E2E_TMP/home
    mkdir -p "$HOME" "$E2E_TMP/bin"
    export USER=$LOGIN LOGNAME=$LOGIN
    export WINEPREFIX=$HOME/.wine
    export WINEDEBUG=-all
    # No Mono installer; mshtml stays, so .html files keep their association with winebrowser.
    # No crash debugger either: it would wait for a user that never comes.
    export WINEDLLOVERRIDES=mscoree,winedbg.exe=
    # Wine hands WINEQT_* to Windows programs as QT_*. FreeType draws Wine's Tahoma without
    # the broken strokes of its embedded bitmaps (QUILLON_WINE_QPA=windows compares with GDI).
    export WINEQT_QPA_PLATFORM=${QUILLON_WINE_QPA:-windows:fontengine=freetype}
    export LANG=C.UTF-8
    unset LC_ALL LC_MESSAGES LC_CTYPE LC_TIME LANGUAGE

    OPENED_LOG=$E2E_TMP/opened.log
    : >"$OPENED_LOG"
    cat >"$E2E_TMP/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$*" >>"$OPENED_LOG"
EOF
    chmod +x "$E2E_TMP/bin/xdg-open"
    export PATH=$E2E_TMP/bin:$PATH

    start_xvfb
    make_prefix

    APP_DIR="$(drive_c)/Quillon Portable"
    WORK_DIR="$(drive_c)/trabajo"
    mkdir -p "$APP_DIR" "$WORK_DIR"
    cp "$exe" "$APP_DIR/quillon.exe"
    set_install_date REG_DWORD "$INSTALL_COUNT"

    # The probes, built for the program's own architecture: a 64-bit scenario starts no
    # 32-bit program. The window-texts probe, for the controls of Windows' own dialogs.
    local arch cc
    arch=$(pe_arch "$exe") || fail "cannot tell the architecture of $exe"
    cc=$arch-w64-mingw32-gcc
    PROBE=$E2E_TMP/window_texts.exe
    "$cc" -municode -O2 -Wall -Wextra -static -o "$PROBE" "$WINE_E2E_DIR/window_texts.c" ||
        fail "could not build the window-texts probe"
    # What a screen reader reads of each control, asked from another process through oleacc.
    NAMES_PROBE=$E2E_TMP/accessible_names.exe
    "$cc" -municode -O2 -Wall -Wextra -static -o "$NAMES_PROBE" "$WINE_E2E_DIR/accessible_names.c" \
        -loleacc -lole32 -loleaut32 -luuid || fail "could not build the accessible-names probe"
    # The frame probe: a window's style bits and client size, read back through user32.
    STYLE_PROBE=$E2E_TMP/window_style.exe
    "$cc" -municode -O2 -Wall -Wextra -static -o "$STYLE_PROBE" "$WINE_E2E_DIR/window_style.c" ||
        fail "could not build the window-style probe"
    # Commands queued to the program's windows, as a click would queue them.
    POST_PROBE=$E2E_TMP/post_commands.exe
    "$cc" -municode -O2 -Wall -Wextra -static -o "$POST_PROBE" "$WINE_E2E_DIR/post_commands.c" ||
        fail "could not build the command-posting probe"

    restart_wineserver
}

# One wineserver that stays for the whole run: each start then costs about a second.
restart_wineserver() {
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    wineserver -p || fail "wineserver -p failed"
}

INSTALL_KEY='HKLM\SOFTWARE\Microsoft\Windows NT\CurrentVersion'

# The program reads the 64-bit view; Debian's `wine reg` is the 32-bit reg.exe, so /reg:64.
# TYPE is a reg.exe type (REG_DWORD, REG_SZ, ...), or hex(N) for type code N with DATA its
# bytes as a .reg file writes them (hex(4) with 01,02: a REG_DWORD of two bytes).
set_install_date() {
    local type=$1 data=${2-}
    case "$type" in
        "")
            wine reg delete "$INSTALL_KEY" /v InstallDate /f /reg:64 >/dev/null 2>&1 || true ;;
        hex*)
            printf 'Windows Registry Editor Version 5.00\r\n\r\n[%s]\r\n"InstallDate"=%s:%s\r\n' \
                "${INSTALL_KEY/HKLM/HKEY_LOCAL_MACHINE}" "$type" "$data" >"$E2E_TMP/install-date.reg"
            wine_reg import "$E2E_TMP/install-date.reg" /reg:64 ;;
        *)
            wine_reg add "$INSTALL_KEY" /v InstallDate /t "$type" /d "$data" /f /reg:64 ;;
    esac
}

# Control NAME's place and size (x y width height) in its form's client coordinates, from the
# stored form designs (every control of both windows sits directly on its form).
control_rect() {
    python3 - "$1" "$QUILLON_SOURCE_DIR/src" <<'EOF'
import glob, sys, xml.etree.ElementTree as ET
name, src = sys.argv[1], sys.argv[2]
for path in sorted(glob.glob(src + "/**/*.ui", recursive=True)):
    for widget in ET.parse(path).iter("widget"):
        if widget.get("name") == name:
            rect = widget.find("./property[@name='geometry']/rect")
            print(*(int(rect.find(k).text) for k in ("x", "y", "width", "height")))
            sys.exit(0)
sys.exit("no control named %s in the .ui files under %s" % (name, src))
EOF
}

# The middle of control NAME, as "x y".
control_centre() {
    local rect x y w h
    rect=$(control_rect "$1") || return 1
    read -r x y w h <<<"$rect"
    echo $((x + w / 2)) $((y + h / 2))
}

click_control() {
    local centre
    centre=$(control_centre "$2") || fail "$centre"
    # shellcheck disable=SC2086
    click_at "$1" $centre "${3:-1}"
}

wait_window_gone() {
    local wid=$1 seconds
    seconds=$(scaled "${2:-10}")
    local deadline=$((SECONDS + seconds))
    while [ $SECONDS -le $deadline ]; do
        xwininfo -id "$wid" 2>/dev/null | grep -q 'Map State: IsViewable' || return 0
        sleep 0.1
    done
    return 1
}

start_app() {
    [ -z "$(windows_titled 'Quillon 1\.0')" ] || fail "a main window from before is still open"
    (cd "$WORK_DIR" && exec env "$@" wine "$APP_DIR/quillon.exe") >"$E2E_TMP/app.out" 2>&1 &
    APP_PID=$!
    echo "$APP_PID" >"$E2E_TMP/app.pid"
}

app_output() {
    tail -n 20 "$E2E_TMP/app.out" 2>/dev/null || true
}

main_window() {
    MAIN_WID=$(wait_window 'Quillon 1\.0' 60) || fail "no window titled Quillon 1.0; program said: $(app_output)"
}

# Sets APP_STATUS to the exit code once the program has ended; fails after $1 seconds.
wait_exit() {
    local seconds
    seconds=$(scaled "${1:-10}")
    local deadline=$((SECONDS + seconds))
    while kill -0 "$APP_PID" 2>/dev/null; do
        [ $SECONDS -le $deadline ] || fail "the program is still running after $seconds s"
        sleep 0.1
    done
    APP_STATUS=0
    wait "$APP_PID" || APP_STATUS=$?
    rm -f "$E2E_TMP/app.pid"
}

# Alt+F4 on the main window: Windows turns it into the close command, as the close box does.
close_main() {
    xdotool windowfocus --sync "$MAIN_WID" 2>/dev/null || true
    xdotool key alt+F4
    wait_exit 15
    [ "$APP_STATUS" = 0 ] || torn_down_by_qemu ||
        fail "exit code $APP_STATUS after the window was closed: $(app_output)"
}

# Under qemu-i386 (7.2), a 32-bit Wine process that has served another process through COM
# (the accessible objects) may die of SIGSEGV in its own teardown, after ExitProcess: a
# thread of Wine's RPC runs on while the emulated exit unmaps its code. Natively the
# kernel ends every thread at once. Only that, and only under emulation, is let through.
torn_down_by_qemu() {
    [ "${QUILLON_WINDOWS_ROUTE:-}" = qemu ] && [ "$APP_STATUS" = 139 ] &&
        [ -z "$(windows_titled 'Quillon 1\.0')" ] &&
        tail -n1 "$E2E_TMP/app.out" | grep -q '^qemu: uncaught target signal 11' || return 1
    note "the window closed; the emulated process then died in its teardown (qemu's SIGSEGV)"
}

# Puts MARKER on the clipboard, so that a copy that did not happen cannot pass for one.
CLIP_MARKER='(clipboard untouched)'
mark_clipboard() {
    # xclip stays behind to serve the text: with its output open it would hold up $(...).
    printf '%s' "$CLIP_MARKER" | xclip -selection clipboard -i >/dev/null 2>&1
}

clipboard() {
    xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null || true
}

# Waits up to $1 tenths of a second for the clipboard to change from the marker; prints it,
# or nothing when it did not change.
await_clipboard() {
    local tries text
    tries=$(scaled "$1")
    while :; do
        text=$(clipboard)
        if [ "$text" != "$CLIP_MARKER" ] && [ -n "$text" ]; then
            printf '%s\n' "$text"
            return 0
        fi
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 0
        sleep 0.1
    done
}

# The result box's text as the user copies it: click into it, Ctrl+A, Ctrl+C. Wine hands
# text to X with LF line ends. Empty when nothing was copied (an empty box copies nothing).
read_memo() {
    local wait=${1:-30}
    mark_clipboard
    click_control "$MAIN_WID" Memo1
    xdotool windowfocus --sync "$MAIN_WID" 2>/dev/null || true
    xdotool key ctrl+a ctrl+c
    await_clipboard "$wait"
}

# Waits for the error box (caption "quillon"); its id in ERROR_WID.
wait_error_box() {
    ERROR_WID=$(wait_window quillon 10) || fail "no error box appeared; program said: $(app_output)"
}

# What Ctrl+C copies of the error box, as of any Windows message box: caption, text and
# buttons between dashed lines.
error_box_text() {
    local text attempt
    # On a loaded machine the keys may reach the box before it takes them: asked again.
    for attempt in 1 2 3; do
        mark_clipboard
        xdotool windowfocus --sync "$ERROR_WID" 2>/dev/null || true
        xdotool key ctrl+c
        text=$(await_clipboard 30)
        [ -z "$text" ] || break
    done
    printf '%s\n' "$text"
}

# Presses KEY in the error box and waits for the box to go.
answer_error_box() {
    xdotool windowfocus --sync "$ERROR_WID" 2>/dev/null || true
    xdotool key "$1"
}

screenshot() {
    [ -n "${SHOT_DIR:-}" ] || return 0
    mkdir -p "$SHOT_DIR"
    import -window root "$SHOT_DIR/$1"
    note "screenshot $SHOT_DIR/$1"
}

# Waits up to $1 tenths of a second for the stand-in to have recorded $2 hand-overs.
wait_opened() {
    local tries count=$2
    tries=$(scaled "$1")
    while [ "$(wc -l <"$OPENED_LOG")" -lt "$count" ]; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}
