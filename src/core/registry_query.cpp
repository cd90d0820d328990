// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/registry_query.h"

#include <utility>

namespace quillon {

InstallDateAnswer ClassifyRegistryQuery(const RegistryQueryResult& r) {
    using Kind = InstallDateAnswer::Kind;
    if (r.openStatus != winreg::kErrorSuccess)
        return InstallDateAnswer::Of(Kind::KeyCannotBeOpened);
    if (r.existsStatus != winreg::kErrorSuccess)
        return InstallDateAnswer::Of(Kind::ValueDoesNotExist);
    // Data longer than the 4-byte buffer comes back as ERROR_MORE_DATA: a failed read.
    if (r.readStatus != winreg::kErrorSuccess)
        return InstallDateAnswer::Of(Kind::ValueCannotBeRead);
    if (r.type != winreg::kRegDword) return InstallDateAnswer::Of(Kind::WrongType);
    // A double word stored with fewer than four bytes would fill the count only in part.
    if (r.size < 4) return InstallDateAnswer::Of(Kind::ValueCannotBeRead);
    const std::uint32_t count =
        static_cast<std::uint32_t>(r.data[0]) | static_cast<std::uint32_t>(r.data[1]) << 8 |
        static_cast<std::uint32_t>(r.data[2]) << 16 | static_cast<std::uint32_t>(r.data[3]) << 24;
    return InstallDateAnswer::OfCount(count);
}

void AddSourceOsKey(InstallHistory& history, const SourceOsKeyRead& read) {
    using Kind = InstallDateAnswer::Kind;
    const InstallDateAnswer answer = ClassifyRegistryQuery(read.installDate);
    const std::string where = "HKLM\\" + std::string(kSetupKeyPath) + "\\" + read.key;
    switch (answer.kind) {
        case Kind::Count:
            break;
        case Kind::KeyCannotBeOpened:
            history.warnings.push_back("No se pudo abrir \"" + where + "\"; se omite.");
            return;
        case Kind::ValueDoesNotExist:
            history.warnings.push_back("\"" + where + "\" no tiene \"InstallDate\"; se omite.");
            return;
        case Kind::ValueCannotBeRead:
            history.warnings.push_back("No se pudo leer \"InstallDate\" de \"" + where +
                                       "\"; se omite.");
            return;
        case Kind::WrongType:
            history.warnings.push_back("\"InstallDate\" de \"" + where +
                                       "\" no es un REG_DWORD; se omite.");
            return;
    }
    EarlierInstall install;
    install.key = read.key;
    install.seconds = answer.count;
    install.productName = read.productName;
    install.currentBuild = read.currentBuild;
    install.displayVersion = read.displayVersion ? read.displayVersion : read.releaseId;
    history.earlier.push_back(std::move(install));
}

}  // namespace quillon
