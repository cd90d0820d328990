// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The machine's name, for the command line's JSON.
#pragma once

#include <string>

namespace quillon {

// UTF-8; Linux: the host name Qt reports (QSysInfo); Windows: the DNS host name
// (GetComputerNameExW), else the NetBIOS name. Empty when the system names none.
std::string HostName();

}  // namespace quillon
