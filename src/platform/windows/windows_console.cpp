// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Written with the system's handles rather than the C library's streams: those are opened in
// text mode, which would turn the report's CR LF into CR CR LF, and they know nothing of a
// console that the program attached to after it started.

#include <windows.h>

#include <algorithm>
#include <string>

#include "platform/console.h"
#include "platform/window_program.h"
#include "platform/windows/windows_text.h"

namespace quillon {

namespace {

bool Usable(HANDLE handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }

// A handle of the console the program attached to, for a stream that was not handed down.
void UseConsoleFor(DWORD stream) {
    if (Usable(GetStdHandle(stream))) return;
    const HANDLE console =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (Usable(console)) SetStdHandle(stream, console);
}

bool WriteAll(DWORD stream, const std::string& text) {
    const HANDLE handle = GetStdHandle(stream);
    if (!Usable(handle)) return false;
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode)) {
        const std::wstring wide = Utf8ToWide(text);
        std::size_t done = 0;
        while (done < wide.size()) {
            DWORD written = 0;
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(wide.size() - done, 8192));
            if (!WriteConsoleW(handle, wide.data() + done, chunk, &written, nullptr) ||
                written == 0)
                return false;
            done += written;
        }
        return true;
    }
    std::size_t done = 0;
    while (done < text.size()) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size() - done, 65536));
        if (!WriteFile(handle, text.data() + done, chunk, &written, nullptr) || written == 0)
            return false;
        done += written;
    }
    return true;
}

}  // namespace

void PrepareStandardStreams() {
    const bool handedDown =
        Usable(GetStdHandle(STD_OUTPUT_HANDLE)) && Usable(GetStdHandle(STD_ERROR_HANDLE));
    if (handedDown || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
    UseConsoleFor(STD_OUTPUT_HANDLE);
    UseConsoleFor(STD_ERROR_HANDLE);
}

bool WriteStandardOutput(const std::string& text) { return WriteAll(STD_OUTPUT_HANDLE, text); }

bool WriteStandardError(const std::string& text) { return WriteAll(STD_ERROR_HANDLE, text); }

bool StartWindowProgram() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return false;
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t dot = path.find_last_of(L'.');
    const std::size_t slash = path.find_last_of(L"\\/");
    if (dot == std::wstring::npos || (slash != std::wstring::npos && dot < slash)) return false;
    path.replace(dot, std::wstring::npos, L".exe");

    // The arguments as this process got them: its command line after the program's name,
    // which is either quoted or ends at the first blank.
    const std::wstring own = GetCommandLineW();
    std::size_t rest = 0;
    if (!own.empty() && own[0] == L'"') {
        rest = own.find(L'"', 1);
        rest = rest == std::wstring::npos ? own.size() : rest + 1;
    } else {
        rest = own.find_first_of(L" \t");
        if (rest == std::wstring::npos) rest = own.size();
    }
    std::wstring commandLine = L"\"" + path + L"\"" + own.substr(rest);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

}  // namespace quillon
