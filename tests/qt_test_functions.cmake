# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Lists the test functions of a QtTest executable (its -functions) as ctest entries named
# NAME.function, each running that one function with all its rows, into OUT. The entries take
# their label and environment from variables that the including file sets.
#   cmake -DBINARY=... -DNAME=... -DOUT=... -P qt_test_functions.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
        ${BINARY} -functions
    OUTPUT_VARIABLE listed RESULT_VARIABLE rc ERROR_VARIABLE errors)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${BINARY} -functions failed (${rc}): ${errors}")
endif()
string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*\\(\\)" functions "${listed}")
if(NOT functions)
    message(FATAL_ERROR "${BINARY} lists no test functions: ${listed}")
endif()
set(entries "")
foreach(function IN LISTS functions)
    string(REPLACE "()" "" function "${function}")
    string(APPEND entries
        "add_test([==[${NAME}.${function}]==] [==[${BINARY}]==] [==[${function}]==])\n"
        "set_tests_properties([==[${NAME}.${function}]==] PROPERTIES\n"
        "    LABELS \"\${quillon_qt_label}\" ENVIRONMENT \"\${quillon_qt_environment}\")\n")
endforeach()
file(WRITE ${OUT} "${entries}")
