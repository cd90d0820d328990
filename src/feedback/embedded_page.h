// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The feedback page that the program carries inside itself, as the bytes it was built from.
// Linux: the Qt resource ":/comentarios"; Windows: the resource "comentarios" of type "HTML"
// in the executable. Either is there when the program links quillon_feedback_page.
#pragma once

#include <optional>
#include <string>

namespace quillon {

// Nothing when the program carries no page.
std::optional<std::string> EmbeddedPage();

}  // namespace quillon
