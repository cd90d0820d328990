// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The commands with fake system values: what reaches standard output, standard error and a
// file, and the exit status, for answers, reading errors and write failures.
#include "cli/run_command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <utility>

#include "cli/command_line.h"
#include "cli/json_report.h"
#include "core/error.h"
#include "core/registry_query.h"
#include "support/dates.h"
#include "support/fakes.h"
#include "support/registry_reads.h"

namespace quillon {
namespace {

using Kind = InstallDateAnswer::Kind;

// 2010-05-08 06:15:54 UTC.
constexpr std::uint32_t kInstalled = 1273299354;

// Runs RunCommand with fakes and keeps what it wrote. Set the fields first, then call the object
// with the arguments; out, err and files are not cleared between calls, so a second call adds to
// them.
struct CommandRun {
    std::string out;
    std::string err;
    std::map<std::string, std::string> files;
    bool outputFails = false;
    bool fileFails = false;
    InstallHistory history;
    HelpOptions helpOptions = HelpOptions::Dashes;

    CommandRun() {
        history.current = InstallDateAnswer::OfCount(kInstalled);
        history.source = InstallSource::Registry;
    }

    // Builds the services anew on each call, so fields changed between two calls take effect in
    // the second. The return value is the exit status.
    int operator()(std::vector<std::string> args) {
        CommandServices s;
        s.answer.readInstall = [this] { return history; };
        s.answer.offsets = std::make_shared<test::FixedOffset>(120);  // UTC+02:00
        s.answer.clock = std::make_shared<test::FixedClock>(test::At(2016, 7, 11, 9, 30));
        s.loadRegional = [] { return test::Spanish(); };
        s.userName = [] { return std::string("ana"); };
        s.hostName = [] { return std::string("pc-01"); };
        s.writeFile = [this](const std::string& path, const std::string& bytes) {
            if (fileFails) throw Error("Unable to create file \"" + path + "\"");
            files[path] = bytes;
        };
        s.writeOutput = [this](const std::string& text) {
            if (outputFails) return false;
            out += text;
            return true;
        };
        s.writeError = [this](const std::string& text) {
            err += text;
            return true;
        };
        s.helpOptions = helpOptions;
        return RunCommand(args, s);
    }
};

// The expected report in bytes: CRLF line ends and UTF-8 text. 06:15:54 UTC plus 120 minutes gives
// 08:15:54; from 8 May 2010 six years and two months reach 8 July 2016, and three days more the
// clock's 11 July. The literal is split before "as" because the a would otherwise be read as a
// further hex digit of \xAD.
const std::string kSixLines =
    "\r\nInstalaci\xC3\xB3n de Windows : \r\n08 mayo 2010  08:15:54 am\r\n\r\n"
    "Tiempo transcurrido    : \r\n6 a\xC3\xB1os, 2 meses, 3 d\xC3\xAD"
    "as\r\n";

TEST(RunCommand, ReportWritesTheSixLinesToOutputOrFile) {
    CommandRun run;
    EXPECT_EQ(run({"--report"}), kExitOk);
    EXPECT_EQ(run.out, kSixLines);
    EXPECT_EQ(run({"--report", "r.txt"}), kExitOk);
    EXPECT_EQ(run.files.at("r.txt"), kSixLines);
    // out still holds the first call's text, so an equal value proves that the second call added
    // nothing.
    EXPECT_EQ(run.out, kSixLines) << "a file answer also went to standard output";
    EXPECT_EQ(run.err, "");
}

TEST(RunCommand, JsonCarriesTheSameMomentAndLines) {
    CommandRun run;
    ASSERT_EQ(run({"--json"}), kExitOk);
    // Both moments come from one count: 1273299354 is 06:15:54 UTC, and the 120 minutes make the
    // local 08:15:54 with its offset written out.
    for (const char* field :
         {"\"local\": \"2010-05-08T08:15:54+02:00\"", "\"utc\": \"2010-05-08T06:15:54Z\"",
          "\"seconds\": 1273299354", "\"source\": \"registry\"", "\"host\": \"pc-01\"",
          "\"login\": \"ana\"", "\"years\": 6", "\"months\": 2", "\"days\": 3",
          "\"earlier_installs\": []", "\"warnings\": []"})
        EXPECT_NE(run.out.find(field), std::string::npos) << field << " in\n" << run.out;
    EXPECT_NE(run.out.find("\"report\": " + JsonString(kSixLines)), std::string::npos);
}

// The moment the keys are read at: the fake clock's 2016-07-11 09:30 in UTC+02:00.
constexpr std::int64_t kReadAt = 1468222200;

// Makes a key's reading by hand, with its name and date alone; a type other than REG_DWORD gives a
// value the program must refuse.
SourceOsKeyRead SourceOsKey(const char* name, std::uint32_t seconds,
                            std::uint32_t type = winreg::kRegDword) {
    SourceOsKeyRead read;
    read.key = name;
    read.installDate = test::DwordRead(seconds, type);
    return read;
}

// What first_install holds: its utc field and the key it names, if any.
std::pair<std::string, std::string> FirstInstall(const std::string& out) {
    // Cuts out the text from the field's name to the first closing brace, which holds as long as
    // the object has no object inside it. The field must be there: substr throws on a failed find.
    const std::size_t first = out.find("\"first_install\"");
    const std::size_t end = out.find('}', first);
    const std::string object = out.substr(first, end - first);
    const auto field = [&](const std::string& name) {
        const std::size_t at = object.find("\"" + name + "\": \"");
        // A missing field gives an empty string, which the cases below use as "no key named".
        if (at == std::string::npos) return std::string();
        // Five characters stand round the name: two quotes, the colon, the space and the opening
        // quote of the value. For utc that is 3 + 5 = 8.
        const std::size_t from = at + name.size() + 5;
        return object.substr(from, object.find('"', from) - from);
    };
    return {field("utc"), field("key")};
}

// The earliest moment wins; the current one wins a tie with a key (its source names where it
// was read), and it stays a candidate when every key is later.
TEST(RunCommand, FirstInstallCandidates) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, std::uint32_t>> keys;
        const char* utc;
        const char* key;
    };
    // In the tie of 2008 the two names differ in case alone, and the later key of 2009 comes first
    // in the list, so neither the first key nor the last match gives the expected name. A key of 0
    // would win as the earliest moment if it counted.
    const Case cases[] = {
        {"no keys", {}, "2010-05-08T06:15:54Z", ""},
        {"a key of the current moment",
         {{"Source OS (Updated on 5/8/2010 06:15:54)", kInstalled}},
         "2010-05-08T06:15:54Z",
         ""},
        {"every key later",
         {{"Source OS (Updated on 6/1/2011 00:00:00)", 1306886400},
          {"Source OS (Updated on 6/1/2012 00:00:00)", 1338508800}},
         "2010-05-08T06:15:54Z",
         ""},
        {"two keys of the same earliest moment, the first listed named",
         {{"Source OS (Updated on 6/1/2009 00:00:00) B", 1243814400},
          {"Source OS (Updated on 1/1/2008 00:00:00)", 1199145600},
          {"SOURCE OS (Updated on 1/1/2008 00:00:00)", 1199145600}},
         "2008-01-01T00:00:00Z",
         "Source OS (Updated on 1/1/2008 00:00:00)"},
        {"a key of 0 or in 2106 is no candidate",
         {{"Source OS (Updated on 1/1/1970 00:00:00)", 0},
          {"Source OS (Updated on 2/7/2106 06:28:15)", 0xFFFFFFFFu}},
         "2010-05-08T06:15:54Z",
         ""},
    };
    for (const Case& c : cases) {
        CommandRun run;
        for (const auto& [name, seconds] : c.keys)
            AddSourceOsKey(run.history, SourceOsKey(name, seconds), kReadAt);
        ASSERT_EQ(run({"--json"}), kExitOk) << c.what;
        EXPECT_EQ(FirstInstall(run.out), std::make_pair(std::string(c.utc), std::string(c.key)))
            << c.what << "\n"
            << run.out;
    }
}

