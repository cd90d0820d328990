#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under Wine on a private X server, in a prefix of its own that is
# made on first use with that display (Wine's desktop process keeps the display it met, so a
# prefix shared with display-less tests would not do). Its exit code is the program's.
#   run_on_display.sh PREFIX EXE [ARGS...]
set -euo pipefail
export WINEPREFIX=$1 WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winedbg.exe="
shift
for tool in wine wineserver xvfb-run; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: run ./scripts/setup-debian.sh test" >&2; exit 1; }
done
exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" bash -c '
    [ -d "$WINEPREFIX/drive_c" ] || { wine wineboot --init >/dev/null 2>&1 && wineserver -w; }
    status=0
    wine "$@" || status=$?
    wineserver -k 2>/dev/null || true
    exit $status' run "$@"
