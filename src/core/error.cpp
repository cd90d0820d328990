// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/error.h"

namespace quillon {

// Turns what a handler throws into a message and shapes messages for the error box. ErrorBoxText
// closes the message through Sentence before adding the choices.
std::optional<std::string> FailureOf(const std::function<void()>& handler) {
    try {
        handler();
        return std::nullopt;
    } catch (const std::exception& e) {
        return std::string(e.what());
    } catch (...) {
        return std::string("Unknown error");
    }
}

std::string Sentence(const std::string& message) {
    // The empty test must come first, as back() needs a character; an empty message becomes a lone
    // full stop.
    if (message.empty() || message.back() != '.') return message + ".";
    return message;
}

std::string ErrorBoxText(const std::string& message) {
    std::string text = Sentence(message);
    text += "\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.";
    return text;
}

}  // namespace quillon
