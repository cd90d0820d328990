// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a resource of the executable; resources live as long as the module, so the
// bytes are read straight from where Windows mapped them.

#include <windows.h>

#include "feedback/embedded_page.h"
#include "feedback/page_constants.h"

namespace quillon {

std::optional<std::string> EmbeddedPage() {
    // Resource names are looked up without regard to case; the resource compiler stores the
    // type HTML as the standard type RT_HTML.
    HRSRC found = FindResourceW(nullptr, kPageResourceNameWide, MAKEINTRESOURCEW(23));
    if (found == nullptr) return std::nullopt;
    HGLOBAL loaded = LoadResource(nullptr, found);
    const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (bytes == nullptr) return std::nullopt;
    return std::string(static_cast<const char*>(bytes), SizeofResource(nullptr, found));
}

}  // namespace quillon
