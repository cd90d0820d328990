// The operating-system values that need no Qt: where the install moment is kept and who is
// logged in. One implementation for Linux and one for Windows; CMake picks the one to build.
#pragma once

#include <memory>
#include <string>

#include "install_date.h"

namespace quillon {

// The install-date source of the system the program runs on.
std::unique_ptr<InstallDateSource> MakeSystemInstallDateSource();

// The login name of the current user as UTF-8, "Desconocido" when the system cannot tell.
std::string CurrentUserName();

inline constexpr const char* kUnknownUserName = "Desconocido";

}  // namespace quillon
