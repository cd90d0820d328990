// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// What the registry's statuses, type and size mean for the install-date value.
#include "core/registry_query.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/registry_reads.h"

namespace quillon {
namespace {

using Kind = InstallDateAnswer::Kind;

using test::DwordRead;
using test::RegistryRead;

// A failed read outranks a wrong type: a REG_SZ or REG_QWORD that did not fit gives
// ValueCannotBeRead, while a REG_SZ that was read gives WrongType. A REG_DWORD of the wrong size
// has the right type, so it too counts as one that cannot be read.
TEST(ClassifyRegistryQuery, Table) {
    using namespace winreg;
    struct Case {
        const char* what;
        RegistryQueryResult raw;
        Kind kind;
        std::uint32_t count;
    };
    // Each of these two changes a single status and leaves the rest at their defaults, so the
    // answer follows from that status alone.
    RegistryQueryResult keyMissing;
    keyMissing.openStatus = kErrorFileNotFound;
    RegistryQueryResult valueMissing;
    valueMissing.existsStatus = kErrorFileNotFound;
    // The data bytes are little-endian: 00 CA 9A 3B is 0x3B9ACA00, which is 1,000,000,000. Four FF
    // bytes must come out as 4,294,967,295 and not as -1, so the count has to stay unsigned
    // throughout.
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
        {"REG_DWORD", RegistryRead(kRegDword, 4, kErrorSuccess, {0x00, 0xCA, 0x9A, 0x3B}),
         Kind::Count, 1'000'000'000},
        {"REG_DWORD past 2^31", RegistryRead(kRegDword, 4, kErrorSuccess, {0xFF, 0xFF, 0xFF, 0xFF}),
         Kind::Count, 4'294'967'295u},
        {"one-character REG_SZ", RegistryRead(kRegSz, 4), Kind::WrongType, 0},
        {"REG_SZ of eight characters", RegistryRead(kRegSz, 0, kErrorMoreData),
         Kind::ValueCannotBeRead, 0},
        {"8-byte value", RegistryRead(kRegQword, 0, kErrorMoreData), Kind::ValueCannotBeRead, 0},
        {"4 raw bytes", RegistryRead(kRegBinary, 4), Kind::WrongType, 0},
        {"REG_EXPAND_SZ", RegistryRead(kRegExpandSz, 4), Kind::WrongType, 0},
        {"REG_DWORD_BIG_ENDIAN", RegistryRead(kRegDwordBigEndian, 4), Kind::WrongType, 0},
        {"REG_DWORD of 2 bytes", RegistryRead(kRegDword, 2, kErrorSuccess, {0x34, 0x12, 0, 0}),
         Kind::ValueCannotBeRead, 0},
        {"REG_DWORD of 0 bytes", RegistryRead(kRegDword, 0), Kind::ValueCannotBeRead, 0},
    };
    for (const Case& c : cases) {
        const InstallDateAnswer a = ClassifyRegistryQuery(c.raw);
        EXPECT_EQ(a.kind, c.kind) << c.what;
        // Every kind other than Count is expected with a count of 0, even where bytes were given,
        // as in the REG_DWORD of 2 bytes.
        EXPECT_EQ(a.count, c.count) << c.what;
    }
}

// The moment of reading in these tables: 2025-11-08 12:00:00 UTC.
constexpr std::int64_t kReadAt = 1762603200;

// An earlier installation's key: a usable InstallDate makes it one, with its texts (the
// release id standing in for a missing display version); any other answer, a count of 0
// (never set) and one later than the moment of reading among them, is a warning that names
// the key, and never an error.
TEST(AddSourceOsKey, EarlierInstallOrWarning) {
    using namespace winreg;
    // The name goes into the warnings unchanged, inside the quoted registry path, so a change of
    // wording or quoting in the messages shows up in the comparisons below.
    const std::string key = "Source OS (Updated on 5/8/2010 06:15:54)";
    const std::string where = "\"HKLM\\SYSTEM\\Setup\\" + key + "\"";
    RegistryQueryResult cannotOpen;
    cannotOpen.openStatus = 5;
    RegistryQueryResult noValue;
    noValue.existsStatus = kErrorFileNotFound;
    const std::string later =
        "\"InstallDate\" de " + where + " es posterior a este momento; se omite.";
    struct Case {
        const char* what;
        RegistryQueryResult installDate;
        std::string warning;  // empty: an earlier installation
        // Compared only when no warning is expected; in the warning rows this and the shown
        // version are fillers.
        std::uint32_t seconds;
        std::optional<std::string> displayVersion;  // beside ReleaseId "1809"
        std::string shownVersion;
    };
    // 2010-05-08 06:28:42 UTC, which is not the time written in the key's name, so a match shows
    // that the seconds come from the InstallDate value and not from the name. The first row spells
    // the same number as bytes, 0x4BE5049A.
    const std::uint32_t t = 1273300122;
    const std::nullopt_t none = std::nullopt;
    // The limits are tested on both sides: 1 is accepted and 0 is not, kReadAt is accepted and
    // kReadAt + 1 is not.
    const Case cases[] = {
        {"REG_DWORD", RegistryRead(kRegDword, 4, kErrorSuccess, {0x9A, 0x04, 0xE5, 0x4B}), "", t,
         none, "1809"},
        {"DisplayVersion beside ReleaseId", DwordRead(t), "", t, "22H2", "22H2"},
        {"the moment of reading itself", DwordRead(kReadAt), "", kReadAt, none, "1809"},
        {"1970-01-01 00:00:01", DwordRead(1), "", 1, none, "1809"},
        {"key cannot be opened", cannotOpen, "No se pudo abrir " + where + "; se omite.", t, none,
         ""},
        {"no InstallDate", noValue, where + " no tiene \"InstallDate\"; se omite.", t, none, ""},
        {"REG_SZ", RegistryRead(kRegSz, 4),
         "\"InstallDate\" de " + where + " no es un REG_DWORD; se omite.", t, none, ""},
        {"REG_QWORD", RegistryRead(kRegQword, 0, kErrorMoreData),
         "No se pudo leer \"InstallDate\" de " + where + "; se omite.", t, none, ""},
        {"InstallDate 0", DwordRead(0),
         "\"InstallDate\" de " + where + " es 0, una fecha que no se puso; se omite.", t, none, ""},
        {"one second after the moment of reading", DwordRead(kReadAt + 1), later, t, none, ""},
        {"0xFFFFFFFF, in 2106", DwordRead(0xFFFFFFFFu), later, t, none, ""},
    };
    for (const Case& c : cases) {
        SourceOsKeyRead read;
        read.key = key;
        read.installDate = c.installDate;
        read.productName = "Windows 10 Pro";
        read.displayVersion = c.displayVersion;
        read.releaseId = "1809";
        // A new history for each case, so the sizes and warnings checked below come from this one
        // call.
        InstallHistory history;
        AddSourceOsKey(history, read, kReadAt);
        if (c.warning.empty()) {
            // Stops the test if there is no entry, since the lines below index the first one.
            ASSERT_EQ(history.earlier.size(), 1u) << c.what;
            EXPECT_TRUE(history.warnings.empty()) << c.what;
            EXPECT_EQ(history.earlier[0].key, key);
            EXPECT_EQ(history.earlier[0].seconds, c.seconds) << c.what;
            EXPECT_EQ(history.earlier[0].productName, "Windows 10 Pro");
            // The read never sets a build, and that must stay an absent value instead of turning
            // into an empty text.
            EXPECT_EQ(history.earlier[0].currentBuild, std::nullopt);
            EXPECT_EQ(history.earlier[0].displayVersion, c.shownVersion) << c.what;
        } else {
            EXPECT_TRUE(history.earlier.empty()) << c.what;
            // Comparing the whole list also checks that there is exactly one warning.
            EXPECT_EQ(history.warnings, std::vector<std::string>{c.warning}) << c.what;
        }
    }
}

// Only "Source OS (Updated on ...)" counts, in any case, as Windows compares key names.
TEST(AddSourceOsKey, OnlySourceOsKeysCount) {
    struct Case {
        const char* name;
        bool counts;
    };
    // The text between the parentheses may be anything but empty: "x" counts although it is no
    // date. The rest of the name must match exactly apart from case, so a doubled space, a leading
    // space or text after the closing parenthesis rules it out.
    const Case cases[] = {
        {"Source OS (Updated on 5/8/2010 06:15:54)", true},
        {"SOURCE OS (UPDATED ON 5/8/2010 06:15:54)", true},
        {"source os (updated on 5/8/2010 06:15:54)", true},
        {"Source OS (Updated on x)", true},
        {"Source OS", false},
        {"Source OSX", false},
        {"Source OSX (Updated on 5/8/2010 06:15:54)", false},
        {"Source OS (Updated on )", false},
        {"Source OS (Updated on 5/8/2010 06:15:54", false},
        {"Source OS (Updated on 5/8/2010 06:15:54) copia", false},
        {" Source OS (Updated on 5/8/2010 06:15:54)", false},
        {"Source  OS (Updated on 5/8/2010 06:15:54)", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsSourceOsKeyName(c.name), c.counts) << c.name;
        SourceOsKeyRead read;
        read.key = c.name;
        // A usable date in every case leaves the name as the only reason for a key not to be
        // added.
        read.installDate = DwordRead(1273300122);
        InstallHistory history;
        AddSourceOsKey(history, read, kReadAt);
        EXPECT_EQ(history.earlier.size(), c.counts ? 1u : 0u) << c.name;
        // A key with another name is passed over silently; warnings are kept for Source OS keys
        // whose date cannot be used.
        EXPECT_TRUE(history.warnings.empty()) << c.name;
    }
}

// Whatever order the registry lists the keys in, the earlier installations are oldest first;
// keys of the same moment keep the registry's order.
TEST(AddSourceOsKey, EarlierInstallsOldestFirst) {
    struct Key {
        const char* name;
        std::uint32_t seconds;
    };
    // Two names differ only in case and share the moment 1199145600, so their order in the result
    // shows whether ties keep the order of arrival. The 2009 key comes before both, so the list
    // has to be reordered.
    const Key keys[] = {
        {"Source OS (Updated on 6/1/2009 00:00:00)", 1243814400},
        {"Source OS (Updated on 1/1/2008 00:00:00)", 1199145600},
        {"Source OS (Updated on 3/3/2011 00:00:00)", 1299110400},
        {"Source OS (Updated on 1/1/2008 00:00:00) B", 1199145600},  // not a key: skipped
        {"SOURCE OS (Updated on 1/1/2008 00:00:00)", 1199145600},
        {"Source OS (Updated on 1/1/2001 00:00:00)", 0},  // a warning
    };
    // One history takes all the keys, as the order is a matter between calls.
    InstallHistory history;
    for (const Key& k : keys) {
        SourceOsKeyRead read;
        read.key = k.name;
        read.installDate = DwordRead(k.seconds);
        AddSourceOsKey(history, read, kReadAt);
    }
    std::vector<std::string> order;
    for (const EarlierInstall& e : history.earlier) order.push_back(e.key);
    // The fifth key arrives after those of 2009 and 2011, yet lands second, right behind the
    // earlier key of its own moment.
    EXPECT_EQ(order, (std::vector<std::string>{"Source OS (Updated on 1/1/2008 00:00:00)",
                                               "SOURCE OS (Updated on 1/1/2008 00:00:00)",
                                               "Source OS (Updated on 6/1/2009 00:00:00)",
                                               "Source OS (Updated on 3/3/2011 00:00:00)"}));
    // The one warning is from the key with a count of 0; the name ending in "B" adds neither an
    // entry nor a warning.
    EXPECT_EQ(history.warnings.size(), 1u);
}

}  // namespace
}  // namespace quillon
