// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windows/windows_install_date.h"

#include <windows.h>

#include <memory>
#include <type_traits>
#include <utility>

#include "platform/install_date_source.h"
#include "platform/windows/windows_text.h"

static_assert(quillon::kInstallDateKeyAccess == (KEY_READ | KEY_WOW64_64KEY));
static_assert(quillon::winreg::kErrorMoreData == ERROR_MORE_DATA);
static_assert(quillon::winreg::kRegDword == REG_DWORD);

namespace quillon {

namespace {

HKEY RootKey(RegistryRoot root) {
    switch (root) {
        case RegistryRoot::CurrentUser:
            return HKEY_CURRENT_USER;
        case RegistryRoot::LocalMachine:
            break;
    }
    return HKEY_LOCAL_MACHINE;
}

struct KeyCloser {
    void operator()(HKEY key) const { RegCloseKey(key); }
};
using OpenKey = std::unique_ptr<std::remove_pointer_t<HKEY>, KeyCloser>;

}  // namespace

WindowsInstallDateSource::WindowsInstallDateSource(WindowsRegistryLocation location)
    : location_(std::move(location)) {}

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
    const OpenKey key(handle);

    DWORD type = 0;
    DWORD size = 0;
    result.existsStatus =
        RegQueryValueExW(key.get(), valueName.c_str(), nullptr, &type, nullptr, &size);
    if (result.existsStatus != ERROR_SUCCESS) return result;

    size = static_cast<DWORD>(result.data.size());
    result.readStatus =
        RegQueryValueExW(key.get(), valueName.c_str(), nullptr, &type, result.data.data(), &size);
    result.type = type;
    result.size = size;
    return result;
}

std::unique_ptr<InstallDateSource> MakeSystemInstallDateSource() {
    return std::make_unique<WindowsInstallDateSource>();
}

}  // namespace quillon
