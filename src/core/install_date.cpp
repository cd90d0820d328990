#include "install_date.h"

#include <string>

#include "error.h"

namespace quillon {

TDateTime InstallCountToDateTime(std::uint32_t count) {
    return kUnixEpochDateTime + static_cast<double>(count) / 86400.0;
}

std::optional<TDateTime> ReadInstallDate(const InstallDateSource& source) {
    const InstallDateAnswer answer = source.Query();
    const std::string name = kInstallDateValueName;
    switch (answer.kind) {
        case InstallDateAnswer::Kind::KeyCannotBeOpened:
        case InstallDateAnswer::Kind::ValueDoesNotExist:
            return std::nullopt;
        case InstallDateAnswer::Kind::ValueCannotBeRead:
            throw ERegistryException("Failed to get data for value \"" + name + "\"");
        case InstallDateAnswer::Kind::WrongType:
            throw ERegistryException("Invalid registry data type: \"" + name + "\"");
        case InstallDateAnswer::Kind::Count:
            break;
    }
    return InstallCountToDateTime(answer.count);
}

InstallDateAnswer ClassifyRegistryQuery(const RegistryQueryResult& r) {
    using Kind = InstallDateAnswer::Kind;
    if (r.openStatus != winreg::kErrorSuccess) return InstallDateAnswer::Of(Kind::KeyCannotBeOpened);
    if (r.existsStatus != winreg::kErrorSuccess) return InstallDateAnswer::Of(Kind::ValueDoesNotExist);
    // Data longer than the 4-byte buffer comes back as ERROR_MORE_DATA: a failed read.
    if (r.readStatus != winreg::kErrorSuccess) return InstallDateAnswer::Of(Kind::ValueCannotBeRead);
    if (r.type != winreg::kRegDword) return InstallDateAnswer::Of(Kind::WrongType);
    // A double word stored with fewer than four bytes would fill the count only in part.
    if (r.size < 4) return InstallDateAnswer::Of(Kind::ValueCannotBeRead);
    const std::uint32_t count = static_cast<std::uint32_t>(r.data[0]) |
                                static_cast<std::uint32_t>(r.data[1]) << 8 |
                                static_cast<std::uint32_t>(r.data[2]) << 16 |
                                static_cast<std::uint32_t>(r.data[3]) << 24;
    return InstallDateAnswer::OfCount(count);
}

}  // namespace quillon
