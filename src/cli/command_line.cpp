// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/command_line.h"

#include <algorithm>
#include <iterator>

namespace quillon {

namespace {

// The options that QGuiApplication and QApplication take out of the arguments (Qt 6.4), by
// their one-dash name; Qt reads "--name" as "-name" too.
constexpr const char* kWindowOptionsWithValue[] = {
    "-platform",
    "-platformpluginpath",
    "-platformtheme",
    "-plugin",
    "-qwindowgeometry",
    "-geometry",
    "-qwindowtitle",
    "-title",
    "-qwindowicon",
    "-icon",
    "-session",
    "-display",
    "-name",
    "-style",
    "-stylesheet",
    "-visual",
    "-dialogs",
    "-qmljsdebugger",
};
constexpr const char* kWindowFlags[] = {
    "-reverse", "-nograb", "-dograb", "-sync", "-widgetcount", "-testability", "-cmap",
};

// "--style" as "-style"; the text before any "=".
std::string OneDashName(const std::string& argument) {
    std::string name = argument.substr(0, argument.find('='));
    if (name.rfind("--", 0) == 0) name.erase(0, 1);
    return name;
}

bool Among(const std::string& name, const char* const* first, const char* const* last) {
    return std::any_of(first, last, [&](const char* option) { return name == option; });
}

enum class WindowOption { None, Complete, NeedsValue };

// Whether the argument is one of Qt's window options, and whether the next argument is its
// value.
WindowOption WindowOptionOf(const std::string& argument) {
    if (argument.size() < 2 || argument[0] != '-') return WindowOption::None;
    const std::string name = OneDashName(argument);
    const bool hasEquals = argument.find('=') != std::string::npos;
    if (Among(name, std::begin(kWindowOptionsWithValue), std::end(kWindowOptionsWithValue)))
        return hasEquals ? WindowOption::Complete : WindowOption::NeedsValue;
    if (!hasEquals && Among(name, std::begin(kWindowFlags), std::end(kWindowFlags)))
        return WindowOption::Complete;
    return WindowOption::None;
}

// What the window takes of the options, as the wiring says: Qt's window options on Linux; on
// Windows, where the window has no Qt, they are taken so that a shortcut or a script written
// for a Qt build still opens the window, and mean nothing.
std::string WindowOptionsSentence(WindowOptions window) {
    if (window == WindowOptions::TakenAndIgnored)
        return "pasado desde entonces. Sin opciones abre la ventana.\n"
               "Las opciones de ventana de Qt (-platform, -style, -stylesheet, -reverse...) se\n"
               "aceptan y no hacen nada: esta ventana de Windows no usa Qt.\n";
    return "pasado desde entonces. Sin opciones abre la ventana, a la que pasan las\n"
           "opciones de Qt para ventanas (-platform, -style, -reverse...; véase quillon(1)).\n";
}

bool AsksForHelp(const std::string& name, HelpOptions help) {
    if (name == "/?") return help == HelpOptions::DashesAndSlash;
    return name == "-h" || name == "--help";
}

// The help's line for the help itself.
const char* HelpOptionLine(HelpOptions help) {
    return help == HelpOptions::DashesAndSlash
               ? "  -h, --help, /?      Muestra esta ayuda y termina.\n"
               : "  -h, --help          Muestra esta ayuda y termina.\n";
}

// The message stays one line whatever the arguments hold: a control character in one (a line
// break in a quoted argument, say) is shown as an escape, \n, \r, \t or \xNN.
ParsedArguments Failure(const std::string& line) {
    std::string shown = "quillon: ";
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            shown += c;
        } else if (c == '\n') {
            shown += "\\n";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (c == '\t') {
            shown += "\\t";
        } else {
            static constexpr char kHex[] = "0123456789ABCDEF";
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xF];
        }
    }
    return {std::nullopt, shown};
}

// The value of a window option that needs one: no option of ours or of Qt's ("-style
// --report" is a missing style, not a window with the style "--report").
bool IsValueAt(const std::vector<std::string>& arguments, std::size_t i) {
    return i < arguments.size() && (arguments[i].empty() || arguments[i][0] != '-');
}

}  // namespace

bool WantsWindow(const std::vector<std::string>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        switch (WindowOptionOf(arguments[i])) {
            case WindowOption::None:
                return false;
            case WindowOption::NeedsValue:
                if (!IsValueAt(arguments, ++i)) return false;
                break;
            case WindowOption::Complete:
                break;
        }
    }
    return true;
}

