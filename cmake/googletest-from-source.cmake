# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# GoogleTest for a cross build, compiled from Debian's sources (package googletest) with the
# cross compiler, since the host's libraries cannot be linked into Windows executables.
# find_package(GTest) then finds these targets under the usual GTest:: names.
set(QUILLON_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources to build")
if(NOT EXISTS ${QUILLON_GOOGLETEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "No GoogleTest sources in ${QUILLON_GOOGLETEST_SOURCE}: "
        "install the Debian package googletest (./scripts/setup-debian.sh test).")
endif()

set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
include(FetchContent)
FetchContent_Declare(GTest SOURCE_DIR ${QUILLON_GOOGLETEST_SOURCE} OVERRIDE_FIND_PACKAGE)
# GoogleTest's own code is not the project's to keep free of warnings.
set(quillon_warnings_as_errors ${CMAKE_COMPILE_WARNING_AS_ERROR})
set(CMAKE_COMPILE_WARNING_AS_ERROR OFF)
FetchContent_MakeAvailable(GTest)
set(CMAKE_COMPILE_WARNING_AS_ERROR ${quillon_warnings_as_errors})
foreach(lib gtest gtest_main)
    if(NOT TARGET GTest::${lib})
        add_library(GTest::${lib} ALIAS ${lib})
    endif()
endforeach()
