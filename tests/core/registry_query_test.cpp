// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// What the registry's statuses, type and size mean for the install-date value.
#include "core/registry_query.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

using Kind = InstallDateAnswer::Kind;

RegistryQueryResult Raw(std::uint32_t type, std::uint32_t size, long read = winreg::kErrorSuccess,
                        std::array<std::uint8_t, 4> data = {}) {
    RegistryQueryResult r;
    r.readStatus = read;
    r.type = type;
    r.size = size;
    r.data = data;
    return r;
}

TEST(ClassifyRegistryQuery, Table) {
    using namespace winreg;
    struct Case {
        const char* what;
        RegistryQueryResult raw;
        Kind kind;
        std::uint32_t count;
    };
    RegistryQueryResult keyMissing;
    keyMissing.openStatus = kErrorFileNotFound;
    RegistryQueryResult valueMissing;
    valueMissing.existsStatus = kErrorFileNotFound;
    const Case cases[] = {
        {"key cannot be opened", keyMissing, Kind::KeyCannotBeOpened, 0},
        {"access to the key refused",
         [] {
             RegistryQueryResult r;
             r.openStatus = 5;  // ERROR_ACCESS_DENIED
             return r;
         }(),
         Kind::KeyCannotBeOpened, 0},
        {"value missing", valueMissing, Kind::ValueDoesNotExist, 0},
        {"REG_DWORD", Raw(kRegDword, 4, kErrorSuccess, {0x00, 0xCA, 0x9A, 0x3B}), Kind::Count,
         1'000'000'000},
        {"REG_DWORD past 2^31", Raw(kRegDword, 4, kErrorSuccess, {0xFF, 0xFF, 0xFF, 0xFF}),
         Kind::Count, 4'294'967'295u},
        {"one-character REG_SZ", Raw(kRegSz, 4), Kind::WrongType, 0},
        {"REG_SZ of eight characters", Raw(kRegSz, 0, kErrorMoreData), Kind::ValueCannotBeRead, 0},
        {"8-byte value", Raw(kRegQword, 0, kErrorMoreData), Kind::ValueCannotBeRead, 0},
        {"4 raw bytes", Raw(kRegBinary, 4), Kind::WrongType, 0},
        {"REG_EXPAND_SZ", Raw(kRegExpandSz, 4), Kind::WrongType, 0},
        {"REG_DWORD_BIG_ENDIAN", Raw(kRegDwordBigEndian, 4), Kind::WrongType, 0},
        {"REG_DWORD of 2 bytes", Raw(kRegDword, 2, kErrorSuccess, {0x34, 0x12, 0, 0}),
         Kind::ValueCannotBeRead, 0},
        {"REG_DWORD of 0 bytes", Raw(kRegDword, 0), Kind::ValueCannotBeRead, 0},
    };
    for (const Case& c : cases) {
        const InstallDateAnswer a = ClassifyRegistryQuery(c.raw);
        EXPECT_EQ(a.kind, c.kind) << c.what;
        EXPECT_EQ(a.count, c.count) << c.what;
    }
}

}  // namespace
}  // namespace quillon
