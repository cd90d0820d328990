// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/run_command.h"

#include <exception>

#include "cli/command_line.h"
#include "cli/json_report.h"
#include "core/elapsed.h"
#include "core/error.h"
#include "core/install_date.h"
#include "core/result_lines.h"
#include "core/text_lines.h"

namespace quillon {

namespace {

inline constexpr const char* kNoInstallDateMessage =
    "Este sistema no guarda la fecha de su instalación.";

// One reading of the clock for both the six lines and the elapsed numbers, so they agree.
class ClockReading : public LocalClock {
public:
    explicit ClockReading(SerialDateTime now) : now_(now) {}
    SerialDateTime Now() const override { return now_; }

private:
    SerialDateTime now_;
};

class AnswerOf : public InstallDateSource {
public:
    explicit AnswerOf(InstallDateAnswer answer) : answer_(answer) {}
    InstallDateAnswer Query() const override { return answer_; }

private:
    InstallDateAnswer answer_;
};

// The text the command writes; raises quillon::Error as the window's click would.
std::string Answer(const Command& command, const CommandServices& services) {
    const InstallHistory history = services.readInstall();
    // The same reading, and the same errors, as "Obtener Fechas".
    const std::optional<SerialDateTime> installed = ReadInstallDate(AnswerOf(history.current));
    if (!installed) throw Error(kNoInstallDateMessage);

    const ClockReading now(services.clock->Now());
    TextLines lines;
    FillResultText(lines, *installed, *services.offsets, now, services.loadRegional());
    if (command.action == Command::Action::Report) return lines.Text();

    JsonReportInput input;
    input.programVersion = ProgramVersion();
    input.hostName = services.hostName();
    input.login = services.userName();
    input.history = history;
    input.elapsed = ElapsedBetween(ToLocalTime(*installed, *services.offsets), now.Now());
    input.reportText = lines.Text();
    return JsonReport(input, *services.offsets);
}

std::string Sentence(const std::string& message) {
    if (message.empty() || message.back() != '.') return message + ".";
    return message;
}

}  // namespace

int RunCommand(const std::vector<std::string>& arguments, const CommandServices& services) {
    const ParsedArguments parsed = ParseArguments(arguments);
    if (!parsed.command) {
        services.writeError(parsed.error + "\n" + UsageLine());
        return kExitUsage;
    }
    const Command& command = *parsed.command;
    const auto output = [&](const std::string& text) {
        if (services.writeOutput(text)) return kExitOk;
        services.writeError("quillon: Stream write error.\n");
        return kExitFailure;
    };
    switch (command.action) {
        case Command::Action::Help:
            return output(HelpText());
        case Command::Action::Version:
            return output(VersionText());
        case Command::Action::Report:
        case Command::Action::Json:
            break;
    }
    try {
        const std::string text = Answer(command, services);
        if (!command.file) return output(text);
        services.writeFile(*command.file, text);
        return kExitOk;
    } catch (const std::exception& error) {
        services.writeError("quillon: " + Sentence(error.what()) + "\n");
        return kExitFailure;
    }
}

}  // namespace quillon
