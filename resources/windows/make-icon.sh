#!/usr/bin/env bash
# Builds quillon.ico, the executable's main icon, at the sizes Windows asks for (title bar,
# taskbar, Explorer views) from the 128 x 128 drawing. Run it after the drawing changes.
set -euo pipefail
cd "$(dirname "$0")"
source=../main/quillon.png
if [ ! -f "$source" ]; then
    source=placeholder-quillon.png
    echo "make-icon.sh: ../main/quillon.png missing, using $source" >&2
fi
command -v convert >/dev/null || { echo "convert missing: apt-get install imagemagick" >&2; exit 1; }
# -strip keeps dates out of the file, so the same drawing gives the same bytes.
convert "$source" -strip -define icon:auto-resize=128,64,48,32,24,16 quillon.ico
echo "quillon.ico from $source"
