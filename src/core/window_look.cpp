// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/window_look.h"

namespace quillon {

std::string ExecutableCaption(const std::string& fileName) {
    // The search runs from the end, so only one suffix goes: "app.1.exe" has its last dot at 5,
    // leaving "app.1".
    const std::size_t dot = fileName.find_last_of('.');
    if (dot == std::string::npos || dot == 0) return fileName;
    return fileName.substr(0, dot);
}

}  // namespace quillon
