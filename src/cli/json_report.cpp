// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/json_report.h"

#include <cstdio>
#include <cstdlib>

#include "core/datetime.h"
#include "core/utf8.h"

namespace quillon {

namespace {

// Builds the JSON answer as text, without a JSON library. JsonReport feeds names and values to a
// writer for the root, and each nested object is finished by a writer of its own, whose closed
// text then becomes a raw value in its parent. Moments arrive as seconds since 1970 and are turned
// into ISO text by the date helpers, while JsonString quotes and escapes text. Indentation is
// passed in by hand, so a nested writer's number must match its depth.
constexpr std::int64_t kSecondsPerDay = 86'400;

// Days since 1970 of the epoch's serial day count.
constexpr std::int64_t kEpochDayCount = static_cast<std::int64_t>(kUnixEpochDateTime);

std::string DateAndTime(std::int64_t seconds) {
    // The division has to round down, because a local time west of UTC can fall before 1970:
    // -18000 gives day -1 and 68400 seconds into it, so 1969-12-31T19:00:00. Truncation would
    // leave a negative time of day.
    const std::int64_t days = FloorDiv(seconds, kSecondsPerDay);
    const std::int64_t ofDay = seconds - days * kSecondsPerDay;
    const CalendarDate date = DateOfDayCount(days + kEpochDayCount);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", date.year, date.month,
                  date.day, static_cast<int>(ofDay / 3600), static_cast<int>(ofDay / 60 % 60),
                  static_cast<int>(ofDay % 60));
    return text;
}

// Takes one UTF-16 unit, at most FFFF; a larger value would print more than four digits, which a
// JSON reader takes as an escape followed by a stray digit.
void AppendEscape(std::string& out, unsigned long unit) {
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\u%04lx", unit);
    out += escaped;
}

// Collects fields in call order and checks nothing: a name given twice appears twice, and rawValue
// must already be valid JSON. The indent is that of the closing brace, with fields two spaces
// deeper; the opening brace gets none, as it follows the name on its line.
class ObjectWriter {
public:
    explicit ObjectWriter(int indent) : indent_(indent) {}
    void field(const std::string& name, const std::string& rawValue) {
        text_ += first_ ? "{\n" : ",\n";
        first_ = false;
        text_ += std::string(indent_ + 2, ' ') + JsonString(name) + ": " + rawValue;
    }
    std::string close() const {
        return first_ ? "{}" : text_ + "\n" + std::string(indent_, ' ') + "}";
    }

private:
    int indent_;
    bool first_ = true;
    std::string text_;
};

void MomentFields(ObjectWriter& object, std::uint32_t seconds, const UtcOffsetSource& offsets) {
    object.field("local", JsonString(IsoLocalTime(seconds, offsets)));
    object.field("utc", JsonString(IsoUtcTime(seconds)));
    object.field("seconds", std::to_string(seconds));
}

// An absent value leaves its name out of the object instead of writing null.
void OptionalText(ObjectWriter& object, const char* name, const std::optional<std::string>& text) {
    if (text) object.field(name, JsonString(*text));
}

}  // namespace

std::string IsoLocalTime(std::uint32_t seconds, const UtcOffsetSource& offsets) {
    const std::int32_t east = offsets.MinutesEastAt(InstallCountToDateTime(seconds));
    // Widened to 64 bits before adding, since the sum can go below zero or past 32 bits.
    const std::int64_t local = static_cast<std::int64_t>(seconds) + std::int64_t{east} * 60;
    char zone[16];
    // The sign is written apart from the digits so that an offset under an hour keeps it: -30
    // gives -00:30, though -30 / 60 is 0.
    std::snprintf(zone, sizeof zone, "%c%02d:%02d", east < 0 ? '-' : '+', std::abs(east) / 60,
                  std::abs(east) % 60);
    return DateAndTime(local) + zone;
}

std::string IsoUtcTime(std::uint32_t seconds) { return DateAndTime(seconds) + "Z"; }

