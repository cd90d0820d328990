// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <future>

#include "core/error.h"
#include "report/report_dialog.h"
#include "report/report_names.h"
#include "support/environment_guard.h"
#include "support/error_message.h"
#include "support/test_files.h"

namespace quillon {
namespace {

using test::Exists;
using test::Names;
using test::ReadBytes;
using test::ScratchFolder;
using test::WriteBytes;

// Drives the three report exports (to the desktop, beside the program, and to a place chosen in a
// save dialog) and checks the bytes on disk, the error message or the returned outcome. Most tests
// feed the exports fixed answers for user name, desktop, executable and working folder, and write
// inside a scratch folder; a few use the system's own answers to cover the real lookup. The dialog
// export blocks until its dialog closes, so a test must arm a polling timer first, and that timer
// acts as the user from inside the dialog's event loop. The process's working directory is shared
// state, saved before and restored after each test.
const std::string kMemo = "\r\nInstalaci\xC3\xB3n de Windows : \r\nuno\r\n";

// Each lambda captures its string by value, so the returned sources stay valid after the arguments
// are gone. A null `desktop` stands for a system that reports no desktop folder.
ReportSources Fixed(std::string user, std::optional<std::string> desktop, std::string executable,
                    std::string working) {
    return {[user] { return user; }, [desktop] { return desktop; },
            [executable] { return executable; }, [working] { return working; }};
}

// The message an export raised, or "" when it succeeded.
std::string Failure(const std::function<void()>& exportReport) {
    // Lets a test compare one string for both results: a failing export gives its exact message, a
    // successful one gives "".
    return test::MessageOf(exportReport);
}

// Runs `act` on the save dialog once the owner's export shows it; a dialog still open after
// a few seconds (say, a question nobody answers) is closed so the test fails instead of hanging.
void WhenDialogShows(QWidget* owner, std::function<void(QFileDialog&)> act) {
    // Must be set up before the export starts, because the export does not return while its dialog
    // is open. The timer belongs to `owner`, which is also the connection's context, so nothing
    // fires once the owner is destroyed.
    auto* poll = new QTimer(owner);
    // The lambda captures by copy and is not mutable, so the count lives behind a shared pointer
    // where each tick can raise it.
    auto ticks = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, owner, [=] {
        auto* dialog = owner->findChild<QFileDialog*>();
        if (dialog != nullptr && dialog->isVisible()) {
            // Stopped before `act` runs: if the action opened a nested event loop, another tick
            // would find the same dialog and run the action a second time.
            poll->stop();
            poll->deleteLater();
            act(*dialog);
            // Still visible means the action did not close the dialog, for example because a
            // failed check inside it returned before the accept or reject.
            if (dialog->isVisible()) {
                // With the dialog as context, this call is dropped if the dialog is destroyed
                // within the three seconds. A modal box on top is closed first, since it would
                // keep its own event loop running above the dialog's.
                QTimer::singleShot(3000, dialog, [dialog] {
                    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
                    dialog->reject();
                    QFAIL("the save dialog did not close");
                });
            }
        } else if (++*ticks > 250) {
            // Gives up on the 251st tick without a dialog, about 5 seconds at 20 ms a tick. No
            // failure is recorded here, so the test has to notice by its own checks that the
            // action never ran.
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start(20);
}

// Reads the bytes as UTF-8, which is how the accented and non-Latin names in these tests are
// spelled.
QString Q(const std::string& text) { return QString::fromStdString(text); }

// What the user types into the dialog's file name box.
void Type(QFileDialog& dialog, const QString& text) {
    // Finds the box by the object name Qt gives it in its own widget-based dialog; a native
    // platform dialog has no such child. On a failed check QVERIFY returns, so a null pointer is
    // not used below.
    auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(edit != nullptr);
    edit->setText(text);
}

// The dialog's Save, as the user's click on it would run it.
void Accept(QFileDialog& dialog) { static_cast<QDialog&>(dialog).accept(); }

}  // namespace

// Qt Test runs each private slot as a test. A slot ending in `_data` supplies the rows for the
// slot of the same name, which then runs once per row, and `init` and `cleanup` surround each of
// those runs.
class ReportExportTest : public QObject {
    Q_OBJECT

private slots:
    void init() { workingBefore_ = QDir::currentPath(); }
    // Runs even when a failed check has made the test return early, so a changed working directory
    // does not leak into the next test.
    void cleanup() { QDir::setCurrent(workingBefore_); }

    void dialogSettings_data() {
        QTest::addColumn<QString>("user");
        QTest::newRow("ascii") << "usuario";
        QTest::newRow("accents") << QString::fromUtf8("Jos\xC3\xA9 Mu\xC3\xB1oz");
        QTest::newRow("cyrillic") << QString::fromUtf8("\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD");
    }
    // Configures a dialog without showing it, so the settings are checked with no event loop or
    // timer.
    void dialogSettings() {
        QFETCH(QString, user);
        ScratchFolder scratch;
        const std::string folder = scratch / "Carpeta \xC3\xB1";
        QVERIFY(::mkdir(folder.c_str(), 0755) == 0);
        const std::string name = ReportFileName(user.toStdString());

        QFileDialog dialog;
        ConfigureReportDialog(dialog, name, folder);
        QCOMPARE(dialog.windowTitle(), QString("Respaldo de Archivo en Formato TXT"));
        QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog.fileMode(), QFileDialog::AnyFile);  // the file need not exist
        QVERIFY(dialog.testOption(QFileDialog::DontConfirmOverwrite));
        QCOMPARE(dialog.directory().absolutePath(), Q(folder));
        QCOMPARE(dialog.nameFilters(), QStringList{"Texto (delimitado por tabulaciones) (*.txt)"});
        QCOMPARE(dialog.selectedNameFilter(),
                 QString("Texto (delimitado por tabulaciones) (*.txt)"));
        QCOMPARE(dialog.defaultSuffix(), QString("txt"));
        // The suggested name is already selected, joined to the starting folder, so accepting at
        // once would save under it.
        QCOMPARE(dialog.selectedFiles(), QStringList{Q(folder + "/" + name)});
    }

    void chosenPlaceCancelWritesNothing() {
        ScratchFolder scratch;
        QVERIFY(QDir::setCurrent(Q(scratch.path())));
        QWidget owner;
        owner.show();
        // Without this flag the test would also pass if no dialog ever appeared, since nothing
        // would be written then either.
        bool seen = false;
        WhenDialogShows(&owner, [&](QFileDialog& dialog) {
            seen = true;
            QCOMPARE(dialog.parentWidget(), &owner);
            QVERIFY(dialog.isModal());
            QCOMPARE(dialog.windowTitle(), QString("Respaldo de Archivo en Formato TXT"));
            QCOMPARE(dialog.directory().absolutePath(), Q(scratch.path()));
            QCOMPARE(dialog.selectedFiles(),
                     QStringList{Q(scratch / "ana_REPORTE FECHA WINDOWS.txt")});
            dialog.reject();
        });
        ExportToChosenPlace(kMemo, &owner,
                            Fixed("ana", std::nullopt, "/x/quillon", scratch.path()));
        QVERIFY(seen);
        QVERIFY(Names(scratch.path()).empty());
        QCOMPARE(QDir::currentPath(), Q(scratch.path()));
    }

    // The user goes elsewhere and picks a file that exists: it is replaced without a question,
    // and the next dialog opens in the working directory again.
    void chosenPlaceReplacesAndKeepsTheWorkingDirectory() {
        ScratchFolder working;
        ScratchFolder elsewhere;
        QVERIFY(QDir::setCurrent(Q(working.path())));
        const std::string target = elsewhere / "informe \xC3\xA9.txt";
        WriteBytes(target, "older report\r\n");
        QWidget owner;
        const ReportSources sources =
            Fixed("ana", std::nullopt, "/x/quillon", QDir::currentPath().toStdString());

        // The second round is the real check on the starting folder: Qt's file dialog can remember
        // the last folder visited, and round 0 leaves it in `elsewhere`. The round number ends the
        // memo, so round 1 cannot pass on the text round 0 wrote.
        for (int round = 0; round < 2; ++round) {
            QString openedIn;
            WhenDialogShows(&owner, [&](QFileDialog& dialog) {
                // Read before the next line moves the dialog elsewhere; afterwards the starting
                // folder could no longer be seen.
                openedIn = dialog.directory().absolutePath();
                dialog.setDirectory(Q(elsewhere.path()));
                Type(dialog, Q(target));
                Accept(dialog);
            });
            const std::string memo = kMemo + std::to_string(round);
            ExportToChosenPlace(memo, &owner, sources);
            QCOMPARE(openedIn, Q(working.path()));
            QCOMPARE(Q(ReadBytes(target)), Q(memo));
            QCOMPARE(QDir::currentPath(), Q(working.path()));
        }
        // One name only: the replacement left no temporary file beside the target.
        QCOMPARE(Names(elsewhere.path()), std::set<std::string>{"informe \xC3\xA9.txt"});
        QVERIFY(Names(working.path()).empty());
    }

    void chosenPlaceAddsTheDefaultSuffix() {
        ScratchFolder scratch;
        QWidget owner;
        WhenDialogShows(&owner, [&](QFileDialog& dialog) {
            Type(dialog, "informe");
            Accept(dialog);
        });
        // The process's working directory is not changed here, so finding `informe.txt` in the
        // scratch folder shows that the dialog starts in the folder the sources give.
        ExportToChosenPlace(kMemo, &owner, Fixed("ana", std::nullopt, "/x/q", scratch.path()));
        QCOMPARE(ReadBytes(scratch / "informe.txt"), kMemo);
    }

    void chosenPlaceFailureReachesTheCaller() {
        ScratchFolder scratch;
        const std::string missing = scratch / "gone";
        QWidget owner;
        WhenDialogShows(&owner, [&](QFileDialog& dialog) {
            Type(dialog, Q(missing + "/r.txt"));
            Accept(dialog);
        });
        // The folder `gone` is never created, so the dialog closes normally and the write fails
        // afterwards. The error must come out of the export call itself, with the typed path in
        // it.
        QCOMPARE(Failure([&] {
                     ExportToChosenPlace(kMemo, &owner,
                                         Fixed("ana", std::nullopt, "/x/q", scratch.path()));
                 }),
                 "Unable to create file \"" + missing + "/r.txt\"");
        QVERIFY(owner.findChild<QFileDialog*>() == nullptr);  // released with the export
    }

    void desktop_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("desktopName");
        QTest::newRow("ascii") << "usuario"
                               << "Desktop";
        // The desktop name is split into two literals because a hex escape takes in every hex
        // digit after it: written as one, `\x91and` would read the `a` as part of the escape.
        QTest::newRow("spanish") << QString::fromUtf8("Jos\xC3\xA9 Mu\xC3\xB1oz")
                                 << QString::fromUtf8(
                                        "Escritorio de \xC3\x91"
                                        "and\xC3\xBA");
        QTest::newRow("japanese") << QString::fromUtf8("\xE5\xB1\xB1\xE7\x94\xB0")
                                  << QString::fromUtf8("\xE3\x83\x87\xE3\x82\xB9\xE3\x82\xAF");
    }
    void desktop() {
        QFETCH(QString, user);
        QFETCH(QString, desktopName);
        ScratchFolder scratch;
        const std::string desktop = scratch / desktopName.toStdString();
        QVERIFY(::mkdir(desktop.c_str(), 0755) == 0);
        ExportToDesktop(kMemo, Fixed(user.toStdString(), desktop, "/x/q", "/"));
        QCOMPARE(ReadBytes(desktop + "/" + user.toStdString() + "_REPORTE FECHA WINDOWS.txt"),
                 kMemo);
    }

