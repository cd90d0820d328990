// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/material_raster.h"

#include <algorithm>
#include <cmath>

namespace quillon {

namespace {

// Draws in plain memory, with pixels packed as 0x00RRGGBB and shapes held as masks of 8-bit
// coverage. RoundedRectMask makes a shape, BlurAlpha softens it in place, and Blend lays a colour
// through it onto a Picture. BlendDisc lays a disc that a second mask confines, while
// RippleProgress and RippleReach supply an eased fraction and a covering radius. Both blends go
// through Mix, whose full weight is 65536.
std::uint32_t Word(Rgb c) {
    return (static_cast<std::uint32_t>(c.red) << 16) | (static_cast<std::uint32_t>(c.green) << 8) |
           static_cast<std::uint32_t>(c.blue);
}

// a over b with weight w of 0 to 65536.
std::uint32_t Mix(std::uint32_t under, std::uint32_t over, std::uint32_t weight) {
    std::uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const std::int32_t u = static_cast<std::int32_t>((under >> shift) & 0xFF);
        const std::int32_t o = static_cast<std::int32_t>((over >> shift) & 0xFF);
        // The 64-bit cast keeps a negative difference signed, as multiplying by the unsigned
        // weight would not. Adding 32768 rounds to nearest: 0 under 255 at weight 32768 gives 128,
        // and weight 65536 gives exactly the upper value.
        const std::int32_t v = u + static_cast<std::int32_t>(
                                       ((o - u) * static_cast<std::int64_t>(weight) + 32768) >> 16);
        out |= static_cast<std::uint32_t>(std::clamp(v, 0, 255)) << shift;
    }
    return out;
}

// Clamps the point into the rectangle shrunk by the radius and measures the distance to that
// nearest point, so only the corners can fail the last test. In a 10 by 10 rectangle with radius
// 4, (1, 1) is measured from (4, 4): 18 is more than 16, so it is outside. The radius is capped at
// half the shorter side, and the right and bottom edges are excluded.
bool InsideRounded(double px, double py, const RectF& r, double radius) {
    if (px < r.x || py < r.y || px >= r.x + r.width || py >= r.y + r.height) return false;
    const double rad = std::min({radius, r.width / 2, r.height / 2});
    const double cx = std::clamp(px, r.x + rad, r.x + r.width - rad);
    const double cy = std::clamp(py, r.y + rad, r.y + r.height - rad);
    const double dx = px - cx, dy = py - cy;
    return dx * dx + dy * dy <= rad * rad;
}

// One box pass of half-width `half` along a line of `count` values `stride` apart; mean[sum]
// is the rounded mean of a window of that sum, looked up rather than divided for each pixel.
void BoxPass(std::uint8_t* line, int count, int stride, int half,
             const std::vector<std::uint8_t>& mean, std::vector<int>& scratch) {
    const int width = 2 * half + 1;
    // The copy keeps the original values while the line is overwritten, and its `half` zeros at
    // each end make everything beyond the line count as 0.
    scratch.assign(static_cast<std::size_t>(count + 2 * half), 0);
    for (int i = 0; i < count; ++i) scratch[static_cast<std::size_t>(i + half)] = line[i * stride];
    int sum = 0;
    for (int i = 0; i < width - 1; ++i) sum += scratch[static_cast<std::size_t>(i)];
    for (int i = 0; i < count; ++i) {
        sum += scratch[static_cast<std::size_t>(i + width - 1)];
        line[i * stride] = mean[static_cast<std::size_t>(sum)];
        sum -= scratch[static_cast<std::size_t>(i)];
    }
}

}  // namespace

Picture::Picture(int w, int h, Rgb fill)
    : width(w), height(h), pixels(static_cast<std::size_t>(w * h), Word(fill)) {}

// The coordinates must lie inside the picture: an x equal to width would land on the next row.
Rgb Picture::at(int x, int y) const {
    const std::uint32_t p = pixels[static_cast<std::size_t>(y * width + x)];
    return Rgb{static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
               static_cast<int>(p & 0xFF)};
}

// Leaves a margin of shadowSize at the left, right and bottom, and none at the top. A 100 by 40
// area with shadow 5 gives a face at (5, 0) of 90 by 35; an area too small for its margins gives
// size 0, not a negative one.
RectF MaterialFaceRect(double width, double height, double shadowSize) {
    return RectF{shadowSize, 0, std::max(0.0, width - 2 * shadowSize),
                 std::max(0.0, height - shadowSize)};
}

AlphaMask RoundedRectMask(int width, int height, RectF rect, double radius) {
    AlphaMask mask(width, height);
    constexpr int kSamples = 4;
    const double rad = std::min({radius, rect.width / 2, rect.height / 2});
    const double left = rect.x, right = rect.x + rect.width;
    const double top = rect.y, bottom = rect.y + rect.height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Away from the edges every sample lands inside (or outside): no need to count them.
            if (x + 1 <= left || x >= right || y + 1 <= top || y >= bottom) continue;
            // True for a pixel wholly within the upright or the level band that misses the four
            // corner squares. What remains, the corners and edges at fractional positions, is
            // sampled below.
            const bool inCross =
                (x >= left + rad && x + 1 <= right - rad && y >= top && y + 1 <= bottom) ||
                (y >= top + rad && y + 1 <= bottom - rad && x >= left && x + 1 <= right);
            if (inCross) {
                mask.alpha[static_cast<std::size_t>(y * width + x)] = 255;
                continue;
            }
            int inside = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    inside += InsideRounded(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples,
                                            rect, radius);
            // Rounds the share of the 16 samples to 0 to 255: 8 inside give (2040 + 8) / 16 = 128,
            // and 16 give 255.
            mask.alpha[static_cast<std::size_t>(y * width + x)] = static_cast<std::uint8_t>(
                (inside * 255 + kSamples * kSamples / 2) / (kSamples * kSamples));
        }
    }
    return mask;
}

