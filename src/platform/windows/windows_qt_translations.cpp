// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/qt_translations.h"

namespace quillon {

// A static Qt has no translations folder of its own: the program embeds them.
QString QtTranslationsFolder() { return QStringLiteral(":/translations"); }

}  // namespace quillon
