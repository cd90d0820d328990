// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line alone, linked as the program links it: the test reads its dependencies.
#include "app/system.h"

int main(int argc, char* argv[]) { return quillon::RunCommandLine(argc, argv); }