    void noDesktopFolderWritesNothing() {
        ScratchFolder scratch;
        QVERIFY(QDir::setCurrent(Q(scratch.path())));
        // No answer and an empty answer must count alike. If "" were accepted as a folder, the
        // path would become "/" plus the file name, which is why the root is checked below.
        for (const std::optional<std::string>& desktop :
             {std::optional<std::string>(), std::optional<std::string>("")}) {
            QCOMPARE(Failure([&] {
                         ExportToDesktop(kMemo, Fixed("ana", desktop, "/x/q", scratch.path()));
                     }),
                     std::string(kNoDesktopFolderMessage));
        }
        QVERIFY(Names(scratch.path()).empty());
        QVERIFY(!Exists("/ana_REPORTE FECHA WINDOWS.txt"));
    }

    void desktopFromTheUsersFolderSettings() {
        ScratchFolder scratch;
        const std::string desktop = scratch / "Mi Escritorio";
        QVERIFY(::mkdir(desktop.c_str(), 0755) == 0);
        WriteBytes(scratch / "user-dirs.dirs", "XDG_DESKTOP_DIR=\"" + desktop + "\"\n");
        {
            // The override lasts only for the export, which here takes no sources and so has to
            // find the desktop through the settings file just written.
            const test::EnvironmentGuard config("XDG_CONFIG_HOME", scratch.path());
            ExportToDesktop(kMemo);
        }
        QCOMPARE(Names(desktop),
                 std::set<std::string>{SystemReportSources().userName() + kReportSuffix});
    }

