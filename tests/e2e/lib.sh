# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared pieces of the end-to-end tests: a private X server, the program under test, and
# the mouse, keyboard and clipboard moves a user makes. Source it from a test script; it
# cleans up whatever it started when the script exits. Besides the pieces of
# ../support/x11.sh (start_xvfb, wait_window, click_at, press_at, wait_for, fail...):
#   start_app EXE [ARGS]    starts the program, its pid in APP_PID
#   open_main_window EXE [ARGS]   starts the program and waits for its window, its id in WID
#   close_main_window       closes that window and fails unless the program ends cleanly
#   read_memo WID X Y       clicks into the text at X,Y, selects all, copies, prints the clipboard
#   close_window WID        asks the window to close, as its close box would
#                           (needs E2E_CLOSE_WINDOW, the close_window helper's path)
#   screenshot FILE         saves the whole screen
#   record_opened           puts a stand-in for xdg-open first on PATH, which records what
#                           it is asked to open, a line each, in $OPENED

set -euo pipefail

E2E_TMP=$(mktemp -d)
E2E_PIDS=()

e2e_cleanup() {
    stop_started
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT
. "$(dirname "${BASH_SOURCE[0]}")/../support/x11.sh"
need_tools Xvfb xdotool xclip xwininfo import

start_app() {
    "$@" >"$E2E_TMP/app.out" 2>"$E2E_TMP/app.err" &
    APP_PID=$!
    E2E_PIDS+=("$APP_PID")
}

app_output() {
    cat "$E2E_TMP/app.out" "$E2E_TMP/app.err"
}

read_memo() {
    local wid=$1 x=$2 y=$3
    # Empty the clipboard first, so an unchanged memo cannot pass for a copied one.
    printf '' | xclip -selection clipboard -i >/dev/null 2>&1
    click_at "$wid" "$x" "$y" 1
    xdotool windowfocus --sync "$wid" 2>/dev/null || true
    xdotool key ctrl+a ctrl+c
    sleep 0.3
    xclip -o -selection clipboard 2>/dev/null || true
}

open_main_window() {
    start_app "$@"
    WID=$(wait_window "Quillon 1.0") || fail "no window titled Quillon 1.0; program said: $(app_output)"
}

close_main_window() {
    kill -0 "$APP_PID" 2>/dev/null || fail "the program ended early: $(app_output)"
    close_window "$WID"
    wait "$APP_PID" || fail "the program ended with a failure: $(app_output)"
}

close_window() {
    "${E2E_CLOSE_WINDOW:?path of the close_window helper}" "$1"
}

screenshot() {
    import -window root "$1"
}

record_opened() {
    OPENED="$E2E_TMP/opened"
    mkdir -p "$E2E_TMP/bin"
    cat >"$E2E_TMP/bin/xdg-open" <<STUB
#!/bin/sh
printf '%s\n' "\$*" >>"$OPENED"
STUB
    chmod +x "$E2E_TMP/bin/xdg-open"
    export PATH="$E2E_TMP/bin:$PATH"
}
