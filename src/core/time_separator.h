// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// How the system's time-separator setting becomes the one ASCII character the result's date
// pattern puts between hour, minute and second.
#pragma once

#include <string>

namespace quillon {

// The one ASCII character that stands between hour, minute and second, from the system's
// time-separator setting (UTF-8): its first character that is not a space, for a setting of
// one to three characters; typographic spaces, middle dot, em dash and apostrophe-like marks
// map to their ASCII look-alikes; anything else (control characters included) gives ":".
char TimeSeparatorFromSetting(const std::string& setting);

// The time-separator setting as a time format states it: the text after its hour field up to
// the next field ("HH:mm:ss" gives ":", "H.mm.ss" gives "."); quoted text counts literally.
std::string TimeSeparatorSettingFromTimeFormat(const std::string& format);

}  // namespace quillon
