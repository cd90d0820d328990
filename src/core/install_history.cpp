// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/install_history.h"

#include <algorithm>

namespace quillon {

// Gives each install source its fixed name and finds the earliest install moment in a history.
const char* InstallSourceName(InstallSource source) {
    switch (source) {
        case InstallSource::Registry:
            return "registry";
        case InstallSource::RootBirth:
            return "root_birth";
        case InstallSource::InstallerRecords:
            return "installer_records";
        case InstallSource::MachineId:
            break;
    }
    return "machine_id";
}

std::uint32_t FirstInstallSeconds(const InstallHistory& history) {
    // Starting from the current count covers an empty list, and looking at each entry means the
    // result does not depend on their order.
    std::uint32_t first = history.current.count;
    for (const EarlierInstall& install : history.earlier) first = std::min(first, install.seconds);
    return first;
}

}  // namespace quillon
