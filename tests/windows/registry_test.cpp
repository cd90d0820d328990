// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The install-date source against the registry of the system it runs on (under Wine, the
// test prefix's). Each test writes the keys it needs and removes them again.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/error.h"
#include "platform/install_date_source.h"
#include "platform/user_name.h"
#include "platform/windows/windows_install_date.h"
#include "platform/windows/windows_text.h"

namespace quillon {
namespace {

using Kind = InstallDateAnswer::Kind;

// The wording that Outcome returns from RegistryError::what() is compared whole, so a changed
// message in the program fails the rows that use it.
const std::string kFailedToGetData = "Failed to get data for value \"InstallDate\"";
const std::string kInvalidType = "Invalid registry data type: \"InstallDate\"";
// The real key of the running system. The tests read it and write nothing there.
const wchar_t* const kRealKey = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";

// A key of this run's own, removed (in both views) when the test ends. Under HKLM\SOFTWARE,
// the part of the registry with a 64-bit and a 32-bit view, it needs administrator rights
// on Windows (Wine gives them); under HKCU it needs none.
class TestKey {
public:
    // Touches no registry: the key exists once Create or Set has run, which lets a test ask about
    // a key that is missing. The process id in the path keeps two runs at the same time apart.
    explicit TestKey(RegistryRoot root)
        : root_(root),
          rootKey_(root == RegistryRoot::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER),
          path_(L"SOFTWARE\\QuillonTests\\" + std::to_wstring(GetCurrentProcessId())) {}
    ~TestKey() {
        // HKLM\SOFTWARE holds a separate copy of the key in each view, so both need their own
        // pass. HKCU\SOFTWARE is shared between the views: there the second pass finds the key
        // gone, and the ignored statuses make that harmless.
        for (REGSAM view : {KEY_WOW64_64KEY, KEY_WOW64_32KEY}) {
            HKEY key = nullptr;
            if (RegOpenKeyExW(rootKey_, path_.c_str(), 0, KEY_ALL_ACCESS | view, &key) ==
                ERROR_SUCCESS) {
                // With no subkey named, this empties the key of values and subkeys but leaves the
                // key itself. It has to come before RegDeleteKeyExW, which refuses a key that
                // still has subkeys, such as the "Source OS" ones.
                RegDeleteTreeW(key, nullptr);
                // Closed before the deletion below, because Windows keeps a deleted key until its
                // last handle is closed.
                RegCloseKey(key);
            }
            RegDeleteKeyExW(rootKey_, path_.c_str(), view, 0);
            RegDeleteKeyExW(rootKey_, L"SOFTWARE\\QuillonTests", view, 0);  // fails while in use
        }
    }
    // A copy would remove the same key in its own destructor while the first object still used it.
    TestKey(const TestKey&) = delete;
    TestKey& operator=(const TestKey&) = delete;

    // The status of creating the key in the given view.
    LONG Create(REGSAM view = KEY_WOW64_64KEY) const {
        HKEY key = nullptr;
        // Opens the key if it is already there, so a test may call Create and then Set on the same
        // view. The status is returned and not asserted, so that the caller can turn
        // ERROR_ACCESS_DENIED into a skip.
        const LONG status = RegCreateKeyExW(rootKey_, path_.c_str(), 0, nullptr, 0,
                                            KEY_ALL_ACCESS | view, nullptr, &key, nullptr);
        if (status == ERROR_SUCCESS) RegCloseKey(key);
        return status;
    }

