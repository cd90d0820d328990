// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/contrast.h"

#include <algorithm>
#include <cmath>

namespace quillon {

namespace {

// One sRGB channel as linear light.
double Linear(int channel) {
    // A channel outside the range counts as the nearest end, so 300 is taken as 255.
    const double c = std::clamp(channel, 0, 255) / 255.0;
    // Channel 10 gives 0.0392 and is divided; channel 11 gives 0.0431 and takes the power curve.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(Rgb colour) {
    return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) +
           0.0722 * Linear(colour.blue);
}

double ContrastRatio(Rgb a, Rgb b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // The 0.05 keeps the divisor above zero for black: white on black is 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb ReadableOn(Rgb background, std::initializer_list<Rgb> candidates) {
    // This is returned only when there are no candidates, since a ratio is at least 1 and beats
    // the starting 0.
    Rgb best = background;
    double bestRatio = 0;
    for (const Rgb& candidate : candidates) {
        const double ratio = ContrastRatio(candidate, background);
        if (ratio >= kReadableContrast) return candidate;
        if (ratio > bestRatio) {
            best = candidate;
            bestRatio = ratio;
        }
    }
    return best;
}

}  // namespace quillon
