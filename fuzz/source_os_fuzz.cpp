// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The earlier installations' "Source OS" keys under any names and with any InstallDate, as the
// Windows side hands them to the core: first_install is never later than the current install,
// each skipped key is one warning that names it, an InstallDate of 0 or one later than the
// moment of reading is skipped, and earlier_installs is sorted oldest first, in the history
// and in the JSON. Input: the current count and the moment of reading (4 bytes each), then per
// key its name (NUL-ended), its type (4 bytes), its value's length (a byte, 0 to 8) and bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "cli/json_report.h"
#include "core/registry_query.h"
#include "support/check.h"
#include "support/fuzz_input.h"
#include "support/json.h"

namespace quillon {
namespace {

class NoOffset : public UtcOffsetSource {
public:
    std::int32_t MinutesEastAt(SerialDateTime) const override { return 0; }
};

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::uint32_t Seconds(const fuzz::JsonValue* moment) {
    const fuzz::JsonValue* seconds = moment ? moment->member("seconds") : nullptr;
    FUZZ_CHECK(seconds && seconds->kind == fuzz::JsonValue::Kind::Number, "no seconds");
    return static_cast<std::uint32_t>(std::stoull(seconds->number));
}

}  // namespace
}  // namespace quillon

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quillon;
    fuzz::FuzzInput in(data, size);
    InstallHistory history;
    history.current = InstallDateAnswer::OfCount(in.u32());
    history.source = InstallSource::Registry;
    const std::uint32_t now = in.u32();
    std::string shown =
        "current " + std::to_string(history.current.count) + " now " + std::to_string(now);

    std::vector<SourceOsKeyRead> reads;
    std::vector<std::string> names;  // as Windows compares them, without case
    while (!in.empty() && reads.size() < 16) {
        SourceOsKeyRead read;
        read.key = in.text();
        read.installDate.type = in.u32();
        const std::size_t length = in.byte() % 9;
        std::string value;
        for (std::size_t i = 0; i < length; ++i) value += static_cast<char>(in.byte());
        read.installDate.size = static_cast<std::uint32_t>(value.size());
        if (value.size() > read.installDate.data.size())
            read.installDate.readStatus = winreg::kErrorMoreData;
        else
            std::memcpy(read.installDate.data.data(), value.data(), value.size());
        read.productName = "Windows 10 Pro";
        // A key's name is at most 255 characters and never holds a backslash, and one
        // registry key has one name, whatever its case.
        if (read.key.size() > 255 || read.key.find('\\') != std::string::npos) continue;
        if (std::find(names.begin(), names.end(), Lower(read.key)) != names.end()) continue;
        names.push_back(Lower(read.key));
        shown += " [" + fuzz::Shown(read.key) + "] type " + std::to_string(read.installDate.type) +
                 " " + fuzz::Shown(value);
        reads.push_back(read);
    }

    // Only "Source OS (Updated on ...)", compared without case, with something between the
    // brackets; every such key is an earlier installation or exactly one warning that names
    // it, and every other key is passed over. Each key is looked at as it is added, since a
    // name may hold another's.
    const std::string prefix = "source os (updated on ";
    const auto counted = [&](const std::string& name) {
        return name.size() > prefix.size() + 1 && Lower(name).rfind(prefix, 0) == 0 &&
               name.back() == ')';
    };
    for (const SourceOsKeyRead& read : reads) {
        const std::size_t earlierBefore = history.earlier.size();
        const std::size_t warningsBefore = history.warnings.size();
        AddSourceOsKey(history, read, now);
        const std::size_t added = history.earlier.size() - earlierBefore;
        const std::size_t warned = history.warnings.size() - warningsBefore;
        const std::string about = shown + " key " + fuzz::Shown(read.key);
        FUZZ_CHECK(added + warned == (counted(read.key) ? 1u : 0u), about);
        if (warned)
            FUZZ_CHECK(history.warnings.back().find("\"HKLM\\SYSTEM\\Setup\\" + read.key + "\"") !=
                           std::string::npos,
                       about + ": " + fuzz::Shown(history.warnings.back()));
        if (added)
            FUZZ_CHECK(
                std::count_if(history.earlier.begin(), history.earlier.end(),
                              [&](const EarlierInstall& e) { return e.key == read.key; }) == 1,
                about);
    }
    for (const EarlierInstall& e : history.earlier) {
        FUZZ_CHECK(e.seconds != 0, shown);
        FUZZ_CHECK(e.seconds <= now, shown);
    }
    const auto older = [](const EarlierInstall& a, const EarlierInstall& b) {
        return a.seconds < b.seconds;
    };
    FUZZ_CHECK(std::is_sorted(history.earlier.begin(), history.earlier.end(), older), shown);
    FUZZ_CHECK(FirstInstallSeconds(history) <= history.current.count, shown);

    // The same in the JSON.
    JsonReportInput input;
    input.programVersion = "1.0";
    input.history = history;
    const std::string json = JsonReport(input, NoOffset());
    std::string error;
    const std::optional<fuzz::JsonValue> object = fuzz::ParseJson(json, &error);
    FUZZ_CHECK(object, shown + " " + error);
    const std::uint32_t install = Seconds(object->member("install"));
    const std::uint32_t first = Seconds(object->member("first_install"));
    FUZZ_CHECK(first <= install, shown);
    const fuzz::JsonValue* earlier = object->member("earlier_installs");
    FUZZ_CHECK(earlier && earlier->array.size() == history.earlier.size(), shown);
    std::uint32_t previous = 0;
    for (const fuzz::JsonValue& entry : earlier->array) {
        const std::uint32_t seconds = Seconds(&entry);
        FUZZ_CHECK(seconds >= previous, shown);
        FUZZ_CHECK(first <= seconds, shown);
        previous = seconds;
    }
    return 0;
}
