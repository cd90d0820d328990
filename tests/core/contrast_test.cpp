// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The contrast ratio against the guidelines' published figures, and the choice of a readable
// text colour.
#include "core/contrast.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kResultBox{0x8A, 0xEE, 0xFF};
constexpr Rgb kTooltip{255, 255, 220};
constexpr Rgb kDarkWindow{0x35, 0x35, 0x35};

TEST(ContrastRatio, Table) {
    struct Case {
        Rgb a, b;
        double ratio;
    };
    const Case cases[] = {
        {kBlack, kWhite, 21.0},
        {kWhite, kBlack, 21.0},  // either colour may be the text
        {kWhite, kWhite, 1.0},
        {kBlue, kWhite, 8.59},
        {{0x77, 0x77, 0x77}, kWhite, 4.48},  // the grey just short of readable
        {{0xF0, 0xF0, 0xF0}, kResultBox, 1.17},
        {kBlack, kResultBox, 15.75},
        {kBlack, kTooltip, 20.59},
        {kBlue, kDarkWindow, 1.43},
        {{0x80, 0x80, 0x80}, {0x80, 0x80, 0x80}, 1.0},
        {{300, -4, 0}, {255, 0, 0}, 1.0},  // channels outside 0..255 count as the nearest end
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01)
            << c.a.red << "," << c.a.green << "," << c.a.blue << " on " << c.b.red << ","
            << c.b.green << "," << c.b.blue;
}

TEST(ReadableOn, TakesTheFirstCandidateThatReads) {
    const Rgb lightLink{0x8A, 0xB4, 0xF8};
    const Rgb lightText{0xEE, 0xEE, 0xEE};
    // The design's blue where it reads; on a dark window the light link colour after it.
    EXPECT_EQ(ReadableOn(kWhite, {kBlue, lightLink, lightText}), kBlue);
    EXPECT_EQ(ReadableOn(kDarkWindow, {kBlue, lightLink, lightText}), lightLink);
    // A link colour as dark as the blue gives way to the window's own text.
    EXPECT_EQ(ReadableOn(kDarkWindow, {kBlue, {0, 0, 0x80}, lightText}), lightText);
}

TEST(ReadableOn, NoneReadsGivesTheClosest) {
    const Rgb grey{0x80, 0x80, 0x80};
    EXPECT_EQ(ReadableOn(grey, {{0x90, 0x90, 0x90}, kWhite, {0x70, 0x70, 0x70}}), kWhite);
    EXPECT_EQ(ReadableOn(grey, {}), grey);
}

}  // namespace
}  // namespace quillon
