// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The writing rule's messages, the same on every system.

#include "platform/write_target.h"

namespace quillon {

std::string UnableToCreateFileMessage(const std::string& path) {
    return "Unable to create file \"" + path + "\"";
}

std::string UnableToCreateFileMessage(const std::string& path, const std::string& reason) {
    return UnableToCreateFileMessage(path) + ": " + reason;
}

}  // namespace quillon
