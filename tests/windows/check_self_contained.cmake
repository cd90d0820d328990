# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails unless every executable in EXES is a Windows program of the object FORMAT (pei-i386,
# 32-bit, unless it says pei-x86-64) that needs only DLLs every Windows since Vista has: the
# MinGW run time (libstdc++, libgcc) must be linked in, and no Qt may be anywhere, neither
# as a DLL nor linked in. With PROGRAM the executables are the programs a user gets, which
# must carry their icon and manifest, built for the window (a .com, for the console).
# STRIPPED names a copy that must have no symbol table.
cmake_policy(SET CMP0057 NEW)
set(system_dlls advapi32 comctl32 comdlg32 gdi32 gdiplus kernel32 msimg32 msvcrt ole32
    oleaut32 shell32 shlwapi user32 uxtheme version)
foreach(exe IN LISTS EXES)
    execute_process(COMMAND ${OBJDUMP} -p ${exe} OUTPUT_VARIABLE dump RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${OBJDUMP} cannot read ${exe}")
    endif()
    if(NOT FORMAT)
        set(FORMAT pei-i386)
    endif()
    if(NOT dump MATCHES "file format ${FORMAT}")
        message(FATAL_ERROR "${exe} is not a Windows executable of the format ${FORMAT}")
    endif()
    string(REGEX MATCHALL "DLL Name: [^\n]+" dlls "${dump}")
    foreach(dll IN LISTS dlls)
        string(REGEX REPLACE "^DLL Name: (.+)\\.[dD][lL][lL]$" "\\1" name "${dll}")
        string(TOLOWER "${name}" name)
        if(NOT name IN_LIST system_dlls)
            message(FATAL_ERROR "${exe} needs a DLL that is no system DLL of Vista (${dll})")
        endif()
    endforeach()
    # A statically linked Qt leaves its class names and its version string behind.
    file(STRINGS ${exe} qt_strings REGEX "QObject|QCoreApplication|Qt 6\\.|qt_plugin")
    if(qt_strings)
        list(GET qt_strings 0 first)
        message(FATAL_ERROR "${exe} has Qt linked in (${first})")
    endif()
    if(PROGRAM)
        # quillon.com is the console companion, which console prompts wait for.
        if(exe MATCHES "\\.com$")
            set(subsystem "Windows CUI")
        else()
            set(subsystem "Windows GUI")
        endif()
        if(NOT dump MATCHES "${subsystem}")
            message(FATAL_ERROR "${exe} is not a program of the subsystem ${subsystem}")
        endif()
        # The resource section's bytes as one hex string, searched for the icon's name
        # (UTF-16) and the manifest's root element.
        execute_process(COMMAND ${OBJDUMP} -s -j .rsrc ${exe} OUTPUT_VARIABLE resources)
        string(REGEX MATCHALL "\n [0-9a-f]+ ([0-9a-f ]+)" rows "${resources}")
        set(hex "")
        foreach(row IN LISTS rows)
            string(REGEX REPLACE "^\n [0-9a-f]+ " "" row "${row}")
            string(SUBSTRING "${row}" 0 35 row)
            string(REPLACE " " "" row "${row}")
            string(APPEND hex "${row}")
        endforeach()
        string(FIND "${hex}" "4d00410049004e00490043004f004e00" icon)      # MAINICON
        string(FIND "${hex}" "3c617373656d626c79" manifest)              # <assembly
        if(icon EQUAL -1 OR manifest EQUAL -1)
            message(FATAL_ERROR "${exe} lacks its MAINICON (${icon}) or its manifest (${manifest})")
        endif()
    endif()
    file(SIZE ${exe} size)
    message(STATUS "${exe}: ${size} bytes; ${dlls}")
endforeach()
if(STRIPPED)
    execute_process(COMMAND ${OBJDUMP} -t ${STRIPPED} OUTPUT_VARIABLE symbols)
    if(NOT symbols MATCHES "no symbols" AND symbols MATCHES "\\[ *[0-9]+\\]")
        message(FATAL_ERROR "${STRIPPED} still has its symbol table")
    endif()
endif()
