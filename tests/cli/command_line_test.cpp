// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Which arguments start the window and which make a command, and what each command makes of
// them.
#include "cli/command_line.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

using Args = std::vector<std::string>;

// Runs WantsWindow over whole argument lists: the window starts when the list is empty or holds
// nothing but Qt's window options with their values; one other argument is enough to make it a
// command line.
TEST(WantsWindow, OnlyQtsOwnWindowOptions) {
    struct Case {
        Args args;
        bool window;
    };
    // The rows cover both ways to give a value, "-style=fusion" and "-platform offscreen", and
    // both dash forms. An option that needs a value does not take the next option as one, a switch
    // such as -reverse takes none, and an empty argument still counts as a value.
    const Case cases[] = {
        {{}, true},
        {{"-platform", "offscreen"}, true},
        {{"--platform", "xcb", "-reverse"}, true},
        {{"-style=fusion", "-stylesheet", "a.qss"}, true},
        {{"-qwindowgeometry", "400x300+0+0", "-nograb"}, true},
        {{"-style"}, false},  // its value is missing
        {{"--json"}, false},
        {{"-platform", "offscreen", "--report"}, false},
        {{"--bogus"}, false},
        {{"archivo.txt"}, false},
        {{"-reverse=1"}, false},
        {{"-style", "--report"}, false},  // a command, not the style's value
        {{"-platform", "-reverse"}, false},
        {{"-style", ""}, true},
    };
    for (const Case& c : cases) {
        std::string shown;
        // The arguments run together label a failure, since the rows have no names.
        for (const std::string& a : c.args) shown += a + " ";
        EXPECT_EQ(WantsWindow(c.args), c.window) << shown;
    }
}

// Joins the arguments with single spaces for the failure trace; {"--json", "-"} gives "--json -".
std::string Joined(const Args& args) {
    std::string text;
    for (const std::string& argument : args) text += (text.empty() ? "" : " ") + argument;
    return text;
}

