// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/pictures.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "win32/dib_info.h"
#include "win32/gdi_holders.h"

namespace quillon::win32 {

namespace {

// A top-down 32-bit DIB section and its bits.
HBITMAP DibSection(int width, int height, void** bits) {
    const BITMAPINFO info = TopDownDibInfo(width, height);
    return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}

// Shift 0 gives blue, 8 green, 16 red and 24 alpha of a 0xAARRGGBB word.
std::uint32_t Channel(std::uint32_t p, int shift) { return (p >> shift) & 0xFF; }

// One pixel of source at a fractional place, bilinear.
std::uint32_t Sample(const AlphaPixels& s, double fx, double fy) {
    // Places beyond the edge repeat the edge pixel. Resized asks for such places: doubling a
    // picture puts its first sample at 0.5 * 0.5 - 0.5 = -0.25. The source must have at least one
    // pixel, or the upper bound would fall below the lower one.
    fx = std::clamp(fx, 0.0, s.width - 1.0);
    fy = std::clamp(fy, 0.0, s.height - 1.0);
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    // In the last column or row the neighbour is the pixel itself, so nothing is read past the
    // end.
    const int x1 = std::min(x0 + 1, s.width - 1), y1 = std::min(y0 + 1, s.height - 1);
    const double ax = fx - x0, ay = fy - y0;
    const auto at = [&](int x, int y) {
        return s.premultiplied[static_cast<std::size_t>(y * s.width + x)];
    };
    std::uint32_t out = 0;
    // Alpha is weighted like the colours, which is right only because they are premultiplied: a
    // transparent neighbour adds nothing instead of tinting the edge. Values 200 and 100 at ax =
    // 0.25 give 175.
    for (int shift = 0; shift <= 24; shift += 8) {
        const double top = Channel(at(x0, y0), shift) * (1 - ax) + Channel(at(x1, y0), shift) * ax;
        const double bottom =
            Channel(at(x0, y1), shift) * (1 - ax) + Channel(at(x1, y1), shift) * ax;
        const auto v = static_cast<std::uint32_t>(std::lround(top * (1 - ay) + bottom * ay));
        out |= std::min<std::uint32_t>(v, 255) << shift;
    }
    return out;
}

}  // namespace

AlphaPixels LoadAlphaPixels(int resourceId) {
    AlphaPixels pixels;
    HMODULE module = GetModuleHandleW(nullptr);
    // Type 10 is RT_RCDATA.
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(resourceId), MAKEINTRESOURCEW(10));
    if (!found) return pixels;
    const DWORD size = SizeofResource(module, found);
    HGLOBAL loaded = LoadResource(module, found);
    // The bytes belong to the loaded module, so nothing is freed here.
    const auto* bytes = static_cast<const unsigned char*>(loaded ? LockResource(loaded) : nullptr);
    if (!bytes || size < 8) return pixels;
    std::uint32_t width = 0, height = 0;
    std::memcpy(&width, bytes, 4);
    std::memcpy(&height, bytes + 4, 4);
    // The data is two 32-bit sizes and then the pixels, so 16 x 16 must be exactly 8 + 1024 = 1032
    // bytes; the copy below relies on that match. The limit of 4096 a side keeps the product
    // within a 32-bit size_t.
    if (width == 0 || height == 0 || width > 4096 || height > 4096 ||
        size != 8 + std::size_t{width} * height * 4)
        return pixels;
    pixels.width = static_cast<int>(width);
    pixels.height = static_cast<int>(height);
    pixels.premultiplied.resize(std::size_t{width} * height);
    std::memcpy(pixels.premultiplied.data(), bytes + 8, pixels.premultiplied.size() * 4);
    return pixels;
}

