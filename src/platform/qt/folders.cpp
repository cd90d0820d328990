// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace quillon {

namespace {

bool AbsoluteAndNotARoot(const QString& path) {
    return !path.isEmpty() && QDir::isAbsolutePath(path) && !QDir(path).isRoot();
}

QString Home() { return QStandardPaths::writableLocation(QStandardPaths::HomeLocation); }

}  // namespace

std::optional<std::string> DeterminedFolder(const std::string& folder, const std::string& home) {
    const QString path = QDir::cleanPath(QString::fromStdString(folder));
    // Qt answers "/" for an unset or empty HOME and takes a relative user-dirs entry as it
    // stands, which would put files at the root or under the working folder.
    if (!AbsoluteAndNotARoot(path) || !AbsoluteAndNotARoot(QString::fromStdString(home)))
        return std::nullopt;
    return QDir::toNativeSeparators(path).toStdString();
}

std::optional<std::string> DesktopFolder() {
    return DeterminedFolder(
        QStandardPaths::writableLocation(QStandardPaths::DesktopLocation).toStdString(),
        Home().toStdString());
}

std::optional<std::string> ProfileFolder() {
    const std::string home = Home().toStdString();
    return DeterminedFolder(home, home);
}

std::string ExecutablePath() {
    return QDir::toNativeSeparators(QCoreApplication::applicationFilePath()).toStdString();
}

std::string WorkingDirectory() {
    return QDir::toNativeSeparators(QDir::currentPath()).toStdString();
}

}  // namespace quillon
