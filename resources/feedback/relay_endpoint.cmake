# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# The one form the relay's address may take: it goes into an HTML attribute and a C++ string
# as it stands, so nothing but a Google Apps Script deployment is taken. The page's CMakeLists
# includes this; run alone (cmake -DQUILLON_RELAY_ENDPOINT=... -P relay_endpoint.cmake) it
# checks that one value, as the tests do.
function(quillon_check_relay_endpoint value)
    if(NOT value MATCHES "^https://script\\.google\\.com/macros/s/[A-Za-z0-9_-]+/exec$")
        message(FATAL_ERROR "QUILLON_RELAY_ENDPOINT is \"${value}\", not "
            "https://script.google.com/macros/s/<deployment id>/exec")
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    quillon_check_relay_endpoint("${QUILLON_RELAY_ENDPOINT}")
endif()