    // The desktop as the user's folder settings and HOME name it; whatever cannot count as a
    // desktop gives the error box and nothing is written, neither at the root nor under the
    // working folder.
    void desktopFolderRules_data() {
        QTest::addColumn<QString>("entry");  // XDG_DESKTOP_DIR; "" writes no user-dirs file
        QTest::addColumn<QString>("home");   // "<scratch>" is the test's home, "(unset)" none
        QTest::addColumn<QString>("failure");
        // An empty `failure` means that the export is expected to succeed and the report to land
        // in `Escritorio`.
        const QString none;
        const QString unknown = QString::fromUtf8(kNoDesktopFolderMessage);
        QTest::newRow("a folder in the home") << "$HOME/Escritorio"
                                              << "<scratch>" << none;
        QTest::newRow("an absolute folder elsewhere") << "<scratch>/Escritorio"
                                                      << "<scratch>" << none;
        QTest::newRow("the root") << "/"
                                  << "<scratch>" << unknown;
        QTest::newRow("a relative entry") << "Escritorio"
                                          << "<scratch>" << unknown;
        QTest::newRow("the home is the root") << ""
                                              << "/" << unknown;
        QTest::newRow("no home") << ""
                                 << "(unset)" << unknown;
        QTest::newRow("a relative home") << ""
                                         << "casa" << unknown;
        // This entry does count as a desktop, so the row expects the write error with its full
        // path rather than the message for an unknown desktop.
        QTest::newRow("a missing desktop")
            << "$HOME/No Existe"
            << "<scratch>"
            << "Unable to create file \"<scratch>/No Existe/ana_REPORTE FECHA WINDOWS.txt\"";
    }

