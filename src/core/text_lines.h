// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The result box's content as the program keeps it: an ordered list of lines held as one
// string in which every line is followed by CR LF, which is also what an export writes.
#pragma once

#include <string>

namespace quillon {

inline constexpr const char* kLineBreak = "\r\n";

// The result box's content: an ordered list of lines, held as one string in which every
// line is followed by CR LF.
class TextLines {
public:
    void Clear() { text_.clear(); }
    void Add(const std::string& line) {
        text_ += line;
        text_ += kLineBreak;
    }
    const std::string& Text() const { return text_; }
    bool Empty() const { return text_.empty(); }

private:
    std::string text_;
};

}  // namespace quillon
