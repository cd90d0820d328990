// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/host_name.h"

#include <QString>
#include <QSysInfo>

namespace quillon {

std::string HostName() { return QSysInfo::machineHostName().toStdString(); }

}  // namespace quillon
