# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# quillon.exe for 64-bit Windows against the static Qt of scripts/build-qt-windows.sh x86_64.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-qt-x86_64.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-program-common.cmake)
