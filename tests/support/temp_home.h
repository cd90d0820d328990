// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh home folder for one test: HOME points into a temporary folder for the test's time
// and is put back afterwards, so the profile folder the program asks for is a real folder
// that the test owns.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "support/environment_guard.h"

namespace quillon::test {

class TempHome {
public:
    explicit TempHome(const QString& name = QStringLiteral("home")) {
        path_ = base_.path() + QLatin1Char('/') + name;
        QDir().mkpath(path_);
        home_.Set("HOME", QFile::encodeName(path_).toStdString());
    }
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    QString path() const { return path_; }
    std::string scratch() const { return (path_ + QStringLiteral("/temp")).toStdString(); }
    std::string page() const { return scratch() + "/comentarios.html"; }

private:
    QTemporaryDir base_;
    QString path_;
    EnvironmentGuard home_;
};

inline QByteArray ReadFile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

inline void WriteFile(const std::string& path, const QByteArray& bytes) {
    QFile file(QString::fromStdString(path));
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

}  // namespace quillon::test
