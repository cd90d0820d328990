// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/install_date.h"

#include <string>

#include "core/error.h"

namespace quillon {

// Turns the stored count of seconds into a moment in days, so 43200 becomes 25569.5. The overload
// that takes a source queries it once and hands the answer to the other, which separates absence
// from failure: a missing key or value gives no date, while an unreadable or wrongly typed value
// throws.
SerialDateTime InstallCountToDateTime(std::uint32_t count) {
    return kUnixEpochDateTime + static_cast<double>(count) / 86400.0;
}

std::optional<SerialDateTime> ReadInstallDate(const InstallDateSource& source) {
    return ReadInstallDate(source.Query());
}

std::optional<SerialDateTime> ReadInstallDate(const InstallDateAnswer& answer) {
    const std::string name = kInstallDateValueName;
    switch (answer.kind) {
        case InstallDateAnswer::Kind::KeyCannotBeOpened:
        case InstallDateAnswer::Kind::ValueDoesNotExist:
            return std::nullopt;
        case InstallDateAnswer::Kind::ValueCannotBeRead:
            throw RegistryError("Failed to get data for value \"" + name + "\"");
        case InstallDateAnswer::Kind::WrongType:
            throw RegistryError("Invalid registry data type: \"" + name + "\"");
        case InstallDateAnswer::Kind::Count:
            break;
    }
    // A count of 0 is still a date here, 1970-01-01 00:00.
    return InstallCountToDateTime(answer.count);
}

}  // namespace quillon
