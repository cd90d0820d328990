# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source, script or build file of the project does not name its licence and
# its copyright holder near its top, naming the files. Pictures, JSON and the README carry
# no comments, nor do the Debian copyright, changelog and source format files, whose formats
# have none, nor the fuzz targets' inputs, which are bytes for a program, not text for a
# reader; the copyright file covers them all. Test data of others (tests/**/fixtures/)
# keeps the exact bytes of its origin; the copyright file names its licence.
execute_process(COMMAND git ls-files
    WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE files OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE listed)
if(NOT listed EQUAL 0)
    # Outside a git checkout (an unpacked source tree): every file under the tree.
    file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
    list(FILTER files EXCLUDE REGEX "^(build|\\.git|tests/feedback/browser/node_modules)/")
else()
    string(REPLACE "\n" ";" files "${files}")
endif()
set(exempt "\\.(png|ico|json|md)$|^LICENSE$|^debian/(copyright|changelog|source/format)$|^tests/.*/fixtures/|^fuzz/corpus/")
set(missing)
set(count 0)
foreach(file IN LISTS files)
    if(file MATCHES "${exempt}")
        continue()
    endif()
    math(EXPR count "${count} + 1")
    # The lines stand within the first few, after any #! or XML declaration.
    file(STRINGS ${SOURCE_DIR}/${file} head LIMIT_COUNT 4)
    if(NOT head MATCHES "SPDX-FileCopyrightText: [0-9]+ [^;]+"
       OR NOT head MATCHES "SPDX-License-Identifier: GPL-3\\.0-or-later")
        list(APPEND missing ${file})
    endif()
endforeach()
if(missing)
    string(REPLACE ";" "\n  " listing "${missing}")
    message(FATAL_ERROR "No SPDX-FileCopyrightText and SPDX-License-Identifier lines at the "
        "top of:\n  ${listing}")
endif()
message(STATUS "${count} files name their licence and copyright holder")
