# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --build <dir> --target release` makes a release in <dir>/release/out: both Windows
# programs' zips, installers and MSIs (cross-built in <dir>/release/windows-win32 and -win64),
# the .deb of the Debian source package (scripts/build-deb.sh), a source tarball of the
# commit made with git archive, an SBOM for each, the winget and Scoop manifests, SHA256SUMS
# and, with QUILLON_RELEASE_KEY, its detached OpenPGP signature SHA256SUMS.asc
# (packaging/release.py).
find_program(QUILLON_RELEASE_PYTHON python3)
find_program(QUILLON_RELEASE_GPG gpg)
set(QUILLON_RELEASE_KEY "" CACHE FILEPATH
    "An exported OpenPGP secret key (gpg --armor --export-secret-keys) that signs SHA256SUMS; empty: unsigned")
set(QUILLON_RELEASE_PASSPHRASE_ENV QUILLON_RELEASE_PASSPHRASE CACHE STRING
    "The environment variable that holds the release key's passphrase while the release is made")
# Each release's downloads are published in a folder of its version under this address, as
# the winget and Scoop manifests name them (and Scoop's autoupdate finds the next one).
set(QUILLON_DOWNLOAD_BASE_URL "https://www.brastel.example/quillon" CACHE STRING
    "The address under which each release's downloads are published, in a folder named by the version")
if(QUILLON_RELEASE_KEY AND NOT QUILLON_RELEASE_GPG)
    message(FATAL_ERROR "gpg is missing, which signs the release: run ./scripts/setup-debian.sh test")
endif()

set(release ${CMAKE_BINARY_DIR}/release)
include(ExternalProject)
set(release_windows)
set(release_windows_targets)
foreach(arch i686 x86_64)
    if(arch STREQUAL i686)
        set(bits 32)
    else()
        set(bits 64)
    endif()
    # The same build as docs/windows.md's, signed with Authenticode where a certificate is set.
    ExternalProject_Add(quillon_release_win${bits}
        SOURCE_DIR ${PROJECT_SOURCE_DIR}
        BINARY_DIR ${release}/windows-win${bits}
        CMAKE_ARGS
            -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/mingw-w64-${arch}.cmake
            -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
            -DQUILLON_RELAY_ENDPOINT=${QUILLON_RELAY_ENDPOINT}
            -DQUILLON_SIGN_PKCS12=${QUILLON_SIGN_PKCS12}
        INSTALL_COMMAND ""
        BUILD_ALWAYS ON
        EXCLUDE_FROM_ALL ON)
    list(APPEND release_windows --windows win${bits}=${release}/windows-win${bits})
    list(APPEND release_windows_targets quillon_release_win${bits})
endforeach()

execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE deb_arch OUTPUT_STRIP_TRAILING_WHITESPACE)
# The .deb as the Debian source package makes it, the one way it is made; its version is
# the Debian changelog's.
file(STRINGS ${PROJECT_SOURCE_DIR}/debian/changelog changelog_head LIMIT_COUNT 1)
string(REGEX MATCH "\\(([^)]+)\\)" deb_version "${changelog_head}")
set(release_deb ${release}/deb/quillon_${CMAKE_MATCH_1}_${deb_arch}.deb)
add_custom_target(release_deb
    COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/build-deb.sh ${release}/deb ${PROJECT_SOURCE_DIR}
    COMMENT "Making the .deb from the Debian source package")
# git archive gives the commit's files with its time, compressed with gzip -n: the same
# commit gives the same tarball.
add_custom_target(release_source
    COMMAND git -C ${PROJECT_SOURCE_DIR} archive --format=tar.gz --prefix=quillon-${PROJECT_VERSION}/
        -o ${release_source} HEAD
    COMMENT "Making the source tarball of the commit")
set(release_key)
if(QUILLON_RELEASE_KEY)
    set(release_key --key ${QUILLON_RELEASE_KEY} --passphrase-env ${QUILLON_RELEASE_PASSPHRASE_ENV}
        --gpg ${QUILLON_RELEASE_GPG})
endif()
add_custom_target(release
    COMMAND ${QUILLON_RELEASE_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/release.py --out ${release}/out
        --version ${PROJECT_VERSION} --download-url ${QUILLON_DOWNLOAD_BASE_URL}/${PROJECT_VERSION}/ --date ${QUILLON_RELEASE_DATE}
        ${release_windows} --deb ${release_deb} --source ${release_source} ${release_key}
    COMMENT "Writing the release into ${release}/out"
    VERBATIM)
add_dependencies(release release_deb release_source ${release_windows_targets})