AlphaPixels Resized(const AlphaPixels& source, int width, int height) {
    if (source.width == width && source.height == height) return source;
    AlphaPixels out;
    if (source.premultiplied.empty() || width <= 0 || height <= 0) return out;
    out.width = width;
    out.height = height;
    out.premultiplied.resize(static_cast<std::size_t>(width * height));
    // Source pixels per target pixel. Going from 64 to 16 gives 4, hence ceil(4 / 1.5) = 3 taps
    // each way and nine samples per pixel; enlarging takes one. The larger ratio sets the taps for
    // both directions.
    const double sx = static_cast<double>(source.width) / width;
    const double sy = static_cast<double>(source.height) / height;
    // Shrinking a lot averages a few samples per pixel, so nothing flickers away.
    const int taps = std::max(1, static_cast<int>(std::ceil(std::max(sx, sy) / 1.5)));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint32_t sums[4] = {0, 0, 0, 0};
            for (int ty = 0; ty < taps; ++ty)
                for (int tx = 0; tx < taps; ++tx) {
                    // Taps are spread evenly inside the target pixel. The final 0.5 is taken off
                    // because Sample counts from pixel centres: at ratio 4 with 3 taps, pixel 0
                    // reads about 0.17, 1.5 and 2.83, centred on source pixels 0 to 3.
                    const double fx = (x + (tx + 0.5) / taps) * sx - 0.5;
                    const double fy = (y + (ty + 0.5) / taps) * sy - 0.5;
                    const std::uint32_t p = Sample(source, fx, fy);
                    for (int c = 0; c < 4; ++c) sums[c] += Channel(p, 8 * c);
                }
            std::uint32_t p = 0;
            const std::uint32_t n = static_cast<std::uint32_t>(taps * taps);
            // Adding n / 2 rounds to nearest: a sum of 1004 over 9 samples gives 112, not 111.
            for (int c = 0; c < 4; ++c) p |= ((sums[c] + n / 2) / n) << (8 * c);
            out.premultiplied[static_cast<std::size_t>(y * width + x)] = p;
        }
    return out;
}

DrawablePicture::DrawablePicture(const AlphaPixels& pixels)
    : width_(pixels.width), height_(pixels.height) {
    // An empty picture leaves no bitmap, and draw then does nothing.
    if (pixels.premultiplied.empty()) return;
    void* bits = nullptr;
    bitmap_.reset(DibSection(width_, height_, &bits));
    // Rows of 32-bit pixels need no padding and both sides run top to bottom, so one copy covers
    // the picture.
    if (bitmap_ && bits)
        std::memcpy(bits, pixels.premultiplied.data(), pixels.premultiplied.size() * 4);
}

void DrawablePicture::draw(HDC dc, int x, int y) const {
    if (!bitmap_) return;
    MemoryDc source(CreateCompatibleDC(dc));
    // Declared after source, so it is destroyed first, while the DC still exists.
    Selection selected(source.get(), bitmap_.get());
    // The constant alpha of 255 leaves each pixel's own alpha in charge; AC_SRC_ALPHA expects
    // premultiplied colours.
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(dc, x, y, width_, height_, source.get(), 0, 0, width_, height_, blend);
}

Icon MakeIcon(const AlphaPixels& pixels) {
    if (pixels.premultiplied.empty()) return Icon();
    void* bits = nullptr;
    Bitmap colour(DibSection(pixels.width, pixels.height, &bits));
    if (!colour || !bits) return Icon();
    // Icons carry straight alpha.
    auto* out = static_cast<std::uint32_t*>(bits);
    for (std::size_t i = 0; i < pixels.premultiplied.size(); ++i) {
        const std::uint32_t p = pixels.premultiplied[i];
        const std::uint32_t a = p >> 24;
        // No colour can be recovered from zero alpha, and the division below would fail.
        if (a == 0) {
            out[i] = 0;
            continue;
        }
        // Undoes the premultiplication with rounding: a channel of 64 under alpha 128 becomes (64
        // * 255 + 64) / 128 = 128. The cap keeps a channel larger than its alpha from spilling
        // into the next byte.
        std::uint32_t straight = a << 24;
        for (int shift = 0; shift <= 16; shift += 8)
            straight |= std::min<std::uint32_t>(255, (Channel(p, shift) * 255 + a / 2) / a)
                        << shift;
        out[i] = straight;
    }
    // An empty mask: the alpha decides what shows.
    const std::vector<BYTE> clear(
        static_cast<std::size_t>((pixels.width + 15) / 16 * 2 * pixels.height), 0);
    // CreateBitmap wants each one-bit row padded to 16 bits, so a width of 20 takes 4 bytes.
    Bitmap mask(CreateBitmap(pixels.width, pixels.height, 1, 1, clear.data()));
    ICONINFO info{};
    info.fIcon = TRUE;
    info.hbmColor = colour.get();
    info.hbmMask = mask.get();
    // CreateIconIndirect copies both bitmaps, so they may go when this function returns.
    return Icon(CreateIconIndirect(&info));
}

}  // namespace quillon::win32
