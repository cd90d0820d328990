// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with fake sources behind it: its design, its wiring, and the error box.
#include "ui/main_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QVariantAnimation>
#include <QtTest>

#include "core/error.h"
#include "platform/system_time.h"
#include "support/accessible_tree.h"
#include "support/dates.h"
#include "support/environment_guard.h"
#include "support/fakes.h"
#include "support/time_zones.h"
#include "ui/about_dialog.h"
#include "ui/accessible_widgets.h"
#include "ui/material_button.h"
#include "ui/result_memo.h"

using namespace quillon;

namespace {

using test::FixedInstallDate;

// 2025-11-08 12:00:00.
constexpr SerialDateTime kNow = 45969.5;

// Records what the window tells the user, without opening a real box. Both methods append to
// captions, while show fills texts and inform fills notices, so a test can tell an error from a
// plain notice. show answers Ok, so the code under test goes on after an error instead of ending
// the program.
struct FakeErrorBox : ErrorBox {
    QStringList captions, texts, notices;
    Choice show(const QString& caption, const QString& text) override {
        captions << caption;
        texts << text;
        return Choice::Ok;
    }
    void inform(const QString& caption, const QString& text) override {
        captions << caption;
        notices << text;
    }
};

// 2019-09-05 15:25:41 UTC.
constexpr std::uint32_t kInstallCount = 1567697141;

// What a click gives with the Fixture defaults. Each line ends in CRLF, the last one too, so
// splitting gives seven pieces, the last empty. From 2019-09-05 to 2025-11-08 is six years to
// 2025-09-05, two months to 2025-11-05 and three days more. The literal is broken after \xAD
// because the following "a" is a hexadecimal digit and would be read as part of the escape.
const std::string kSixLines =
    "\r\nInstalaci\xC3\xB3n de Windows : \r\n05 septiembre 2019  03:25:41 pm\r\n\r\n"
    "Tiempo transcurrido    : \r\n6 a\xC3\xB1os, 2 meses, 3 d\xC3\xAD"
    "as\r\n";

// One window with a fake behind each service it is given. The service lambdas capture this, so a
// Fixture has to stay where it was built and must not be moved. The window is declared after the
// fakes, the recorders and the folder, and so is destroyed before them.
struct Fixture {
    std::shared_ptr<FixedInstallDate> source = std::make_shared<FixedInstallDate>();
    std::shared_ptr<FakeErrorBox> box = std::make_shared<FakeErrorBox>();
    // Counts the calls of loadRegional, so that a test can see a reload happen and not just its
    // effect.
    int regionalLoads = 0;
    std::vector<std::string> opened;  // what the window handed to the default application
    bool openAccepted = true;         // the default application's answer
    QTemporaryDir folder;             // the desktop and the program's folder
    // Built from folder, which therefore has to be declared above it. A test that resets it makes
    // the desktopFolder service answer that there is none.
    std::optional<std::string> desktop =
        (folder.path() + QStringLiteral("/Escritorio")).toStdString();
    std::unique_ptr<MainWindow> form;

    // What the regional settings load gives at start-up; a test may change it for a reload.
    RegionalSettings regional = test::Spanish();

    // The defaults, a zero offset and kNow, are the ones kSixLines was written for: 15:25:41 UTC
    // stays 03:25:41 pm. A test that passes other values needs its own expected lines.
    explicit Fixture(
        std::shared_ptr<const UtcOffsetSource> offsets = std::make_shared<test::FixedOffset>(0),
        SerialDateTime now = kNow) {
        // The test keeps its own pointer to the source, so a later change of answer is what the
        // next click meets.
        source->answer = InstallDateAnswer::OfCount(kInstallCount);
        MainWindowServices s;
        s.answer.readInstall = test::CurrentOnly(source);
        s.answer.offsets = std::move(offsets);
        s.answer.clock = std::make_shared<test::FixedClock>(now);
        // Returns a copy of regional as it stands at the time of the call. Changing the member has
        // no effect on the window until it loads the settings again.
        s.loadRegional = [this] {
            ++regionalLoads;
            return regional;
        };
        s.errorBox = box;
        // Stands in for the default application: the text is recorded whether or not the hand-over
        // is then reported as accepted.
        s.open = [this](const std::string& text) {
            opened.push_back(text);
            return openAccepted;
        };
        s.report.userName = [] { return std::string("usuario"); };
        // Read at each call rather than captured by value, so a test may take the desktop away
        // after the window is built.
        s.report.desktopFolder = [this] { return desktop; };
        s.report.executablePath = [this] {
            return (folder.path() + QStringLiteral("/quillon")).toStdString();
        };
        s.report.workingDirectory = [this] { return folder.path().toStdString(); };
        // QTemporaryDir makes only its own folder. Without this subfolder the desktop export would
        // have no place to write to.
        QDir(folder.path()).mkdir(QStringLiteral("Escritorio"));
        // The services are moved into the window, so s must not be used after this. The tests
        // reach the fakes through the shared pointers kept in source and box.
        form = std::make_unique<MainWindow>(std::move(s));
    }
    // Looks a control up by object name and type together. The result is null when either does not
    // match, so a renamed control shows up as a null pointer in the tests that use it.
    template <typename T>
    T* child(const char* name) const {
        return form->findChild<T*>(QString::fromLatin1(name));
    }
    MaterialButton* button() const { return child<MaterialButton>("BCMaterialDesignButton1"); }
    ResultMemo* memo() const { return child<ResultMemo>("Memo1"); }
    // The point lies inside the 362 by 51 button. A press and a release are both sent there, which
    // makes a full click, and many tests do this without ever showing the window.
    void clickButton() const { QTest::mouseClick(button(), Qt::LeftButton, {}, QPoint(100, 20)); }
    // A line of the result box: the install moment is the third, the elapsed time the sixth.
    QString resultLine(int index) const {
        // The index counts from zero over the CRLF pieces, the empty first line included: 2 is the
        // install moment and 5 the elapsed time. An index past the end gives an empty string, so a
        // missing line fails a comparison instead of stopping the run.
        const QStringList lines =
            QString::fromStdString(form->resultLines().Text()).split(QStringLiteral("\r\n"));
        return index < lines.size() ? lines[index] : QString();
    }
    QString dateLine() const { return resultLine(2); }
};

// What the error box's guard does on Cancel, run in a child process: the real box comes up
// over a failing click and is answered by a timer.
int ErrorBoxChild(int argc, char* argv[], const QString& answer) {
    QApplication app(argc, argv);
    auto source = std::make_shared<FixedInstallDate>();
    // A value of the wrong type is one of the answers that bring up the error box, as
    // resultBoxUnchanged checks with the fake.
    source->answer = InstallDateAnswer::Of(InstallDateAnswer::Kind::WrongType);
    // The real message box; the click fails before it reads anything else of the system.
    MainWindowServices s;
    s.answer.readInstall = test::CurrentOnly(source);
    s.loadRegional = [] { return test::Spanish(); };
    s.errorBox = std::make_shared<MessageErrorBox>();
    MainWindow form(std::move(s));
    form.show();
    QTimer answerer;
    // The box runs its own event loop inside the click, so it can only be answered from a timer.
    // Ticks that come before the box is up find no active modal widget and do nothing; the next
    // tick tries again.
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        // Closing by the window's own means is kept apart from pressing Cancel, so that the parent
        // can check that both end the program.
        if (answer == QLatin1String("close"))
            box->close();
        else
            box->button(answer == QLatin1String("ok") ? QMessageBox::Ok : QMessageBox::Cancel)
                ->click();
    });
    answerer.start(20);
    // Queued so that the click happens once app.exec is running. The call to mouseClick does not
    // return until the box is answered, and on Cancel it does not return at all, so the lines
    // after it are proof that the program went on.
    QTimer::singleShot(0, [&] {
        QTest::mouseClick(
            form.findChild<MaterialButton*>(QStringLiteral("BCMaterialDesignButton1")),
            Qt::LeftButton, {}, QPoint(100, 20));
        // Only reached when the box let the program go on.
        std::printf("went on\n");
        // Standard output is a buffered pipe here. Flushing hands the text to the parent before
        // the exit is asked for.
        std::fflush(stdout);
        QCoreApplication::exit(3);
    });
    return app.exec();
}

}  // namespace

