# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared pieces of the end-to-end tests: a private X server, the program under test, and
# the mouse, keyboard and clipboard moves a user makes. Source it from a test script; it
# cleans up whatever it started when the script exits.
#   start_xvfb              starts Xvfb on a free display and exports DISPLAY
#   start_app EXE [ARGS]    starts the program, its pid in APP_PID
#   find_window TITLE       prints the id of the visible window with that exact title
#   window_geometry WID     sets WIN_X WIN_Y WIN_W WIN_H (client area on the screen)
#   click_at WID X Y [BTN]  clicks button BTN (1 left, 3 right) at client point X,Y
#   press_at WID X Y BTN    presses BTN there, holds it a moment, releases it
#   read_memo WID X Y       clicks into the text at X,Y, selects all, copies, prints the clipboard
#   close_window WID        asks the window to close, as its close box would
#                           (needs E2E_CLOSE_WINDOW, the close_window helper's path)
#   screenshot FILE         saves the whole screen
#   fail MESSAGE            prints the message and ends the test with failure

set -euo pipefail

for tool in Xvfb xdotool xclip xwininfo import; do
    command -v "$tool" >/dev/null ||
        { echo "FAIL: $tool is missing: run ./scripts/setup-debian.sh test" >&2; exit 1; }
done

E2E_TMP=$(mktemp -d)
E2E_PIDS=()

e2e_cleanup() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${E2E_PIDS[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT
. "$(dirname "${BASH_SOURCE[0]}")/../support/x11.sh"

start_app() {
    "$@" >"$E2E_TMP/app.out" 2>"$E2E_TMP/app.err" &
    APP_PID=$!
    E2E_PIDS+=("$APP_PID")
}

app_output() {
    cat "$E2E_TMP/app.out" "$E2E_TMP/app.err"
}

find_window() {
    local title=$1 wid
    for _ in $(seq 100); do
        wid=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n1 || true)
        if [ -n "$wid" ]; then
            echo "$wid"
            return 0
        fi
        sleep 0.1
    done
    return 1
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

close_window() {
    "${E2E_CLOSE_WINDOW:?path of the close_window helper}" "$1"
}

screenshot() {
    import -window root "$1"
}
