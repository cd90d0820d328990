// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The install-date value of any type and any bytes, read as the Windows side reads it (into a
// four-byte buffer): a moment, no date, or exactly one of the designed error texts, and
// nothing else; an earlier installation's key with the same value is one installation or one
// warning. Input: open status (byte), exists status (byte), type (4 bytes), the value's bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/error.h"
#include "core/install_date.h"
#include "core/registry_query.h"
#include "support/check.h"
#include "support/fuzz_input.h"

namespace quillon {
namespace {

class Answering : public InstallDateSource {
public:
    explicit Answering(InstallDateAnswer answer) : answer_(answer) {}
    InstallDateAnswer Query() const override { return answer_; }

private:
    InstallDateAnswer answer_;
};

// A status byte as Windows would give it: 0 success, else a failure code.
long Status(std::uint8_t b) { return b == 0 ? winreg::kErrorSuccess : static_cast<long>(b); }

}  // namespace
}  // namespace quillon

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quillon;
    fuzz::FuzzInput in(data, size);
    const long open = Status(in.byte());
    const long exists = Status(in.byte());
    const std::uint32_t type = in.u32();
    const std::string value = in.rest();
    const std::string shown = "open " + std::to_string(open) + " exists " + std::to_string(exists) +
                              " type " + std::to_string(type) + " value " + fuzz::Shown(value);

    // RegQueryValueExW into a buffer of four bytes: more gives ERROR_MORE_DATA and the size
    // it would need; the bytes of a shorter value land at the buffer's start.
    RegistryQueryResult r;
    r.openStatus = open;
    if (open == winreg::kErrorSuccess) {
        r.existsStatus = exists;
        if (exists == winreg::kErrorSuccess) {
            r.type = type;
            r.size = static_cast<std::uint32_t>(value.size());
            if (value.size() > r.data.size())
                r.readStatus = winreg::kErrorMoreData;
            else
                std::memcpy(r.data.data(), value.data(), value.size());
        }
    }

    const InstallDateAnswer answer = ClassifyRegistryQuery(r);
    const bool usable = open == winreg::kErrorSuccess && exists == winreg::kErrorSuccess &&
                        type == winreg::kRegDword && value.size() == 4;
    FUZZ_CHECK(usable == (answer.kind == InstallDateAnswer::Kind::Count), shown);
    if (!usable) FUZZ_CHECK(answer.count == 0, shown);

    try {
        const std::optional<SerialDateTime> moment = ReadInstallDate(Answering(answer));
        if (usable) {
            std::uint32_t count = 0;
            for (int i = 3; i >= 0; --i)
                count = count << 8 | static_cast<unsigned char>(value[static_cast<std::size_t>(i)]);
            FUZZ_CHECK(moment && *moment == 25569.0 + count / 86400.0, shown);
        } else {
            // No date only where there is no value to read.
            FUZZ_CHECK(!moment, shown);
            FUZZ_CHECK(open != winreg::kErrorSuccess || exists != winreg::kErrorSuccess, shown);
        }
    } catch (const RegistryError& error) {
        const std::string text = error.what();
        FUZZ_CHECK(!usable && open == winreg::kErrorSuccess && exists == winreg::kErrorSuccess,
                   shown);
        // Too long to read, or too short to be a double word, whatever its type; else the type.
        const bool unreadable =
            value.size() != 4 && (value.size() > 4 || type == winreg::kRegDword);
        if (unreadable)
            FUZZ_CHECK(text == "Failed to get data for value \"InstallDate\"", shown + " " + text);
        else
            FUZZ_CHECK(text == "Invalid registry data type: \"InstallDate\"", shown + " " + text);
    } catch (...) {
        FUZZ_CHECK(false, shown + ": another exception");
    }

    // The same value under an earlier installation's key, read in 2106.
    SourceOsKeyRead read;
    read.key = "Source OS (Updated on 5/8/2010 06:15:54)";
    read.installDate = r;
    InstallHistory history;
    AddSourceOsKey(history, read, 0xFFFFFFFF);
    FUZZ_CHECK(history.earlier.size() + history.warnings.size() == 1, shown);
    if (!history.warnings.empty())
        FUZZ_CHECK(history.warnings[0].find("\\" + read.key + "\"") != std::string::npos, shown);
    return 0;
}
