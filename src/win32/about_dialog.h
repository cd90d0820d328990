// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The About dialog of the Windows program: the maker's logo, brand and credits, the web site
// as a link, two contact addresses to select and copy, and three pictures that open the
// maker's pages. A new dialog for every click, centred on the desktop, shown modally over its
// owner and freed when it closes. The link and the pictures are owner-drawn BUTTONs, so Tab
// reaches them and Enter or Space opens them, with the hand pointer over them; Tab goes
// through the link, the donate picture, the two fields, Facebook, Twitter and "Cerrar".
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace quillon::win32 {

// Hands a UTF-8 web address to whatever opens it; its result is ignored. It must not throw.
using Opener = std::function<bool(const std::string&)>;

// Makes a dialog owned by owner, shows it modally and returns once it has closed.
void ShowAboutDialog(HINSTANCE instance, HWND owner, const Opener& open);

}  // namespace quillon::win32
