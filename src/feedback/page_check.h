// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a file is the program's own feedback page: only that is ever written over or
// deleted, never a file of the user's that happens to have its name. Plain C++, apart from
// the file reading, so that the comparison is checked on any system.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quillon {

// The file's next piece: empty at its end, nothing when it cannot be read.
using ReadPiece = std::function<std::optional<std::string>()>;

// True only when the file's size and every byte it gives are those of the page. A file that
// cannot be read, or that grows past its size while it is read, is not the page.
bool HoldsExactlyThePage(std::uint64_t fileSize, const ReadPiece& read, std::string_view page);

}  // namespace quillon
