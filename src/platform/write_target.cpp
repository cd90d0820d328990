// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of the writing rule and of the path syntax that are the same on every system.

#include "platform/write_target.h"

#include <cctype>

#include "platform/path_syntax.h"

namespace quillon {

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsDriveAt(const std::string& path, std::size_t at) {
    return path.size() > at + 1 && std::isalpha(static_cast<unsigned char>(path[at])) &&
           path[at + 1] == ':';
}

bool HasPrefixIgnoringCase(const std::string& path, std::size_t at, const char* word) {
    for (std::size_t i = 0; word[i] != '\0'; ++i, ++at) {
        if (at >= path.size() || std::toupper(static_cast<unsigned char>(path[at])) !=
                                     static_cast<unsigned char>(word[i]))
            return false;
    }
    return true;
}

}  // namespace

std::string UnableToCreateFileMessage(const std::string& path) {
    return "Unable to create file \"" + path + "\"";
}

std::string UnableToCreateFileMessage(const std::string& path, const std::string& reason) {
    return UnableToCreateFileMessage(path) + ": " + reason;
}

std::string PlainWindowsPath(const std::string& path) {
    // "\\?\" or "\\.\", either slash in each place.
    if (path.size() < 4 || !IsSeparator(path[0]) || !IsSeparator(path[1]) ||
        (path[2] != '?' && path[2] != '.') || !IsSeparator(path[3]))
        return path;
    if (IsDriveAt(path, 4)) return path.substr(4);
    if (path[2] == '?' && HasPrefixIgnoringCase(path, 4, "UNC") && path.size() > 8 &&
        IsSeparator(path[7]) && !IsSeparator(path[8]))
        return "\\\\" + path.substr(8);
    return path;
}

}  // namespace quillon
