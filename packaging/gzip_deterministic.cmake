# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Compresses INPUT into OUTPUT the way Debian wants its manual pages: at the
# highest level, and with no file name or time in the header, so the bytes depend on the
# content alone.
#   cmake -DGZIP=gzip -DINPUT=file -DOUTPUT=file.gz -P gzip_deterministic.cmake
execute_process(COMMAND ${GZIP} -n -9 -c ${INPUT} OUTPUT_FILE ${OUTPUT}.part
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    file(REMOVE ${OUTPUT}.part)
    message(FATAL_ERROR "gzip ${INPUT}: ${status}")
endif()
file(RENAME ${OUTPUT}.part ${OUTPUT})
