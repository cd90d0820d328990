// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// A small reader of the page's HTML, enough to list its tags, texts and comments in document
// order; the page and Chromium's serialisation of it use nothing beyond double-quoted
// attributes, comments and the entity &nbsp; (plus the few that serialisers escape).
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

namespace quillon::test {

// Turns an HTML string into a flat list of tokens and renders that list as lines, so that two
// pages can be compared as lists of strings. Tokenize walks the input once and picks a branch by
// what stands at the current position; names pass through Lower, and texts through DecodeEntities
// and then Collapse. Outline renders the resulting tokens, leaving out comments. No tree is built
// and nesting is not checked: an end tag is just another entry in document order.
struct Attribute {
    std::string name;
    std::string value;
};

struct Token {
    enum class Kind { Doctype, Start, End, Text, Comment };
    // Tokenize fills tokens by position in braces (kind, name, attributes, text), so the order of
    // these four fields matters.
    Kind kind;
    std::string name;  // tag name, lower case
    std::vector<Attribute> attributes;
    std::string text;  // text with entities decoded and ASCII white space collapsed; comment

    // Returns the first attribute of that name, or null. The pointer goes into this token's own
    // vector, so it must not outlive the token.
    const Attribute* Find(const std::string& attribute) const {
        for (const Attribute& a : attributes) {
            if (a.name == attribute) return &a;
        }
        return nullptr;
    }
    // An absent attribute and one with an empty value both give an empty string; use Find where
    // presence itself matters, as for a flag.
    std::string Value(const std::string& attribute) const {
        const Attribute* a = Find(attribute);
        return a ? a->value : std::string();
    }

    // One line per token: start tags with their attributes sorted by name, texts in quotes.
    std::string Render() const {
        switch (kind) {
            case Kind::Doctype:
                return "<!" + text + ">";
            case Kind::End:
                return "</" + name + ">";
            case Kind::Text:
                return "\"" + text + "\"";
            case Kind::Comment:
                return "<!--" + text + "-->";
            case Kind::Start:
                break;
        }
        // Sorts a copy, so the token keeps its source order while two tags that differ only in
        // attribute order render alike.
        std::vector<Attribute> sorted = attributes;
        std::sort(sorted.begin(), sorted.end(),
                  [](const Attribute& a, const Attribute& b) { return a.name < b.name; });
        std::string out = "<" + name;
        for (const Attribute& a : sorted) {
            // A flag (required) and the same attribute with an empty value are alike in HTML.
            out += " " + a.name + "=\"" + a.value + "\"";
        }
        return out + ">";
    }
};

inline std::string Lower(std::string s) {
    // The cast matters for bytes of UTF-8 letters: where char is signed they are negative, and
    // std::tolower is undefined for such values.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Decodes in a single pass and never rereads its own output: "&amp;lt;" becomes "&lt;", not "<".
// An entity outside the table is copied as it stands.
inline std::string DecodeEntities(const std::string& s) {
    static const std::pair<const char*, const char*> kEntities[] = {
        {"&nbsp;", "\u00A0"}, {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}};
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        bool replaced = false;
        for (const auto& [entity, text] : kEntities) {
            if (s.compare(i, std::char_traits<char>::length(entity), entity) == 0) {
                out += text;
                i += std::char_traits<char>::length(entity);
                replaced = true;
                break;
            }
        }
        if (!replaced) out += s[i++];
    }
    return out;
}

inline bool IsAsciiSpace(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }

// A run of white space becomes one space, also at either end: "\n  a" gives " a". The no-break
// space from &nbsp; is not ASCII white space, so it survives.
inline std::string Collapse(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (IsAsciiSpace(c)) {
            if (out.empty() || out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

inline std::vector<Token> Tokenize(const std::string& html) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < html.size()) {
        // The longer prefix has to be tested first, since "<!--" also begins with "<!"; likewise
        // "</" comes before the plain "<".
        if (html.compare(i, 4, "<!--") == 0) {
            const std::size_t end = html.find("-->", i + 4);
            tokens.push_back({Token::Kind::Comment, {}, {}, html.substr(i + 4, end - i - 4)});
            // A comment that is never closed takes the rest of the input and ends the loop.
            i = end == std::string::npos ? html.size() : end + 3;
        } else if (html.compare(i, 2, "<!") == 0) {
            const std::size_t end = html.find('>', i);
            tokens.push_back({Token::Kind::Doctype, {}, {}, html.substr(i + 2, end - i - 2)});
            i = end + 1;
        } else if (html.compare(i, 2, "</") == 0) {
            const std::size_t end = html.find('>', i);
            tokens.push_back({Token::Kind::End, Lower(html.substr(i + 2, end - i - 2)), {}, {}});
            i = end + 1;
        } else if (html[i] == '<') {
            Token tag{Token::Kind::Start, {}, {}, {}};
            ++i;
            while (i < html.size() && !IsAsciiSpace(html[i]) && html[i] != '>' && html[i] != '/')
                tag.name += html[i++];
            tag.name = Lower(tag.name);
            while (i < html.size() && html[i] != '>') {
                // A slash between attributes is skipped like a space, so "<br />" and "<br>" give
                // the same token.
                if (IsAsciiSpace(html[i]) || html[i] == '/') {
                    ++i;
                    continue;
                }
                Attribute a;
                while (i < html.size() && !IsAsciiSpace(html[i]) && html[i] != '=' &&
                       html[i] != '>')
                    a.name += html[i++];
                a.name = Lower(a.name);
                if (i < html.size() && html[i] == '=') {
                    ++i;
                    // A quoted value runs to the next double quote, so it may hold spaces and ">".
                    if (html[i] == '"') {
                        const std::size_t end = html.find('"', i + 1);
                        a.value = DecodeEntities(html.substr(i + 1, end - i - 1));
                        i = end + 1;
                    } else {
                        while (i < html.size() && !IsAsciiSpace(html[i]) && html[i] != '>')
                            a.value += html[i++];
                    }
                }
                tag.attributes.push_back(a);
            }
            ++i;
            tokens.push_back(tag);
        } else {
            // With no further "<", find returns npos, the largest size_t, and min turns it into
            // the end of the input.
            const std::size_t end = std::min(html.find('<', i), html.size());
            const std::string text = Collapse(DecodeEntities(html.substr(i, end - i)));
            // White space between tags collapses to a single space and is dropped, so indentation
            // yields no tokens.
            if (text != " " && !text.empty()) tokens.push_back({Token::Kind::Text, {}, {}, text});
            i = end;
        }
    }
    return tokens;
}

// The tokens without comments, rendered one per line.
inline std::vector<std::string> Outline(const std::vector<Token>& tokens) {
    std::vector<std::string> lines;
    for (const Token& t : tokens) {
        if (t.kind != Token::Kind::Comment) lines.push_back(t.Render());
    }
    return lines;
}

}  // namespace quillon::test