    void desktopFolderRules() {
        QFETCH(QString, entry);
        QFETCH(QString, home);
        QFETCH(QString, failure);
        ScratchFolder scratch;
        const QString root = Q(scratch.path());
        QVERIFY(QDir(root).mkdir(QStringLiteral("Escritorio")));
        QVERIFY(QDir(root).mkdir(QStringLiteral("trabajo")));
        QVERIFY(QDir(root).mkdir(QStringLiteral("config")));
        if (!entry.isEmpty()) {
            WriteBytes(
                scratch / "config/user-dirs.dirs",
                "XDG_DESKTOP_DIR=\"" + entry.replace("<scratch>", root).toStdString() + "\"\n");
        }
        test::EnvironmentGuard environment("XDG_CONFIG_HOME", scratch / "config");
        environment.Set("HOME", home == "(unset)"
                                    ? std::nullopt
                                    : std::optional<std::string>(
                                          QString(home).replace("<scratch>", root).toStdString()));
        const QString before = QDir::currentPath();
        // An empty folder serves as working directory so that a stray relative path shows up: the
        // entry `Escritorio` taken as it stands would point under `trabajo`, not at the real
        // folder beside it.
        QVERIFY(QDir::setCurrent(root + QStringLiteral("/trabajo")));
        // The system's desktop lookup is kept, as it is what the rows exercise; only the user name
        // is fixed, to make the file name predictable.
        ReportSources sources = SystemReportSources();
        sources.userName = [] { return std::string("ana"); };
        const std::string message = Failure([&] { ExportToDesktop(kMemo, sources); });
        QDir::setCurrent(before);

        QCOMPARE(QString::fromStdString(message), QString(failure).replace("<scratch>", root));
        const std::string name = "ana_REPORTE FECHA WINDOWS.txt";
        // Checked in both directions: the report exists exactly when no failure is expected, so a
        // row that reports an error and still writes there fails too.
        QCOMPARE(Exists(scratch / "Escritorio/" + name), failure.isEmpty());
        QVERIFY(!Exists("/" + name));
        // Covers the row whose home is "/", where a default desktop under the home would be
        // `/Desktop`.
        QVERIFY(!Exists("/Desktop/" + name));
        QVERIFY(Names(scratch / "trabajo").empty());
    }

    void besideProgram() {
        ScratchFolder scratch;
        const std::string folder = scratch / "Programas \xD0\x98";
        QVERIFY(::mkdir(folder.c_str(), 0755) == 0);
        // No file called `quillon` is created: only the folder part of the executable's path
        // matters for where the report goes.
        ExportBesideProgram(kMemo, Fixed("ana", std::nullopt, folder + "/quillon", "/"));
        QCOMPARE(ReadBytes(folder + "/ana_REPORTE FECHA WINDOWS.txt"), kMemo);

        QCOMPARE(
            Failure([&] {
                ExportBesideProgram(kMemo,
                                    Fixed("ana", std::nullopt, scratch / "gone/quillon", "/"));
            }),
            "Unable to create file \"" + (scratch / "gone/ana_REPORTE FECHA WINDOWS.txt") + "\"");
    }

