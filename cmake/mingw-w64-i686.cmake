# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# 32-bit Windows executables from Debian's mingw-w64 (g++-mingw-w64-i686). Linked statically,
# so Wine or a bare Windows runs them without the MinGW runtime DLLs beside them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(QUILLON_MINGW_TRIPLET i686-w64-mingw32)
# The posix thread model gives the whole C++ thread library; -static folds winpthread in.
find_program(CMAKE_C_COMPILER NAMES ${QUILLON_MINGW_TRIPLET}-gcc-posix ${QUILLON_MINGW_TRIPLET}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${QUILLON_MINGW_TRIPLET}-g++-posix ${QUILLON_MINGW_TRIPLET}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${QUILLON_MINGW_TRIPLET}-windres REQUIRED)

set(CMAKE_FIND_ROOT_PATH /usr/${QUILLON_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Lets ctest in the cross tree list and run the tests itself (WINEPREFIX from the environment).
find_program(QUILLON_WINE_PROGRAM wine)
if(QUILLON_WINE_PROGRAM)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${QUILLON_WINE_PROGRAM})
endif()
