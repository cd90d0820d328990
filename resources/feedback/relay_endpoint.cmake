# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# The one form the relay's address may take: it goes into an HTML attribute and a C++ string
# as it stands, so nothing but a Google Apps Script deployment is taken. The placeholder is
# no relay: the page then opens the user's mail program, and configure says so. The page's
# CMakeLists includes this; run alone (cmake -DQUILLON_RELAY_ENDPOINT=... -P
# relay_endpoint.cmake) it checks that one value, as the tests do.
set(QUILLON_RELAY_PLACEHOLDER "https://script.google.com/macros/s/REPLACE-WITH-DEPLOYMENT-ID/exec")
# The About dialog's contact address, where a page without a relay sends the mail.
set(QUILLON_CONTACT_ADDRESS "contacto@brastel.example")

function(quillon_check_relay_endpoint value)
    if(NOT value MATCHES "^https://script\\.google\\.com/macros/s/[A-Za-z0-9_-]+/exec$")
        message(FATAL_ERROR "QUILLON_RELAY_ENDPOINT is \"${value}\", not "
            "https://script.google.com/macros/s/<deployment id>/exec")
    endif()
endfunction()

# Sets `out` to whether the address is a relay of the maker's, not the placeholder; warns
# about the placeholder unless QUIET is given.
function(quillon_relay_configured value out)
    if(value STREQUAL QUILLON_RELAY_PLACEHOLDER)
        list(FIND ARGN QUIET quiet)
        if(quiet EQUAL -1)
            message(WARNING "QUILLON_RELAY_ENDPOINT is not set (it is the placeholder "
                "${QUILLON_RELAY_PLACEHOLDER}): the feedback page will open the user's mail "
                "program, addressed to ${QUILLON_CONTACT_ADDRESS}, instead of posting the form. "
                "Configure with -DQUILLON_RELAY_ENDPOINT=https://script.google.com/macros/s/"
                "<deployment id>/exec to post it to the relay.")
        endif()
        set(${out} FALSE PARENT_SCOPE)
    else()
        set(${out} TRUE PARENT_SCOPE)
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    quillon_check_relay_endpoint("${QUILLON_RELAY_ENDPOINT}")
    quillon_relay_configured("${QUILLON_RELAY_ENDPOINT}" configured)
endif()