    // Creates the key if needed and stores the bytes unchecked, so type and length may disagree,
    // which the malformed rows rely on. ASSERT_EQ needs a function returning void, and a failure
    // leaves this function alone, not the test that called it.
    void Set(DWORD type, const std::vector<BYTE>& data, REGSAM view = KEY_WOW64_64KEY) const {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExW(rootKey_, path_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS | view,
                                  nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        // The status is kept until the key is closed: an assertion here would return at once and
        // leave the handle open.
        const LONG status = RegSetValueExW(key, L"InstallDate", 0, type, data.data(),
                                           static_cast<DWORD>(data.size()));
        RegCloseKey(key);
        ASSERT_EQ(status, ERROR_SUCCESS);
    }

    // Carries no view, so which of the two is read is up to the source under test.
    WindowsRegistryLocation Location() const {
        return {root_, WideToUtf8(path_), kInstallDateValueName};
    }

private:
    RegistryRoot root_;
    HKEY rootKey_;
    std::wstring path_;
};

// Lowest byte first, as REG_DWORD is stored: 1577836800 is 0x5E0BE100 and gives 00 E1 0B 5E.
std::vector<BYTE> Dword(std::uint32_t v) {
    return {static_cast<BYTE>(v), static_cast<BYTE>(v >> 8), static_cast<BYTE>(v >> 16),
            static_cast<BYTE>(v >> 24)};
}

// A wchar_t is two bytes on Windows, so "7" gives (1 + 1) * 2 = 4 bytes, exactly the size of a
// DWORD, and "12345678" gives 18. That is why the first row is read and then refused for its type,
// while the second already fails with ERROR_MORE_DATA.
std::vector<BYTE> WideString(const std::wstring& text) {  // with its terminating zero
    const auto* bytes = reinterpret_cast<const BYTE*>(text.c_str());
    return {bytes, bytes + (text.size() + 1) * sizeof(wchar_t)};
}

// What ReadInstallDate made of the source: the date, "none", or the error's message.
std::string Outcome(const InstallDateSource& source) {
    try {
        const std::optional<SerialDateTime> date = ReadInstallDate(source);
        // std::to_string writes six decimals, so 43831 days becomes "43831.000000"; the expected
        // outcomes are built with the same call.
        return date ? std::to_string(*date) : "none";
    } catch (const RegistryError& e) {
        // Other exception types are not caught and fail the test.
        return e.what();
    }
}

// One stored value and what is expected at three levels: the status Windows gives for the read,
// the kind the source makes of it, and the text from Outcome. The first two can part ways: a
// REG_DWORD of two bytes reads with ERROR_SUCCESS and is still ValueCannotBeRead.
struct ValueCase {
    const char* name;
    DWORD type;
    std::vector<BYTE> data;
    Kind kind;
    LONG readStatus;
    std::string outcome;
};

// GoogleTest finds this by its name and argument types, and shows the row's name in a failure
// instead of the struct's raw bytes.
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

class StoredValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(StoredValue, GivesItsAnswerAndMessage) {
    const ValueCase& c = GetParam();
    TestKey key(RegistryRoot::CurrentUser);
    key.Set(c.type, c.data);
    const WindowsInstallDateSource source(key.Location());

