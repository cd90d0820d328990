// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The install moment on Windows: the double word "InstallDate" that Windows writes under
// HKLM\SOFTWARE\Microsoft\Windows NT\CurrentVersion, read from the 64-bit view of the
// registry also by a 32-bit build. The calls' statuses go to ClassifyRegistryQuery.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/install_date.h"
#include "core/install_history.h"
#include "core/registry_query.h"

namespace quillon {

enum class RegistryRoot { LocalMachine, CurrentUser };

// Where the value is read; the default is where Windows keeps it, tests name a key of their own.
struct WindowsRegistryLocation {
    RegistryRoot root = RegistryRoot::LocalMachine;
    std::string keyPath = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";  // UTF-8
    std::string valueName = kInstallDateValueName;                            // UTF-8
};

// KEY_READ | KEY_WOW64_64KEY.
inline constexpr unsigned long kInstallDateKeyAccess = 0x20119;

class WindowsInstallDateSource : public InstallDateSource {
public:
    explicit WindowsInstallDateSource(WindowsRegistryLocation location = {});
    InstallDateAnswer Query() const override;
    // What the calls returned, before they are given a meaning. The key is closed again
    // whatever the read gave.
    RegistryQueryResult QueryRegistry() const;

private:
    WindowsRegistryLocation location_;
};

// Where the earlier installations are kept: the subkeys of this key named "Source OS
// (Updated on ...)", in any case. Tests name a key of their own.
struct WindowsSetupLocation {
    RegistryRoot root = RegistryRoot::LocalMachine;
    std::string keyPath = kSetupKeyPath;  // UTF-8
};

// What each "Source OS (Updated on ...)" subkey holds, in the order the registry lists them;
// none when the setup key cannot be opened.
std::vector<SourceOsKeyRead> ReadSourceOsKeys(const WindowsSetupLocation& setup = {});

// The current install moment and every earlier one, oldest first; an earlier one later than
// `readAtSeconds` (by default the clock's moment of the call) is skipped with a warning.
InstallHistory ReadWindowsInstallHistory(const WindowsRegistryLocation& current = {},
                                         const WindowsSetupLocation& setup = {},
                                         std::optional<std::int64_t> readAtSeconds = {});

}  // namespace quillon
