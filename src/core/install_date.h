// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The install date: a source answers what it found where the system keeps the install
// moment (a count of seconds since 1970 in UTC), and ReadInstallDate turns that answer
// into a UTC SerialDateTime, no date, or the registry error the user is shown.
#pragma once

#include <cstdint>
#include <optional>

#include "core/datetime.h"

namespace quillon {

struct InstallDateAnswer {
    enum class Kind {
        KeyCannotBeOpened,
        ValueDoesNotExist,
        ValueCannotBeRead,  // "Failed to get data for value ..."
        WrongType,          // "Invalid registry data type: ..."
        Count,
    };
    Kind kind = Kind::ValueDoesNotExist;
    std::uint32_t count = 0;  // seconds since 1970-01-01 00:00:00 UTC, when kind is Count

    static InstallDateAnswer Of(Kind k) { return {k, 0}; }
    static InstallDateAnswer OfCount(std::uint32_t seconds) { return {Kind::Count, seconds}; }
};

class InstallDateSource {
public:
    virtual ~InstallDateSource() = default;
    virtual InstallDateAnswer Query() const = 0;
};

inline constexpr const char* kInstallDateValueName = "InstallDate";

// The count read unsigned: 2^31 and above are moments after 2038, not before 1970.
SerialDateTime InstallCountToDateTime(std::uint32_t count);

// No date when the key or the value is missing; throws RegistryError when the value
// exists but cannot be read as a double word.
std::optional<SerialDateTime> ReadInstallDate(const InstallDateAnswer& answer);
std::optional<SerialDateTime> ReadInstallDate(const InstallDateSource& source);

}  // namespace quillon
