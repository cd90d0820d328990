#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds quillon.ico, the executable's main icon, at the sizes Windows asks for (title bar,
# taskbar, Explorer views) from the 128 x 128 drawing. Run it after the drawing changes.
# The sizes from 48 up are stored PNG-compressed, as Windows reads them since Vista: as
# plain bitmaps they were most of quillon.com's bytes. The small ones stay bitmaps.
#   make-icon.sh [OUTPUT]   writes OUTPUT instead of quillon.ico (the tests compare the two)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
output=${1:-$here/quillon.ico}
source=$here/../main/quillon.png
command -v convert >/dev/null || { echo "convert missing: apt-get install imagemagick" >&2; exit 1; }
command -v python3 >/dev/null || { echo "python3 missing: apt-get install python3" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# -strip and no time chunks keep dates out of the files, so the same drawing gives the same
# bytes.
convert "$source" -strip -define icon:auto-resize=32,24,16 "$work/small.ico"
for size in 128 64 48; do
    convert "$source" -strip -resize "${size}x${size}" -define png:exclude-chunks=date,time \
        "PNG32:$work/$size.png"
done
python3 - "$work" "$output" <<'PY'
import struct, sys
work, output = sys.argv[1], sys.argv[2]
small = open(f"{work}/small.ico", "rb").read()
count = struct.unpack_from("<HHH", small)[2]
entries = []  # (width, bits, image bytes), largest first
for size in (128, 64, 48):
    entries.append((size, 32, open(f"{work}/{size}.png", "rb").read()))
for i in range(count):
    width, _, _, _, _, bits, length, offset = struct.unpack_from("<BBBBHHII", small, 6 + 16 * i)
    entries.append((width or 256, bits, small[offset:offset + length]))
header = struct.pack("<HHH", 0, 1, len(entries))
directory, images = b"", b""
offset = 6 + 16 * len(entries)
for width, bits, image in entries:
    w = 0 if width == 256 else width
    directory += struct.pack("<BBBBHHII", w, w, 0, 0, 1, bits, len(image), offset + len(images))
    images += image
open(output, "wb").write(header + directory + images)
PY
echo "$output from $source"
