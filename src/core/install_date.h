// The install date: a source answers what it found where the system keeps the install
// moment (a count of seconds since 1970 in UTC), and ReadInstallDate turns that answer
// into a UTC TDateTime, no date, or the registry error the user is shown.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "datetime.h"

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
TDateTime InstallCountToDateTime(std::uint32_t count);

// No date when the key or the value is missing; throws ERegistryException when the value
// exists but cannot be read as a double word.
std::optional<TDateTime> ReadInstallDate(const InstallDateSource& source);

// What the Windows registry calls returned, kept apart from the calls so that their
// meaning can be checked on any system.
struct RegistryQueryResult {
    long openStatus = 0;    // RegOpenKeyExW
    long existsStatus = 0;  // RegQueryValueExW asking for type and size only
    long readStatus = 0;    // RegQueryValueExW into a 4-byte buffer
    std::uint32_t type = 0;
    std::uint32_t size = 0;  // bytes the read reported
    std::array<std::uint8_t, 4> data{};
};

namespace winreg {
constexpr long kErrorSuccess = 0;
constexpr long kErrorFileNotFound = 2;
constexpr long kErrorMoreData = 234;
constexpr std::uint32_t kRegSz = 1;
constexpr std::uint32_t kRegExpandSz = 2;
constexpr std::uint32_t kRegBinary = 3;
constexpr std::uint32_t kRegDword = 4;
constexpr std::uint32_t kRegDwordBigEndian = 5;
constexpr std::uint32_t kRegQword = 11;
}  // namespace winreg

InstallDateAnswer ClassifyRegistryQuery(const RegistryQueryResult& result);

}  // namespace quillon
