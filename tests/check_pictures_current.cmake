# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a PNG under resources/ is not what scripts/render-pictures.sh renders from the
# drawing beside it today, so that a changed drawing cannot ship with its old picture.
#   cmake -DRSVG=rsvg-convert -DSOURCE_DIR=... -DOUT_DIR=... -P check_pictures_current.cmake
file(GLOB_RECURSE drawings "${SOURCE_DIR}/resources/*.svg")
set(stale)
foreach(svg IN LISTS drawings)
    string(REGEX REPLACE "\\.svg$" ".png" png "${svg}")
    if(NOT EXISTS "${png}")
        continue()
    endif()
    file(RELATIVE_PATH name "${SOURCE_DIR}" "${png}")
    string(REPLACE "/" "_" rendered "${name}")
    set(rendered "${OUT_DIR}/${rendered}")
    execute_process(COMMAND ${RSVG} --format=png "--output=${rendered}" "${svg}" RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${RSVG} could not render ${svg}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${rendered}" "${png}" RESULT_VARIABLE differ)
    if(differ)
        list(APPEND stale "${name}")
    endif()
endforeach()
if(stale)
    list(JOIN stale "\n  " stale)
    message(FATAL_ERROR "Not what their drawings render (run scripts/render-pictures.sh and commit them):\n  ${stale}")
endif()