    const RegistryQueryResult raw = source.QueryRegistry();
    // Opening and finding the value succeed in every row, so whatever differs comes from the read
    // or from judging what was read.
    EXPECT_EQ(raw.openStatus, ERROR_SUCCESS);
    EXPECT_EQ(raw.existsStatus, ERROR_SUCCESS);
    EXPECT_EQ(raw.readStatus, c.readStatus);
    EXPECT_EQ(source.Query().kind, c.kind);
    EXPECT_EQ(Outcome(source), c.outcome);
}

// 1577836800 is 2020-01-01 00:00:00 UTC; 4294967295 is 2106-02-07 06:28:15 UTC.
INSTANTIATE_TEST_SUITE_P(
    Registry, StoredValue,
    ::testing::Values(
        ValueCase{"Dword", REG_DWORD, Dword(1577836800), Kind::Count, ERROR_SUCCESS,
                  std::to_string(43831.0)},
        ValueCase{"DwordAfter2038", REG_DWORD, Dword(4294967295u), Kind::Count, ERROR_SUCCESS,
                  std::to_string(InstallCountToDateTime(4294967295u))},
        ValueCase{"OneCharacterString", REG_SZ, WideString(L"7"), Kind::WrongType, ERROR_SUCCESS,
                  kInvalidType},
        ValueCase{"EightCharacterString", REG_SZ, WideString(L"12345678"), Kind::ValueCannotBeRead,
                  ERROR_MORE_DATA, kFailedToGetData},
        ValueCase{"Qword",
                  REG_QWORD,
                  {0x00, 0x5e, 0x0b, 0x5e, 0, 0, 0, 0},
                  Kind::ValueCannotBeRead,
                  ERROR_MORE_DATA,
                  kFailedToGetData},
        ValueCase{"FourRawBytes", REG_BINARY, Dword(1577836800), Kind::WrongType, ERROR_SUCCESS,
                  kInvalidType},
        ValueCase{"BigEndianDword",
                  REG_DWORD_BIG_ENDIAN,
                  {0x5e, 0x0b, 0x5e, 0x00},
                  Kind::WrongType,
                  ERROR_SUCCESS,
                  kInvalidType},
        ValueCase{"TwoByteDword",
                  REG_DWORD,
                  {0x00, 0x5e},
                  Kind::ValueCannotBeRead,
                  ERROR_SUCCESS,
                  kFailedToGetData},
        ValueCase{
            "EmptyDword", REG_DWORD, {}, Kind::ValueCannotBeRead, ERROR_SUCCESS, kFailedToGetData},
        ValueCase{"FiveByteDword",
                  REG_DWORD,
                  {0x00, 0x5e, 0x0b, 0x5e, 0x00},
                  Kind::ValueCannotBeRead,
                  ERROR_MORE_DATA,
                  kFailedToGetData}),
    [](const ::testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

// The value of a new handle: the system hands out the lowest free slot, so handles left open
// push it up.
std::uintptr_t NextHandleValue() {
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"SOFTWARE", 0, KEY_READ, &key), ERROR_SUCCESS);
    RegCloseKey(key);
    // The handle is already closed; its number alone is used.
    return reinterpret_cast<std::uintptr_t>(key);
}

// The key is closed after every query, the failed reads included: a thousand clicks on a
// broken value leave no open handle behind.
// The "Source OS" keys as Windows lists them: only "Source OS (Updated on ...)" counts, in any
// case; an InstallDate of 0 or one later than the moment of reading is skipped with a warning
// that names the key; the rest come oldest first, each with its version.
TEST(Registry, SourceOsKeysOldestFirstAndOnlyTheirOwn) {
    // The "Source OS" keys are made below this one, so its destructor removes them as well.
    const TestKey setup(RegistryRoot::CurrentUser);
    ASSERT_EQ(setup.Create(), ERROR_SUCCESS);
    const std::wstring setupPath = Utf8ToWide(setup.Location().keyPath);
    struct Key {
        const wchar_t* name;
        std::uint32_t seconds;
        const wchar_t* displayVersion = nullptr;  // nullptr: no such value
        const wchar_t* releaseId = nullptr;
    };
    // 2025-11-08 12:00:00 UTC, the moment of reading.
    const std::int64_t readAt = 1762603200;
    // Listed out of date order, so that the sorting shows. "Source OSX" and "Source OS" have dates
    // that would pass, which leaves their names as the reason to drop them.
    const Key keys[] = {
        // Windows 10 before 20H2 names its version by ReleaseId alone.
        {L"Source OS (Updated on 6/1/2019 10:00:00)", 1559383200, nullptr, L"1809"},
        {L"SOURCE OS (UPDATED ON 1/1/2008 00:00:00)", 1199145600},
        {L"Source OSX", 1000000000},
        {L"Source OS", 1000000001},
        {L"Source OS (Updated on 1/1/1970 00:00:00)", 0},
        {L"Source OS (Updated on 2/7/2106 06:28:15)", 0xFFFFFFFFu},
        {L"source os (updated on 3/3/2011 00:00:00)", 1299110400, L"22H2", L"2009"},
    };
    for (const Key& k : keys) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, (setupPath + L"\\" + k.name).c_str(), 0,
                                  nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        const std::vector<BYTE> data = Dword(k.seconds);
        RegSetValueExW(key, L"InstallDate", 0, REG_DWORD, data.data(), 4);
        for (const auto& [value, text] : {std::pair{L"DisplayVersion", k.displayVersion},
                                          std::pair{L"ReleaseId", k.releaseId}}) {
            // No value is written at all, so the reader meets a missing one and not an empty
            // string.
            if (text == nullptr) continue;
            const std::wstring stored(text);
            // The size is in bytes and counts the terminating zero, as REG_SZ expects.
            RegSetValueExW(key, value, 0, REG_SZ, reinterpret_cast<const BYTE*>(stored.c_str()),
                           static_cast<DWORD>((stored.size() + 1) * sizeof(wchar_t)));
        }
        RegCloseKey(key);
    }
    // The first location names a key that is never created, so the entries come from the setup key
    // alone. The moment is passed in, which fixes the cutoff: 4294967295 is later than 1762603200
    // and is skipped whatever the clock says.
    const InstallHistory history = ReadWindowsInstallHistory(
        WindowsRegistryLocation{RegistryRoot::CurrentUser, "SOFTWARE\\QuillonTests\\none"},
        WindowsSetupLocation{RegistryRoot::CurrentUser, setup.Location().keyPath}, readAt);
    std::vector<std::string> order;
    std::vector<std::string> versions;
    for (const EarlierInstall& e : history.earlier) {
        order.push_back(e.key);
        versions.push_back(e.displayVersion.value_or("-"));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"SOURCE OS (UPDATED ON 1/1/2008 00:00:00)",
                                               "source os (updated on 3/3/2011 00:00:00)",
                                               "Source OS (Updated on 6/1/2019 10:00:00)"}));
    // DisplayVersion where there is one, else ReleaseId.
    EXPECT_EQ(versions, (std::vector<std::string>{"-", "22H2", "1809"}));
    // The warnings name the place under HKLM although this test's keys lie under HKCU.
    const std::string where = "\"HKLM\\SYSTEM\\Setup\\Source OS (Updated on ";
    std::vector<std::string> warnings = history.warnings;
    // Sorted because the order of the warnings is not part of what is tested.
    std::sort(warnings.begin(), warnings.end());
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "\"InstallDate\" de " + where +
                                "1/1/1970 00:00:00)\" es 0, una fecha que no se puso; se omite.",
                            "\"InstallDate\" de " + where +
                                "2/7/2106 06:28:15)\" es posterior a este momento; se omite.",
                        }));
}

