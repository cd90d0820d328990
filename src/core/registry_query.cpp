// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/registry_query.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace quillon {

namespace {

// Turns the raw results of registry reads into install answers and collects the earlier
// installations from them. AddSourceOsKey filters keys by name, has ClassifyRegistryQuery judge
// the install date, and then adds either one warning or one entry to the history. Name comparison
// folds only ASCII letters, so it does not depend on the locale.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(const std::string& text, std::size_t at, const char* word) {
    const std::size_t length = std::strlen(word);
    if (at + length > text.size()) return false;
    for (std::size_t i = 0; i < length; ++i)
        if (AsciiLower(text[at + i]) != AsciiLower(word[i])) return false;
    return true;
}

}  // namespace

bool IsSourceOsKeyName(const std::string& name) {
    // The length test in the return must come first: it keeps the prefix and suffix from
    // overlapping and the subtraction from wrapping below zero.
    const std::size_t prefix = std::strlen(kSourceOsKeyPrefix);
    const std::size_t suffix = std::strlen(kSourceOsKeySuffix);
    // Something between the brackets: the date Windows writes there.
    return name.size() > prefix + suffix && SameIgnoringCase(name, 0, kSourceOsKeyPrefix) &&
           SameIgnoringCase(name, name.size() - suffix, kSourceOsKeySuffix);
}

InstallDateAnswer ClassifyRegistryQuery(const RegistryQueryResult& r) {
    using Kind = InstallDateAnswer::Kind;
    // The steps are tested in the order they were made, and the first failure decides, since a
    // later status means nothing once an earlier step has failed.
    if (r.openStatus != winreg::kErrorSuccess)
        return InstallDateAnswer::Of(Kind::KeyCannotBeOpened);
    if (r.existsStatus != winreg::kErrorSuccess)
        return InstallDateAnswer::Of(Kind::ValueDoesNotExist);
    // Data longer than the 4-byte buffer comes back as ERROR_MORE_DATA: a failed read.
    if (r.readStatus != winreg::kErrorSuccess)
        return InstallDateAnswer::Of(Kind::ValueCannotBeRead);
    // The type is judged before the size, so a short value of another type is reported as the
    // wrong type.
    if (r.type != winreg::kRegDword) return InstallDateAnswer::Of(Kind::WrongType);
    // A double word stored with fewer than four bytes would fill the count only in part.
    if (r.size < 4) return InstallDateAnswer::Of(Kind::ValueCannotBeRead);
    // The bytes are stored lowest first: 80 51 01 00 in hex is 0x00015180, or 86400. Each is
    // widened to unsigned before shifting, so a high top byte cannot run into a sign bit.
    const std::uint32_t count =
        static_cast<std::uint32_t>(r.data[0]) | static_cast<std::uint32_t>(r.data[1]) << 8 |
        static_cast<std::uint32_t>(r.data[2]) << 16 | static_cast<std::uint32_t>(r.data[3]) << 24;
    return InstallDateAnswer::OfCount(count);
}

void AddSourceOsKey(InstallHistory& history, const SourceOsKeyRead& read,
                    std::int64_t readAtSeconds) {
    using Kind = InstallDateAnswer::Kind;
    // Keys with other names are passed over without a warning.
    if (!IsSourceOsKeyName(read.key)) return;
    const InstallDateAnswer answer = ClassifyRegistryQuery(read.installDate);
    const std::string where = "HKLM\\" + std::string(kSetupKeyPath) + "\\" + read.key;
    switch (answer.kind) {
        case Kind::Count:
            break;
        case Kind::KeyCannotBeOpened:
            history.warnings.push_back("No se pudo abrir \"" + where + "\"; se omite.");
            return;
        case Kind::ValueDoesNotExist:
            history.warnings.push_back("\"" + where + "\" no tiene \"InstallDate\"; se omite.");
            return;
        case Kind::ValueCannotBeRead:
            history.warnings.push_back("No se pudo leer \"InstallDate\" de \"" + where +
                                       "\"; se omite.");
            return;
        case Kind::WrongType:
            history.warnings.push_back("\"InstallDate\" de \"" + where +
                                       "\" no es un REG_DWORD; se omite.");
            return;
    }
    if (answer.count == 0) {
        history.warnings.push_back("\"InstallDate\" de \"" + where +
                                   "\" es 0, una fecha que no se puso; se omite.");
        return;
    }
    // Compared as signed 64-bit values, so the count keeps its full unsigned range and a clock
    // before 1970 still compares correctly. A count equal to the reading time is accepted.
    if (static_cast<std::int64_t>(answer.count) > readAtSeconds) {
        history.warnings.push_back("\"InstallDate\" de \"" + where +
                                   "\" es posterior a este momento; se omite.");
        return;
    }
    EarlierInstall install;
    install.key = read.key;
    install.seconds = answer.count;
    install.productName = read.productName;
    install.currentBuild = read.currentBuild;
    // The release ID stands in only when the display version is absent; with neither, the field
    // stays empty.
    install.displayVersion = read.displayVersion ? read.displayVersion : read.releaseId;
    // After every install of the same moment, so that equal moments keep the order of the keys.
    const auto place = std::upper_bound(
        history.earlier.begin(), history.earlier.end(), install.seconds,
        [](std::uint32_t seconds, const EarlierInstall& e) { return seconds < e.seconds; });
    // Inserting at that place keeps the list sorted, which the next search relies on: a new 200 in
    // a list of 100, 200, 300 goes just before the 300.
    history.earlier.insert(place, std::move(install));
}

}  // namespace quillon
