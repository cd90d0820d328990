// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/run_time_lookups.h"

#include <string>

namespace quillon::win32 {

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

namespace {

template <typename Function>
void Find(Function& slot, HMODULE module, const char* name) {
    // Without the module the slot keeps its null, the same result as a missing function.
    if (module)
        slot = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

const wchar_t* FileOf(SystemDll dll) {
    switch (dll) {
        case SystemDll::user32:
            return L"user32.dll";
        case SystemDll::dwmapi:
            return L"dwmapi.dll";
        case SystemDll::oleacc:
            return L"oleacc.dll";
    }
    return L"";
}

// Fills the rows of the one DLL.
void Load(RunTimeLookups& table, SystemDll dll) {
    const HMODULE module = SystemLibrary(FileOf(dll));
#define QUILLON_LOOKUP_FIND(from, name, result, parameters) \
    if (dll == SystemDll::from) Find(table.name, module, #name);
    QUILLON_RUN_TIME_LOOKUPS(QUILLON_LOOKUP_FIND)
#undef QUILLON_LOOKUP_FIND
}

}  // namespace

const RunTimeLookups& Lookups(SystemDll wanted) {
    // The windows run on one thread.
    static RunTimeLookups table;
    static bool startLoaded = false, oleaccLoaded = false;
    if (wanted == SystemDll::oleacc) {
        if (!oleaccLoaded) Load(table, SystemDll::oleacc);
        oleaccLoaded = true;
    } else if (!startLoaded) {
        Load(table, SystemDll::user32);
        Load(table, SystemDll::dwmapi);
        startLoaded = true;
    }
    return table;
}

}  // namespace quillon::win32
