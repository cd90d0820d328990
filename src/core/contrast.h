// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// How readable text of one colour is on a background of another: the contrast ratio of the
// Web Content Accessibility Guidelines, from 1 (the same luminance) to 21 (black on white),
// and the choice of a text colour among candidates that reaches the readable ratio.
#pragma once

#include <initializer_list>

namespace quillon {

// An opaque colour, each channel 0 to 255 in the sRGB encoding.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    friend bool operator==(const Rgb& a, const Rgb& b) {
        return a.red == b.red && a.green == b.green && a.blue == b.blue;
    }
    friend bool operator!=(const Rgb& a, const Rgb& b) { return !(a == b); }
};

// Text of normal size reads at this ratio or above.
constexpr double kReadableContrast = 4.5;

// The relative luminance, 0 for black to 1 for white.
double RelativeLuminance(Rgb colour);

// (lighter + 0.05) / (darker + 0.05), the same whichever colour is the text.
double ContrastRatio(Rgb a, Rgb b);

// The first candidate that reads on the background; where none does, the one that comes
// closest. The candidates go from the one wanted most to the last resort.
Rgb ReadableOn(Rgb background, std::initializer_list<Rgb> candidates);

}  // namespace quillon
