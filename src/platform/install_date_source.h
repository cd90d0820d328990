// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the system the program runs on keeps its install moment: the registry on Windows,
// file times on Linux. CMake builds the one implementation for the target system.
#pragma once

#include <memory>

#include "core/install_date.h"

namespace quillon {

std::unique_ptr<InstallDateSource> MakeSystemInstallDateSource();

}  // namespace quillon