// QtTest runs each private slot as a test, and a slot ending in _data fills the table for the one
// it is named after, which then runs once per row. There is no shared set-up: the tests build
// their own Fixture, so no window state passes from one row to the next. A new test has to be
// declared here to be run.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void controls_data();
    void controls();
    void window();
    void resultBoxLook();
    void rightToLeftMonthDrawnInOrder_data();
    void rightToLeftMonthDrawnInOrder();
    void tabOrder();
    void keysPressGetDates_data();
    void keysPressGetDates();
    void onlyTheEnvelopeHasAHint();
    void noAccelerators();
    void exportMenuOpensUnderTheButton();
    void exportMenuByKeyboard();
    void clickFillsSixLines();
    void installMomentInTheOffsetOfItsDay_data();
    void installMomentInTheOffsetOfItsDay();
    void otherPressesOnlyRipple_data();
    void otherPressesOnlyRipple();
    void resultBoxUnchanged_data();
    void resultBoxUnchanged();
    void captionIsTheExecutableName_data();
    void captionIsTheExecutableName();
    void regionalSettingsReloadOnLocaleChange();
    void errorBoxShowsALongPathWholeAndCopiesItAsGiven();
    void errorBoxAnswers_data();
    void errorBoxAnswers();
    void exportEntriesWriteTheResultBox();
    void desktopExportWithoutADesktopShowsTheErrorBox();
    void feedbackButtonHandsThePageOverAndCloseClearsIt();
    void aboutButtonMakesANewDialogOnEachClickAndFreesIt();
    void accessibleControls_data();
    void accessibleControls();
    void pressActionRunsTheButtonsHandler();
    void accessibleTreesOfBothWindowsNameEveryControl();
    void openExportMenuIsInTheAccessibleTree();
};

// The geometry is in window coordinates. The right edges line up at 378: 16 + 362 for the two wide
// controls and 314 + 64 for the last button. The envelope ends at 256 + 56 = 312, two pixels
// before the person begins.
void MainWindowTest::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("button") << "BCMaterialDesignButton1"
                            << "quillon::MaterialButton" << QRect(16, 8, 362, 51);
    QTest::newRow("memo") << "Memo1"
                          << "quillon::ResultMemo" << QRect(16, 64, 362, 184);
    QTest::newRow("export") << "BitBtn5"
                            << "QPushButton" << QRect(16, 256, 208, 41);
    QTest::newRow("envelope") << "BitBtn3"
                              << "QPushButton" << QRect(256, 256, 56, 41);
    QTest::newRow("person") << "BitBtn4"
                            << "QPushButton" << QRect(314, 256, 64, 41);
}

void MainWindowTest::controls() {
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QRect, geometry);
    Fixture f;
    auto* w = f.form->findChild<QWidget*>(name);
    QVERIFY(w);
    // The exact class name is compared, namespace included, so replacing a control by a subclass
    // with its own Q_OBJECT fails here even if it behaves the same.
    QCOMPARE(QString::fromLatin1(w->metaObject()->className()), className);
    QCOMPARE(w->parentWidget(), f.form.get());
    QCOMPARE(w->geometry(), geometry);
    // The three BitBtn rows pass this cast and get the icon checks.
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        QCOMPARE(b->iconSize(), QSize(32, 32));
        // QIcon may give a smaller pixmap than the one asked for but does not enlarge its images,
        // so the size check catches an icon that has no image of 32 pixels.
        const QPixmap glyph = b->icon().pixmap(32, 32);
        QCOMPARE(glyph.size(), QSize(32, 32));
        QVERIFY(glyph.hasAlphaChannel());
    }
}

void MainWindowTest::window() {
    Fixture f;
    MainWindow& form = *f.form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Quillon 1.0"));
    QCOMPARE(form.size(), QSize(395, 307));
    // Minimum and maximum both equal the size, which is what keeps the user from resizing the
    // window.
    QCOMPARE(form.minimumSize(), QSize(395, 307));
    QCOMPARE(form.maximumSize(), QSize(395, 307));
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(form.autoFillBackground());
    // Compared with another role of the same palette and not with a fixed colour, so the check
    // holds under whatever theme the tests run.
    QCOMPARE(form.palette().color(QPalette::Window), form.palette().color(QPalette::ToolTipBase));
    QCOMPARE(form.windowIcon().pixmap(128, 128).size(), QSize(128, 128));
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    // One pixel of tolerance, because the width of 395 and the height of 307 are odd and centres
    // are rounded to whole pixels.
    QVERIFY(qAbs(form.geometry().center().x() - desktop.center().x()) <= 1);
    QVERIFY(qAbs(form.geometry().center().y() - desktop.center().y()) <= 1);
    QCOMPARE(f.child<QPushButton>("BitBtn5")->font().pixelSize(), 16);
    QCOMPARE(f.child<QPushButton>("BitBtn5")->text(), QStringLiteral("Exportar Resultado"));
    QVERIFY(f.child<QPushButton>("BitBtn3")->text().isEmpty());
    QVERIFY(f.child<QPushButton>("BitBtn4")->text().isEmpty());
    QCOMPARE(f.button()->text(), QStringLiteral("Obtener Fechas"));
    QCOMPARE(f.button()->roundBorders(), 22.0);
    // With no focus policy the button is left out of the Tab order; tabOrder and keysPressGetDates
    // check how the keyboard gets round that.
    QCOMPARE(f.button()->focusPolicy(), Qt::NoFocus);
}

