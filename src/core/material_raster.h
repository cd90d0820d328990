// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The pixels of the material button, drawn in software for both programs, so that the
// Windows one needs no graphics library beyond GDI and the two draw the same button: the
// face's rectangle, coverage masks of the rounded face and of the ripple's disc, the blur of
// the shadow and of the caption's halo, the ripple's reach and pace, and the blending of each
// layer onto an opaque picture (the Windows button's; the Qt button lays the masks over its
// parent with the painter). The caption's own mask comes from each toolkit's text drawing.
#pragma once

#include <cstdint>
#include <vector>

#include "core/contrast.h"

namespace quillon {

// One byte of coverage (0 outside, 255 inside) per pixel, rows top to bottom.
struct AlphaMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;

    AlphaMask() = default;
    AlphaMask(int w, int h) : width(w), height(h), alpha(static_cast<std::size_t>(w * h), 0) {}
    std::uint8_t at(int x, int y) const { return alpha[static_cast<std::size_t>(y * width + x)]; }
};

// An opaque picture, one 0x00RRGGBB word per pixel (a 32-bit top-down DIB's layout).
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Picture() = default;
    Picture(int w, int h, Rgb fill);
    Rgb at(int x, int y) const;
};

struct RectF {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// The face: inset by the shadow size at left, right and bottom, not at the top.
RectF MaterialFaceRect(double width, double height, double shadowSize);

// Coverage of a rectangle with corners rounded by radius, 4 x 4 samples per pixel.
AlphaMask RoundedRectMask(int width, int height, RectF rect, double radius);

// Blurs in place: three box passes each way, close to a Gaussian of the given radius.
void BlurAlpha(AlphaMask& mask, int radius);

// Lays colour over the picture wherever the mask covers it, at opacity 0 to 1.
void Blend(Picture& picture, const AlphaMask& mask, Rgb colour, double opacity = 1.0);

// The ripple: a disc of colour centred at (cx, cy), clipped to the face's mask, at opacity.
void BlendDisc(Picture& picture, const AlphaMask& face, double cx, double cy, double radius,
               Rgb colour, double opacity);

// How far the ripple has come at a time from 0 to 1 (the eased value: quick, then slowing).
double RippleProgress(double time);

// The distance from (cx, cy) to the face's farthest corner: the disc's final radius.
double RippleReach(RectF face, double cx, double cy);

}  // namespace quillon
