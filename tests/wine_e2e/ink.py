# SPDX-FileCopyrightText: 2027 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
"""The ink of a grey picture, a binary PGM as ImageMagick's `pgm:-` writes it: for each row,
whether each pixel is darker than half the picture's most common grey (its background)."""


def ink_rows(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    width, height = int(fields[1]), int(fields[2])
    pixels = data[at + 1:]
    background = max(set(pixels), key=pixels.count)
    return [[pixels[r * width + c] < background / 2 for c in range(width)] for r in range(height)]
