# Shell pieces the end-to-end tests share, Linux and Wine alike. Source it after setting
# E2E_TMP (a scratch folder) and E2E_PIDS (an array the caller's clean-up kills).
#   fail MESSAGE          prints the message and ends the script with failure
#   wait_for TENTHS CMD   waits up to TENTHS tenths of a second for CMD to succeed
#   start_xvfb            starts Xvfb on a free display and exports DISPLAY

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

wait_for() {
    local tries=$1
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