std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            // Escaped, so the text reads the same whatever code page the reader decodes it
            // with (PowerShell's pipes use the console's, not UTF-8).
            const CodePoint code = Utf8CodePoint(text, i);
            if (code.length == 0) {
                // Only one byte is skipped for each replacement, so the loop moves on and a good
                // character right after a bad byte is still read.
                AppendEscape(out, 0xFFFD);
                ++i;
            } else if (code.value >= 0x10000) {
                // Past FFFF a character takes two escapes, a surrogate pair: 1F600 less 10000 is
                // F600, whose upper bits give D83D and lower ten bits DE00.
                AppendEscape(out, 0xD800 + ((code.value - 0x10000) >> 10));
                AppendEscape(out, 0xDC00 + ((code.value - 0x10000) & 0x3FF));
                i += code.length;
            } else {
                AppendEscape(out, code.value);
                i += code.length;
            }
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20)
                    AppendEscape(out, c);
                else
                    out += static_cast<char>(c);
        }
        ++i;
    }
    return out + "\"";
}

std::string JsonReport(const JsonReportInput& input, const UtcOffsetSource& offsets) {
    const InstallHistory& history = input.history;
    ObjectWriter root(0);
    root.field("schema_version", std::to_string(kJsonSchemaVersion));
    root.field("program_version", JsonString(input.programVersion));
    root.field("host", JsonString(input.hostName));
    root.field("login", JsonString(input.login));

    ObjectWriter install(2);
    MomentFields(install, history.current.count, offsets);
    // A count always comes with where it was read; value() makes a broken promise an error.
    const char* const source = InstallSourceName(history.source.value());
    install.field("source", JsonString(source));
    root.field("install", install.close());

    // The earliest of the earlier installations and the current one; the current one wins a
    // tie, so "source" names where the moment was read.
    const std::uint32_t firstSeconds = FirstInstallSeconds(history);
    ObjectWriter first(2);
    MomentFields(first, firstSeconds, offsets);
    std::string firstKey;
    // When the current install is the earliest, firstKey stays empty; otherwise the first listed
    // entry with that moment gives its key, even if others share it.
    if (firstSeconds != history.current.count) {
        for (const EarlierInstall& earlier : history.earlier)
            if (earlier.seconds == firstSeconds) {
                firstKey = earlier.key;
                break;
            }
    }
    first.field("source", JsonString(firstKey.empty() ? source : "source_os"));
    if (!firstKey.empty()) first.field("key", JsonString(firstKey));
    root.field("first_install", first.close());

    std::string earlier = "[";
    for (std::size_t i = 0; i < history.earlier.size(); ++i) {
        const EarlierInstall& e = history.earlier[i];
        ObjectWriter entry(4);
        entry.field("key", JsonString(e.key));
        MomentFields(entry, e.seconds, offsets);
        OptionalText(entry, "product_name", e.productName);
        OptionalText(entry, "current_build", e.currentBuild);
        OptionalText(entry, "display_version", e.displayVersion);
        earlier += (i == 0 ? "\n    " : ",\n    ") + entry.close();
    }
    // An empty list closes on the same line as []; otherwise the bracket goes back to the indent
    // of the root's fields.
    earlier += history.earlier.empty() ? "]" : "\n  ]";
    root.field("earlier_installs", earlier);

    ObjectWriter elapsed(2);
    elapsed.field("years", std::to_string(input.elapsed.years));
    elapsed.field("months", std::to_string(input.elapsed.months));
    elapsed.field("days", std::to_string(input.elapsed.days));
    root.field("elapsed", elapsed.close());

    root.field("report", JsonString(input.reportText));

    std::string warnings = "[";
    for (std::size_t i = 0; i < history.warnings.size(); ++i)
        warnings += (i == 0 ? "\n    " : ",\n    ") + JsonString(history.warnings[i]);
    warnings += history.warnings.empty() ? "]" : "\n  ]";
    root.field("warnings", warnings);
    return root.close() + "\n";
}

}  // namespace quillon
