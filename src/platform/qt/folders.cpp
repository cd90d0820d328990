#include "platform/qt/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace quillon {

namespace {

std::optional<std::string> Native(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(QDir::cleanPath(path)).toStdString();
}

}  // namespace

std::optional<std::string> DesktopFolder() {
    return Native(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
}

std::optional<std::string> ProfileFolder() {
    return Native(QStandardPaths::writableLocation(QStandardPaths::HomeLocation));
}

std::string ExecutablePath() {
    return QDir::toNativeSeparators(QCoreApplication::applicationFilePath()).toStdString();
}

std::string WorkingDirectory() {
    return QDir::toNativeSeparators(QDir::currentPath()).toStdString();
}

}  // namespace quillon