namespace {

// An operand where none is wanted: after the options have ended, or a word that is no option.
ParsedArguments StrayArgument(const std::string& argument) {
    if (argument.empty()) return Failure("argumento vacío");
    return Failure("argumento de más: " + argument);
}

}  // namespace

ParsedArguments ParseArguments(const std::vector<std::string>& arguments, HelpOptions help) {
    std::optional<Command> command;
    std::string given;  // the option that set the command, for the message about a second one
    bool optionsEnded = false;  // after "--", every argument is an operand
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded) return StrayArgument(argument);
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        switch (WindowOptionOf(argument)) {
            case WindowOption::NeedsValue:
                if (!IsValueAt(arguments, ++i))
                    return Failure("falta el valor de la opción " + argument);
                continue;
            case WindowOption::Complete:
                continue;
            case WindowOption::None:
                break;
        }

        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        Command next;
        if (AsksForHelp(name, help)) {
            next.action = Command::Action::Help;
        } else if (name == "-v" || name == "--version") {
            next.action = Command::Action::Version;
        } else if (name == "--report" || name == "--json") {
            next.action = name == "--report" ? Command::Action::Report : Command::Action::Json;
            if (equals != std::string::npos) {
                next.file = argument.substr(equals + 1);
                if (next.file->empty()) return Failure("falta ARCHIVO tras " + name + "=");
            } else {
                // FILE is the next argument unless that is an option; after "--" it is FILE
                // whatever it looks like.
                std::size_t at = i + 1;
                const bool ended = at < arguments.size() && arguments[at] == "--";
                if (ended) ++at;
                if (at < arguments.size()) {
                    const std::string& value = arguments[at];
                    // Not taken as standard output, nor as a stray argument that names nothing.
                    if (value.empty()) return Failure("ARCHIVO vacío tras " + name);
                    if (ended || value == "-" || value[0] != '-') {
                        next.file = value;
                        i = at;
                    }
                }
                if (ended) {
                    optionsEnded = true;
                    i = std::max(i, at - 1);
                }
            }
            // "-" is standard output, as to most Unix tools; "./-" names a file.
            if (next.file == "-") next.file.reset();
        } else if (!argument.empty() && argument[0] == '-') {
            return Failure("opción desconocida: " + argument);
        } else {
            return StrayArgument(argument);
        }
        if (equals != std::string::npos && next.action != Command::Action::Report &&
            next.action != Command::Action::Json)
            return Failure("la opción " + name + " no lleva valor: " + argument);
        if (command) return Failure("sobra la opción " + name + ": ya se pidió " + given);
        command = next;
        given = name;
    }
    if (!command) return Failure("falta una opción");
    return {command, {}};
}

std::string UsageLine() {
    return "Uso: quillon [--report [ARCHIVO] | --json [ARCHIVO] | --help | --version]\n";
}

std::string HelpText(WindowOptions window, HelpOptions help) {
    return UsageLine() +
           "\n"
           "Dice cuándo se instaló el sistema operativo de esta máquina y cuánto tiempo ha\n" +
           WindowOptionsSentence(window) +
           "\n"
           "Opciones:\n"
           "  --report [ARCHIVO]  Escribe las seis líneas del resultado, las mismas que\n"
           "                      exporta la ventana, en la salida estándar o en ARCHIVO.\n"
           "  --json [ARCHIVO]    Escribe el resultado como un objeto JSON en UTF-8, en la\n"
           "                      salida estándar o en ARCHIVO.\n" +
           HelpOptionLine(help) +
           "  -v, --version       Muestra la versión y termina.\n"
           "\n"
           "ARCHIVO se reemplaza de una vez: si algo falla, queda como estaba; si su\n"
           "carpeta no admite archivos nuevos y ARCHIVO se puede escribir, se reescribe en\n"
           "su sitio. El ARCHIVO - es la salida estándar. Un ARCHIVO que empiece por un\n"
           "guion va tras --, que termina las opciones (--json -- -raro.json), o se\n"
           "escribe --report=ARCHIVO o --json=ARCHIVO.\n"
           "No hace falta pantalla: sirve por SSH y en un servicio sin escritorio.\n"
           "\n"
           "Estado de salida:\n"
           "  0  correcto\n"
           "  1  no se pudo leer la fecha de instalación o escribir el resultado\n"
           "  2  los argumentos no son válidos\n";
}

const char* ProgramVersion() { return QUILLON_VERSION; }

std::string VersionText() { return std::string("quillon ") + ProgramVersion() + "\n"; }

}  // namespace quillon
