// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Names of the feedback page that the program and its tests share. The page itself is made
// from resources/feedback/comentarios.html.in, with its outside values in page_values.h.
#pragma once

namespace quillon {

// The name the page is registered under, the path Qt's resource system gives it (Linux), and
// the name of the executable's resource (Windows), of the type HTML (RT_HTML).
inline constexpr const char* kPageResourceName = "comentarios";
inline constexpr const char* kPageResourcePath = ":/comentarios";
inline constexpr const wchar_t* kPageResourceNameWide = L"comentarios";

// The scratch folder inside the profile folder and the page file written into it.
inline constexpr const char* kScratchFolderName = "temp";
inline constexpr const char* kPageFileName = "comentarios.html";
// The page's name beside a comentarios.html of the user's own, which is never written over.
inline constexpr const char* kOwnPageFileName = "comentarios-quillon.html";

}  // namespace quillon
