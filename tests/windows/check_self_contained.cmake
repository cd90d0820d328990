# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails unless every executable in EXES is a Windows program of the object FORMAT (pei-i386,
# 32-bit, unless it says pei-x86-64) that needs only the system's own DLLs: the MinGW
# runtime (libstdc++, libgcc, winpthread) must be linked in.
# Without WITH_QT no Qt may creep into these Qt-free parts; with it, Qt must be inside (no
# Qt DLL) and the program must carry its icon and manifest, built for the window (a .com, for
# the console). STRIPPED names a copy that must
# have no symbol table.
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
        if(dll MATCHES "DLL Name: lib")
            message(FATAL_ERROR "${exe} needs a runtime DLL beside it (${dll})")
        endif()
        if(dll MATCHES "DLL Name: Qt")
            message(FATAL_ERROR "${exe} needs a Qt DLL (${dll})")
        endif()
    endforeach()
    if(WITH_QT)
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
