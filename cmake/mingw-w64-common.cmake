# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Windows executables from Debian's mingw-w64, for quillon.exe, quillon.com and the Windows
# tests. Included by mingw-w64-i686.cmake and mingw-w64-x86_64.cmake, which set
# QUILLON_MINGW_TRIPLET and CMAKE_SYSTEM_PROCESSOR first.
if(NOT QUILLON_MINGW_TRIPLET)
    message(FATAL_ERROR "Use mingw-w64-i686.cmake or mingw-w64-x86_64.cmake as the toolchain file")
endif()
set(CMAKE_SYSTEM_NAME Windows)

# The programs use the win32 thread model: they start no thread of their own, and the posix
# model's winpthread would add some 30 KB to every executable for the unwinder's sake.
# GoogleTest needs std::mutex, which GCC 12 has only in the posix model: the tests' tree
# asks for it.
set(QUILLON_MINGW_THREADS win32 CACHE STRING "mingw-w64 thread model: win32 or posix")
find_program(CMAKE_C_COMPILER NAMES ${QUILLON_MINGW_TRIPLET}-gcc-${QUILLON_MINGW_THREADS} REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${QUILLON_MINGW_TRIPLET}-g++-${QUILLON_MINGW_THREADS} REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${QUILLON_MINGW_TRIPLET}-windres REQUIRED)

set(CMAKE_FIND_ROOT_PATH /usr/${QUILLON_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The host's pkg-config describes Linux libraries; none of them belongs in a Windows build.
set(PKG_CONFIG_EXECUTABLE "" CACHE FILEPATH "pkg-config (none: cross build)" FORCE)

# Executables carry the C and C++ run time inside them: without these a program imports
# libgcc and libstdc++ DLLs that a Windows machine does not have.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Lets ctest in the cross tree list and run the tests itself (WINEPREFIX from the environment).
find_program(QUILLON_WINE_PROGRAM wine)
if(QUILLON_WINE_PROGRAM)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${QUILLON_WINE_PROGRAM})
endif()
