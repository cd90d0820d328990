// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The About dialog's texts that point outside the program, and its credits. The maker's
// domain uses the reserved .example top-level domain, so no address reaches a real site of
// the maker by accident.
#pragma once

namespace quillon::about {

// Shown by Label3 and opened exactly as shown.
inline constexpr const char* kWebSiteAddress = "https://www.brastel.example/";

// Shown in Edit1 and Edit2 for copying; never opened.
inline constexpr const char* kContactEmail = "contacto@brastel.example";
inline constexpr const char* kSupportEmail = "soporte@brastel.example";

// Opened by the Facebook mark, the Twitter mark and the donate picture.
inline constexpr const char* kFacebookAddress = "https://www.facebook.com/brastel.example";
inline constexpr const char* kTwitterAddress = "https://twitter.com/brastel.example";
inline constexpr const char* kDonationAddress = "https://www.brastel.example/donar";

// Who made the program, what the maker does, the maker's place and year; CR LF between
// lines like every multi-line text of the program.
inline constexpr const char* kCreditLines =
    "Programa creado por Brastel\r\n"
    "Software y soporte informático\r\n"
    "Arequipa, Perú - 2024";

}  // namespace quillon::about
