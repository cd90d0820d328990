// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Who is logged in, for the report's file name.
#pragma once

#include <string>

namespace quillon {

inline constexpr const char* kUnknownUserName = "Desconocido";

// The login name of the current user as UTF-8, kUnknownUserName when the system cannot tell.
std::string CurrentUserName();

}  // namespace quillon
