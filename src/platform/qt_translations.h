// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts (the save dialog's "Look in", "File name", "Save", the context menus) in the
// user's language, from Qt's translation of qtbase for the system locale.
#pragma once

#include <QString>

class QCoreApplication;

namespace quillon {

// Where Qt's translations are: Qt's translations folder (Debian's qt6-translations-l10n).
// Linux only: the Windows program has no Qt.
QString QtTranslationsFolder();

// Loads qtbase_<language> for the system locale and installs it on the application. False,
// and nothing installed, when there is none for that language (Qt's English stays).
bool InstallQtTranslations(QCoreApplication& app);

}  // namespace quillon
