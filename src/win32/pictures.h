// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' pictures: premultiplied pixels from the executable's resources, scaled to the
// screen's DPI, drawn with AlphaBlend over whatever is behind them, or made into icons for
// the buttons.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "win32/gdi_holders.h"

namespace quillon::win32 {

struct AlphaPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> premultiplied;  // 0xAARRGGBB, rows top to bottom
};

// The picture with that RCDATA id; empty when the resource is missing or damaged.
AlphaPixels LoadAlphaPixels(int resourceId);

// Resampled to width x height (bilinear on premultiplied pixels, area-averaged when shrinking
// by more than half).
AlphaPixels Resized(const AlphaPixels& source, int width, int height);

// A picture ready for AlphaBlend: a 32-bit DIB section of the premultiplied pixels.
class DrawablePicture {
public:
    DrawablePicture() = default;
    explicit DrawablePicture(const AlphaPixels& pixels);
    void draw(HDC dc, int x, int y) const;
    int width() const { return width_; }
    int height() const { return height_; }

private:
    Bitmap bitmap_;
    int width_ = 0;
    int height_ = 0;
};

// An icon of the picture (a button's image), with its alpha.
Icon MakeIcon(const AlphaPixels& pixels);

}  // namespace quillon::win32
