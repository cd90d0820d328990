// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include "platform/qt_translations.h"

namespace quillon {

// Loads the qtbase translation for the system locale and installs it on the application.
bool InstallQtTranslations(QCoreApplication& app) {
    // Installing does not pass ownership; the application as parent keeps the translator alive and
    // frees it.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QtTranslationsFolder())) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace quillon