void MainWindowTest::resultBoxLook() {
    Fixture f;
    ResultMemo* memo = f.memo();
    QVERIFY(memo->isReadOnly());
    QVERIFY(memo->lines().Empty());
    QVERIFY(memo->toPlainText().isEmpty());
    QCOMPARE(memo->palette().color(QPalette::Base), QColor(0x8A, 0xEE, 0xFF));
    QCOMPARE(memo->frameShape(), QFrame::NoFrame);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(memo->font().pixelSize(), 15);
    QCOMPARE(memo->font().family(), QStringLiteral("Bookman Old Style"));
    // The text sits 5 px further in than in a plain view of the same size.
    QPlainTextEdit plain;
    // The plain view is given the same frame and size as the result box, so that the only
    // difference left between the viewports is the inner margin.
    plain.setFrameShape(QFrame::NoFrame);
    plain.resize(memo->size());
    f.form->show();
    plain.show();
    // The viewport is laid out only when the window is shown, so its geometry is not worth
    // comparing before this.
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    // With neither frame nor scroll bars the plain viewport fills 362 by 184, and the result box's
    // is then 352 by 174, starting at (5, 5).
    QCOMPARE(memo->viewport()->geometry(), plain.viewport()->geometry().adjusted(5, 5, -5, -5));
    // Corners cut by the rounded outline; the middle of every edge kept.
    const QRegion mask = memo->mask();
    QVERIFY(!mask.contains(QPoint(0, 0)));
    // Pixels count from zero, so the last column of a box 362 wide is 361 and the last row of one
    // 184 high is 183.
    QVERIFY(!mask.contains(QPoint(361, 0)));
    QVERIFY(!mask.contains(QPoint(0, 183)));
    QVERIFY(!mask.contains(QPoint(361, 183)));
    QVERIFY(mask.contains(QPoint(181, 0)));
    QVERIFY(mask.contains(QPoint(0, 92)));
    QVERIFY(mask.contains(QPoint(10, 10)));
    // Read-only: typing changes nothing, the text can still be selected.
    f.clickButton();
    // The box was filled first, so that typing or a Backspace would have something to spoil.
    memo->setFocus();
    QTest::keyClicks(memo, QStringLiteral("xyz"));
    QTest::keyClick(memo, Qt::Key_Backspace);
    QCOMPARE(memo->lines().Text(), kSixLines);
    memo->selectAll();
    QVERIFY(memo->textCursor().hasSelection());
}

// Two scripts, since Hebrew and Arabic letters belong to different classes in the bidirectional
// rules and a fix for one need not hold for the other.
void MainWindowTest::rightToLeftMonthDrawnInOrder_data() {
    QTest::addColumn<QString>("month");
    QTest::newRow("Hebrew") << QString::fromUtf8("\u05E1\u05E4\u05D8\u05DE\u05D1\u05E8");
    QTest::newRow("Arabic") << QString::fromUtf8("\u0633\u0628\u062A\u0645\u0628\u0631");
}

// A right-to-left month name is drawn after the day and before the year and the time, left
// to right, as the glyphs' places in the laid-out line show; the lines and a copy of them
// stay the lines' own text.
void MainWindowTest::rightToLeftMonthDrawnInOrder() {
    QFETCH(QString, month);
    const QString line = "05 " + month + " 2019  03:25:41 pm";
    TextLines lines;
    // An empty line goes first, as in the real result, which makes the dated line block number 1
    // of the document.
    lines.Add("");
    lines.Add(line.toStdString());
    ResultMemo memo;
    memo.resize(362, 184);
    memo.setLines(lines);
    memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    // lines gives back the text as it was set, with CRLF after every line, whatever the document
    // holds for drawing.
    QCOMPARE(memo.lines().Text(), "\r\n" + line.toStdString() + "\r\n");

    const QTextBlock block = memo.document()->findBlockByNumber(1);
    QTextLayout* layout = block.layout();
    // The positions below are compared along one row, so they mean nothing if the text has wrapped
    // onto a second one.
    QVERIFY(layout && layout->lineCount() == 1);
    const QTextLine drawn = layout->lineAt(0);
    // Pieces are searched for in the block's own text and not in line, so characters the document
    // may hold besides the line's own do not shift the positions.
    const QString shown = block.text();
    // Where each piece is drawn: the left and right edges of its characters.
    const auto edges = [&](const QString& piece) {
        const int at = shown.indexOf(piece);
        qreal left = 1e9, right = -1e9;
        // A piece of n characters has n + 1 cursor places, hence the closed upper bound: "05" at 0
        // is measured at 0, 1 and 2. In right-to-left text the x falls as the index grows, so the
        // edges are taken as the smallest and largest x and not as the first and last.
        for (int i = at; i <= at + piece.size(); ++i) {
            const qreal x = drawn.cursorToX(i);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        return std::pair<qreal, qreal>{left, right};
    };
    const auto day = edges("05"), shownMonth = edges(month), year = edges("2019"),
               time = edges("03:25:41 pm");
    // Under the plain bidirectional rules, digits that follow a right-to-left word are drawn to
    // its left, so the year and the time would land before the month. The chain asks that each
    // piece end at or before the place where the next begins; touching edges pass.
    QVERIFY2(day.second <= shownMonth.first && shownMonth.second <= year.first &&
                 year.second <= time.first,
             qPrintable(QStringLiteral("day %1-%2, month %3-%4, year %5-%6, time %7-%8")
                            .arg(day.first)
                            .arg(day.second)
                            .arg(shownMonth.first)
                            .arg(shownMonth.second)
                            .arg(year.first)
                            .arg(year.second)
                            .arg(time.first)
                            .arg(time.second)));

    // The clipboard has to match exactly, so nothing added for drawing may leak into the copy.
    // Lines are parted by a bare line feed there, as QPlainTextEdit copies them, and not by the
    // CRLF of the stored lines.
    memo.selectAll();
    memo.copy();
    QCOMPARE(QApplication::clipboard()->text(), "\n" + line + "\n");
}

void MainWindowTest::tabOrder() {
    Fixture f;
    f.form->show();
    // Key focus belongs to the active window only; without this focusWidget could stay null and
    // there would be nothing to send the Tab to.
    QApplication::setActiveWindow(f.form.get());
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    // The window opens with the focus in the result box, first in reading order among the
    // controls that take it ("Obtener Fechas" never does, it has its keys).
    QTRY_VERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Memo1"));
    // The design's order: the person before the envelope, though it is right of it.
    const QStringList expected = {"BitBtn5", "BitBtn4", "BitBtn3", "Memo1"};
    // Each key goes to whichever control has the focus at that moment. The walk starts in Memo1
    // and four steps bring it back there, which proves that the cycle is closed and that the
    // result box lets go of Tab.
    for (const QString& name : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
    }
    // Starts from Memo1, where the first loop ended, and goes through the same cycle the other way
    // round.
    for (const QString& name : QStringList{"BitBtn3", "BitBtn4", "BitBtn5", "Memo1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
    }
}

// No row expects both effects: a key fills the box, opens the menu or does nothing. The last two
// rows guard against matching too loosely, by Enter with a modifier held or by the letter without
// Alt.
void MainWindowTest::keysPressGetDates_data() {
    QTest::addColumn<QString>("focus");  // empty: no control holds the focus
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("fills");
    QTest::addColumn<bool>("menuOpens");
    const Qt::KeyboardModifiers none;
    QTest::newRow("Enter in the result box")
        << "Memo1" << int(Qt::Key_Return) << none << true << false;
    // The keypad key has its own code, Key_Enter, and carries a modifier of its own. A handler
    // that knew only Key_Return, or that turned away every modifier, would miss it.
    QTest::newRow("keypad Enter in the result box")
        << "Memo1" << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << true
        << false;
    QTest::newRow("Enter with no control focused")
        << "" << int(Qt::Key_Return) << none << true << false;
    QTest::newRow("Alt+O in the result box")
        << "Memo1" << int(Qt::Key_O) << Qt::KeyboardModifiers(Qt::AltModifier) << true << false;
    QTest::newRow("Alt+O on the export button")
        << "BitBtn5" << int(Qt::Key_O) << Qt::KeyboardModifiers(Qt::AltModifier) << true << false;
    // A focused button takes Enter for itself, as Space.
    QTest::newRow("Enter on the export button")
        << "BitBtn5" << int(Qt::Key_Return) << none << false << true;
    QTest::newRow("Space on the export button")
        << "BitBtn5" << int(Qt::Key_Space) << none << false << true;
    QTest::newRow("Ctrl+Enter in the result box")
        << "Memo1" << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << false
        << false;
    QTest::newRow("O alone in the result box")
        << "Memo1" << int(Qt::Key_O) << none << false << false;
}

void MainWindowTest::keysPressGetDates() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, fills);
    QFETCH(bool, menuOpens);
    Fixture f;
    f.form->show();
    QApplication::setActiveWindow(f.form.get());
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    if (focus.isEmpty()) {
        QTRY_VERIFY(QApplication::focusWidget());
        // The window gives the focus to a control when it opens, so the row without one has to
        // wait for that and then take it away.
        QApplication::focusWidget()->clearFocus();
        QVERIFY(!f.form->focusWidget());
    } else {
        f.child<QWidget>(focus.toLatin1().constData())->setFocus(Qt::TabFocusReason);
    }
    // With no control focused the key goes to the window itself, as Qt delivers it.
    QWidget* receiver = QApplication::focusWidget() ? QApplication::focusWidget() : f.form.get();
    QTest::keyClick(receiver, Qt::Key(key), modifiers);
    auto* menu = f.child<QMenu>("PopupMenu1");
    if (menuOpens) QTRY_VERIFY(menu->isVisible());
    // In the rows that expect no menu, this gives one opened by mistake the chance to appear
    // before the check below.
    QCoreApplication::processEvents();
    QCOMPARE(f.form->resultLines().Text(), fills ? kSixLines : std::string());
    QCOMPARE(f.button()->rippleRunning(), fills);  // the press shows as a click does
    QCOMPARE(menu->isVisible(), menuOpens);
    // An open popup grabs the mouse and the keyboard, so it is put away before the window is
    // destroyed. Hiding a menu that is already hidden does nothing.
    menu->hide();
    QVERIFY(f.box->texts.isEmpty());
    // The keys are told to assistive technology; the caption is drawn as it was.
    QCOMPARE(f.button()->text(), QStringLiteral("Obtener Fechas"));
    const QString description =
        QAccessible::queryAccessibleInterface(f.button())->text(QAccessible::Description);
    QVERIFY2(description.contains(QStringLiteral("Intro")) &&
                 description.contains(QStringLiteral("Alt+O")),
             qPrintable(description));
}

