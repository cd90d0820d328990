#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# The envelope button as a user meets it: a click writes the feedback page into the "temp"
# folder of the home folder and hands its path to the desktop's opener; closing the window
# removes the page and the folder again. With no xdg-open to be found, the click says so in a
# message box that names the page. With E2E_SHOTS set, a picture of that box goes there.
#   feedback_test.sh QUILLON_EXE
set -euo pipefail
. "$(dirname "$0")/lib.sh"

exe=$1

# A home of its own, and a stand-in for xdg-open that records what it was asked to open.
export HOME="$E2E_TMP/casa de prueba"
mkdir -p "$HOME" "$E2E_TMP/bin"
record_opened
opened=$OPENED

page="$HOME/temp/comentarios.html"

start_xvfb
open_main_window "$exe"

# The envelope button, BitBtn3, at 256,256 (56 x 41).
click_at "$WID" 284 276 1
wait_for 50 test -s "$opened" || fail "nothing was handed to xdg-open; program said: $(app_output)"
test -f "$page" || fail "no page file at $page"
grep -q 'id="gform"' "$page" || fail "the page file holds no feedback form"
handed=$(head -n1 "$opened")
case "$handed" in
    "$page" | "file://$page" | "file://$(python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(sys.argv[1]))' "$page")") ;;
    *) fail "xdg-open was handed '$handed', not the page file $page" ;;
esac

close_main_window
[ ! -e "$page" ] || fail "the page file is still there after the window closed"
[ ! -e "$HOME/temp" ] || fail "the scratch folder is still there after the window closed"

# No launcher on PATH: the click tells the user rather than changing nothing that shows.
mkdir "$E2E_TMP/no-launcher"
open_main_window env PATH="$E2E_TMP/no-launcher" "$exe"
click_at "$WID" 284 276 1
box=$(wait_window quillon 10) || fail "with no xdg-open the click showed no message; program said: $(app_output)"
sleep 0.5
[ -z "${E2E_SHOTS:-}" ] || { mkdir -p "$E2E_SHOTS" && screenshot "$E2E_SHOTS/feedback-no-browser.png"; }
test -f "$page" || fail "with no xdg-open no page file at $page"
xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key Return
for _ in $(seq 50); do [ -n "$(windows_titled quillon)" ] || break; sleep 0.1; done
[ -z "$(windows_titled quillon)" ] || fail "the message box stayed after Return"
close_main_window
[ ! -e "$HOME/temp" ] || fail "the scratch folder is still there after the window closed"
echo "feedback: ok"
