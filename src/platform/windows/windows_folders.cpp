// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The user's folders from the shell's known folders (Vista and later), and the program's own
// path and working folder, all in UTF-16 from the system and UTF-8 here.

#include <windows.h>
// after windows.h, which they build on
#include <knownfolders.h>
#include <shlobj.h>

#include "platform/folders.h"
#include "platform/windows/windows_text.h"

namespace quillon {

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Backslashes only, no doubled ones (but the two of a network or \\?\ path's start), and no
// trailing one.
std::string Cleaned(const std::string& path) {
    std::string out;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const char c = IsSeparator(path[i]) ? '\\' : path[i];
        if (c == '\\' && !out.empty() && out.back() == '\\' && i > 1) continue;
        out += c;
    }
    while (out.size() > 1 && out.back() == '\\') out.pop_back();
    return out;
}

// The part after a drive or a network share: "" for the root of one. Nothing when the path
// is not absolute (relative, or "C:name" relative to a drive's working folder).
std::optional<std::string> BelowRoot(std::string path) {
    // \\?\C:\... and \\.\C:\... name a drive's folder through the device namespace.
    if (path.rfind("\\\\?\\", 0) == 0 || path.rfind("\\\\.\\", 0) == 0) {
        path.erase(0, 4);
        if (path.rfind("UNC\\", 0) == 0) path = "\\\\" + path.substr(4);
    }
    if (path.size() >= 2 && IsDriveLetter(path[0]) && path[1] == ':') {
        if (path.size() == 2) return std::string();  // "C:" cleaned from "C:\"
        if (path[2] != '\\') return std::nullopt;
        return path.substr(3);
    }
    if (path.rfind("\\\\", 0) == 0) {
        // \\server\share is the root of a share.
        const std::size_t server = path.find('\\', 2);
        if (server == std::string::npos || server == 2) return std::nullopt;
        const std::size_t share = path.find('\\', server + 1);
        if (share == std::string::npos) return std::string();
        return path.substr(share + 1);
    }
    return std::nullopt;
}

bool AbsoluteAndNotARoot(const std::string& path) {
    if (path.empty()) return false;
    const std::optional<std::string> below = BelowRoot(Cleaned(path));
    return below && !below->empty();
}

std::optional<std::string> KnownFolder(REFKNOWNFOLDERID id, DWORD flags) {
    PWSTR path = nullptr;
    const HRESULT result = SHGetKnownFolderPath(id, flags, nullptr, &path);
    std::optional<std::string> folder;
    if (SUCCEEDED(result) && path != nullptr) folder = WideToUtf8(path);
    CoTaskMemFree(path);
    return folder;
}

// A call that fills a buffer and answers the length it needs, or wrote, in characters.
template <typename Fill>
std::wstring Grown(Fill fill) {
    std::wstring text(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = fill(text.data(), static_cast<DWORD>(text.size()));
        if (length == 0) return {};
        if (length < text.size()) {
            text.resize(length);
            return text;
        }
        text.resize(text.size() * 2);
    }
}

}  // namespace

std::optional<std::string> DeterminedFolder(const std::string& folder, const std::string& home) {
    if (!AbsoluteAndNotARoot(folder) || !AbsoluteAndNotARoot(home)) return std::nullopt;
    return Cleaned(folder);
}

std::optional<std::string> DesktopFolder() {
    const std::optional<std::string> home = KnownFolder(FOLDERID_Profile, 0);
    const std::optional<std::string> desktop = KnownFolder(FOLDERID_Desktop, 0);
    if (!home || !desktop) return std::nullopt;
    return DeterminedFolder(*desktop, *home);
}

std::optional<std::string> ProfileFolder() {
    const std::optional<std::string> home = KnownFolder(FOLDERID_Profile, KF_FLAG_CREATE);
    if (!home) return std::nullopt;
    return DeterminedFolder(*home, *home);
}

std::string ExecutablePath() {
    return WideToUtf8(Grown(
        [](wchar_t* buffer, DWORD size) { return GetModuleFileNameW(nullptr, buffer, size); }));
}

std::string WorkingDirectory() {
    // Too small a buffer gives the size needed, terminating zero included, which is more than
    // the buffer's size; a fitting one gives the length without it.
    return WideToUtf8(Grown([](wchar_t* buffer, DWORD size) {
        const DWORD length = GetCurrentDirectoryW(size, buffer);
        return length >= size ? size : length;
    }));
}

}  // namespace quillon
