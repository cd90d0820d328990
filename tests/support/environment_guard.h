// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Sets or unsets environment variables for one test and puts every one back as it was,
// set or not, when the guard goes.
#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace quillon::test {

class EnvironmentGuard {
public:
    EnvironmentGuard() = default;
    EnvironmentGuard(const std::string& name, const std::optional<std::string>& value) {
        Set(name, value);
    }
    ~EnvironmentGuard() {
        for (const auto& [name, value] : saved_) Apply(name, value);
    }
    EnvironmentGuard(const EnvironmentGuard&) = delete;
    EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

    // A value of nullopt unsets the variable.
    void Set(const std::string& name, const std::optional<std::string>& value) {
        if (saved_.find(name) == saved_.end()) {
            const char* before = std::getenv(name.c_str());
            saved_[name] = before ? std::optional<std::string>(before) : std::nullopt;
        }
        Apply(name, value);
    }

private:
    static void Apply(const std::string& name, const std::optional<std::string>& value) {
#ifdef _WIN32
        _putenv_s(name.c_str(), value ? value->c_str() : "");
#else
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
#endif
    }

    std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace quillon::test
