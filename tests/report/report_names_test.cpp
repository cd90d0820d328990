// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/report_names.h"

#include <gtest/gtest.h>

#include "core/error.h"
#include "platform/path_syntax.h"

namespace quillon {
namespace {

// Checks how report paths are built, by comparing strings alone. ReportFileName makes a file name
// from the login name, FolderPart cuts the folder out of a program path, and the two path
// functions put a folder and that name together. Delimiters and separators are passed in as
// arguments, so Windows paths are tested on Linux and the other way round; only the native
// delimiters and separator depend on the build.
TEST(ReportFileName, LoginNameTakenAsItIsButForSeparators) {
    struct Case {
        const char* user;
        const char* name;
    };
    const Case cases[] = {
        {"usuario", "usuario_REPORTE FECHA WINDOWS.txt"},
        {"Desconocido", "Desconocido_REPORTE FECHA WINDOWS.txt"},
        {"Jos\xC3\xA9 Mu\xC3\xB1oz", "Jos\xC3\xA9 Mu\xC3\xB1oz_REPORTE FECHA WINDOWS.txt"},
        {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD",
         "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD_REPORTE FECHA WINDOWS.txt"},
        {" a.b ", " a.b _REPORTE FECHA WINDOWS.txt"},  // nothing trimmed or cleaned
        {"", "_REPORTE FECHA WINDOWS.txt"},
        // but a delimiter of either system, or a NUL, would change the folder or cut the path
        {"../../etc/x", ".._.._etc_x_REPORTE FECHA WINDOWS.txt"},
        {"DOM\\ana", "DOM_ana_REPORTE FECHA WINDOWS.txt"},
        {"D:", "D__REPORTE FECHA WINDOWS.txt"},  // a drive, or a stream of a file "D"
    };
    for (const Case& c : cases) EXPECT_EQ(ReportFileName(c.user), c.name) << c.user;
    // The length is given because a plain C string would end at the NUL and test only "a".
    EXPECT_EQ(ReportFileName(std::string("a\0b", 3)), "a_b_REPORTE FECHA WINDOWS.txt");
}

// The last delimiter of whichever kind decides: in "C:/Program Files\Q/app.exe" that is the "/"
// after Q. A path without one gives an empty folder.
TEST(FolderPart, CutAfterTheLastDelimiterKeepingIt) {
    struct Case {
        const char* path;
        const char* delimiters;
        const char* folder;
    };
    const Case cases[] = {
        {"D:\\Tools\\app.exe", kWindowsPathDelimiters, "D:\\Tools\\"},
        {"D:app.exe", kWindowsPathDelimiters, "D:"},  // the drive colon counts
        {"C:/Program Files\\Q/app.exe", kWindowsPathDelimiters, "C:/Program Files\\Q/"},
        {"\\\\server\\share\\app.exe", kWindowsPathDelimiters, "\\\\server\\share\\"},
        {"/opt/q/quillon", kPosixPathDelimiters, "/opt/q/"},
        {"/quillon", kPosixPathDelimiters, "/"},
        {"/opt/a:b\\c/quillon", kPosixPathDelimiters, "/opt/a:b\\c/"},  // only "/" on Linux
        {"D:\\Tools\\app.exe", kPosixPathDelimiters, ""},
        {"quillon", kPosixPathDelimiters, ""},
        {"app.exe", kWindowsPathDelimiters, ""},
        {"", kWindowsPathDelimiters, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FolderPart(c.path, c.delimiters), c.folder) << c.path;
}

// The folder part already ends in its delimiter, so adding another would double it. For "quillon"
// the folder is empty and the result is a bare relative name.
TEST(BesideProgramReportPath, FolderPartThenFileNameWithNoSeparatorAdded) {
    EXPECT_EQ(BesideProgramReportPath("D:\\Tools\\app.exe", "usuario", kWindowsPathDelimiters),
              "D:\\Tools\\usuario_REPORTE FECHA WINDOWS.txt");
    EXPECT_EQ(BesideProgramReportPath("/opt/q/quillon", "usuario", kPosixPathDelimiters),
              "/opt/q/usuario_REPORTE FECHA WINDOWS.txt");
    EXPECT_EQ(BesideProgramReportPath("quillon", "usuario", kPosixPathDelimiters),
              "usuario_REPORTE FECHA WINDOWS.txt");
#ifdef _WIN32
    EXPECT_STREQ(NativePathDelimiters(), kWindowsPathDelimiters);
    EXPECT_STREQ(PathSeparator(), "\\");
#else
    EXPECT_STREQ(NativePathDelimiters(), kPosixPathDelimiters);
    EXPECT_STREQ(PathSeparator(), "/");
#endif
}

TEST(DesktopReportPath, FolderSeparatorAndName) {
    EXPECT_EQ(DesktopReportPath("C:\\Users\\Jos\xC3\xA9\\Desktop", "Jos\xC3\xA9", "\\"),
              "C:\\Users\\Jos\xC3\xA9\\Desktop\\Jos\xC3\xA9_REPORTE FECHA WINDOWS.txt");
    EXPECT_EQ(DesktopReportPath("/home/ana/Escritorio", "ana", "/"),
              "/home/ana/Escritorio/ana_REPORTE FECHA WINDOWS.txt");
    // "D:\" already ends in the separator, so none is added, unlike the two folders above.
    EXPECT_EQ(DesktopReportPath("D:\\", "ana", "\\"), "D:\\ana_REPORTE FECHA WINDOWS.txt");
}

TEST(DesktopReportPath, UnknownFolderIsAnErrorNotTheDriveRoot) {
    // Joined without a check, an empty folder would give "\ana_REPORTE FECHA WINDOWS.txt", a file
    // at the root of the current drive.
    for (const std::optional<std::string>& folder :
         {std::optional<std::string>(), std::optional<std::string>("")}) {
        try {
            DesktopReportPath(folder, "ana", "\\");
            // Reached only when nothing was thrown; an exception other than Error leaves the test,
            // and GoogleTest reports it as a failure.
            ADD_FAILURE() << "no error for an unknown desktop folder";
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), kNoDesktopFolderMessage);
        }
    }
}

}  // namespace
}  // namespace quillon
