// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/path_syntax.h"

namespace quillon {

const char* PathSeparator() { return "/"; }

const char* NativePathDelimiters() { return kPosixPathDelimiters; }

}  // namespace quillon
