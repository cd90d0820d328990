// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windows/shell_rule.h"

namespace quillon {

namespace {

// Decides what text the shell receives and how its answer is read, while the shell call itself is
// passed in as a function.
bool StartsWithFileScheme(const std::string& text) {
    static constexpr char kScheme[] = "file://";
    // sizeof counts the terminating zero: 8 - 1 leaves the 7 characters of the scheme.
    static constexpr std::size_t kLength = sizeof kScheme - 1;
    if (text.size() < kLength) return false;
    for (std::size_t i = 0; i < kLength; ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != kScheme[i]) return false;
    }
    return true;
}

}  // namespace

std::string ShellText(const std::string& text) {
    if (StartsWithFileScheme(text) && text.find(' ') != std::string::npos) {
        return '"' + text + '"';
    }
    return text;
}

// 32 itself is still a failure; 33 is the first success.
bool ShellAccepted(std::uintptr_t result) { return result > 32; }

bool OpenWithShell(const std::string& text, const RawShell& shell) {
    if (text.empty()) return false;
    return ShellAccepted(shell(ShellText(text)));
}

}  // namespace quillon