void BlurAlpha(AlphaMask& mask, int radius) {
    if (radius <= 0 || mask.width == 0 || mask.height == 0) return;
    // Three box passes of this half-width spread about as far as a Gaussian of sigma radius/2.
    const double sigma = radius / 2.0;
    // Three boxes of width w have a total variance of (w * w - 1) / 4; setting that to sigma
    // squared gives w = sqrt(4 * sigma * sigma + 1). For radius 8, sigma is 4, w about 8.06 and
    // half 3.53, rounded to 4. The minimum of 1 keeps a radius of 1 from blurring nothing.
    const int half =
        std::max(1, static_cast<int>(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2)));
    const int width = 2 * half + 1;
    // One entry for each possible window sum, up to 255 * width, so the table fits only passes
    // with this same half.
    std::vector<std::uint8_t> mean(static_cast<std::size_t>(255 * width + 1));
    for (std::size_t sum = 0; sum < mean.size(); ++sum)
        mean[sum] = static_cast<std::uint8_t>((static_cast<int>(sum) + width / 2) / width);
    std::vector<int> scratch;
    for (int pass = 0; pass < 3; ++pass)
        for (int y = 0; y < mask.height; ++y)
            BoxPass(&mask.alpha[static_cast<std::size_t>(y * mask.width)], mask.width, 1, half,
                    mean, scratch);
    for (int pass = 0; pass < 3; ++pass)
        for (int x = 0; x < mask.width; ++x)
            BoxPass(&mask.alpha[static_cast<std::size_t>(x)], mask.height, mask.width, half, mean,
                    scratch);
}

void Blend(Picture& picture, const AlphaMask& mask, Rgb colour, double opacity) {
    const std::uint32_t over = Word(colour);
    // Scales the 0 to 255 coverage straight to Mix's weight. Truncation makes full opacity 257,
    // and 255 * 257 = 65535 still rounds to the exact colour in Mix.
    const auto scale = static_cast<std::uint32_t>(std::clamp(opacity, 0.0, 1.0) * 65536.0 / 255.0);
    const int w = std::min(picture.width, mask.width), h = std::min(picture.height, mask.height);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint8_t a = mask.at(x, y);
            if (a == 0) continue;
            std::uint32_t& p = picture.pixels[static_cast<std::size_t>(y * picture.width + x)];
            p = Mix(p, over, std::min<std::uint32_t>(65536, a * scale));
        }
}

void BlendDisc(Picture& picture, const AlphaMask& face, double cx, double cy, double radius,
               Rgb colour, double opacity) {
    if (radius <= 0 || opacity <= 0) return;
    const std::uint32_t over = Word(colour);
    const int w = std::min(picture.width, face.width), h = std::min(picture.height, face.height);
    // Only the disc's bounding box within both the picture and the mask is visited. The x1 and y1
    // bounds are exclusive.
    const int x0 = std::max(0, static_cast<int>(std::floor(cx - radius)));
    const int x1 = std::min(w, static_cast<int>(std::ceil(cx + radius)) + 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(cy - radius)));
    const int y1 = std::min(h, static_cast<int>(std::ceil(cy + radius)) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t a = face.at(x, y);
            if (a == 0) continue;
            // An anti-aliased edge one pixel wide.
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            // Distance is taken from the pixel's centre. For radius 10, coverage is 1 up to 9.5,
            // one half at 10 and 0 from 10.5.
            const double inside = std::clamp(radius - d + 0.5, 0.0, 1.0);
            if (inside <= 0) continue;
            // The mask's coverage multiplies the disc's, so the disc fades with the face's own
            // edge.
            const auto weight =
                static_cast<std::uint32_t>(inside * opacity * (a / 255.0) * 65536.0);
            std::uint32_t& p = picture.pixels[static_cast<std::size_t>(y * picture.width + x)];
            p = Mix(p, over, std::min<std::uint32_t>(65536, weight));
        }
}

// Starts fast and slows towards the end: half the time gives 0.75. Times outside 0 to 1 are held
// at the ends.
double RippleProgress(double time) {
    const double t = std::clamp(time, 0.0, 1.0);
    return 1 - (1 - t) * (1 - t);
}

// The farthest point of a rectangle from any centre is a corner, so a disc of this radius covers
// the face. From (0, 0), a 30 by 40 face at the origin needs 50.
double RippleReach(RectF face, double cx, double cy) {
    const double xs[] = {face.x, face.x + face.width};
    const double ys[] = {face.y, face.y + face.height};
    double reach = 0;
    for (double x : xs)
        for (double y : ys) reach = std::max(reach, std::hypot(x - cx, y - cy));
    return reach;
}

}  // namespace quillon
