#include "install_date.h"

#include <gtest/gtest.h>

#include <cmath>

#include "error.h"

namespace quillon {
namespace {

using Kind = InstallDateAnswer::Kind;

class FixedSource : public InstallDateSource {
public:
    explicit FixedSource(InstallDateAnswer a) : answer_(a) {}
    InstallDateAnswer Query() const override { return answer_; }

private:
    InstallDateAnswer answer_;
};

std::optional<TDateTime> Read(InstallDateAnswer a) { return ReadInstallDate(FixedSource(a)); }

std::string ErrorOf(InstallDateAnswer a) {
    try {
        Read(a);
    } catch (const ERegistryException& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(ReadInstallDate, MissingKeyOrValueGivesNoDate) {
    EXPECT_FALSE(Read(InstallDateAnswer::Of(Kind::KeyCannotBeOpened)).has_value());
    EXPECT_FALSE(Read(InstallDateAnswer::Of(Kind::ValueDoesNotExist)).has_value());
}

TEST(ReadInstallDate, UnreadableValueRaisesTheRegistryError) {
    EXPECT_EQ(ErrorOf(InstallDateAnswer::Of(Kind::ValueCannotBeRead)),
              "Failed to get data for value \"InstallDate\"");
    EXPECT_EQ(ErrorOf(InstallDateAnswer::Of(Kind::WrongType)),
              "Invalid registry data type: \"InstallDate\"");
}

TEST(ReadInstallDate, CountBecomesUtcDayCount) {
    struct Case {
        std::uint32_t count;
        double expected;
        const char* when;
    };
    const Case cases[] = {
        {0, 25569.0, "1970-01-01 00:00:00 UTC"},
        {1'000'000'000, 25569.0 + 1e9 / 86400, "2001-09-09 01:46:40 UTC"},
        {1'577'836'800, 43831.0, "2020-01-01 00:00:00 UTC"},
        // Read unsigned: past 2^31 the dates go on after 2038 instead of jumping to 1901.
        {2'147'483'648u, 25569.0 + 2147483648.0 / 86400, "2038-01-19 03:14:08 UTC"},
        {4'294'967'295u, 25569.0 + 4294967295.0 / 86400, "2106-02-07 06:28:15 UTC"},
    };
    for (const Case& c : cases) {
        const auto t = Read(InstallDateAnswer::OfCount(c.count));
        ASSERT_TRUE(t.has_value()) << c.when;
        EXPECT_DOUBLE_EQ(*t, c.expected) << c.when;
    }
    EXPECT_NEAR(*Read(InstallDateAnswer::OfCount(1'000'000'000)), 37143.0740741, 1e-7);
    const CalendarDate last = DecodeDate(*Read(InstallDateAnswer::OfCount(4'294'967'295u)));
    EXPECT_EQ(last, (CalendarDate{2106, 2, 7}));
    const double lastSeconds = std::round((*Read(InstallDateAnswer::OfCount(4'294'967'295u)) -
                                           DayCount(2106, 2, 7)) * 86400);
    EXPECT_EQ(lastSeconds, 6 * 3600 + 28 * 60 + 15);
}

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
        {"access to the key refused", [] {
             RegistryQueryResult r;
             r.openStatus = 5;  // ERROR_ACCESS_DENIED
             return r;
         }(), Kind::KeyCannotBeOpened, 0},
        {"value missing", valueMissing, Kind::ValueDoesNotExist, 0},
        {"REG_DWORD", Raw(kRegDword, 4, kErrorSuccess, {0x00, 0xCA, 0x9A, 0x3B}), Kind::Count, 1'000'000'000},
        {"REG_DWORD past 2^31", Raw(kRegDword, 4, kErrorSuccess, {0xFF, 0xFF, 0xFF, 0xFF}), Kind::Count,
         4'294'967'295u},
        {"one-character REG_SZ", Raw(kRegSz, 4), Kind::WrongType, 0},
        {"REG_SZ of eight characters", Raw(kRegSz, 0, kErrorMoreData), Kind::ValueCannotBeRead, 0},
        {"8-byte value", Raw(kRegQword, 0, kErrorMoreData), Kind::ValueCannotBeRead, 0},
        {"4 raw bytes", Raw(kRegBinary, 4), Kind::WrongType, 0},
        {"REG_EXPAND_SZ", Raw(kRegExpandSz, 4), Kind::WrongType, 0},
        {"REG_DWORD_BIG_ENDIAN", Raw(kRegDwordBigEndian, 4), Kind::WrongType, 0},
        {"REG_DWORD of 2 bytes", Raw(kRegDword, 2, kErrorSuccess, {0x34, 0x12, 0, 0}), Kind::ValueCannotBeRead, 0},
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