// Takes three keys through to the JSON: the oldest good one becomes first_install, the two good
// ones are listed and the one of the wrong type leaves a warning.
TEST(RunCommand, FirstInstallIsTheEarliestSourceOsKey) {
    CommandRun run;
    // The keys get the same product, build and release, so the checks on those fields show that
    // they are carried over, not which key they came from.
    const auto key = [](const char* name, std::uint32_t seconds, std::uint32_t type) {
        SourceOsKeyRead read = SourceOsKey(name, seconds, type);
        read.productName = "Windows 10 Pro";
        read.currentBuild = "17763";
        read.releaseId = "1809";
        return read;
    };
    // 2008-01-01 00:00:00 UTC and 2009-06-01 00:00:00 UTC, the current one in 2010.
    AddSourceOsKey(run.history,
                   key("Source OS (Updated on 6/1/2009 00:00:00)", 1243814400, winreg::kRegDword),
                   kReadAt);
    AddSourceOsKey(run.history,
                   key("Source OS (Updated on 1/1/2008 00:00:00)", 1199145600, winreg::kRegDword),
                   kReadAt);
    // The oldest by name, yet its date is typed as text, so it must become a warning and not
    // first_install.
    AddSourceOsKey(run.history, key("Source OS (Updated on 1/1/2001 00:00:00)", 0, winreg::kRegSz),
                   kReadAt);
    ASSERT_EQ(run({"--json"}), kExitOk);
    const std::string& out = run.out;
    const std::size_t first = out.find("\"first_install\"");
    ASSERT_NE(first, std::string::npos);
    // Two searches must end at the same place: the first 2008-01-01 utc in the output, and the
    // first utc after first_install. A different earliest moment there would part them.
    EXPECT_EQ(out.find("\"utc\": \"2008-01-01T00:00:00Z\""), out.find("\"utc\"", first)) << out;
    EXPECT_NE(out.find("\"key\": \"Source OS (Updated on 1/1/2008 00:00:00)\""), std::string::npos);
    EXPECT_NE(out.find("\"display_version\": \"1809\""), std::string::npos);
    EXPECT_NE(out.find("\"current_build\": \"17763\""), std::string::npos) << out;
    EXPECT_NE(out.find("\"product_name\": \"Windows 10 Pro\""), std::string::npos) << out;
    // Oldest first, whatever order the keys came in.
    const std::size_t list = out.find("\"earlier_installs\"");
    EXPECT_LT(out.find("1/1/2008 00:00:00)\"", list), out.find("6/1/2009 00:00:00)\"", list))
        << out;
    // The warning is matched as JSON text: its quotes appear as \" and each backslash of the key's
    // path is doubled.
    EXPECT_NE(out.find("\"InstallDate\\\" de \\\"HKLM\\\\SYSTEM\\\\Setup\\\\Source OS (Updated on "
                       "1/1/2001 00:00:00)\\\" no es un REG_DWORD; se omite."),
              std::string::npos)
        << out;
    EXPECT_EQ(run.history.earlier.size(), 2u);
}

