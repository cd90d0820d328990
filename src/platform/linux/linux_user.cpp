// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/user_name.h"

namespace quillon {

// Looks up the effective user's login name in the user database, with a fixed fallback name.
std::string CurrentUserName() {
    long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024);
    passwd entry{};
    passwd* found = nullptr;
    for (;;) {
        const int rc = getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found);
        // Starting from 1024, ten doublings reach 1048576 bytes; a further ERANGE then ends the
        // loop.
        if (rc == ERANGE && buffer.size() < (1u << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        break;
    }
    // A null result covers both a failed lookup and a user without an entry.
    if (found == nullptr || found->pw_name == nullptr || found->pw_name[0] == '\0') {
        return kUnknownUserName;
    }
    return found->pw_name;
}

}  // namespace quillon
