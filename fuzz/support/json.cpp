// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/json.h"

#include "support/utf8.h"

namespace quillon::fuzz {

namespace {

// A recursive-descent JSON reader. ParseJson puts a Reader over the text and asks for the
// document, which is one value; value() picks the rule from the first byte and calls itself for
// members and elements. The steps share one position, i_, which only moves forward, so nothing is
// read twice with another meaning. The first broken rule throws a Failure from whatever depth, and
// ParseJson turns it into an empty result, so a half-read value never gets out.
struct Failure {
    std::string what;
};

// Keeps a reference to the text, not a copy, so the text must outlive the reader. The position is
// not reset, so one reader reads one document.
class Reader {
public:
    explicit Reader(const std::string& text) : s_(text) {}

    JsonValue document() {
        JsonValue v = value(0);
        space();
        if (i_ != s_.size()) fail("text after the value");
        return v;
    }

private:
    // The byte named is where reading stood, which can be just past the culprit: hex4() has
    // already stepped over a bad digit.
    [[noreturn]] void fail(const std::string& what) const {
        throw Failure{what + " at byte " + std::to_string(i_)};
    }

    void space() {
        while (i_ < s_.size() &&
               (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r'))
            ++i_;
    }

    // Moves on only when the byte matches. At the end of the text it answers false, so callers
    // need no bounds check of their own.
    bool take(char c) {
        if (i_ < s_.size() && s_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }

    // Stops after the word: in "truex" the x is left for the caller, which refuses it as neither a
    // comma, a closing bracket nor the end.
    void literal(const char* word) {
        for (const char* p = word; *p; ++p)
            if (!take(*p)) fail(std::string("expected ") + word);
    }

    JsonValue value(int depth) {
        // Bounds the recursion, and so the stack, on hostile nesting. The outermost value has
        // depth 0, so 65 nested arrays pass if the innermost is empty, and anything inside that
        // one fails.
        if (depth > 64) fail("nesting too deep");
        space();
        if (i_ >= s_.size()) fail("expected a value");
        JsonValue v;
        switch (s_[i_]) {
            case '{':
                v.kind = JsonValue::Kind::Object;
                ++i_;
                space();
                if (take('}')) return v;
                do {
                    space();
                    // string() steps over its first byte unseen, so the quote has to be confirmed
                    // here. This also refuses a trailing comma, as in {"a":1,}.
                    if (i_ >= s_.size() || s_[i_] != '"') fail("expected a name");
                    std::string name = string();
                    for (const auto& member : v.object)
                        if (member.first == name) fail("duplicate name " + name);
                    space();
                    if (!take(':')) fail("expected ':'");
                    v.object.emplace_back(std::move(name), value(depth + 1));
                    space();
                } while (take(','));
                if (!take('}')) fail("expected '}'");
                return v;
            case '[':
                v.kind = JsonValue::Kind::Array;
                ++i_;
                space();
                if (take(']')) return v;
                do {
                    // After a trailing comma, as in [1,], value() meets the bracket, falls to its
                    // number case and fails there.
                    v.array.push_back(value(depth + 1));
                    space();
                } while (take(','));
                if (!take(']')) fail("expected ']'");
                return v;
            case '"':
                v.kind = JsonValue::Kind::String;
                v.string = string();
                return v;
            case 't':
                literal("true");
                v.kind = JsonValue::Kind::Boolean;
                v.boolean = true;
                return v;
            // Only the kind is set: boolean is false by default, just as the kind of a new value
            // is already Null for the next case.
            case 'f':
                literal("false");
                v.kind = JsonValue::Kind::Boolean;
                return v;
            case 'n':
                literal("null");
                return v;
            // Any other byte lands here, and number() refuses what starts no number with "expected
            // a value".
            default:
                v.kind = JsonValue::Kind::Number;
                v.number = number();
                return v;
        }
    }

    static bool digit(char c) { return c >= '0' && c <= '9'; }

    // Checks the grammar but converts nothing, so 1e999 passes and no digits are lost; range and
    // precision are left to whoever converts the text.
    std::string number() {
        const std::size_t start = i_;
        take('-');
        // A leading zero stands alone: in 01 the number ends after the 0, and the 1 is then
        // refused by the caller.
        if (take('0')) {
        } else if (i_ < s_.size() && digit(s_[i_]) && s_[i_] != '0') {
            while (i_ < s_.size() && digit(s_[i_])) ++i_;
        } else {
            fail("expected a value");
        }
        if (take('.')) {
            if (i_ >= s_.size() || !digit(s_[i_])) fail("expected a digit");
            while (i_ < s_.size() && digit(s_[i_])) ++i_;
        }
        if (take('e') || take('E')) {
            if (!take('+')) take('-');
            if (i_ >= s_.size() || !digit(s_[i_])) fail("expected a digit");
            while (i_ < s_.size() && digit(s_[i_])) ++i_;
        }
        return s_.substr(start, i_ - start);
    }

    // Exactly four digits, the highest first: 00e9 goes through 0, 0, 0xE to 0xE9.
    unsigned hex4() {
        unsigned v = 0;
        for (int k = 0; k < 4; ++k) {
            if (i_ >= s_.size()) fail("short \\u escape");
            const char c = s_[i_++];
            v <<= 4;
            if (c >= '0' && c <= '9')
                v |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                v |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                v |= static_cast<unsigned>(c - 'A' + 10);
            else
                fail("bad \\u escape");
        }
        return v;
    }

    std::string string() {
        ++i_;  // the opening quote
        std::string out;
        for (;;) {
            if (i_ >= s_.size()) fail("unterminated string");
            const auto c = static_cast<unsigned char>(s_[i_]);
            if (c == '"') {
                ++i_;
                return out;
            }
            if (c < 0x20) fail("control character in a string");
            if (c != '\\') {
                // Takes a whole sequence at once, so i_ always rests on the start of a character.
                // The backslash and control characters were dealt with above.
                const std::size_t length = WellFormedLength(s_, i_);
                if (length == 0) fail("invalid UTF-8 in a string");
                out.append(s_, i_, length);
                i_ += length;
                continue;
            }
            ++i_;
            if (i_ >= s_.size()) fail("unterminated escape");
            const char e = s_[i_++];
            switch (e) {
                case '"':
                case '\\':
                case '/':
                    out += e;
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    unsigned unit = hex4();
                    char32_t code = unit;
                    // A low half is valid only straight after a high one, where the branch below
                    // consumes it; here it has no partner.
                    if (unit >= 0xDC00 && unit <= 0xDFFF) fail("lone low surrogate");
                    if (unit >= 0xD800 && unit <= 0xDBFF) {
                        if (!take('\\') || !take('u')) fail("lone high surrogate");
                        const unsigned low = hex4();
                        if (low < 0xDC00 || low > 0xDFFF) fail("lone high surrogate");
                        code = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                    }
                    out += Utf8Of(code);
                    break;
                }
                default:
                    fail("unknown escape");
            }
        }
    }

    const std::string& s_;
    std::size_t i_ = 0;
};

}  // namespace

// The pointer leads into this value's own vector, so it lasts only as long as that vector is
// unchanged. A value that is not an object has no members and gives nullptr.
const JsonValue* JsonValue::member(const std::string& name) const {
    for (const auto& m : object)
        if (m.first == name) return &m.second;
    return nullptr;
}

std::optional<JsonValue> ParseJson(const std::string& text, std::string* error) {
    try {
        return Reader(text).document();
    } catch (const Failure& failure) {
        // The caller may pass no error string; on success it is left as it was.
        if (error) *error = failure.what;
        return std::nullopt;
    }
}

}  // namespace quillon::fuzz