    // A FIFO (or a device) of the report's name is written into and stays what it is: a
    // rename over it would leave its reader with nothing.
    void besideProgramWritesIntoAFifo() {
        ScratchFolder scratch;
        const std::string fifo = scratch / "ana_REPORTE FECHA WINDOWS.txt";
        QVERIFY(::mkfifo(fifo.c_str(), 0600) == 0);
        // The reader has to run on its own thread before the export, because opening a FIFO for
        // writing normally waits for a reader. With a deferred launch it would start only at
        // `get()`, after the export.
        auto read = std::async(std::launch::async, [&] { return ReadBytes(fifo); });
        ExportBesideProgram(kMemo, Fixed("ana", std::nullopt, scratch / "quillon", "/"));
        QCOMPARE(Q(read.get()), Q(kMemo));
        struct stat st {};
        // Asked again after the export: matching bytes alone would not show that the name still
        // belongs to a FIFO.
        QVERIFY(::stat(fifo.c_str(), &st) == 0);
        QVERIFY(S_ISFIFO(st.st_mode));
    }

    void besideTheRunningProgram() {
        const std::string expected = QCoreApplication::applicationDirPath().toStdString() + "/" +
                                     SystemReportSources().userName() + kReportSuffix;
        std::remove(expected.c_str());  // left by an interrupted run
        ExportBesideProgram(kMemo);
        // Read into a variable so that the file is removed before the comparison; a failed
        // QCOMPARE returns at once and would leave a report in the program's folder.
        const std::string written = Exists(expected) ? ReadBytes(expected) : "(none)";
        std::remove(expected.c_str());
        QCOMPARE(written, kMemo);
    }

    // An export before any "Obtener Fechas": where no report of that name exists the empty file
    // is made; an earlier report is left as it was, through every destination, and the answer
    // says so, for the window to tell the user.
    void emptyBoxKeepsAnEarlierReport_data() {
        QTest::addColumn<int>("destination");
        QTest::newRow("ESCRITORIO") << 0;
        QTest::newRow("JUNTO APP") << 1;
        QTest::newRow("ELEGIR UBICACION") << 2;
    }
    void emptyBoxKeepsAnEarlierReport() {
        QFETCH(int, destination);
        ScratchFolder scratch;
        const std::string report = scratch / "ana_REPORTE FECHA WINDOWS.txt";
        // All three destinations resolve to the same path: the scratch folder is the desktop, the
        // executable's folder and the dialog's starting folder. One set of checks therefore serves
        // each row.
        const ReportSources sources =
            Fixed("ana", scratch.path(), scratch / "quillon", scratch.path());
        QWidget owner;
        const auto exportEmpty = [&] {
            if (destination == 0) return ExportToDesktop("", sources);
            if (destination == 1) return ExportBesideProgram("", sources);
            // Armed anew on each call, since a poll serves one dialog only. Nothing is typed:
            // accepting takes the suggested name, which is `report`.
            WhenDialogShows(&owner, [&](QFileDialog& dialog) { Accept(dialog); });
            return ExportToChosenPlace("", &owner, sources);
        };

        // The order matters: this first export needs the name to be free, and the second below
        // needs a report already there.
        QVERIFY(exportEmpty() == ExportOutcome::Written);
        QVERIFY(Exists(report));
        QCOMPARE(ReadBytes(report), std::string());

        WriteBytes(report, kMemo);
        // A distinctive mode helps to tell an untouched file from one rewritten with the same
        // text, as a new file could come out with other permissions.
        QVERIFY(::chmod(report.c_str(), 0640) == 0);
        QVERIFY(exportEmpty() == ExportOutcome::KeptEarlierReport);
        QCOMPARE(ReadBytes(report), kMemo);
        struct stat st {};
        QVERIFY(::stat(report.c_str(), &st) == 0);
        // `st_mode` also holds the file type, so a regular file reads 0100640; the mask keeps the
        // permission bits, 0640.
        QCOMPARE(st.st_mode & 07777, 0640u);
        QCOMPARE(Names(scratch.path()), std::set<std::string>{"ana_REPORTE FECHA WINDOWS.txt"});
    }

private:
    QString workingBefore_;
};

}  // namespace quillon

QTEST_MAIN(quillon::ReportExportTest)
#include "report_export_test.moc"
