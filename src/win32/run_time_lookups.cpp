// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/run_time_lookups.h"

#include <string>

namespace quillon::win32 {

namespace {

// A system DLL from System32 only, never from the program's folder or the working folder.
HMODULE SystemLibrary(const wchar_t* name) {
    // A DLL already in the process is used as it is, without taking a new reference.
    if (HMODULE loaded = GetModuleHandleW(name)) return loaded;
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    // On success the length leaves out the terminator; when the buffer is too small it is the size
    // needed, hence the second test.
    if (length == 0 || length >= MAX_PATH) return nullptr;
    const std::wstring path = std::wstring(folder, length) + L"\\" + name;
    // Never freed, because the table keeps addresses inside the library.
    return LoadLibraryW(path.c_str());
}

template <typename Function>
void Find(Function& slot, HMODULE module, const char* name) {
    // Without the module the slot keeps its null, the same result as a missing function.
    if (module)
        slot = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

RunTimeLookups Load() {
    RunTimeLookups table;
    const HMODULE user32 = SystemLibrary(L"user32.dll");
    // The indices must follow the order of kLookedUpFunctions: a swapped name would be called
    // through the wrong signature.
    Find(table.getDpiForWindow, user32, kLookedUpFunctions[0]);
    Find(table.adjustWindowRectExForDpi, user32, kLookedUpFunctions[1]);
    Find(table.setProcessDpiAwarenessContext, user32, kLookedUpFunctions[2]);
    Find(table.systemParametersInfoForDpi, user32, kLookedUpFunctions[3]);
    Find(table.dwmSetWindowAttribute, SystemLibrary(L"dwmapi.dll"), kLookedUpFunctions[4]);
    return table;
}

}  // namespace

const char* const kLookedUpFunctions[5] = {"GetDpiForWindow", "AdjustWindowRectExForDpi",
                                           "SetProcessDpiAwarenessContext",
                                           "SystemParametersInfoForDpi", "DwmSetWindowAttribute"};

const RunTimeLookups& Lookups() {
    // The language runs Load once, even when several threads arrive together.
    static const RunTimeLookups table = Load();
    return table;
}

}  // namespace quillon::win32