TEST(Registry, KeyIsClosedAlsoWhenTheReadFails) {
    TestKey key(RegistryRoot::CurrentUser);
    // Eight bytes where four are expected, so each query opens the key and then fails in the read.
    key.Set(REG_QWORD, {0x00, 0x5e, 0x0b, 0x5e, 0, 0, 0, 0});
    const WindowsInstallDateSource source(key.Location());
    const std::uintptr_t before = NextHandleValue();
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(source.Query().kind, Kind::ValueCannotBeRead);
    }
    // Handle values go up in steps of 4. A thousand leaked handles would add about 4000, while the
    // limit in a 32-bit build is 100 * 4 = 400, which leaves room for a few unrelated ones.
    EXPECT_LT(NextHandleValue(), before + 100 * sizeof(HANDLE));
}

TEST(Registry, MissingValueGivesNoDate) {
    TestKey key(RegistryRoot::CurrentUser);
    ASSERT_EQ(key.Create(), ERROR_SUCCESS);
    const WindowsInstallDateSource source(key.Location());
    const RegistryQueryResult raw = source.QueryRegistry();
    EXPECT_EQ(raw.openStatus, ERROR_SUCCESS);
    // The key opens, and it is the value that is not found. Both this and a missing key end as
    // "none", not as an error.
    EXPECT_EQ(raw.existsStatus, ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(source.Query().kind, Kind::ValueDoesNotExist);
    EXPECT_EQ(Outcome(source), "none");
}

TEST(Registry, MissingKeyGivesNoDate) {
    TestKey key(RegistryRoot::CurrentUser);  // never created
    const WindowsInstallDateSource source(key.Location());
    EXPECT_EQ(source.QueryRegistry().openStatus, ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(source.Query().kind, Kind::KeyCannotBeOpened);
    EXPECT_EQ(Outcome(source), "none");
}

TEST(Registry, ValueNameIsTheOneGiven) {
    TestKey key(RegistryRoot::CurrentUser);
    key.Set(REG_DWORD, Dword(1577836800));
    WindowsRegistryLocation elsewhere = key.Location();
    // The key does hold a good InstallDate, so a source that ignored the given name would answer
    // Count. The name also has a letter outside ASCII.
    elsewhere.valueName = "Fecha de instalación";
    EXPECT_EQ(WindowsInstallDateSource(elsewhere).Query().kind, Kind::ValueDoesNotExist);
}

// A second way to the value, apart from the source under test. A missing key, a missing value and
// a value of another type all give nullopt, since RRF_RT_REG_DWORD refuses other types.
std::optional<DWORD> ReadDword(const wchar_t* path, REGSAM view) {
    DWORD value = 0;
    DWORD size = sizeof value;
    const DWORD flags = RRF_RT_REG_DWORD |
                        (view == KEY_WOW64_64KEY ? RRF_SUBKEY_WOW6464KEY : RRF_SUBKEY_WOW6432KEY);
    if (RegGetValueW(HKEY_LOCAL_MACHINE, path, L"InstallDate", flags, nullptr, &value, &size) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    return value;
}

TEST(Registry, SystemLocationHoldsTheInstallCount) {
    const std::optional<DWORD> stored = ReadDword(kRealKey, KEY_WOW64_64KEY);
    // Must stop the test here, because the lines below dereference the optional.
    ASSERT_TRUE(stored) << "no REG_DWORD InstallDate where Windows keeps it";
    const auto source = MakeSystemInstallDateSource();
    const InstallDateAnswer answer = source->Query();
    ASSERT_EQ(answer.kind, Kind::Count);
    EXPECT_EQ(answer.count, *stored);
    EXPECT_EQ(ReadInstallDate(*source), InstallCountToDateTime(*stored));
    std::cout << "InstallDate here: " << *stored << '\n';
}

bool RunsUnderWow64() {
    BOOL wow64 = FALSE;
    // True for a 32-bit process on 64-bit Windows. A failed call counts as false.
    return IsWow64Process(GetCurrentProcess(), &wow64) && wow64;
}

// A 32-bit program is shown the 32-bit view unless it asks for the other one.
TEST(Registry, ThirtyTwoBitBuildReadsTheSixtyFourBitView) {
    // In a 64-bit build a plain open shows the 64-bit view, and the last check below could not
    // hold.
    ASSERT_EQ(sizeof(void*), 4u);
    ASSERT_TRUE(RunsUnderWow64()) << "needs a 64-bit system (a win64 Wine prefix)";
    TestKey key(RegistryRoot::LocalMachine);
    // Tried before Set, whose assertions would report missing rights as a failure instead of a
    // skip.
    if (key.Create() == ERROR_ACCESS_DENIED) GTEST_SKIP() << "needs administrator rights";
    key.Set(REG_DWORD, Dword(1577836800), KEY_WOW64_64KEY);  // 2020-01-01 00:00:00 UTC
    key.Set(REG_DWORD, Dword(1000000000), KEY_WOW64_32KEY);  // 2001-09-09 01:46:40 UTC
    const WindowsInstallDateSource source(key.Location());
    const InstallDateAnswer answer = source.Query();
    ASSERT_EQ(answer.kind, Kind::Count);
    EXPECT_EQ(answer.count, 1577836800u);

    // Without the flag this executable would have read the other value.
    const std::wstring path = Utf8ToWide(key.Location().keyPath);
    // Opened with no view flag, so that Windows picks the view. Reading 1000000000 here proves
    // that the two views really are separate on this system and that the check above means
    // something.
    HKEY plain = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &plain), ERROR_SUCCESS);
    DWORD value = 0;
    DWORD size = sizeof value;
    EXPECT_EQ(RegQueryValueExW(plain, L"InstallDate", nullptr, nullptr,
                               reinterpret_cast<BYTE*>(&value), &size),
              ERROR_SUCCESS);
    RegCloseKey(plain);
    EXPECT_EQ(value, 1000000000u);
}

TEST(Registry, OnlyTheSixtyFourBitViewCounts) {
    ASSERT_TRUE(RunsUnderWow64()) << "needs a 64-bit system (a win64 Wine prefix)";
    TestKey key(RegistryRoot::LocalMachine);
    if (key.Create(KEY_WOW64_32KEY) == ERROR_ACCESS_DENIED) {
        GTEST_SKIP() << "needs administrator rights";
    }
    key.Set(REG_DWORD, Dword(1000000000), KEY_WOW64_32KEY);
    // The key exists in the 32-bit view with a good date, yet the source must answer as if there
    // were no key: it may not fall back to that view.
    EXPECT_EQ(WindowsInstallDateSource(key.Location()).Query().kind, Kind::KeyCannotBeOpened);
}

}  // namespace
}  // namespace quillon
