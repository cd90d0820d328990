// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The answer of `quillon --json`: one JSON object (ASCII, so UTF-8 too) with the install moment in
// three forms, where it came from, the elapsed time, the six result lines and, on Windows, the
// installations that updates replaced. Its shape is fixed by
// schema/quillon-json.schema.json, which the tests hold every answer to.
#pragma once

#include <cstdint>
#include <string>

#include "core/elapsed.h"
#include "core/install_history.h"
#include "core/local_time.h"

namespace quillon {

inline constexpr int kJsonSchemaVersion = 1;

struct JsonReportInput {
    std::string programVersion;
    std::string hostName;
    std::string login;
    InstallHistory history;  // its current answer is a count, and its source is set
    ElapsedParts elapsed;
    std::string reportText;  // the six lines, each followed by CR LF
};

// "2010-05-08T08:15:54+02:00": the moment in the local time in force then, with that offset.
std::string IsoLocalTime(std::uint32_t seconds, const UtcOffsetSource& offsets);
// "2010-05-08T06:15:54Z".
std::string IsoUtcTime(std::uint32_t seconds);

// A JSON string literal in ASCII, quotes included: every character past ASCII is a \u
// escape, and bytes that are not UTF-8 become U+FFFD.
std::string JsonString(const std::string& text);

// The object, ended by a line break.
std::string JsonReport(const JsonReportInput& input, const UtcOffsetSource& offsets);

}  // namespace quillon
