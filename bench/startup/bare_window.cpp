// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the program's start-up: a bare Qt window of the main window's size
// with as many plain child widgets as the main window has. With "labels" the children are
// one-letter labels instead, which shows what setting up the fonts costs on its own.
//   bare_window WIDTH HEIGHT CHILDREN [labels]
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstdlib>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 4 && argc != 5) return 2;
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    const int children = std::atoi(argv[3]);
    const bool labels = argc == 5 && QByteArray(argv[4]) == "labels";

    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.setFixedSize(width, height);
    // Small tiles, so that every child gets a patch of the window of its own.
    const int tile = 16;
    const int perRow = width / tile;
    for (int i = 0; i < children; ++i) {
        QWidget* child = labels ? new QLabel(QStringLiteral("a"), &window) : new QWidget(&window);
        child->setGeometry((i % perRow) * tile, (i / perRow) * tile, tile, tile);
    }
    window.show();
    return app.exec();
}
