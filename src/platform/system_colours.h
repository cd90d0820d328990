// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The system's colours that Qt's palette does not carry. On Windows the application palette
// has no tooltip colours of the system's (Qt puts a fixed pale yellow there), and buttons
// drawn by the visual style have the style's face, on which the style's own text colour is
// the readable one, not the classic button text. Elsewhere the palette is the system's and
// both functions answer nothing.
#pragma once

#include <optional>

#include "core/contrast.h"

namespace quillon {

struct ColourPair {
    Rgb background;
    Rgb text;
};

// The tooltip background and text (Windows: COLOR_INFOBK and COLOR_INFOTEXT); empty where
// the palette's tooltip roles are the system's.
std::optional<ColourPair> SystemTooltipColours();

// The text colour of a push button as the active visual style draws it; empty without one,
// where the face is drawn in the classic button colours.
std::optional<Rgb> VisualStyleButtonText();

}  // namespace quillon