void MainWindowTest::onlyTheEnvelopeHasAHint() {
    Fixture f;
    QCOMPARE(f.child<QPushButton>("BitBtn3")->toolTip(), QStringLiteral("Envianos un comentario."));
    QVERIFY(f.form->toolTip().isEmpty());
    // findChildren goes down through all levels, so the menu and the inner widgets of the result
    // box are checked along with the controls.
    for (QWidget* w : f.form->findChildren<QWidget*>())
        if (w->objectName() != QLatin1String("BitBtn3"))
            QVERIFY2(w->toolTip().isEmpty(), qPrintable(w->objectName()));
}

void MainWindowTest::noAccelerators() {
    // No caption marks a letter, and no button or entry has a key of its own; the one key of
    // the window, Alt+O for "Obtener Fechas", is named in its accessible description.
    Fixture f;
    // Qt makes a shortcut by itself from a letter marked with & in a button's text, so the text
    // and the resulting shortcut are both looked at.
    for (QAbstractButton* b : f.form->findChildren<QAbstractButton*>()) {
        QVERIFY(!b->text().contains(QLatin1Char('&')));
        QVERIFY(b->shortcut().isEmpty());
    }
    // An Alt+O given to a menu action would fail this loop.
    for (QAction* a : f.form->findChildren<QAction*>()) QVERIFY(a->shortcut().isEmpty());
}

void MainWindowTest::exportMenuOpensUnderTheButton() {
    Fixture f;
    auto* menu = f.child<QMenu>("PopupMenu1");
    QVERIFY(menu);
    QStringList items;
    // Name and caption are joined, so one comparison covers the entries, their order and which
    // name goes with which caption.
    for (QAction* a : menu->actions()) items << a->objectName() + "=" + a->text();
    QCOMPARE(items, QStringList({"MenuItem1=ESCRITORIO", "MenuItem2=JUNTO APP",
                                 "MenuItem3=ELEGIR UBICACION"}));

    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    auto* exportButton = f.child<QPushButton>("BitBtn5");
    // Two places, so that a menu opened at a fixed spot, or at the place of the first opening, is
    // caught.
    for (const QPoint place : {QPoint(50, 40), QPoint(210, 120)}) {
        f.form->move(place);
        QTRY_COMPARE(f.form->pos(), place);
        QTest::mouseClick(exportButton, Qt::LeftButton);
        QTRY_VERIFY(menu->isVisible());
        // The button is 41 high, so (0, 41) is just under its lower left corner. With the window
        // at (50, 40), leaving out any frame, that is x = 50 + 16 = 66 and y = 40 + 256 + 41 = 337
        // on the screen.
        QCOMPARE(menu->pos(), exportButton->mapToGlobal(QPoint(0, 41)));
        // Dismissing the menu leaves everything as it was.
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        QVERIFY(f.memo()->lines().Empty());
    }
    // An item may be chosen with either mouse button.
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        QAction* item = f.child<QAction>("MenuItem2");
        // A new spy for each mouse button, so the count expected is 1 both times.
        QSignalSpy chosen(item, &QAction::triggered);
        QTest::mouseClick(exportButton, Qt::LeftButton);
        QTRY_VERIFY(menu->isVisible());
        // actionGeometry is in the menu's own coordinates, which are those mouseClick takes.
        QTest::mouseClick(menu, button, {}, menu->actionGeometry(item).center());
        QCOMPARE(chosen.count(), 1);
        QTRY_VERIFY(!menu->isVisible());
    }
}

