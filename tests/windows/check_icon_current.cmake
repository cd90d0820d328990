# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when resources/windows/quillon.ico is not what make-icon.sh builds from the drawing
# today, so a new drawing cannot ship with an old icon.
execute_process(COMMAND ${SCRIPT} ${OUTPUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${SCRIPT} failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${ICON} RESULT_VARIABLE differ)
if(differ)
    message(FATAL_ERROR "${ICON} is out of date: run resources/windows/make-icon.sh and commit it")
endif()
