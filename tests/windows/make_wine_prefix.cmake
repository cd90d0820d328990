# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a fresh 64-bit Wine prefix at PREFIX for the Windows tests and waits until Wine has
# written its registry. Called by ctest with WINEPREFIX, WINEDEBUG and WINEDLLOVERRIDES set.
if(NOT PREFIX MATCHES "/wine-prefix$")
    message(FATAL_ERROR "PREFIX must name the tests' own wine-prefix folder, not '${PREFIX}'")
endif()
file(REMOVE_RECURSE ${PREFIX})
set(ENV{WINEARCH} win64)
execute_process(COMMAND ${WINE} wineboot --init RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "wineboot --init failed (${rc})")
endif()
execute_process(COMMAND ${WINESERVER} --wait)
if(NOT IS_DIRECTORY ${PREFIX}/drive_c/windows/syswow64)
    message(FATAL_ERROR "${PREFIX} is not a 64-bit prefix: is wine64 installed?")
endif()
file(STRINGS ${PREFIX}/system.reg install_date REGEX "^\"InstallDate\"=")
message(STATUS "Wine prefix ready at ${PREFIX}; ${install_date}")
