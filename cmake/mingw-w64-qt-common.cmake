# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Windows builds with Debian's posix-thread mingw-w64 compilers, for the static Qt that
# scripts/build-qt-windows.sh makes and for the program built against it. Included by
# mingw-w64-qt-i686.cmake and mingw-w64-qt-x86_64.cmake, which set QUILLON_MINGW_TRIPLET
# and CMAKE_SYSTEM_PROCESSOR first.
if(NOT QUILLON_MINGW_TRIPLET)
    message(FATAL_ERROR "Use mingw-w64-qt-i686.cmake or mingw-w64-qt-x86_64.cmake as the toolchain file")
endif()
set(CMAKE_SYSTEM_NAME Windows)

# The posix thread model gives the whole C++ thread library, which Qt needs.
set(CMAKE_C_COMPILER ${QUILLON_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUILLON_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${QUILLON_MINGW_TRIPLET}-windres)
# The gcc-ar wrappers of the same compiler, so archives of LTO objects would work too.
set(CMAKE_AR ${QUILLON_MINGW_TRIPLET}-gcc-ar-posix CACHE FILEPATH "archiver")
set(CMAKE_RANLIB ${QUILLON_MINGW_TRIPLET}-gcc-ranlib-posix CACHE FILEPATH "ranlib")

set(CMAKE_FIND_ROOT_PATH /usr/${QUILLON_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The host's pkg-config describes Linux libraries; none of them belongs in a Windows build.
set(PKG_CONFIG_EXECUTABLE "" CACHE FILEPATH "pkg-config (none: cross build)" FORCE)

# Executables carry the C and C++ run time and winpthread inside them: Qt's -static-runtime
# covers Qt's own libraries only, and without these a program imports libgcc_s and
# libstdc++ DLLs that a Windows machine does not have.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
