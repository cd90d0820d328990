// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The feedback page's "this is my page" check on any file contents, read in pieces of any
// sizes, with a size that may disagree with them and a read that may fail: true only for
// exactly the page's bytes. Input: a byte of flags (bit 0: a read fails, bit 1: the size is
// off by one), the page (NUL-ended), the piece sizes (bytes up to a 0) and the contents.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "feedback/page_check.h"
#include "support/check.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quillon;
    fuzz::FuzzInput in(data, size);
    const std::uint8_t flags = in.byte();
    const std::string page = in.text();
    std::vector<std::size_t> pieces;
    for (std::uint8_t b = in.byte(); b != 0; b = in.byte()) pieces.push_back(b);
    const std::string contents = in.rest();
    const bool readFails = flags & 1;
    const std::uint64_t reportedSize = contents.size() + ((flags & 2) ? 1 : 0);

    std::size_t at = 0;
    std::size_t piece = 0;
    bool failed = false;
    const ReadPiece read = [&]() -> std::optional<std::string> {
        if (readFails && at * 2 >= contents.size()) {
            failed = true;
            return std::nullopt;
        }
        const std::size_t length = pieces.empty() ? 4096 : pieces[piece++ % pieces.size()];
        const std::string next = contents.substr(at, length);
        at += next.size();
        return next;
    };
    const bool holds = HoldsExactlyThePage(reportedSize, read, page);
    const std::string shown = fuzz::Shown(page) + " / " + fuzz::Shown(contents);
    FUZZ_CHECK(holds == (contents == page && reportedSize == page.size() && !readFails), shown);
    if (holds) FUZZ_CHECK(at == contents.size() && !failed, shown);
    return 0;
}
