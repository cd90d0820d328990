# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when the given executable depends on Qt Widgets; it must still run the command line.
execute_process(COMMAND ldd ${BINARY} OUTPUT_VARIABLE deps RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "ldd failed on ${BINARY}")
endif()
if(deps MATCHES "libQt6Widgets")
    message(FATAL_ERROR "${BINARY} links Qt Widgets:\n${deps}")
endif()
execute_process(COMMAND ${BINARY} --version OUTPUT_VARIABLE version RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT version STREQUAL "quillon 1.0.0\n")
    message(FATAL_ERROR "${BINARY} --version gave ${rc}: ${version}")
endif()
message(STATUS "no Qt Widgets in ${BINARY}, which answers ${version}")