TEST(RunCommand, ExitStatuses) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        Kind kind;
        bool outputFails;
        int status;
        const char* err;  // the start of what standard error says
    };
    const Case cases[] = {
        {"help", {"--help"}, Kind::Count, false, kExitOk, ""},
        {"version", {"--version"}, Kind::Count, false, kExitOk, ""},
        {"unknown option",
         {"--bogus"},
         Kind::Count,
         false,
         kExitUsage,
         "quillon: opción desconocida: --bogus\nUso: quillon"},
        {"missing argument",
         {"--json="},
         Kind::Count,
         false,
         kExitUsage,
         "quillon: falta ARCHIVO tras --json=\nUso: quillon"},
        {"wrong type",
         {"--json"},
         Kind::WrongType,
         false,
         kExitFailure,
         "quillon: Invalid registry data type: \"InstallDate\".\n"},
        {"unreadable",
         {"--report"},
         Kind::ValueCannotBeRead,
         false,
         kExitFailure,
         "quillon: Failed to get data for value \"InstallDate\".\n"},
        {"no install date",
         {"--report"},
         Kind::ValueDoesNotExist,
         false,
         kExitFailure,
         "quillon: Este sistema no guarda la fecha de su instalación.\n"},
        {"output closed",
         {"--report"},
         Kind::Count,
         true,
         kExitFailure,
         "quillon: Stream write error.\n"},
    };
    for (const Case& c : cases) {
        CommandRun run;
        run.outputFails = c.outputFails;
        // A Count needs a number, so those rows keep the install date set by the constructor; the
        // other kinds replace it.
        if (c.kind != Kind::Count) run.history.current = InstallDateAnswer::Of(c.kind);
        EXPECT_EQ(run(c.args), c.status) << c.what;
        // Compares the start alone, so the rows need not repeat the usage text beyond its first
        // words.
        EXPECT_EQ(run.err.rfind(c.err, 0), 0u) << c.what << ": " << run.err;
        // A run that fails must leave standard output empty, so what reads it is not handed part
        // of an answer.
        if (c.status != kExitOk) {
            EXPECT_EQ(run.out, "") << c.what;
        }
    }
}