void MainWindowTest::exportMenuByKeyboard() {
    // Tab to "Exportar Resultado", Enter opens the menu, the arrows move through its entries,
    // Enter chooses one and the focus is back on the button; Esc closes it having chosen none.
    Fixture f;
    f.form->show();
    QApplication::setActiveWindow(f.form.get());
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    auto* exportButton = f.child<QPushButton>("BitBtn5");
    auto* menu = f.child<QMenu>("PopupMenu1");
    // One spy for both halves of the test: it reaches 1 when Enter chooses the entry and has to
    // stay there after Esc.
    QSignalSpy besideProgram(f.child<QAction>("MenuItem2"), &QAction::triggered);
    QTRY_VERIFY(f.memo()->hasFocus());
    QTest::keyClick(f.memo(), Qt::Key_Tab);
    QVERIFY(exportButton->hasFocus());
    QTest::keyClick(exportButton, Qt::Key_Return);
    QTRY_VERIFY(menu->isVisible());
    // The menu opens with nothing marked, which is why the first Down lands on the first entry and
    // not on the second.
    QCOMPARE(menu->activeAction(), nullptr);
    QTest::keyClick(menu, Qt::Key_Down);
    QCOMPARE(menu->activeAction(), f.child<QAction>("MenuItem1"));
    QTest::keyClick(menu, Qt::Key_Down);
    QCOMPARE(menu->activeAction(), f.child<QAction>("MenuItem2"));
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(besideProgram.size(), 1);
    // The focus comes back only after the popup has closed, so it is waited for.
    QTRY_VERIFY(exportButton->hasFocus());

    QTest::keyClick(exportButton, Qt::Key_Space);
    QTRY_VERIFY(menu->isVisible());
    // An entry is marked before Esc is pressed, so the test shows that Esc leaves even a marked
    // entry unchosen.
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(besideProgram.size(), 1);
    QVERIFY(f.box->texts.isEmpty());
}

void MainWindowTest::clickFillsSixLines() {
    Fixture f;
    f.clickButton();
    QCOMPARE(f.form->resultLines().Text(), kSixLines);
    // QPlainTextEdit gives its blocks parted by a line feed, so the CRLF pairs are reduced before
    // comparing.
    QCOMPARE(f.memo()->toPlainText(), QString::fromStdString(kSixLines).replace(
                                          QStringLiteral("\r\n"), QStringLiteral("\n")));
    // A second click replaces the lines rather than adding to them.
    f.clickButton();
    QCOMPARE(f.form->resultLines().Text(), kSixLines);
    QCOMPARE(f.box->texts.size(), 0);
}

void MainWindowTest::installMomentInTheOffsetOfItsDay_data() {
    QTest::addColumn<int>("row");
    // The row carries only an index into the shared table, which spares the table's type from
    // being registered with Qt. newRow copies the name, so the temporary string behind c_str need
    // not outlive the call.
    const std::vector<test::ZoneMoment>& moments = test::ZoneMoments();
    for (std::size_t i = 0; i < moments.size(); ++i)
        QTest::newRow(test::RowName(moments[i]).c_str()) << static_cast<int>(i);
}

void MainWindowTest::installMomentInTheOffsetOfItsDay() {
    // The system's own time zone behind the window: the install moment is shown with the
    // offset of its day, whatever today's is, and the elapsed time counts from that local day.
    QFETCH(int, row);
    const test::ZoneMoment& m = test::ZoneMoments()[static_cast<std::size_t>(row)];
    // Set before the window is built and declared ahead of it, so the zone stays in force until
    // the window has been destroyed.
    const test::TimeZoneGuard zone(m.zone);
    // The real offset source replaces the fixed one, and the clock stands at the moment the
    // expected elapsed lines of the table were worked out for.
    Fixture f(std::make_shared<SystemUtcOffset>(), test::kSeenOn);
    f.source->answer = InstallDateAnswer::OfCount(m.installCount);
    f.clickButton();
    QCOMPARE(f.dateLine(), QString::fromUtf8(m.dateLine));
    QCOMPARE(f.resultLine(5), QString::fromUtf8(m.elapsedLine));
}

void MainWindowTest::otherPressesOnlyRipple_data() {
    QTest::addColumn<int>("button");
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
    QTest::newRow("X1") << int(Qt::XButton1);
}

// The ripple answers to a press of any of these buttons, while the dates are fetched only by a
// whole left click on the button.
void MainWindowTest::otherPressesOnlyRipple() {
    QFETCH(int, button);
    Fixture f;
    QTest::mouseClick(f.button(), Qt::MouseButton(button), {}, QPoint(100, 20));
    QVERIFY(f.button()->rippleRunning());
    QVERIFY(f.form->resultLines().Empty());
    // Waits for the ripple to end by itself, so the test also shows that it does not run for ever
    // and that nothing is filled in late by its end.
    QTRY_VERIFY_WITH_TIMEOUT(!f.button()->rippleRunning(), 1500);
    // A left press released outside the button is no click either.
    QTest::mousePress(f.button(), Qt::LeftButton, {}, QPoint(100, 20));
    // At y = 80 the release is below the button, which is 51 high. Qt counts a click only when the
    // release is over the button too.
    QTest::mouseRelease(f.button(), Qt::LeftButton, {}, QPoint(100, 80));
    QVERIFY(f.form->resultLines().Empty());
}

// An empty boxText stands for no box at all. A missing key or value leaves the result box alone in
// silence; data that cannot be read or has the wrong type does the same but is also reported.
void MainWindowTest::resultBoxUnchanged_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("boxText");
    using Kind = InstallDateAnswer::Kind;
    QTest::newRow("key missing") << int(Kind::KeyCannotBeOpened) << QString();
    QTest::newRow("value missing") << int(Kind::ValueDoesNotExist) << QString();
    QTest::newRow("unreadable")
        << int(Kind::ValueCannotBeRead)
        << "Failed to get data for value \"InstallDate\".\n\n"
           "Press OK to ignore and risk data corruption.\nPress Cancel to kill the program.";
    QTest::newRow("wrong type")
        << int(Kind::WrongType)
        << "Invalid registry data type: \"InstallDate\".\n\n"
           "Press OK to ignore and risk data corruption.\nPress Cancel to kill the program.";
}

void MainWindowTest::resultBoxUnchanged() {
    QFETCH(int, kind);
    QFETCH(QString, boxText);
    // Run over an empty box and over a filled one. The first shows that nothing is written on
    // failure, the second that earlier lines are not cleared.
    for (bool filledBefore : {false, true}) {
        Fixture f;
        if (filledBefore) f.clickButton();
        const std::string before = f.form->resultLines().Text();
        const QString shownBefore = f.memo()->toPlainText();
        f.source->answer = InstallDateAnswer::Of(static_cast<InstallDateAnswer::Kind>(kind));
        f.clickButton();
        QCOMPARE(f.form->resultLines().Text(), before);
        QCOMPARE(f.memo()->toPlainText(), shownBefore);
        if (boxText.isEmpty()) {
            // In the filled case the first click succeeded and reported nothing, so whatever is in
            // texts comes from the failing click.
            QCOMPARE(f.box->texts.size(), 0);
        } else {
            QCOMPARE(f.box->texts, QStringList{boxText});
            // The executable's name without folder or extension: this test's own binary here.
            QCOMPARE(f.box->captions, QStringList{QStringLiteral("ui_tests")});
        }
    }
}

// Only what follows the last dot is dropped: "quillon.v2.exe" gives "quillon.v2", and a name
// without a dot stays whole.
void MainWindowTest::captionIsTheExecutableName_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("caption");
    QTest::newRow("the Windows program") << "quillon.exe" << QByteArray("quillon");
    QTest::newRow("the Linux program") << "quillon" << QByteArray("quillon");
    QTest::newRow("renamed, with a space") << "mi programa.exe" << QByteArray("mi programa");
    QTest::newRow("only the last extension goes") << "quillon.v2.exe" << QByteArray("quillon.v2");
}

