// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// On Linux the platform theme puts the system's colours into the palette: nothing to add.

#include "platform/system_colours.h"

namespace quillon {

std::optional<ColourPair> SystemTooltipColours() { return std::nullopt; }

std::optional<Rgb> VisualStyleButtonText() { return std::nullopt; }

}  // namespace quillon
