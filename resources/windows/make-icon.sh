#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds quillon.ico, the executable's main icon, at the sizes Windows asks for (title bar,
# taskbar, Explorer views) from the 128 x 128 drawing. Run it after the drawing changes.
#   make-icon.sh [OUTPUT]   writes OUTPUT instead of quillon.ico (the tests compare the two)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
output=${1:-$here/quillon.ico}
source=$here/../main/quillon.png
command -v convert >/dev/null || { echo "convert missing: apt-get install imagemagick" >&2; exit 1; }
# -strip keeps dates out of the file, so the same drawing gives the same bytes.
convert "$source" -strip -define icon:auto-resize=128,64,48,32,24,16 "$output"
echo "$output from $source"
