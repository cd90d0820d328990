// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Written with the system's handles rather than the C library's streams: those are opened in
// text mode, which would turn the report's CR LF into CR CR LF, and they know nothing of a
// console that the program attached to after it started.

#include <windows.h>

#include <algorithm>
#include <string>

#include "platform/console.h"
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

}  // namespace quillon
