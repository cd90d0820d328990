# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# 64-bit Windows with Qt: the toolchain file for scripts/build-qt-windows.sh x86_64 and
# for the program built against that Qt (its qt-cmake loads this file again).
set(QUILLON_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-qt-common.cmake)
