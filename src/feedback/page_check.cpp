// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "feedback/page_check.h"

namespace quillon {

bool HoldsExactlyThePage(std::uint64_t fileSize, const ReadPiece& read, std::string_view page) {
    // A file of another size is not read at all.
    if (fileSize != page.size()) return false;
    std::size_t compared = 0;
    for (;;) {
        const std::optional<std::string> piece = read();
        if (!piece) return false;
        if (piece->empty()) return compared == page.size();
        if (piece->size() > page.size() - compared ||
            page.compare(compared, piece->size(), *piece) != 0)
            return false;
        compared += piece->size();
    }
}

}  // namespace quillon
