// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QWidget>
#include <cstdio>

#include "ui/about_dialog.h"

// Shows the modal About dialog over an owner window of the main window's title and size, printing
// each address it would open and returning 0 once it closes.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget owner;
    owner.setWindowTitle(QStringLiteral("Quillon 1.0"));
    owner.setFixedSize(395, 307);
    owner.show();
    quillon::ShowAboutDialog(&owner, [](const std::string& address) {
        std::printf("open %s\n", address.c_str());
        std::fflush(stdout);
        return true;
    });
    return 0;
}
