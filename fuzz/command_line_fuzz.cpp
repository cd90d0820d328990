// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line on any argument vector (the arguments NUL-separated, as argv cannot hold a
// NUL): a refusal is exit 2 with exactly one line naming the fault and then the usage; a
// command does what it names; the window is wanted only where the parse makes no command.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/run_command.h"
#include "core/regional_settings.h"
#include "support/check.h"

namespace quillon {
namespace {

using fuzz::Shown;

class NoOffset : public UtcOffsetSource {
public:
    std::int32_t MinutesEastAt(SerialDateTime) const override { return 0; }
};

class FixedClock : public LocalClock {
public:
    SerialDateTime Now() const override { return 45000.5; }
};

std::string Listed(const std::vector<std::string>& arguments) {
    std::string out;
    for (const std::string& a : arguments) out += "[" + Shown(a) + "] ";
    return out;
}

void Check(const std::vector<std::string>& arguments, HelpOptions help) {
    const std::string shown = Listed(arguments);
    std::string out, err;
    std::vector<std::string> filesWritten;
    CommandServices services;
    services.helpOptions = help;
    services.answer.readInstall = [] {
        InstallHistory history;
        history.current = InstallDateAnswer::OfCount(1273299354);
        history.source = InstallSource::Registry;
        return history;
    };
    services.answer.offsets = std::make_shared<NoOffset>();
    services.answer.clock = std::make_shared<FixedClock>();
    services.loadRegional = [] { return RegionalSettings::Fallback(); };
    services.userName = [] { return std::string("ana"); };
    services.hostName = [] { return std::string("pc"); };
    services.writeFile = [&](const std::string& path, const std::string&) {
        filesWritten.push_back(path);
    };
    services.writeOutput = [&](const std::string& text) {
        out += text;
        return true;
    };
    services.writeError = [&](const std::string& text) {
        err += text;
        return true;
    };

    const ParsedArguments parsed = ParseArguments(arguments, help);
    const bool window = WantsWindow(arguments);
    const int status = RunCommand(arguments, services);

    // A window is opened only for arguments that make no command, and only when nothing in
    // them is wrong but the missing command.
    if (window) {
        FUZZ_CHECK(!parsed.command, shown);
        FUZZ_CHECK(parsed.error == "quillon: falta una opci\xC3\xB3n", shown + Shown(parsed.error));
    }

    if (!parsed.command) {
        FUZZ_CHECK(status == kExitUsage, shown);
        FUZZ_CHECK(out.empty() && filesWritten.empty(), shown);
        const std::string prefix = "quillon: ";
        const std::string& line = parsed.error;
        FUZZ_CHECK(line.size() > prefix.size() && line.compare(0, prefix.size(), prefix) == 0,
                   shown + Shown(line));
        FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos, shown + Shown(line));
        // It names what is wrong: an argument refused is shown, never an empty text.
        for (const char* kind :
             {"quillon: argumento de m\xC3\xA1s: ", "quillon: opci\xC3\xB3n desconocida: "})
            FUZZ_CHECK(line != kind, shown + Shown(line));
        FUZZ_CHECK(err == line + "\n" + UsageLine(), shown + Shown(err));
        return;
    }

    FUZZ_CHECK(parsed.error.empty(), shown);
    FUZZ_CHECK(err.empty(), shown + Shown(err));
    FUZZ_CHECK(status == kExitOk, shown);
    switch (parsed.command->action) {
        case Command::Action::Help:
            FUZZ_CHECK(out == HelpText(services.windowOptions, help) && filesWritten.empty(),
                       shown);
            break;
        case Command::Action::Version:
            FUZZ_CHECK(out == VersionText() && filesWritten.empty(), shown);
            break;
        case Command::Action::Report:
        case Command::Action::Json:
            if (parsed.command->file) {
                FUZZ_CHECK(!parsed.command->file->empty(), shown);
                FUZZ_CHECK(out.empty(), shown);
                FUZZ_CHECK(filesWritten == std::vector<std::string>{*parsed.command->file}, shown);
            } else {
                FUZZ_CHECK(!out.empty() && filesWritten.empty(), shown);
            }
            break;
    }
}

}  // namespace
}  // namespace quillon

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments;
    if (size > 0) {
        arguments.emplace_back();
        for (std::size_t i = 0; i < size; ++i) {
            if (data[i] == '\0')
                arguments.emplace_back();
            else
                arguments.back() += static_cast<char>(data[i]);
        }
    }
    // Both systems' rules: "/?" asks for the help on Windows only.
    for (const auto help : {quillon::HelpOptions::Dashes, quillon::HelpOptions::DashesAndSlash})
        quillon::Check(arguments, help);
    return 0;
}
