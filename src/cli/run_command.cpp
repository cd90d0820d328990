// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/run_command.h"

#include <exception>
#include <optional>
#include <utility>

#include "cli/command_line.h"
#include "cli/json_report.h"
#include "core/error.h"

namespace quillon {

namespace {

// Turns the program's arguments into one command and its outcome into text and an exit status.
// Help, version and usage errors are answered before any install data is read. A report or JSON
// goes through AnswerText, which raises its failures as exceptions; the catch in RunCommand turns
// those, and the ones writeFile raises, into a message on standard error and kExitFailure.
inline constexpr const char* kNoInstallDateMessage =
    "Este sistema no guarda la fecha de su instalación.";

// The text the command writes; raises quillon::Error as the window's click would.
std::string AnswerText(const Command& command, const CommandServices& services) {
    // The same answer, and the same errors, as "Obtener Fechas".
    std::optional<Answer> answer = TakeAnswer(services.answer, services.loadRegional());
    // An empty answer means no install moment is kept. Raising here makes that a failure with a
    // message instead of an empty report.
    if (!answer) throw Error(kNoInstallDateMessage);
    if (command.action == Command::Action::Report) return answer->lines.Text();

    JsonReportInput input;
    input.programVersion = ProgramVersion();
    input.hostName = services.hostName();
    input.login = services.userName();
    // Only history is moved out; elapsed and lines are separate members of the answer and stay
    // readable below.
    input.history = std::move(answer->history);
    input.elapsed = answer->elapsed;
    input.reportText = answer->lines.Text();
    return JsonReport(input, *services.answer.offsets);
}

}  // namespace

int RunCommand(const std::vector<std::string>& arguments, const CommandServices& services) {
    const ParsedArguments parsed = ParseArguments(arguments, services.helpOptions);
    if (!parsed.command) {
        services.writeError(parsed.error + "\n" + UsageLine());
        return kExitUsage;
    }
    const Command& command = *parsed.command;
    // Standard output reports failure by returning false, not by throwing, so the false is turned
    // into an exit status here.
    const auto output = [&](const std::string& text) {
        if (services.writeOutput(text)) return kExitOk;
        services.writeError("quillon: Stream write error.\n");
        return kExitFailure;
    };
    switch (command.action) {
        case Command::Action::Help:
            return output(HelpText(services.windowOptions, services.helpOptions));
        case Command::Action::Version:
            return output(VersionText());
        case Command::Action::Report:
        case Command::Action::Json:
            break;
    }
    try {
        // The whole text is built before anything is written, so an answer that fails leaves the
        // file untouched.
        const std::string text = AnswerText(command, services);
        if (!command.file) return output(text);
        services.writeFile(*command.file, text);
        return kExitOk;
    } catch (const std::exception& error) {
        services.writeError("quillon: " + Sentence(error.what()) + "\n");
        return kExitFailure;
    }
}

}  // namespace quillon
