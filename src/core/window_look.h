// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The look both programs' main windows are drawn with, beside the layout table
// (win32/form_layout.h) and held against the Qt forms' .ui files by the same test: the
// material button's settings, the result box's colours and its font, and the caption of
// the error box. No toolkit: the Qt and the Windows windows each turn these into their own
// types.
#pragma once

#include <string>

#include "core/contrast.h"

namespace quillon {

// The settings of the big "Obtener Fechas" button. The face is inset by the shadow size at
// left, right and bottom; the caption sits in the middle of the face with a blurred halo; a
// press spreads a ripple of normalColorEffect over the face.
struct MaterialLook {
    double roundBorders = 22;
    Rgb normalColor{255, 255, 255};
    Rgb normalColorEffect{0xC0, 0xC0, 0xC0};  // silver
    bool shadow = true;
    Rgb shadowColor{0x80, 0x80, 0x80};  // grey
    int shadowSize = 5;
    Rgb textColor{0, 0, 0};
    int textSize = 16;
    bool textShadow = true;
    Rgb textShadowColor{0, 0, 0};
    int textShadowSize = 2;
};

// The result box: black on cyan (RGB 8AEEFF), in Bookman Old Style at 15 pixels, or where it
// is missing URW Bookman, which draws the same letters, else any serif face.
inline constexpr Rgb kResultBoxBackground{138, 238, 255};
inline constexpr Rgb kResultBoxText{0, 0, 0};
inline constexpr int kResultFontPixels = 15;
inline constexpr const char* kResultFontFaces[] = {"Bookman Old Style", "URW Bookman",
                                                   "URW Bookman L"};

// The error box's caption: the executable's file name without its last suffix. A name that
// begins with its only dot (".quillon") has no suffix and is kept whole, never emptied.
std::string ExecutableCaption(const std::string& fileName);

}  // namespace quillon
