# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ file of the project differs from what clang-format makes of it, naming
# the files.
if(NOT CLANG_FORMAT)
    message(FATAL_ERROR "clang-format is missing: run ./scripts/setup-debian.sh test")
endif()
execute_process(COMMAND git ls-files -- "*.h" "*.cpp" "*.h.in"
    WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE files OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE listed)
if(NOT listed EQUAL 0)
    # Outside a git checkout (an unpacked source tree): every C++ file under the tree.
    file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp
        ${SOURCE_DIR}/tests/*.h ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/bench/*.h ${SOURCE_DIR}/bench/*.cpp)
else()
    string(REPLACE "\n" ";" files "${files}")
endif()
set(unformatted)
foreach(file IN LISTS files)
    execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror --style=file ${file}
        WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
    if(NOT result EQUAL 0)
        list(APPEND unformatted ${file})
    endif()
endforeach()
list(LENGTH files count)
if(unformatted)
    string(REPLACE ";" "\n  " listing "${unformatted}")
    message(FATAL_ERROR "Not formatted as .clang-format says (run clang-format -i on them):\n  ${listing}")
endif()
message(STATUS "${count} files formatted as .clang-format says")
