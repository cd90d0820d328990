// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// A strict JSON reader (RFC 8259) for the JSON writer's target: no trailing commas, no
// control characters or invalid UTF-8 in strings, no lone surrogates, no duplicate names,
// nothing after the value but white space.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quillon::fuzz {

struct JsonValue {
    enum class Kind { Null, Boolean, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    std::string number;  // as written
    std::string string;  // decoded, UTF-8
    std::vector<JsonValue> array;
    std::vector<std::pair<std::string, JsonValue>> object;  // in the order written

    // The member of that name, or nullptr.
    const JsonValue* member(const std::string& name) const;
};

// The value, or nothing with the reason in *error.
std::optional<JsonValue> ParseJson(const std::string& text, std::string* error);

}  // namespace quillon::fuzz