void MainWindowTest::captionIsTheExecutableName() {
    // A copy of this binary under each name: folder and extension go, the rest is the caption.
    QFETCH(QString, fileName);
    QFETCH(QByteArray, caption);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(fileName);
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
    // The execute permission is added to those the copy already has; without it the child could
    // not be started.
    QVERIFY(QFile::setPermissions(copy, QFile::permissions(copy) | QFile::ExeOwner));
    QProcess child;
    // With this argument main prints the caption and returns before any test is run. The caption
    // depends on the name of the running file, so it takes a separate process to check it.
    child.start(copy, {QStringLiteral("--print-caption")});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(child.readAllStandardOutput(), caption + '\n');
}

void MainWindowTest::regionalSettingsReloadOnLocaleChange() {
    Fixture f;
    QCOMPARE(f.regionalLoads, 1);
    f.clickButton();
    QCOMPARE(f.dateLine(), QStringLiteral("05 septiembre 2019  03:25:41 pm"));
    // The user switches to Finnish settings: the next click shows their month and separator.
    f.regional.longMonthNames[8] = "syyskuu";
    f.regional.timeSeparator = '.';
    QEvent change(QEvent::LocaleChange);
    // sendEvent returns once the window has handled the event, so the load can be counted on the
    // next line without waiting.
    QCoreApplication::sendEvent(f.form.get(), &change);
    QCOMPARE(f.regionalLoads, 2);
    f.clickButton();
    // The day, the order and the "pm" are as before; only the month and the separator follow the
    // new settings.
    QCOMPARE(f.dateLine(), QStringLiteral("05 syyskuu 2019  03.25.41 pm"));
}

void MainWindowTest::errorBoxShowsALongPathWholeAndCopiesItAsGiven() {
    // A desktop path of 4,477 characters in the message, as a user's trial had it.
    const QString path = QStringLiteral("/home/ana/") + QString(4450, QLatin1Char('d')) +
                         QStringLiteral("/Escritorio/x");
    // The run of 4450 equal letters offers no place to break a line, which is what makes this
    // message hard to fit. ErrorBoxText puts the usual closing lines after it.
    const QString text = QString::fromStdString(
        ErrorBoxText("Unable to create file \"" + path.toStdString() + "\""));
    ErrorMessageBox box(QStringLiteral("quillon"), text);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The name QMessageBox itself gives to the label that holds its text.
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label);
    QString shown = label->text();
    // shown is a copy, so removing the zero-width spaces here leaves the label as it is for the
    // checks that follow.
    QCOMPARE(shown.remove(QChar(0x200B)), text);  // only break opportunities were added
    // Every line fits: the label is as tall as its text needs at its width, inside the box.
    QVERIFY(label->heightForWidth(label->width()) <= label->height());
    QVERIFY(box.rect().contains(label->geometry()));
    QVERIFY2(box.width() <= box.screen()->availableGeometry().width(),
             qPrintable(QString::number(box.width())));
    // The closing lines of the message tell the user to press OK or Cancel, so the buttons have to
    // carry just these words and not a translation.
    QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancel"));

    // Emptied first, so that text left by an earlier test cannot satisfy the checks.
    QApplication::clipboard()->clear();
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("quillon\n")));
    QVERIFY(QApplication::clipboard()->text().contains(text));
    QVERIFY(!QApplication::clipboard()->text().contains(QChar(0x200B)));
    QCOMPARE(label->text(), BreakableAnywhere(text));  // the box still shows the breakable text
}

// The code 3 is the one ErrorBoxChild sets after the click has returned. Cancel and closing end
// the process inside the click, with 0 and without the line "went on".
void MainWindowTest::errorBoxAnswers_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("wentOn");
    QTest::newRow("cancel ends at once") << "cancel" << 0 << false;
    QTest::newRow("closing ends at once") << "close" << 0 << false;
    QTest::newRow("ok goes on") << "ok" << 3 << true;
}

void MainWindowTest::errorBoxAnswers() {
    QFETCH(QString, answer);
    QFETCH(int, exitCode);
    QFETCH(bool, wentOn);
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--error-box-child"), answer});
    QVERIFY(child.waitForFinished(30000));
    // A crash would also leave out the "went on" line, so a normal end is asked for separately
    // from the exit code.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), exitCode);
    QCOMPARE(child.readAllStandardOutput().contains("went on"), wentOn);
}

// Gives a marker for a file that cannot be opened, so a test can tell a missing report from an
// empty one.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void MainWindowTest::exportEntriesWriteTheResultBox() {
    Fixture f;
    const QString name = QStringLiteral("usuario_REPORTE FECHA WINDOWS.txt");
    const QString besideProgram = f.folder.path() + QLatin1Char('/') + name;
    const QString onDesktop = f.folder.path() + QStringLiteral("/Escritorio/") + name;

    // Before any "Obtener Fechas" the report is empty; an existing report is kept as it was,
    // and the user is told so in the message box, once for each export that kept one.
    f.child<QAction>("MenuItem1")->trigger();
    QCOMPARE(FileBytes(onDesktop), QByteArray());
    QVERIFY(f.box->notices.isEmpty());
    QFile old(besideProgram);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("earlier report");
    old.close();
    f.child<QAction>("MenuItem2")->trigger();
    QCOMPARE(FileBytes(besideProgram), QByteArray("earlier report"));
    // The empty report left by the first export now counts as an earlier one, so this export is
    // the second to give the notice. That makes two, one for each folder.
    f.child<QAction>("MenuItem1")->trigger();
    const QString nothingYet = QStringLiteral(
        "A\u00FAn no hay nada que exportar: el reporte anterior se ha dejado como estaba.");
    QCOMPARE(f.box->notices, QStringList({nothingYet, nothingYet}));
    QCOMPARE(f.box->captions.first(), ErrorBoxCaption());

    // Now that there are lines to write, both reports are replaced and no notice is added, so the
    // count stays at 2.
    f.clickButton();
    f.child<QAction>("MenuItem2")->trigger();
    f.child<QAction>("MenuItem1")->trigger();
    // Compared byte for byte: the file has the CRLF line ends and the UTF-8 text of the result
    // box, with nothing before or after.
    QCOMPARE(FileBytes(besideProgram), QByteArray::fromStdString(kSixLines));
    QCOMPARE(FileBytes(onDesktop), QByteArray::fromStdString(kSixLines));
    QVERIFY(f.box->texts.isEmpty());
    QCOMPARE(f.box->notices.size(), 2);
}

void MainWindowTest::desktopExportWithoutADesktopShowsTheErrorBox() {
    Fixture f;
    // The service reads this member when it is called, so resetting it after the window was built
    // still takes effect.
    f.desktop.reset();
    f.clickButton();
    f.child<QAction>("MenuItem1")->trigger();
    QCOMPARE(f.box->texts.size(), 1);
    QVERIFY2(f.box->texts.first().startsWith(
                 QStringLiteral("Unable to determine the desktop folder.\n\n")),
             qPrintable(f.box->texts.first()));
    // A failed export must leave the result on show, so the user can still export it elsewhere.
    QCOMPARE(f.form->resultLines().Text(), kSixLines);
}

