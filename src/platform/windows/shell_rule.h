// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// How a file path or web address is handed to the Windows shell: the quoting it gets and
// how the shell's answer is read. Free of Qt and of system calls, so the rule is built and
// tested on every platform and in the Windows cross build.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace quillon {

// The text as the shell gets it: a "file://" address (ASCII letters compared without case)
// that holds a space is wrapped in double quotes; any other text goes unchanged.
std::string ShellText(const std::string& text);

// The shell's raw result, taken as an unsigned number, means success above 32.
bool ShellAccepted(std::uintptr_t result);

// Hands the UTF-8 text to the shell's default action and returns its raw result.
using RawShell = std::function<std::uintptr_t(const std::string& utf8)>;

// Empty text is false without a call; otherwise ShellText goes to the shell and its result is
// read by ShellAccepted.
bool OpenWithShell(const std::string& text, const RawShell& shell);

}  // namespace quillon
