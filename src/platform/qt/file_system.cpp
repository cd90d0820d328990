// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/file_system.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quillon {

namespace {

// Answers questions about files and folders through Qt, after turning the UTF-8 path into a
// QString. Nothing is kept between calls, so an answer may be out of date when the next call acts.
QString Name(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

bool Exists(const std::string& path) { return QFileInfo::exists(Name(path)); }

bool IsFile(const std::string& path) { return QFileInfo(Name(path)).isFile(); }

bool IsDirectory(const std::string& path) { return QFileInfo(Name(path)).isDir(); }

bool MakeDirectory(const std::string& path) { return QDir().mkdir(Name(path)); }

bool RemoveFile(const std::string& path) { return QFile::remove(Name(path)); }

bool RemoveEmptyDirectory(const std::string& path) { return QDir().rmdir(Name(path)); }

std::optional<std::string> ReadFileBytes(const std::string& path) {
    // Checked before opening, because opening a FIFO would wait for a writer. An empty file gives
    // an empty string, not nothing.
    if (!IsFile(path)) return std::nullopt;
    QFile file(Name(path));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll().toStdString();
}

}  // namespace quillon
