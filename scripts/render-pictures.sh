#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders every SVG drawing under resources/ to the PNG beside it, at the size the SVG
# declares. The program embeds the PNGs; run this after changing a drawing.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v rsvg-convert >/dev/null || { echo "rsvg-convert missing: apt-get install librsvg2-bin" >&2; exit 1; }
find resources -name '*.svg' -print0 | while IFS= read -r -d '' svg; do
    png=${svg%.svg}.png
    rsvg-convert --format=png --output="$png" "$svg"
    echo "$png"
done
