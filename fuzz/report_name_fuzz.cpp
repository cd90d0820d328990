// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The report's file name from any login name (the whole input): never empty, ".", "..", a NUL
// or a path separator of either system, so that the report lands in the folder it was meant
// for, beside the program or on the desktop.
#include <cstddef>
#include <cstdint>
#include <string>

#include "report/report_names.h"
#include "support/check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quillon;
    const std::string login(reinterpret_cast<const char*>(data), size);
    const std::string shown = fuzz::Shown(login);
    const std::string name = ReportFileName(login);
    FUZZ_CHECK(!name.empty() && name != "." && name != "..", shown);
    FUZZ_CHECK(name.find_first_of(std::string("/\\:\0", 4)) == std::string::npos,
               shown + " -> " + fuzz::Shown(name));

    // In the folder meant, on either system.
    const std::string windows =
        DesktopReportPath(std::string("C:\\Users\\ana\\Desktop"), login, "\\");
    FUZZ_CHECK(FolderPart(windows, "\\/:") == "C:\\Users\\ana\\Desktop\\", fuzz::Shown(windows));
    const std::string linux = BesideProgramReportPath("/opt/quillon/quillon", login, "/");
    FUZZ_CHECK(FolderPart(linux, "/") == "/opt/quillon/", fuzz::Shown(linux));
    return 0;
}
