// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/open_default.h"
#include "platform/windows/shell_rule.h"
#include "platform/windows/windows_shell.h"

namespace quillon {

bool OpenInDefaultApp(const std::string& text) { return OpenWithShell(text, ShellExecuteDefault); }

}  // namespace quillon
