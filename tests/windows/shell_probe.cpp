// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Started through the shell by the tests: writes its own path, in UTF-16, to the file that
// QUILLON_PROBE_RECORD names, so the test sees which file the shell started.
#include <windows.h>

#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    wchar_t record[MAX_PATH * 4];
    if (GetEnvironmentVariableW(L"QUILLON_PROBE_RECORD", record, MAX_PATH * 4) == 0) return 1;
    std::wstring self(MAX_PATH * 4, L'\0');
    self.resize(GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
    // Written under another name first, so the test never reads half a record.
    const std::wstring partial = std::wstring(record) + L".part";
    HANDLE file =
        CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    DWORD written = 0;
    const BOOL ok = WriteFile(file, self.data(), static_cast<DWORD>(self.size() * sizeof(wchar_t)),
                              &written, nullptr);
    CloseHandle(file);
    return ok && MoveFileW(partial.c_str(), record) ? 0 : 1;
}
