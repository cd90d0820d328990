// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Errors of the program: an exception that carries the message the user sees in the
// standard error box. Nothing below the user interface and the command line catches one:
// the window shows it in the error box, the command line prints it and exits with 1.
#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace quillon {

// A std::exception with its message in a std::string of its own: std::runtime_error would
// bring GCC's second, copy-on-write string class into the Windows programs (60 KB).
class Error : public std::exception {
public:
    explicit Error(std::string message) : message_(std::move(message)) {}
    explicit Error(const char* message) : message_(message) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// Raised when the install-date value exists but cannot be read as a double word.
class RegistryError : public Error {
public:
    using Error::Error;
};

// Runs the handler: nothing when it returns, else the message of what it raised ("Unknown
// error" for anything that is no std::exception). The windows' guards show that message.
std::optional<std::string> FailureOf(const std::function<void()>& handler);

// The message as a sentence: with a full stop unless it already ends in one.
std::string Sentence(const std::string& message);

// The standard error box's text: the message with a full stop unless it ends in one, a blank
// line, then what OK and Cancel do.
std::string ErrorBoxText(const std::string& message);

}  // namespace quillon
