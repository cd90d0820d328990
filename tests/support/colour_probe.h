// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// What a person sees of a window's colours, read from a picture of it: the colour behind an
// area and how far its text stands out from it.
#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>

#include "core/contrast.h"

namespace quillon::test {

inline Rgb RgbAt(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return Rgb{qRed(p), qGreen(p), qBlue(p)};
}

// The most frequent colour in the area, which is what is behind its text.
inline Rgb BackgroundOf(const QImage& image, QRect area) {
    QHash<QRgb, int> counts;
    QRgb best = 0;
    int bestCount = 0;
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y) | 0xFF000000u;
            if (++counts[p] > bestCount) {
                bestCount = counts[p];
                best = p;
            }
        }
    return Rgb{qRed(best), qGreen(best), qBlue(best)};
}

// The contrast of the area's text against its background: that of the pixel that stands out
// most, the core of a glyph's stroke.
inline double TextContrast(const QImage& image, QRect area) {
    const Rgb background = BackgroundOf(image, area);
    double best = 1;
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            best = std::max(best, ContrastRatio(RgbAt(image, x, y), background));
    return best;
}

}  // namespace quillon::test
