# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Shell pieces the end-to-end tests share, Linux and Wine alike. Source it after setting
# E2E_TMP (a scratch folder) and E2E_PIDS (an array the caller's clean-up kills).
#   fail MESSAGE          prints the message and ends the script with failure
#   need_tools TOOL...    fails, naming the set-up command, when a tool is not installed
#   stop_started          ends the processes in E2E_PIDS and waits for them (for the clean-up)
#   scaled N              N times QUILLON_WAIT_SCALE (1 unless set): every wait below lasts
#                         that many times longer where programs run under emulation
#   wait_for TENTHS CMD   waits up to TENTHS tenths of a second for CMD to succeed
#   windows_titled TITLE  the visible windows whose title matches ^TITLE$, pop-up menus left out
#   wait_window TITLE [SECONDS]   waits (20 s unless told) for such a window, prints its id
#   start_xvfb            starts Xvfb on a free display and exports DISPLAY
#   window_geometry WID   sets WIN_X WIN_Y WIN_W WIN_H, the window's client area on the screen
#                         (with no window manager, an X window is its client area)
#   point_at WID X Y      moves the pointer to client point X,Y
#   click_at WID X Y [BTN]   clicks button BTN (1 left, 3 right) there
#   press_at WID X Y [BTN]   presses BTN there, holds it a moment, releases it

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

need_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is missing: run ./scripts/setup-debian.sh test"
    done
}

stop_started() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${E2E_PIDS[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
}

scaled() {
    echo $(($1 * ${QUILLON_WAIT_SCALE:-1}))
}

# Visible windows with exactly this title, menus (override-redirect pop-ups) left out.
windows_titled() {
    local wid
    for wid in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
        xwininfo -id "$wid" 2>/dev/null | grep -q 'Override Redirect State: no' && echo "$wid"
    done
    return 0
}

# Waits up to $2 seconds (default 20) for a window titled $1 and prints its id.
wait_window() {
    local title=$1 seconds wid
    seconds=$(scaled "${2:-20}")
    local deadline=$((SECONDS + seconds))
    while [ $SECONDS -le $deadline ]; do
        wid=$(windows_titled "$title" | head -n1)
        if [ -n "$wid" ]; then
            echo "$wid"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

wait_for() {
    local tries
    tries=$(scaled "$1")
    shift
    while ! "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

start_xvfb() {
    # -displayfd lets the server pick a free display; -noreset keeps it from resetting (and
    # slowing down) each time a client leaves.
    local fdfile=$E2E_TMP/display
    Xvfb -displayfd 9 -noreset -nolisten tcp -screen 0 1024x768x24 9>"$fdfile" 2>"$E2E_TMP/xvfb.log" &
    E2E_PIDS+=($!)
    wait_for 100 test -s "$fdfile" || fail "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
    export DISPLAY=:$(head -n1 "$fdfile")
    wait_for 50 xdpyinfo || fail "display $DISPLAY does not answer"
}

window_geometry() {
    local info
    info=$(xwininfo -id "$1") || return 1
    WIN_X=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    WIN_Y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    WIN_W=$(awk '/Width:/ {print $2}' <<<"$info")
    WIN_H=$(awk '/Height:/ {print $2}' <<<"$info")
}

# Moves the pointer to client point X,Y of window WID.
point_at() {
    window_geometry "$1"
    xdotool mousemove $((WIN_X + $2)) $((WIN_Y + $3))
    sleep 0.05
}

click_at() {
    point_at "$1" "$2" "$3"
    xdotool click "${4:-1}"
    sleep 0.2
}

press_at() {
    local button=${4:-1}
    point_at "$1" "$2" "$3"
    xdotool mousedown "$button"
    sleep 0.1
    xdotool mouseup "$button"
    sleep 0.2
}
