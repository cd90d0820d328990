// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON writer on any host, login, key and product names, invalid UTF-8 included: the
// output parses with a strict reader, is pure ASCII, and its strings decode to the inputs with
// each byte that starts no UTF-8 sequence as U+FFFD. Input: host, login, the report text, then
// per earlier installation its key, product name, build and version (all NUL-ended) and its
// count (4 bytes).
#include <cstddef>
#include <cstdint>
#include <string>

#include "cli/json_report.h"
#include "support/check.h"
#include "support/fuzz_input.h"
#include "support/json.h"
#include "support/utf8.h"

namespace quillon {
namespace {

using fuzz::JsonValue;

class EastOfGreenwich : public UtcOffsetSource {
public:
    // The same offset for any moment, so the one handed to the writer does not depend on the time
    // zone of the machine running this.
    std::int32_t MinutesEastAt(SerialDateTime) const override { return 120; }
};

// A member that is missing arrives here as a null pointer, so the first check must come before the
// second, which dereferences value.
void Expect(const JsonValue* value, const std::string& given, const std::string& where) {
    FUZZ_CHECK(value && value->kind == JsonValue::Kind::String, where);
    FUZZ_CHECK(value->string == fuzz::WithReplacements(given),
               where + ": " + fuzz::Shown(given) + " read back as " + fuzz::Shown(value->string));
}

void ExpectOptional(const JsonValue& entry, const char* name,
                    const std::optional<std::string>& given) {
    // An absent value must leave no member behind: one written as an empty string would fail here.
    if (given)
        Expect(entry.member(name), *given, name);
    else
        FUZZ_CHECK(!entry.member(name), name);
}

// An empty text in the input stands for an absent value, so ExpectOptional is never given one that
// is present but empty.
std::optional<std::string> Optional(std::string text) {
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace
}  // namespace quillon

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quillon;
    fuzz::FuzzInput in(data, size);
    JsonReportInput input;
    input.programVersion = "1.0";
    // The order of these reads is the input's layout; moving one changes what an existing corpus
    // file means.
    input.hostName = in.text();
    input.login = in.text();
    input.reportText = in.text();
    // The same in every run. No check below compares these two; they are covered only by the
    // checks on the output as a whole.
    input.history.current = InstallDateAnswer::OfCount(1273299354);
    input.history.source = InstallSource::Registry;
    // Bytes left after the eighth installation are not used.
    while (!in.empty() && input.history.earlier.size() < 8) {
        EarlierInstall e;
        e.key = in.text();
        e.productName = Optional(in.text());
        e.currentBuild = Optional(in.text());
        e.displayVersion = Optional(in.text());
        e.seconds = in.u32();
        input.history.earlier.push_back(e);
        // The quotes and the raw key put characters to be escaped into each warning, even when the
        // key itself is plain.
        input.history.warnings.push_back("\"" + e.key + "\" no tiene \"InstallDate\"; se omite.");
    }

    const std::string json = JsonReport(input, EastOfGreenwich());
    // A tab or carriage return from an input must come out escaped. This loop cannot tell a
    // newline between tokens from one inside a string.
    for (unsigned char c : json)
        FUZZ_CHECK(c < 0x80 && (c >= 0x20 || c == '\n'), "not ASCII text: " + fuzz::Shown(json));
    std::string error;
    const std::optional<JsonValue> object = fuzz::ParseJson(json, &error);
    FUZZ_CHECK(object, error + " in " + fuzz::Shown(json));
    FUZZ_CHECK(object->kind == JsonValue::Kind::Object, fuzz::Shown(json));
    FUZZ_CHECK(!json.empty() && json.back() == '\n', fuzz::Shown(json));

    Expect(object->member("host"), input.hostName, "host");
    Expect(object->member("login"), input.login, "login");
    Expect(object->member("report"), input.reportText, "report");
    const JsonValue* earlier = object->member("earlier_installs");
    // Equal sizes keep the index into input.history.earlier in range below, and entries must keep
    // their order. With no installations the array must still be there.
    FUZZ_CHECK(earlier && earlier->array.size() == input.history.earlier.size(), "earlier");
    for (std::size_t i = 0; i < earlier->array.size(); ++i) {
        const JsonValue& entry = earlier->array[i];
        const EarlierInstall& e = input.history.earlier[i];
        Expect(entry.member("key"), e.key, "key");
        ExpectOptional(entry, "product_name", e.productName);
        ExpectOptional(entry, "current_build", e.currentBuild);
        ExpectOptional(entry, "display_version", e.displayVersion);
        const JsonValue* seconds = entry.member("seconds");
        // Compared as text, so the largest count has to read 4294967295, with no exponent or
        // fraction.
        FUZZ_CHECK(seconds && seconds->number == std::to_string(e.seconds), "seconds");
    }
    const JsonValue* warnings = object->member("warnings");
    FUZZ_CHECK(warnings && warnings->array.size() == input.history.warnings.size(), "warnings");
    for (std::size_t i = 0; i < warnings->array.size(); ++i)
        Expect(&warnings->array[i], input.history.warnings[i], "warning");
    return 0;
}
