// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the system the program runs on keeps its install moment: the registry on Windows,
// file times on Linux. CMake builds the one implementation for the target system.
#pragma once

#include <memory>

#include "core/install_date.h"
#include "core/install_history.h"

namespace quillon {

std::unique_ptr<InstallDateSource> MakeSystemInstallDateSource();

// The same moment with where it was found and, on Windows, the earlier installations; for the
// command line.
InstallHistory ReadSystemInstallHistory();

}  // namespace quillon
