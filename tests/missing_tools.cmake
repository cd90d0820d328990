# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Stands in for tests whose tools were not found when the tree was configured.
string(REPLACE ";" ", " TOOLS "${TOOLS}")
message(FATAL_ERROR "Missing: ${TOOLS}: ${HINT}, then configure again")
