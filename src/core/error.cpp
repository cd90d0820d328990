// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/error.h"

namespace quillon {

std::string ErrorBoxText(const std::string& message) {
    std::string text = message;
    if (text.empty() || text.back() != '.') text += '.';
    text += "\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.";
    return text;
}

}  // namespace quillon