TEST(RunCommand, SlashQuestionAsksForTheHelpWhereTheServicesSaySo) {
    struct Case {
        HelpOptions help;
        int status;
        std::string out;
        const char* err;
    };
    const Case cases[] = {
        {HelpOptions::DashesAndSlash, kExitOk,
         HelpText(WindowOptions::PassedToQt, HelpOptions::DashesAndSlash), ""},
        {HelpOptions::Dashes, kExitUsage, "", "quillon: argumento de más: /?\nUso: quillon"},
    };
    for (const Case& c : cases) {
        CommandRun run;
        run.helpOptions = c.help;
        SCOPED_TRACE(c.status);
        EXPECT_EQ(run({"/?"}), c.status);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err.rfind(c.err, 0), 0u) << run.err;
    }
}

// Covers two ways a file is not made: the reading fails before the file is written, or the file
// itself is refused.
TEST(RunCommand, AFileIsWrittenOnlyWithTheWholeAnswer) {
    CommandRun failing;
    failing.history.current = InstallDateAnswer::Of(Kind::WrongType);
    EXPECT_EQ(failing({"--json", "out.json"}), kExitFailure);
    EXPECT_TRUE(failing.files.empty());

    CommandRun refused;
    refused.fileFails = true;
    EXPECT_EQ(refused({"--report", "/nada/r.txt"}), kExitFailure);
    // The thrown text gains the program's name in front and a full stop behind; the report is not
    // sent to standard output instead.
    EXPECT_EQ(refused.err, "quillon: Unable to create file \"/nada/r.txt\".\n");
    EXPECT_EQ(refused.out, "");
}

TEST(JsonReport, MomentsAndStrings) {
    struct Case {
        std::uint32_t seconds;
        std::int32_t east;  // minutes, local = UTC + offset
        const char* local;
        const char* utc;
    };
    // The offset is added to the UTC time: 06:15:54 less 300 minutes is 01:15:54, plus 330 is
    // 11:45:54. The largest 32-bit count lands in 2106, so seconds must be treated as unsigned.
    const Case cases[] = {
        {0, 0, "1970-01-01T00:00:00+00:00", "1970-01-01T00:00:00Z"},
        {1273299354, 120, "2010-05-08T08:15:54+02:00", "2010-05-08T06:15:54Z"},
        {1273299354, -300, "2010-05-08T01:15:54-05:00", "2010-05-08T06:15:54Z"},
        {1273299354, 330, "2010-05-08T11:45:54+05:30", "2010-05-08T06:15:54Z"},
        {4294967295u, 0, "2106-02-07T06:28:15+00:00", "2106-02-07T06:28:15Z"},
        {1704067199, -60, "2023-12-31T22:59:59-01:00", "2023-12-31T23:59:59Z"},
    };
    for (const Case& c : cases) {
        const test::FixedOffset offset(c.east);
        EXPECT_EQ(IsoLocalTime(c.seconds, offset), c.local);
        EXPECT_EQ(IsoUtcTime(c.seconds), c.utc);
    }
    EXPECT_EQ(JsonString("a\"b\\c\r\n\x01"), "\"a\\\"b\\\\c\\r\\n\\u0001\"");
    // Every control byte is escaped; DEL is plain ASCII, which JSON takes as it is.
    for (int byte = 0; byte <= 0x7F; ++byte) {
        // Leaves 0x00 to 0x1F and 0x7F to test; the quote and the backslash, printable but
        // escaped, are checked above.
        if (byte >= 0x20 && byte < 0x7F) continue;
        // Built by length, since a C string of byte 0 would be empty.
        const std::string text(1, static_cast<char>(byte));
        std::string expected;
        switch (byte) {
            case '\t':
                expected = "\\t";
                break;
            case '\n':
                expected = "\\n";
                break;
            case '\r':
                expected = "\\r";
                break;
            case 0x7F:
                expected = "\x7F";
                break;
            default:
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", byte);
                expected = escape;
        }
        EXPECT_EQ(JsonString(text), "\"" + expected + "\"") << byte;
    }
    // Past ASCII everything is escaped, so any code page reads it the same: two, three and
    // four bytes (a surrogate pair).
    EXPECT_EQ(JsonString("a\xC3\xB1o \xE2\x82\xAC \xF0\x9F\x98\x80"),
              "\"a\\u00f1o \\u20ac \\ud83d\\ude00\"");
    // Bytes that are not UTF-8 (a login name in a legacy encoding) still give valid JSON.
    EXPECT_EQ(JsonString("a\xF1o\xC3"), "\"a\\ufffdo\\ufffd\"");
    // These three bytes are the UTF-8 pattern of a lone surrogate, D800, which UTF-8 forbids, so
    // each byte becomes its own replacement character.
    EXPECT_EQ(JsonString("\xED\xA0\x80"), "\"\\ufffd\\ufffd\\ufffd\"");
}

}  // namespace
}  // namespace quillon
