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

// An earlier installation's key: a usable InstallDate makes it one, with its texts (the
// release id standing in for a missing display version); any other answer is a warning that
// names the key, and never an error.
TEST(AddSourceOsKey, EarlierInstallOrWarning) {
    using namespace winreg;
    const std::string key = "Source OS (Updated on 5/8/2010 06:15:54)";
    const std::string where = "\"HKLM\\SYSTEM\\Setup\\" + key + "\"";
    RegistryQueryResult cannotOpen;
    cannotOpen.openStatus = 5;
    RegistryQueryResult noValue;
    noValue.existsStatus = kErrorFileNotFound;
    struct Case {
        const char* what;
        RegistryQueryResult installDate;
        std::string warning;  // empty: an earlier installation
    };
    const Case cases[] = {
        {"REG_DWORD", Raw(kRegDword, 4, kErrorSuccess, {0x9A, 0x04, 0xE5, 0x4B}), ""},
        {"key cannot be opened", cannotOpen, "No se pudo abrir " + where + "; se omite."},
        {"no InstallDate", noValue, where + " no tiene \"InstallDate\"; se omite."},
        {"REG_SZ", Raw(kRegSz, 4),
         "\"InstallDate\" de " + where + " no es un REG_DWORD; se omite."},
        {"REG_QWORD", Raw(kRegQword, 0, kErrorMoreData),
         "No se pudo leer \"InstallDate\" de " + where + "; se omite."},
    };
    for (const Case& c : cases) {
        SourceOsKeyRead read;
        read.key = key;
        read.installDate = c.installDate;
        read.productName = "Windows 10 Pro";
        read.releaseId = "1809";
        InstallHistory history;
        AddSourceOsKey(history, read);
        if (c.warning.empty()) {
            ASSERT_EQ(history.earlier.size(), 1u) << c.what;
            EXPECT_TRUE(history.warnings.empty()) << c.what;
            EXPECT_EQ(history.earlier[0].key, key);
            EXPECT_EQ(history.earlier[0].seconds, 1273300122u);
            EXPECT_EQ(history.earlier[0].productName, "Windows 10 Pro");
            EXPECT_EQ(history.earlier[0].currentBuild, std::nullopt);
            EXPECT_EQ(history.earlier[0].displayVersion, "1809");
        } else {
            EXPECT_TRUE(history.earlier.empty()) << c.what;
            EXPECT_EQ(history.warnings, std::vector<std::string>{c.warning}) << c.what;
        }
    }
}

}  // namespace
}  // namespace quillon