void MainWindowTest::feedbackButtonHandsThePageOverAndCloseClearsIt() {
    QTemporaryDir home;
    // The optional lets the window be built inside the guarded block and live on after it. It is
    // declared after home, so the window goes before the folder its scratch files are in.
    std::optional<Fixture> made;
    {
        // The window takes its scratch folder from the home it starts with.
        const test::EnvironmentGuard guard("HOME", home.path().toStdString());
        // Built in place, which Fixture needs because its lambdas hold its address.
        made.emplace();
    }
    Fixture& f = *made;

    const std::string scratch = home.path().toStdString() + "/temp";
    QCOMPARE(f.form->scratchDir().value_or(""), scratch);
    QTest::mouseClick(f.child<QPushButton>("BitBtn3"), Qt::LeftButton);
    // A second click hands over the same path again; it neither makes a second page nor is
    // ignored.
    QTest::mouseClick(f.child<QPushButton>("BitBtn3"), Qt::LeftButton);
    QCOMPARE(f.opened, (std::vector<std::string>{scratch + "/comentarios.html",
                                                 scratch + "/comentarios.html"}));
    QVERIFY(QFile::exists(QString::fromStdString(scratch + "/comentarios.html")));
    QVERIFY(f.box->texts.isEmpty());

    QVERIFY(f.box->notices.isEmpty());

    // With no browser to hand the page to, the window says so and where the page is.
    f.openAccepted = false;
    QTest::mouseClick(f.child<QPushButton>("BitBtn3"), Qt::LeftButton);
    // The whole list is compared, so this is the only notice of the test. It names the path, which
    // lets the user open the page by hand, and it is not an error, so texts stays empty.
    QCOMPARE(f.box->notices,
             QStringList{QStringLiteral("No se ha encontrado ning\u00FAn navegador para abrir el "
                                        "formulario. La p\u00E1gina est\u00E1 en:\n") +
                         QString::fromStdString(scratch + "/comentarios.html")});
    QVERIFY(f.box->texts.isEmpty());

    f.form->show();
    QVERIFY(f.form->close());
    // The whole scratch folder has to be gone after closing, not just the page in it.
    QVERIFY(!QFile::exists(QString::fromStdString(scratch)));
}

void MainWindowTest::aboutButtonMakesANewDialogOnEachClickAndFreesIt() {
    Fixture f;
    f.form->show();
    // A QPointer turns null when its object is deleted, which is how the test sees that a dialog
    // was freed and not merely hidden.
    QList<QPointer<AboutDialog>> shown;
    QList<QPointer<AboutDialog>> storedWhileOpen;
    for (int i = 0; i < 3; ++i) {
        // The dialog runs modally; note what the window holds, then close it.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<AboutDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            shown << dialog;
            storedWhileOpen << f.form->aboutDialog();
            dialog->close();
        });
        QTest::mouseClick(f.child<QPushButton>("BitBtn4"), Qt::LeftButton);
        // Fails when no dialog was met in this round, before last is used on the lists.
        QCOMPARE(shown.size(), i + 1);
        QCOMPARE(storedWhileOpen.last(), shown.last());  // stored before it was shown
        // Closed: freed, and the window no longer points at it.
        QVERIFY(shown.last().isNull());
        QCOMPARE(f.form->aboutDialog(), nullptr);
    }
    QVERIFY(f.form->findChildren<AboutDialog*>().isEmpty());
    // Opening the dialog on its own must not hand anything to the default application.
    QVERIFY(f.opened.empty());
}

// "Obtener Fechas" can be pressed but not focused, matching its focus policy. The two picture
// buttons have no text, so their names have to come from somewhere else than a caption.
void MainWindowTest::accessibleControls_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<bool>("focusable");
    QTest::addColumn<bool>("pressable");
    QTest::newRow("Obtener Fechas") << "BCMaterialDesignButton1"
                                    << "Obtener Fechas" << QAccessible::Button << false << true;
    QTest::newRow("result box") << "Memo1"
                                << "Resultado" << QAccessible::EditableText << true << false;
    QTest::newRow("export") << "BitBtn5"
                            << "Exportar Resultado" << QAccessible::Button << true << true;
    QTest::newRow("envelope") << "BitBtn3"
                              << "Envianos un comentario." << QAccessible::Button << true << true;
    QTest::newRow("person") << "BitBtn4"
                            << "Acerca de" << QAccessible::Button << true << true;
}

void MainWindowTest::accessibleControls() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    QFETCH(bool, focusable);
    QFETCH(bool, pressable);
    Fixture f;
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    auto* widget = f.form->findChild<QWidget*>(control);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(iface && iface->isValid());
    QCOMPARE(iface->object(), widget);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->role(), role);
    const QAccessible::State state = iface->state();
    QCOMPARE(bool(state.focusable), focusable);
    QCOMPARE(bool(state.disabled), false);
    QVERIFY(iface->actionInterface());
    // The result box has an action interface too, so what is checked is whether it offers the
    // press action, not whether the interface is there.
    QCOMPARE(
        iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()),
        pressable);
    if (role == QAccessible::EditableText) {
        // The result box can be read and selected, not changed.
        QVERIFY(state.readOnly);
        QVERIFY(!state.editable);
    }
    // The window lists it among its children.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(f.form.get());
    // The link is checked both ways, from the window down and from the control up, as assistive
    // technology may walk the tree in either direction.
    QVERIFY(window->indexOfChild(iface) >= 0);
    QCOMPARE(iface->parent(), window);
}

void MainWindowTest::pressActionRunsTheButtonsHandler() {
    // Assistive technology presses "Obtener Fechas" without a mouse: the result box fills as on
    // a click, and an error goes to the error box as on a click.
    Fixture f;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(f.button());
    QAccessibleActionInterface* actions = iface->actionInterface();
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Not inside the request: the answer goes back first, then the handler runs.
    QVERIFY(f.form->resultLines().Empty());
    // The handler is run later from the event loop, so the result is waited for.
    QTRY_COMPARE(f.form->resultLines().Text(), kSixLines);
    QVERIFY(f.button()->rippleRunning());
    QVERIFY(f.box->texts.isEmpty());

    f.source->answer = InstallDateAnswer::Of(InstallDateAnswer::Kind::WrongType);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(f.box->texts.size(), 1);
    QVERIFY(f.box->texts.first().startsWith(QStringLiteral("Invalid registry data type")));
    // The lines come from the first press; the failed one has left them alone.
    QCOMPARE(f.form->resultLines().Text(), kSixLines);
}