// Each row must parse to a command; the action and FILE are compared, and parsed.error is shown if
// there is none.
TEST(ParseArguments, Commands) {
    using Action = Command::Action;
    struct Case {
        Args args;
        Action action;
        // Empty means no FILE, so the answer goes to standard output; "-" has to end up here as
        // empty too, not as a file of that name.
        std::optional<std::string> file;
        HelpOptions help = HelpOptions::Dashes;
    };
    // The "/?" rows show that place and setting both count: with DashesAndSlash it asks for help
    // even after window options, while after --json under Dashes it is taken as FILE.
    const Case cases[] = {
        {{"--help"}, Action::Help, {}},
        {{"-h"}, Action::Help, {}},
        // "/?" too where the wiring says so (on Windows), wherever the others may stand.
        {{"/?"}, Action::Help, {}, HelpOptions::DashesAndSlash},
        {{"-platform", "windows", "/?"}, Action::Help, {}, HelpOptions::DashesAndSlash},
        {{"-h"}, Action::Help, {}, HelpOptions::DashesAndSlash},
        {{"--json", "/?"}, Action::Json, "/?"},
        {{"--version"}, Action::Version, {}},
        {{"-v"}, Action::Version, {}},
        {{"--report"}, Action::Report, {}},
        {{"--report", "r.txt"}, Action::Report, "r.txt"},
        {{"--report=-raro.txt"}, Action::Report, "-raro.txt"},
        {{"--json"}, Action::Json, {}},
        {{"--json", "salida año.json"}, Action::Json, "salida año.json"},
        {{"-platform", "offscreen", "--json"}, Action::Json, {}},
        // "-" is standard output, as to most Unix tools.
        {{"--report", "-"}, Action::Report, {}},
        {{"--json", "-"}, Action::Json, {}},
        {{"--json=-"}, Action::Json, {}},
        // "--" ends the options: what follows is FILE, whatever it looks like.
        {{"--json", "--", "--json"}, Action::Json, "--json"},
        {{"--report", "--", "-raro.txt"}, Action::Report, "-raro.txt"},
        {{"--report", "--", "-"}, Action::Report, {}},
        {{"--report", "--"}, Action::Report, {}},
        {{"--report", "r.txt", "--"}, Action::Report, "r.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Joined(c.args));
        const ParsedArguments parsed = ParseArguments(c.args, c.help);
        // ASSERT, not EXPECT, because the lines below dereference the command; a failure here ends
        // the test and leaves the later rows unrun.
        ASSERT_TRUE(parsed.command) << parsed.error;
        EXPECT_EQ(parsed.command->action, c.action);
        EXPECT_EQ(parsed.command->file, c.file);
    }
}

// Each faulty list must yield no command and exactly the given line, with no line break at its
// end.
TEST(ParseArguments, FaultsNameWhatIsWrongInOneLine) {
    struct Case {
        Args args;
        const char* line;
        HelpOptions help = HelpOptions::Dashes;
    };
    // Where a list has an empty argument, its place decides the message: in FILE's place it is
    // named with the option before it, as in {"--json", ""}; once a.json has filled that place, or
    // with no command at all, it is just an empty argument. Window options alone, such as "-style
    // fusion", lack a command.
    const Case cases[] = {
        {{"--bogus"}, "quillon: opción desconocida: --bogus"},
        {{"--report", "a.txt", "b.txt"}, "quillon: argumento de más: b.txt"},
        {{"--report="}, "quillon: falta ARCHIVO tras --report="},
        {{"--json", "--report"}, "quillon: sobra la opción --report: ya se pidió --json"},
        {{"--help=x"}, "quillon: la opción --help no lleva valor: --help=x"},
        {{"--json", "-style"}, "quillon: falta el valor de la opción -style"},
        {{"-style", "fusion"}, "quillon: falta una opción"},
        {{"-style", "--report"}, "quillon: falta el valor de la opción -style"},
        {{"--report", "-platform", "--json"}, "quillon: falta el valor de la opción -platform"},
        {{"--json", ""}, "quillon: ARCHIVO vacío tras --json"},
        {{"--report", ""}, "quillon: ARCHIVO vacío tras --report"},
        {{"--json", "a.json", ""}, "quillon: argumento vacío"},
        {{""}, "quillon: argumento vacío"},
        // A control character in an argument is shown as an escape, so the line stays one.
        {{"\n"}, "quillon: argumento de más: \\n"},
        // Without the slash, "/?" is an argument like any other.
        {{"/?"}, "quillon: argumento de más: /?"},
        {{"/?", "--version"},
         "quillon: sobra la opción --version: ya se pidió /?",
         HelpOptions::DashesAndSlash},
        {{"/?=x"}, "quillon: la opción /? no lleva valor: /?=x", HelpOptions::DashesAndSlash},
        {{"/H"}, "quillon: argumento de más: /H", HelpOptions::DashesAndSlash},
        {{"--a\r\tb\x1B\x7F"}, "quillon: opción desconocida: --a\\r\\tb\\x1B\\x7F"},
        // After "--" nothing is an option, and only one FILE is taken.
        {{"--", "--json"}, "quillon: argumento de más: --json"},
        {{"--"}, "quillon: falta una opción"},
        {{"--json", "--", "a.json", "b.json"}, "quillon: argumento de más: b.json"},
        {{"--json", "a.json", "--", "-"}, "quillon: argumento de más: -"},
        {{"--json", "--", ""}, "quillon: ARCHIVO vacío tras --json"},
        {{"--json", "--", "a.json", "--"}, "quillon: argumento de más: --"},
    };
    for (const Case& c : cases) {
        const ParsedArguments parsed = ParseArguments(c.args, c.help);
        EXPECT_FALSE(parsed.command) << c.line;
        EXPECT_EQ(parsed.error, c.line);
    }
}

TEST(HelpText, IsSpanishAndNamesEveryOption) {
    struct Case {
        WindowOptions window;
        HelpOptions helpOptions;
        const char* sentence;  // what the help says of Qt's window options
        const char* absent;    // and what it does not
        const char* helpLine;  // the help's line for the help itself
    };
    // Each row's absent text is taken from the other row's sentence, so a help that printed both
    // sentences would fail.
    const Case cases[] = {
        {WindowOptions::PassedToQt, HelpOptions::Dashes,
         "opciones de Qt para ventanas (-platform, -style, -reverse...; véase quillon(1))",
         "no usa Qt", "\n  -h, --help          Muestra esta ayuda y termina.\n"},
        {WindowOptions::TakenAndIgnored, HelpOptions::DashesAndSlash,
         "Las opciones de ventana de Qt (-platform, -style, -stylesheet, -reverse...) se\n"
         "aceptan y no hacen nada: esta ventana de Windows no usa Qt.",
         "quillon(1)", "\n  -h, --help, /?      Muestra esta ayuda y termina.\n"},
    };
    for (const Case& c : cases) {
        const std::string help = HelpText(c.window, c.helpOptions);
        // helpLine begins and ends with a line break, so it has to match a whole line: with Dashes
        // a line that also offers "/?" would not do.
        EXPECT_NE(help.find(c.helpLine), std::string::npos) << c.helpLine;
        // rfind from 0 can match only at the start, so 0 means the help opens with the usage line.
        EXPECT_EQ(help.rfind(UsageLine(), 0), 0u);
        for (const char* text :
             {"--report [ARCHIVO]", "--json [ARCHIVO]", "-h, --help", "-v, --version",
              "Sin opciones abre la ventana", "Estado de salida", c.sentence,
              "El ARCHIVO - es la salida estándar", "(--json -- -raro.json)"})
            EXPECT_NE(help.find(text), std::string::npos) << text;
        EXPECT_EQ(help.find(c.absent), std::string::npos) << c.absent;
    }
    EXPECT_EQ(VersionText(), "quillon 1.0.0\n");
}

}  // namespace
}  // namespace quillon
