# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# quillon.exe against the static Qt of scripts/build-qt-windows.sh: the compilers of that Qt's
# own toolchain file (included first by mingw-w64-program-<arch>.cmake), with the Qt prefix
# (QUILLON_QT_PREFIX) searched as part of the Windows side's root.
if(QUILLON_QT_PREFIX)
    list(APPEND CMAKE_FIND_ROOT_PATH ${QUILLON_QT_PREFIX})
    list(APPEND CMAKE_PREFIX_PATH ${QUILLON_QT_PREFIX})
endif()
# Debian's moc, rcc and uic (6.4.2, the version of that Qt) run on the build machine.
set(QT_HOST_PATH /usr CACHE PATH "The build machine's Qt, for its tools")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "Its CMake files")
