// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Errors of the program: an exception that carries the message the user sees in the
// standard error box. Nothing below the user interface and the command line catches one:
// the window shows it in the error box, the command line prints it and exits with 1.
#pragma once

#include <stdexcept>
#include <string>

namespace quillon {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raised when the install-date value exists but cannot be read as a double word.
class RegistryError : public Error {
public:
    using Error::Error;
};

// The message as a sentence: with a full stop unless it already ends in one.
std::string Sentence(const std::string& message);

// The standard error box's text: the message with a full stop unless it ends in one, a blank
// line, then what OK and Cancel do.
std::string ErrorBoxText(const std::string& message);

}  // namespace quillon