void MainWindowTest::accessibleTreesOfBothWindowsNameEveryControl() {
    // Both trees as a screen reader meets them, printed for reading; every control of either
    // window carries a name.
    auto everyControlNamed = [](QWidget* window) {
        // Looks at the direct children only, and returns the object names of those without a name,
        // so a failure says which control it is.
        QAccessibleInterface* top = QAccessible::queryAccessibleInterface(window);
        QStringList unnamed;
        for (int i = 0; i < top->childCount(); ++i)
            if (top->child(i)->text(QAccessible::Name).isEmpty())
                unnamed << top->child(i)->object()->objectName();
        return unnamed;
    };
    Fixture f;
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    const QString mainTree = test::AccessibleTree(f.form.get());
    qInfo().noquote() << "The main window:\n" + mainTree;
    QCOMPARE(everyControlNamed(f.form.get()), QStringList());
    QCOMPARE(QAccessible::queryAccessibleInterface(f.form.get())->childCount(), 5);

    // The About dialog, opened by pressing the person button as assistive technology does.
    QString aboutTree;
    // Starts with an entry that cannot match the empty list expected at the end, so a dialog that
    // is never met does not pass as one with every control named.
    QStringList aboutUnnamed = {QStringLiteral("(not opened)")};
    int aboutChildren = 0;
    bool aboutReady = false;
    QTimer watcher;
    // Polls, because the dialog runs its own event loop and this timer is what can act while it
    // does. Until the dialog is active and visible each tick returns at once.
    connect(&watcher, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<AboutDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        // Stopped before the waits below: they run the event loop, and another tick would enter
        // this function again while it is still at work.
        watcher.stop();
        // As the user meets it: active, the first address field focused.
        aboutReady = QTest::qWaitForWindowActive(dialog) && QTest::qWaitFor([dialog] {
                         return dialog->focusWidget() && dialog->focusWidget()->hasFocus();
                     });
        aboutTree = test::AccessibleTree(dialog);
        aboutUnnamed = everyControlNamed(dialog);
        aboutChildren = QAccessible::queryAccessibleInterface(dialog)->childCount();
        // Ends the dialog's event loop, and has to come last because the dialog may be freed after
        // it.
        dialog->close();
    });
    watcher.start(20);
    QAccessible::queryAccessibleInterface(f.child<QPushButton>("BitBtn4"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    // The press may be carried out after the request has returned, so the tree is waited for. It
    // is filled only once the dialog has been examined.
    QTRY_VERIFY(!aboutTree.isEmpty());
    QVERIFY(aboutReady);
    qInfo().noquote() << "The About dialog:\n" + aboutTree;
    QCOMPARE(aboutUnnamed, QStringList());
    QCOMPARE(aboutChildren, 10);
    QTRY_COMPARE(f.form->aboutDialog(), nullptr);
}

void MainWindowTest::openExportMenuIsInTheAccessibleTree() {
    // A screen reader walking down from the application meets the open menu after the
    // window, named as the button that opens it, with its three entries; the arrows move the
    // focus through them, and an entry's press action chooses it as a click would.
    Fixture f;
    f.form->show();
    QApplication::setActiveWindow(f.form.get());
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    QAccessibleInterface* app = QAccessible::queryAccessibleInterface(qApp);
    auto* menu = f.child<QMenu>("PopupMenu1");
    QAccessibleInterface* menuNode = QAccessible::queryAccessibleInterface(menu);
    QCOMPARE(menuNode->parent(), app);
    QCOMPARE(app->indexOfChild(menuNode), -1);  // closed
    // Taken while the menu is closed. The open menu is expected at this very index, that is, after
    // the windows already there, and the count has to return to it at the end.
    const int windows = app->childCount();

    QTest::mouseClick(f.child<QPushButton>("BitBtn5"), Qt::LeftButton);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(app->childCount(), windows + 1);
    QCOMPARE(app->indexOfChild(menuNode), windows);
    QCOMPARE(app->child(windows), menuNode);
    QCOMPARE(app->child(0), QAccessible::queryAccessibleInterface(f.form.get()));
    QCOMPARE(menuNode->role(), QAccessible::PopupMenu);
    QCOMPARE(menuNode->text(QAccessible::Name), QStringLiteral("Exportar Resultado"));
    QVERIFY(!menuNode->state().invisible);

    const QStringList names = {"ESCRITORIO", "JUNTO APP", "ELEGIR UBICACION"};
    QCOMPARE(menuNode->childCount(), int(names.size()));
    // Gathers every entry that claims the focus, so two at once fails just as none does.
    auto focusedEntries = [&] {
        QStringList focused;
        for (int i = 0; i < menuNode->childCount(); ++i)
            if (menuNode->child(i)->state().focused)
                focused << menuNode->child(i)->text(QAccessible::Name);
        return focused;
    };
    for (int i = 0; i < names.size(); ++i) {
        QAccessibleInterface* entry = menuNode->child(i);
        QVERIFY(entry && entry->isValid());
        QCOMPARE(entry->role(), QAccessible::MenuItem);
        QCOMPARE(entry->text(QAccessible::Name), names[i]);
        QCOMPARE(entry->parent(), menuNode);
        QCOMPARE(menuNode->indexOfChild(entry), i);
        const QAccessible::State state = entry->state();
        QVERIFY(state.focusable);
        QVERIFY(!state.invisible && !state.disabled);
        // The entry's rectangle is in screen coordinates and actionGeometry in the menu's own, so
        // the latter is moved by the menu's position.
        QVERIFY(menu->actionGeometry(menu->actions()[i]).translated(menu->pos()) == entry->rect());
        QCOMPARE(entry->actionInterface()->actionNames(),
                 QStringList(QAccessibleActionInterface::pressAction()));
    }
    // Nothing is marked on opening, so a reader is not told of a focused entry until the first
    // arrow key.
    QCOMPARE(focusedEntries(), QStringList());
    for (const QString& name : names) {
        QTest::keyClick(menu, Qt::Key_Down);
        QCOMPARE(focusedEntries(), QStringList(name));
    }
    qInfo().noquote() << "The open export menu:\n" + test::AccessibleTree(menu);

    QSignalSpy besideProgram(f.child<QAction>("MenuItem2"), &QAction::triggered);
    menuNode->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(besideProgram.isEmpty());  // from the event loop, after the request has its answer
    // The entry is chosen once, and by then the menu has closed as it does after a click.
    QTRY_COMPARE(besideProgram.size(), 1);
    QVERIFY(!menu->isVisible());
    QCOMPARE(app->childCount(), windows);
    QCOMPARE(app->indexOfChild(menuNode), -1);
    // The nodes outlive the open menu: the entry can still be asked for after closing and answers
    // that it is invisible.
    QVERIFY(menuNode->child(0)->state().invisible);
}

// The same binary plays three parts: it prints its caption, it is the child of errorBoxAnswers, or
// it runs the tests. The first two are picked out before the QApplication for the tests is built,
// and each part makes its own application object.
int main(int argc, char* argv[]) {
    if (argc == 2 && qstrcmp(argv[1], "--print-caption") == 0) {
        // The caption needs no window, so the core application is enough and this mode does not
        // need a display.
        QCoreApplication app(argc, argv);
        std::printf("%s\n", qPrintable(ErrorBoxCaption()));
        return 0;
    }
    if (argc == 3 && qstrcmp(argv[1], "--error-box-child") == 0) {
        // With a count of 1, QApplication sees the program's name only, and the two test arguments
        // stay out of its parsing. The variable lives until ErrorBoxChild returns, as the
        // reference QApplication keeps requires.
        int childArgc = 1;
        return ErrorBoxChild(childArgc, argv, QString::fromLatin1(argv[2]));
    }
    QApplication app(argc, argv);
    // Done before any window is made: Qt keeps the accessible interface it first builds for an
    // object, so a factory installed later would not serve objects already asked about.
    InstallAccessibleFactories();
    MainWindowTest test;
    // qExec returns the number of failed tests, so the exit code is 0 only when all have passed.
    return QTest::qExec(&test, argc, argv);
}

#include "main_window_test.moc"
