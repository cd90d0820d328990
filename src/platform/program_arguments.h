// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The arguments the program was started with, after its own name, as UTF-8.
#pragma once

#include <string>
#include <vector>

namespace quillon {

// Linux: argv as it is (the system's bytes). Windows: argc and argv are not read; the
// arguments are the process's UTF-16 command line split by the system's own rule
// (CommandLineToArgvW) and converted once, since the C run time's argv is in the ANSI code
// page and loses every character outside it.
std::vector<std::string> ProgramArguments(int argc, char** argv);

}  // namespace quillon
