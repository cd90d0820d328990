# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack before it packs. CPack's DEB generator writes SOURCE_DATE_EPOCH as the time
# of every member of the .deb and of every file in it, so a package made twice from the same
# commit is the same file. When the caller sets none, the time is that of the last commit,
# read now rather than when the build was configured, which may be commits ago.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(epoch "")
    if(CPACK_QUILLON_GIT)
        execute_process(COMMAND ${CPACK_QUILLON_GIT} log -1 --format=%ct
            WORKING_DIRECTORY ${CPACK_QUILLON_SOURCE_DIR}
            OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
    if(epoch MATCHES "^[0-9]+$")
        set(ENV{SOURCE_DATE_EPOCH} ${epoch})
    else()
        message(WARNING "${CPACK_QUILLON_SOURCE_DIR} is no git checkout and SOURCE_DATE_EPOCH "
            "is unset: the package carries the time it is made. Set SOURCE_DATE_EPOCH for "
            "a package that the same sources give again byte for byte.")
    endif()
endif()
