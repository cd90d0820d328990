// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The material button's pixels as the design has them: the face inset by the shadow at left,
// right and bottom only, corners rounded, the shadow's blur spreading without losing its
// weight, the ripple clipped to the face and fading as it grows.

#include "core/material_raster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace {

using namespace quillon;

TEST(MaterialRaster, FaceIsInsetAtTheSidesAndBottomOnly) {
    const RectF face = MaterialFaceRect(362, 51, 5);
    EXPECT_DOUBLE_EQ(face.x, 5);
    EXPECT_DOUBLE_EQ(face.y, 0);
    EXPECT_DOUBLE_EQ(face.width, 352);
    EXPECT_DOUBLE_EQ(face.height, 46);
    // A button smaller than its shadow has no face, not a negative one.
    const RectF none = MaterialFaceRect(6, 4, 5);
    EXPECT_DOUBLE_EQ(none.width, 0);
    EXPECT_DOUBLE_EQ(none.height, 0);
}

TEST(MaterialRaster, RoundedMaskCutsTheCornersOnly) {
    const AlphaMask mask = RoundedRectMask(362, 51, MaterialFaceRect(362, 51, 5), 22);
    struct Case {
        int x, y;
        int low, high;
    };
    const Case cases[] = {
        {0, 0, 0, 0},         // outside the face, left of it
        {5, 0, 0, 0},         // the face's own corner, cut by the radius
        {180, 0, 255, 255},   // the top edge between the corners
        {180, 25, 255, 255},  // the middle
        {5, 25, 255, 255},    // the left edge at mid height
        {180, 46, 0, 0},      // below the face: the shadow's strip
        {359, 0, 0, 0},       // right of the face
        {15, 3, 1, 254},      // on the curve: partly covered
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_GE(mask.at(c.x, c.y), c.low);
        EXPECT_LE(mask.at(c.x, c.y), c.high);
    }
}

TEST(MaterialRaster, BlurSpreadsWithoutLosingWeight) {
    AlphaMask mask(41, 41);
    for (int y = 15; y < 26; ++y)
        for (int x = 15; x < 26; ++x) mask.alpha[static_cast<std::size_t>(y * 41 + x)] = 255;
    const long before = std::accumulate(mask.alpha.begin(), mask.alpha.end(), 0L);
    BlurAlpha(mask, 5);
    const long after = std::accumulate(mask.alpha.begin(), mask.alpha.end(), 0L);
    EXPECT_NEAR(after, before, before / 50);  // rounding only
    EXPECT_GT(mask.at(12, 20), 0);            // reaches beyond the shape
    EXPECT_LT(mask.at(20, 20), 255);          // and softens it
    EXPECT_EQ(mask.at(0, 0), 0);              // but not far
    AlphaMask untouched = mask;
    BlurAlpha(untouched, 0);
    EXPECT_EQ(untouched.alpha, mask.alpha);
}

TEST(MaterialRaster, RippleIsClippedToTheFaceAndFades) {
    const RectF face = MaterialFaceRect(60, 30, 5);
    const AlphaMask faceMask = RoundedRectMask(60, 30, face, 8);
    const Rgb white{255, 255, 255}, silver{0xC0, 0xC0, 0xC0};
    Picture picture(60, 30, white);
    BlendDisc(picture, faceMask, 30, 12, 100, silver, 1.0);
    EXPECT_EQ(picture.at(30, 12), silver);  // inside the face
    EXPECT_EQ(picture.at(1, 12), white);    // beside it, in the shadow's strip
    EXPECT_EQ(picture.at(30, 28), white);   // below it

    Picture faded(60, 30, white);
    BlendDisc(faded, faceMask, 30, 12, 100, silver, 0.5);
    EXPECT_GT(faded.at(30, 12).red, silver.red);
    EXPECT_LT(faded.at(30, 12).red, white.red);

    // Quick at first, slowing, and done at the end; the last disc reaches every corner.
    EXPECT_DOUBLE_EQ(RippleProgress(0), 0);
    EXPECT_DOUBLE_EQ(RippleProgress(1), 1);
    EXPECT_DOUBLE_EQ(RippleProgress(2), 1);
    EXPECT_GT(RippleProgress(0.5), 0.5);
    EXPECT_NEAR(RippleReach(face, face.x, face.y), std::hypot(face.width, face.height), 1e-9);
}

TEST(MaterialRaster, BlendFollowsTheMaskAndOpacity) {
    AlphaMask half(2, 1);
    half.alpha = {255, 128};
    Picture picture(2, 1, Rgb{255, 255, 255});
    Blend(picture, half, Rgb{0, 0, 0});
    EXPECT_EQ(picture.at(0, 0), (Rgb{0, 0, 0}));
    EXPECT_NEAR(picture.at(1, 0).red, 127, 1);
    Picture light(2, 1, Rgb{255, 255, 255});
    Blend(light, half, Rgb{0, 0, 0}, 0.0);
    EXPECT_EQ(light.at(0, 0), (Rgb{255, 255, 255}));
}

}  // namespace
