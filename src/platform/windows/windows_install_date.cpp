// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windows/windows_install_date.h"

#include <windows.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/install_date_source.h"
#include "platform/windows/windows_text.h"

// The header spells this access mask out as a plain number without including windows.h, so the
// build stops here if it ever differs from the real one: KEY_READ 0x20019 with KEY_WOW64_64KEY
// 0x0100 gives 0x20119.
static_assert(quillon::kInstallDateKeyAccess == (KEY_READ | KEY_WOW64_64KEY));
static_assert(quillon::winreg::kErrorMoreData == ERROR_MORE_DATA);
static_assert(quillon::winreg::kRegDword == REG_DWORD);

namespace quillon {

namespace {

// The predefined roots are not opened here and so are never put into an OpenKey, which would close
// them. LocalMachine leaves the switch for the final return, so every path returns a key.
HKEY RootKey(RegistryRoot root) {
    switch (root) {
        case RegistryRoot::CurrentUser:
            return HKEY_CURRENT_USER;
        case RegistryRoot::LocalMachine:
            break;
    }
    return HKEY_LOCAL_MACHINE;
}

// Lets a unique_ptr own an HKEY, which is a pointer type, and end it with RegCloseKey instead of
// delete, on every way out of the scope.
struct KeyCloser {
    void operator()(HKEY key) const { RegCloseKey(key); }
};
using OpenKey = std::unique_ptr<std::remove_pointer_t<HKEY>, KeyCloser>;

// The double word's statuses as WindowsInstallDateSource reads them, from an open key.
RegistryQueryResult QueryDword(HKEY key, const std::wstring& valueName) {
    // Asks twice: first without a buffer, to learn whether the value exists, then for the bytes. A
    // failure of the first call returns early, with readStatus, type and size left as the result
    // was constructed.
    RegistryQueryResult result;
    DWORD type = 0;
    DWORD size = 0;
    result.existsStatus = RegQueryValueExW(key, valueName.c_str(), nullptr, &type, nullptr, &size);
    if (result.existsStatus != ERROR_SUCCESS) return result;
    // The first call left the value's own size here, so it is set back to the buffer's capacity. A
    // longer value then gives ERROR_MORE_DATA instead of being written past the end.
    size = static_cast<DWORD>(result.data.size());
    result.readStatus =
        RegQueryValueExW(key, valueName.c_str(), nullptr, &type, result.data.data(), &size);
    // Recorded even when the read failed, so type and size have to be judged together with
    // readStatus.
    result.type = type;
    result.size = size;
    return result;
}

// A REG_SZ or REG_EXPAND_SZ value as UTF-8; nothing when it is missing, of another type or
// empty.
std::optional<std::string> QueryText(HKEY key, const wchar_t* valueName) {
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExW(key, valueName, nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
        return std::nullopt;
    // The size counts bytes, and fewer than two cannot hold even one UTF-16 unit.
    if ((type != REG_SZ && type != REG_EXPAND_SZ) || size < sizeof(wchar_t)) return std::nullopt;
    // Bytes become characters here: "22H2" stored with its terminator is 10 bytes, so 5
    // characters, and the trimming below leaves 4.
    std::wstring text(size / sizeof(wchar_t), L'\0');
    if (RegQueryValueExW(key, valueName, nullptr, &type, reinterpret_cast<BYTE*>(text.data()),
                         &size) != ERROR_SUCCESS)
        return std::nullopt;
    // The stored string may or may not end with its terminator.
    text.resize(std::min<std::size_t>(text.size(), size / sizeof(wchar_t)));
    while (!text.empty() && text.back() == L'\0') text.pop_back();
    if (text.empty()) return std::nullopt;
    return WideToUtf8(text);
}

}  // namespace

WindowsInstallDateSource::WindowsInstallDateSource(WindowsRegistryLocation location)
    : location_(std::move(location)) {}

// Reading and judging are kept apart: QueryRegistry only gathers statuses and bytes, and their
// meaning is decided in ClassifyRegistryQuery.
InstallDateAnswer WindowsInstallDateSource::Query() const {
    return ClassifyRegistryQuery(QueryRegistry());
}

RegistryQueryResult WindowsInstallDateSource::QueryRegistry() const {
    const std::wstring keyPath = Utf8ToWide(location_.keyPath);
    const std::wstring valueName = Utf8ToWide(location_.valueName);
    RegistryQueryResult result;

    HKEY handle = nullptr;
    result.openStatus =
        RegOpenKeyExW(RootKey(location_.root), keyPath.c_str(), 0, kInstallDateKeyAccess, &handle);
    if (result.openStatus != ERROR_SUCCESS) return result;
    // Takes ownership only after a successful open, and closes the key when the function returns.
    const OpenKey key(handle);
    result = QueryDword(key.get(), valueName);
    return result;
}

// Walks the subkeys by index, keeps those whose name IsSourceOsKeyName accepts, and reads the
// install date and four descriptive texts from each.
std::vector<SourceOsKeyRead> ReadSourceOsKeys(const WindowsSetupLocation& setup) {
    std::vector<SourceOsKeyRead> reads;
    HKEY handle = nullptr;
    if (RegOpenKeyExW(RootKey(setup.root), Utf8ToWide(setup.keyPath).c_str(), 0,
                      kInstallDateKeyAccess, &handle) != ERROR_SUCCESS)
        return reads;
    const OpenKey setupKey(handle);
    const std::wstring installDate = Utf8ToWide(kInstallDateValueName);
    for (DWORD index = 0;; ++index) {
        // Key names are at most 255 characters.
        wchar_t name[256];
        // Both input and output: the call replaces the capacity with the name's length, terminator
        // not counted, so it has to be set again on every turn.
        DWORD length = 256;
        const LONG status =
            RegEnumKeyExW(setupKey.get(), index, name, &length, nullptr, nullptr, nullptr, nullptr);
        if (status == ERROR_NO_MORE_ITEMS) break;
        if (status != ERROR_SUCCESS) continue;
        const std::wstring subkey(name, length);
        SourceOsKeyRead read;
        read.key = WideToUtf8(subkey);
        // The name is tested in UTF-8, but the key is opened below with the wide name exactly as
        // the registry listed it.
        if (!IsSourceOsKeyName(read.key)) continue;
        HKEY sub = nullptr;
        read.installDate.openStatus =
            RegOpenKeyExW(setupKey.get(), subkey.c_str(), 0, kInstallDateKeyAccess, &sub);
        // A matching subkey that cannot be opened is still added to the list, carrying its failed
        // openStatus and no texts.
        if (read.installDate.openStatus == ERROR_SUCCESS) {
            const OpenKey key(sub);
            read.installDate = QueryDword(key.get(), installDate);
            read.productName = QueryText(key.get(), L"ProductName");
            read.currentBuild = QueryText(key.get(), L"CurrentBuild");
            read.displayVersion = QueryText(key.get(), L"DisplayVersion");
            read.releaseId = QueryText(key.get(), L"ReleaseId");
        }
        reads.push_back(std::move(read));
    }
    return reads;
}

InstallHistory ReadWindowsInstallHistory(const WindowsRegistryLocation& current,
                                         const WindowsSetupLocation& setup,
                                         std::optional<std::int64_t> readAtSeconds) {
    InstallHistory history;
    history.current = WindowsInstallDateSource(current).Query();
    history.source = InstallSource::Registry;
    // The clock is read once, before the loop, so that every earlier installation is measured
    // against the same moment.
    const std::int64_t readAt =
        readAtSeconds ? *readAtSeconds : static_cast<std::int64_t>(std::time(nullptr));
    for (const SourceOsKeyRead& read : ReadSourceOsKeys(setup))
        AddSourceOsKey(history, read, readAt);
    return history;
}

// The defaults apply: both locations under HKEY_LOCAL_MACHINE and the clock's present moment.
InstallHistory ReadSystemInstallHistory() { return ReadWindowsInstallHistory(); }

std::unique_ptr<InstallDateSource> MakeSystemInstallDateSource() {
    return std::make_unique<WindowsInstallDateSource>();
}

}  // namespace quillon
