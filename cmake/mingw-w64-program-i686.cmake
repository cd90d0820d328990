# quillon.exe for 32-bit Windows against the static Qt of scripts/build-qt-windows.sh i686:
# the same compilers as that Qt, with the Qt prefix (QUILLON_QT_PREFIX) searched as part of
# the Windows side's root.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-qt-i686.cmake)
if(QUILLON_QT_PREFIX)
    list(APPEND CMAKE_FIND_ROOT_PATH ${QUILLON_QT_PREFIX})
    list(APPEND CMAKE_PREFIX_PATH ${QUILLON_QT_PREFIX})
endif()
# Debian's moc, rcc and uic (6.4.2, the version of that Qt) run on the build machine.
set(QT_HOST_PATH /usr CACHE PATH "The build machine's Qt, for its tools")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "Its CMake files")
