// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The About dialog as the user meets it: its design, what takes the focus, what can be
// copied, which clicks open which address (through a fake opener), how it closes, and what
// assistive technology finds in it.
#include "ui/about_dialog.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <string>
#include <vector>

#include "ui/about_widgets.h"
#include "ui/accessible_widgets.h"

using quillon::AboutDialog;

namespace {

// Records every address handed to it; answers as told, like a shell that may refuse.
struct FakeShell {
    // Kept in the order of the calls with repeats left in, so a test that compares the whole list
    // also catches an address opened twice or one too many.
    std::vector<std::string> opened;
    // What the opener returns. The address is recorded before the answer is given, so a refused
    // opening still counts in the list.
    bool answer = true;
    // The function returned holds a pointer to this object, not a copy: the shell must outlive the
    // dialogs that were given the opener and stay at the same place in memory. In return, a test
    // can change the answer after the dialog has been made and the next click sees it.
    quillon::Opener opener() {
        return [this](const std::string& address) {
            opened.push_back(address);
            return answer;
        };
    }
};

// The controls that the overlap and focus-policy tests walk. A control added to the dialog is left
// out of both checks until its name is added here; the order does not matter to either.
const char* const kAllControls[] = {"Image1", "Label1", "Label2", "Label3", "Edit1",
                                    "Edit2",  "Image2", "Image3", "Image4", "SpeedButton1"};

// Looks by objectName through all the descendants and gives null when none has the name. That the
// names exist is checked by controlsAreNamedAndOfTheirKind; the other tests build on it.
QWidget* control(QWidget* dialog, const char* name) {
    return dialog->findChild<QWidget*>(QString::fromLatin1(name));
}

// As control(), but null also when the widget found by that name is not a QLineEdit.
QLineEdit* edit(QWidget* dialog, const char* name) {
    return dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
}

// What the dialog must show and open, written out here rather than taken from the program's
// own constants, so that a slip in one of those fails a test.
const char* const kWebSiteAddress = "https://www.brastel.example/";
// Expected in Edit1, and used again as the sample text of both fields in FieldPair.
const char* const kContactEmail = "contacto@brastel.example";
// Expected in Edit2.
const char* const kSupportEmail = "soporte@brastel.example";
// The three addresses from here on belong to pictures, Image2, Image3 and Image4 in that order. No
// text in the dialog shows them, so a click, a key or a press action on the picture is how the
// tests get to see them.
const char* const kFacebookAddress = "https://www.facebook.com/brastel.example";
const char* const kTwitterAddress = "https://twitter.com/brastel.example";
const char* const kDonationAddress = "https://www.brastel.example/donar";

// The three credit lines as a label shows them, one line break between lines.
QString credits() {
    // The accented letters are given as their UTF-8 bytes, so the expected text does not depend on
    // how the compiler reads this source.
    return QString::fromUtf8(
        "Programa creado por Brastel\n"
        "Software y soporte inform\xC3\xA1tico\n"
        "Arequipa, Per\xC3\xBA - 2024");
}

}  // namespace

// Qt Test finds the tests through the private slots and runs init() and cleanup() around every
// data row, not just around every function. So each row starts with a new owner, a new unshown
// dialog and an empty record of openings, and no row can lean on what another left behind.
class AboutDialogTest : public QObject {
    Q_OBJECT

private slots:
    // As the program does, before any widget asks for its interface.
    void initTestCase() { quillon::InstallAccessibleFactories(); }
    void creditsKeepClearOfTheWebAddress();
    void init();
    void cleanup();

    // A slot whose name ends in _data fills the table for the slot of the same name without the
    // ending; Qt Test pairs them by name, so the two must be renamed together.
    void controlsAreNamedAndOfTheirKind_data();
    void controlsAreNamedAndOfTheirKind();
    void captionFrameAndFixedClientArea();
    void fixedControlsSitWhereDesigned_data();
    void fixedControlsSitWhereDesigned();
    void labelsAreSizedToTheirTextAndNothingOverlaps();
    void fonts_data();
    void fonts();
    void textsAndPictures();
    void picturesArePngWithAlpha_data();
    void picturesArePngWithAlpha();
    void cursors_data();
    void cursors();
    void centredOnTheScreenNotOnTheOwner();

    void tabVisitsLinksFieldsAndCerrarInReadingOrder();
    void focusingAFieldSelectsNothing();
    void fieldTextCanBeCopiedButNotChanged();

    void linksOpenTheirAddressAndTheDialogStays_data();
    void linksOpenTheirAddressAndTheDialogStays();
    void webSiteLinkOpensWhatTheLabelShows();
    void otherControlsOpenNothing();
    void dragOffALinkOpensNothing();
    void enterOrSpaceOpensTheFocusedLink_data();
    void enterOrSpaceOpensTheFocusedLink();

    void cerrarAndCloseBoxHideWithoutDestroying_data();
    void cerrarAndCloseBoxHideWithoutDestroying();
    void ownerTakesNoInputWhileOpen();
    void everyShowMakesAFreshDialogAndFreesItOnClose();

    void accessibleControls_data();
    void accessibleControls();
    void pressActionOpensLikeAClick_data();
    void pressActionOpensLikeAClick();
    void webSiteLinkIsNamedByTheAddressShown();
    void fieldsAreReadOnlyTextToAssistiveTechnology();
    void focusMarkShowsOnlyWhileAFieldHasTheFocus_data();
    void focusMarkShowsOnlyWhileAFieldHasTheFocus();
    void focusMarkFollowsTheFocusInTheDialog();
    void focusedLinkOrCerrarShowsAFocusMark_data();
    void focusedLinkOrCerrarShowsAFocusMark();

private:
    // Kept out of the slots, since Qt Test would otherwise run it as a test of its own.
    void showAndActivate();

    // A member rather than a local of init(), because the openers handed to the dialogs point at
    // it for as long as those dialogs live.
    FakeShell shell_;
    // Parent of the dialogs and the one object that cleanup() deletes; the pointer below does not
    // own what it points to.
    QWidget* owner_ = nullptr;
    AboutDialog* dialog_ = nullptr;
};

// Builds the dialog without showing it. Tests of properties can read it as it is; those that need
// focus, keys or the final layout call showAndActivate() first.
void AboutDialogTest::init() {
    // Assigns into the existing object, so its address stays the same while the record is emptied
    // and the answer goes back to true after a row in which the shell refused.
    shell_ = FakeShell{};
    owner_ = new QWidget;
    owner_->resize(395, 307);
    dialog_ = new AboutDialog(owner_, shell_.opener());
}

// Also frees whatever else a test hung on the owner, such as the second dialog of
// centredOnTheScreenNotOnTheOwner. A test that has deleted dialog_ itself is fine with this,
// because a deleted child has already left its parent's list.
void AboutDialogTest::cleanup() {
    delete owner_;  // takes the dialogs with it
    owner_ = nullptr;
    dialog_ = nullptr;
}

// Widgets get the keyboard focus only in the active window, and the window system activates a
// window some time after show(). Waiting here keeps the keys and focus checks that follow from
// running too early.
void AboutDialogTest::showAndActivate() {
    dialog_->show();
    QApplication::setActiveWindow(dialog_);
    QVERIFY(QTest::qWaitForWindowActive(dialog_));
}

// The kind is a class name as the meta-object system spells it, because the test passes it to
// inherits().
void AboutDialogTest::controlsAreNamedAndOfTheirKind_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    for (const char* name : {"Image1", "Label1", "Label2", "Label3", "Image2", "Image3", "Image4"})
        QTest::newRow(name) << name << "QLabel";
    QTest::newRow("Edit1") << "Edit1"
                           << "QLineEdit";
    QTest::newRow("Edit2") << "Edit2"
                           << "QLineEdit";
    QTest::newRow("SpeedButton1") << "SpeedButton1"
                                  << "QToolButton";
}

void AboutDialogTest::controlsAreNamedAndOfTheirKind() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QWidget* widget = dialog_->findChild<QWidget*>(name);
    QVERIFY2(widget, qPrintable(name));
    // Being a direct child matters to the layout tests: geometry() is relative to the parent, so
    // their rectangles are dialog coordinates only while this holds.
    QCOMPARE(widget->parentWidget(), dialog_);
    // inherits() accepts subclasses, so a field may be a NoAutoSelectLineEdit and still count as a
    // QLineEdit.
    QVERIFY(widget->inherits(kind.toLatin1().constData()));
}

void AboutDialogTest::captionFrameAndFixedClientArea() {
    QCOMPARE(dialog_->windowTitle(), QStringLiteral("Information"));
    QCOMPARE(dialog_->size(), QSize(522, 216));
    // The size alone would not stop the user from resizing; equal minimum and maximum are what fix
    // it.
    QCOMPARE(dialog_->minimumSize(), QSize(522, 216));
    QCOMPARE(dialog_->maximumSize(), QSize(522, 216));
    QVERIFY(!dialog_->isSizeGripEnabled());

    const Qt::WindowFlags flags = dialog_->windowFlags();
    // The type shares its integer with the window hints, so the hints are masked off before
    // comparing.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));  // only the hints asked for
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    QCOMPARE(dialog_->parent(), owner_);
}

// Position and size in dialog coordinates. The three text labels are missing on purpose of the
// table's kind: their size follows from the font, and labelsAreSizedToTheirTextAndNothingOverlaps
// checks them.
void AboutDialogTest::fixedControlsSitWhereDesigned_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("Image1") << "Image1" << QRect(32, 24, 79, 80);
    QTest::newRow("Edit1") << "Edit1" << QRect(24, 147, 200, 17);
    QTest::newRow("Edit2") << "Edit2" << QRect(24, 175, 200, 17);
    QTest::newRow("Image2") << "Image2" << QRect(240, 144, 48, 48);
    QTest::newRow("Image3") << "Image3" << QRect(296, 144, 48, 48);
    QTest::newRow("Image4") << "Image4" << QRect(392, 57, 113, 64);
    QTest::newRow("SpeedButton1") << "SpeedButton1" << QRect(409, 153, 96, 39);
}

void AboutDialogTest::fixedControlsSitWhereDesigned() {
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    // Read once the dialog is up, so that a move or resize that happens while it is being shown is
    // caught as well.
    showAndActivate();
    QCOMPARE(dialog_->findChild<QWidget*>(name)->geometry(), rect);
}

// For the labels only the top left corner is fixed by the design. Their size must equal the size
// hint, so the text is neither cut off nor surrounded by spare room that could reach a neighbour.
void AboutDialogTest::labelsAreSizedToTheirTextAndNothingOverlaps() {
    showAndActivate();
    const struct {
        const char* name;
        QPoint topLeft;
    } labels[] = {{"Label1", {136, 16}}, {"Label2", {136, 48}}, {"Label3", {136, 104}}};
    for (const auto& label : labels) {
        QWidget* widget = control(dialog_, label.name);
        QCOMPARE(widget->pos(), label.topLeft);
        QCOMPARE(widget->size(), widget->sizeHint());
    }
    const QRect client = dialog_->rect();
    for (const char* a : kAllControls) {
        const QRect ra = control(dialog_, a)->geometry();
        QVERIFY2(client.contains(ra), a);
        for (const char* b : kAllControls) {
            // Both loops read the same array, so comparing the pointers is enough to skip a
            // control against itself.
            if (a == b) continue;
            // Rectangles that merely touch do not intersect. Edit1, for example, covers rows 147
            // to 163 and Edit2 starts at 175, which leaves 11 rows free between them.
            QVERIFY2(!ra.intersects(control(dialog_, b)->geometry()),
                     qPrintable(QStringLiteral("%1 overlaps %2").arg(a, b)));
        }
    }
}

// The rows of the dialog, in device pixels, in which a label's text leaves ink: any pixel
// that differs from the dialog's background.
std::pair<int, int> InkRows(QWidget& dialog, QWidget& label) {
    // The whole dialog is grabbed rather than the label alone, so the rows of two labels share one
    // scale and origin and can be subtracted from each other.
    const QImage image = dialog.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    // Widget coordinates become device pixels: at a ratio of 1.5 a label at (136, 104) starts at
    // pixel (204, 156).
    const QRect area(QPoint(qRound(label.x() * ratio), qRound(label.y() * ratio)),
                     QSize(qRound(label.width() * ratio), qRound(label.height() * ratio)));
    // Sampled one pixel to the left of the label, where no ink of its own can be. This needs a
    // label that does not start at the dialog's left edge, as is the case for the labels at x =
    // 136.
    const QRgb background = image.pixel(area.topLeft() + QPoint(-1, 0));
    // Both stay at -1 when the label leaves no ink, which the caller has to check before using the
    // rows.
    int first = -1;
    int last = -1;
    for (int y = area.top(); y <= area.bottom() && y < image.height(); ++y)
        for (int x = area.left(); x <= area.right() && x < image.width(); ++x)
            if (image.pixel(x, y) != background) {
                // One differing pixel settles a row, hence the break. The first such row is stored
                // once, while the last is overwritten until the loop ends.
                if (first < 0) first = y;
                last = y;
                break;
            }
    return {first, last};
}

// The last credit line's descenders ("Arequipa, Per\u00fa - 2024") keep clear of the web
// address below them: at least two pixels of the design's size between their inks, at the
// scale the test runs at (100 % and 150 %, 144 DPI).
void AboutDialogTest::creditsKeepClearOfTheWebAddress() {
    showAndActivate();
    QWidget* credits = control(dialog_, "Label2");
    QWidget* link = control(dialog_, "Label3");
    const auto [creditsTop, creditsBottom] = InkRows(*dialog_, *credits);
    const auto [linkTop, linkBottom] = InkRows(*dialog_, *link);
    // Without this a label with no ink would enter the sum below as row -1 and give a gap that
    // means nothing.
    QVERIFY(creditsTop >= 0 && linkTop >= 0);
    const qreal ratio = dialog_->devicePixelRatioF();
    // The rows strictly between the two inks, brought back to the design's scale. With the credits
    // ending on row 150 and the address starting on row 156, 156 - 150 - 1 = 5 rows; at a ratio of
    // 1.5 that is 3.3 and passes, whereas 2 rows would be 1.3 and fail.
    const qreal gap = (linkTop - creditsBottom - 1) / ratio;
    QVERIFY2(gap >= 2, qPrintable(QStringLiteral("%1 px between the credits' ink (to row %2) and "
                                                 "the address's (from row %3) at scale %4")
                                      .arg(gap)
                                      .arg(creditsBottom)
                                      .arg(linkTop)
                                      .arg(ratio)));
}

// Sizes are in pixels, not points, so they do not change with the DPI the test runs at.
void AboutDialogTest::fonts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::newRow("Label1") << "Label1" << 21 << true;
    QTest::newRow("Label2") << "Label2" << 13 << false;
    QTest::newRow("Label3") << "Label3" << 13 << true;
    QTest::newRow("Edit1") << "Edit1" << 13 << false;
    QTest::newRow("Edit2") << "Edit2" << 13 << false;
    QTest::newRow("SpeedButton1") << "SpeedButton1" << 17 << false;
}

void AboutDialogTest::fonts() {
    QFETCH(QString, name);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QWidget* widget = dialog_->findChild<QWidget*>(name);
    // A font from a style sheet reaches a widget when it is polished, which normally happens on
    // the first show. The dialog is not shown here, so the polishing is asked for.
    widget->ensurePolished();
    // pixelSize() is -1 for a font that was set in points, so this also fails if a size is given
    // in the wrong unit.
    QCOMPARE(widget->font().pixelSize(), pixelSize);
    QCOMPARE(widget->font().bold(), bold);
}

void AboutDialogTest::textsAndPictures() {
    auto* link = dialog_->findChild<QLabel*>("Label3");
    // The palette is read just below from a dialog that was never shown, so the label's style has
    // to be applied first, as in fonts().
    link->ensurePolished();
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(link->text(), QString::fromUtf8(kWebSiteAddress));
    QCOMPARE(dialog_->findChild<QLabel*>("Label1")->text(), QStringLiteral("Brastel"));
    QCOMPARE(dialog_->findChild<QLabel*>("Label2")->text(), credits());
    // Checks the expected text itself: two breaks make three lines.
    QCOMPARE(credits().count('\n'), 2);
    QCOMPARE(edit(dialog_, "Edit1")->text(), QString::fromUtf8(kContactEmail));
    QCOMPARE(edit(dialog_, "Edit2")->text(), QString::fromUtf8(kSupportEmail));
    QCOMPARE(dialog_->findChild<QToolButton*>("SpeedButton1")->text(), QStringLiteral("Cerrar"));

    auto* cerrar = dialog_->findChild<QToolButton*>("SpeedButton1");
    // With auto-raise a tool button draws its frame only under the mouse; without it, it looks
    // like a button at all times.
    QVERIFY(!cerrar->autoRaise());
    QVERIFY(cerrar->icon().isNull());

    for (const char* name : {"Edit1", "Edit2"}) {
        QVERIFY(edit(dialog_, name)->isReadOnly());
        QVERIFY(!edit(dialog_, name)->hasFrame());
    }
    for (const char* name : {"Label1", "Label2", "Label3"})
        QVERIFY2(!control(dialog_, name)->autoFillBackground(), name);  // transparent
}

// Each picture is compared twice: as the label shows it, and as the resource file it should come
// from.
void AboutDialogTest::picturesArePngWithAlpha_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::newRow("Image1") << "Image1"
                            << ":/about/brastel_logo.png" << QSize(79, 80);
    QTest::newRow("Image2") << "Image2"
                            << ":/about/facebook_mark.png" << QSize(48, 48);
    QTest::newRow("Image3") << "Image3"
                            << ":/about/twitter_mark.png" << QSize(48, 48);
    QTest::newRow("Image4") << "Image4"
                            << ":/about/donate_button.png" << QSize(113, 64);
}

void AboutDialogTest::picturesArePngWithAlpha() {
    QFETCH(QString, name);
    QFETCH(QString, file);
    QFETCH(QSize, size);
    // The size shown must be that of the label's rectangle in fixedControlsSitWhereDesigned_data,
    // so that the picture is neither cut nor padded; a change of size has to be made in both
    // tables.
    const QPixmap shown = dialog_->findChild<QLabel*>(name)->pixmap();
    QCOMPARE(shown.size(), size);
    QVERIFY(shown.hasAlphaChannel());

    QFile png(file);
    QVERIFY(png.open(QIODevice::ReadOnly));
    // Enough of the file to reach the colour type: 8 bytes of signature, 4 of chunk length, 4 of
    // chunk name, 4 of width and 4 of height put the bit depth at offset 24 and the colour type at
    // 25.
    const QByteArray head = png.read(26);
    QVERIFY(head.startsWith("\x89PNG\r\n\x1a\n"));
    // Through uchar first, because a plain char may be signed and a byte above 127 would turn into
    // a negative number.
    QCOMPARE(int(uchar(head[24])), 8);  // bit depth
    QCOMPARE(int(uchar(head[25])), 6);  // colour type: truecolour with alpha
    // The corners are outside every drawing and let the dialog show through.
    const QImage image = shown.toImage();
    // Having an alpha channel does not mean that it is used, so two opposite corners are checked
    // to be fully transparent.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), 0);
}

void AboutDialogTest::cursors_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Qt::CursorShape>("shape");
    // The pointing hand marks the four controls that open an address; the same four are the link
    // rows in accessibleControls_data.
    for (const char* name : {"Label3", "Image2", "Image3", "Image4"})
        QTest::newRow(name) << name << Qt::PointingHandCursor;
    for (const char* name : {"Image1", "Label1", "Label2", "SpeedButton1"})
        QTest::newRow(name) << name << Qt::ArrowCursor;
    // the text pointer, as over any field whose text can be selected
    QTest::newRow("Edit1") << "Edit1" << Qt::IBeamCursor;
    QTest::newRow("Edit2") << "Edit2" << Qt::IBeamCursor;
}

void AboutDialogTest::cursors() {
    QFETCH(QString, name);
    QFETCH(Qt::CursorShape, shape);
    // A widget with no cursor of its own reports its parent's, so the arrow rows pass either way.
    QCOMPARE(dialog_->findChild<QWidget*>(name)->cursor().shape(), shape);
    // The dialog is checked for itself, since the arrow rows above may rest on its cursor.
    QCOMPARE(dialog_->cursor().shape(), Qt::ArrowCursor);
}

void AboutDialogTest::centredOnTheScreenNotOnTheOwner() {
    const QRect available = owner_->screen()->availableGeometry();
    // The owner goes to a corner of the screen, so that a dialog centred on its owner would land
    // far from the screen's centre and fail.
    owner_->move(available.topLeft());
    owner_->show();
    QVERIFY(QTest::qWaitForWindowExposed(owner_));
    // A second dialog, made after the owner has its place; the one from init() was made before the
    // move. The owner frees both in cleanup().
    auto* dialog = new AboutDialog(owner_, shell_.opener());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    const QPoint offset = dialog->frameGeometry().center() - available.center();
    // The horizontal and vertical distances are added up: off by (1, -1) gives 2 and passes, off
    // by (2, 1) gives 3 and fails. The slack leaves room for rounding when a size is even.
    QVERIFY2(offset.manhattanLength() <= 2,
             qPrintable(QStringLiteral("off centre by %1,%2").arg(offset.x()).arg(offset.y())));
}

void AboutDialogTest::tabVisitsLinksFieldsAndCerrarInReadingOrder() {
    // The links and "Cerrar" take the focus from Tab only (a click follows the link or
    // closes the dialog without moving it); the fields from a click too; the rest never.
    const QByteArrayList byTab = {"Label3", "Image2", "Image3", "Image4", "SpeedButton1"};
    for (const char* name : kAllControls) {
        // The prefix is tested first, so the two fields get StrongFocus and the list decides for
        // the rest.
        const Qt::FocusPolicy expected = QByteArray(name).startsWith("Edit") ? Qt::StrongFocus
                                         : byTab.contains(name)              ? Qt::TabFocus
                                                                             : Qt::NoFocus;
        QCOMPARE(control(dialog_, name)->focusPolicy(), expected);
    }
    showAndActivate();
    // It opens on the first address, as it always has.
    QTRY_COMPARE(QApplication::focusWidget(), control(dialog_, "Edit1"));
    // Reading order: the upper row (the web site, Donar), then the lower row from the left:
    // the two addresses one above the other, Facebook, Twitter, "Cerrar".
    const char* const order[] = {"Label3", "Image4", "Edit1",       "Edit2",
                                 "Image2", "Image3", "SpeedButton1"};
    // The number of stops, 7, which is also the number of Tab presses that brings the focus back
    // to where it began.
    const int n = int(std::size(order));
    // The walk starts on Edit1, index 2 of the order. Step 1 gives (2 + 1) % 7 = 3, Edit2; step 5
    // gives 7 % 7 = 0, wrapping from "Cerrar" to the web site; step 7 is back on Edit1.
    for (int step = 1; step <= n; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control(dialog_, order[(2 + step) % n]));
    }
    // The same circle backwards. Adding n keeps the number from going below zero, where % would
    // give a negative index: step 3 is (2 - 3 + 7) % 7 = 6, "Cerrar".
    for (int step = 1; step <= n; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), control(dialog_, order[(2 - step + n) % n]));
    }
    // Moves on to Edit2, so that a click that sent the focus back to the opening field would be
    // noticed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control(dialog_, "Edit2"));
    // A click elsewhere leaves the focus where it was.
    QTest::mouseClick(control(dialog_, "SpeedButton1"), Qt::RightButton);
    QTest::mouseClick(control(dialog_, "Label2"), Qt::LeftButton);
    // This click does follow its link, which accounts for the single address expected at the end.
    QTest::mouseClick(control(dialog_, "Image2"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), control(dialog_, "Edit2"));
    // Also shows that walking through the links with Tab and Shift+Tab opened none of them.
    QCOMPARE(shell_.opened, std::vector<std::string>{kFacebookAddress});
}

// A plain QLineEdit selects its whole text when Tab brings the focus to it. The fields must not,
// so each way of arriving is tried: on opening, by Tab, by Shift+Tab and by a click.
void AboutDialogTest::focusingAFieldSelectsNothing() {
    showAndActivate();
    QLineEdit* edit1 = edit(dialog_, "Edit1");
    QLineEdit* edit2 = edit(dialog_, "Edit2");
    // Retried for a while, because the focus may settle a moment after the window is reported
    // active.
    QTRY_COMPARE(QApplication::focusWidget(), edit1);
    QVERIFY(!edit1->hasSelectedText());  // focused when first shown

    QTest::keyClick(edit1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), edit2);
    QVERIFY(!edit2->hasSelectedText());
    QTest::keyClick(edit2, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), edit1);
    QVERIFY(!edit1->hasSelectedText());

    // A point near the left end and about halfway down a field 17 pixels high, so the click lands
    // well inside.
    QTest::mouseClick(edit2, Qt::LeftButton, {}, QPoint(5, 8));
    QCOMPARE(QApplication::focusWidget(), edit2);
    QVERIFY(!edit2->hasSelectedText());
}

void AboutDialogTest::fieldTextCanBeCopiedButNotChanged() {
    showAndActivate();
    QLineEdit* field = edit(dialog_, "Edit2");
    const QString address = field->text();
    field->setFocus(Qt::MouseFocusReason);

    // Home and then Shift+End select everything wherever the cursor was before.
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClick(field, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(field->selectedText(), address);
    // Emptied first, so that text left by an earlier test cannot make the comparison pass without
    // a copy having taken place.
    QApplication::clipboard()->clear();
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), address);

    // Part of it, picked with the keyboard.
    QTest::keyClick(field, Qt::Key_Home);
    // From the start of the text, seven steps with Shift held select its first seven characters.
    for (int i = 0; i < 7; ++i) QTest::keyClick(field, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(field->selectedText(), address.left(7));

    // Different text on the clipboard makes both faults visible: a paste would put it into the
    // field, and a cut would replace it. The seven characters are still selected, so typing,
    // deleting or cutting would have something to remove.
    QApplication::clipboard()->setText(QStringLiteral("pegado"));
    QTest::keyClicks(field, QStringLiteral("xyz"));
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field->text(), address);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("pegado"));  // cut did nothing
}

// Also supplies the rows of pressActionOpensLikeAClick, so a row added here runs in both tests.
void AboutDialogTest::linksOpenTheirAddressAndTheDialogStays_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("shellAccepts");
    QTest::newRow("web site") << "Label3" << kWebSiteAddress << true;
    QTest::newRow("facebook") << "Image2" << kFacebookAddress << true;
    QTest::newRow("twitter") << "Image3" << kTwitterAddress << true;
    QTest::newRow("donate") << "Image4" << kDonationAddress << true;
    QTest::newRow("donate, shell refuses") << "Image4" << kDonationAddress << false;
    QTest::newRow("web site, shell refuses") << "Label3" << kWebSiteAddress << false;
}

void AboutDialogTest::linksOpenTheirAddressAndTheDialogStays() {
    QFETCH(QString, name);
    QFETCH(QString, address);
    QFETCH(bool, shellAccepts);
    // Set after the dialog was made; the opener reads the answer at each call, so it still
    // applies.
    shell_.answer = shellAccepts;
    showAndActivate();
    QWidget* link = dialog_->findChild<QWidget*>(name);
    QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
    // Near a corner as well, since the whole rectangle of a link has to take the click and not
    // just the middle.
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(2, 2));
    const std::string expected = address.toStdString();
    // The outer parentheses keep the comma inside the braces from being read as a separator of
    // macro arguments.
    QCOMPARE(shell_.opened, (std::vector<std::string>{expected, expected}));
    QVERIFY(dialog_->isVisible());
    // 0 is also the value of QDialog::Rejected, so this rules out that the dialog was accepted;
    // that it was not closed is what isVisible() above shows.
    QCOMPARE(dialog_->result(), 0);
    // Only the left button follows a link.
    QTest::mouseClick(link, Qt::RightButton);
    QTest::mouseClick(link, Qt::MiddleButton);
    QCOMPARE(shell_.opened.size(), std::size_t(2));
}

void AboutDialogTest::webSiteLinkOpensWhatTheLabelShows() {
    // Whatever the label shows at the moment of the click is what is opened.
    auto* link = dialog_->findChild<QLabel*>("Label3");
    // An address with a letter outside ASCII, so the test covers the conversion to UTF-8 as well
    // as where the address comes from.
    link->setText(QStringLiteral("https://www.brastel.example/señal"));
    showAndActivate();
    QTest::mouseClick(link, Qt::LeftButton);
    // The literal is split after the escape because a hexadecimal escape takes in every hex digit
    // that follows, and the "a" of the next piece is one.
    QCOMPARE(shell_.opened, std::vector<std::string>{"https://www.brastel.example/se\xc3\xb1"
                                                     "al"});
}

void AboutDialogTest::otherControlsOpenNothing() {
    showAndActivate();
    for (const char* name : {"Image1", "Label1", "Label2", "Edit1", "Edit2"}) {
        QWidget* widget = control(dialog_, name);
        // Single and double clicks both, because a double click reaches a widget as a different
        // event from a press.
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        QTest::mouseDClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
    QVERIFY(shell_.opened.empty());
    QVERIFY(dialog_->isVisible());
}

void AboutDialogTest::dragOffALinkOpensNothing() {
    showAndActivate();
    QWidget* link = control(dialog_, "Image2");
    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(10, 10));
    // The picture is 48 pixels wide, so x = 60 lies outside it. The release is still sent to the
    // link, as happens with a real mouse, whose button press keeps the events coming to the widget
    // it began on.
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(60, 10));
    QVERIFY(shell_.opened.empty());
}

void AboutDialogTest::enterOrSpaceOpensTheFocusedLink_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    const Qt::KeyboardModifiers none;
    // The keypad's Enter arrives with this modifier set. A link that insisted on no modifiers at
    // all would ignore it, hence a row of its own.
    const Qt::KeyboardModifiers keypad(Qt::KeypadModifier);
    QTest::newRow("web site, Enter") << "Label3" << kWebSiteAddress << int(Qt::Key_Return) << none;
    QTest::newRow("web site, Space") << "Label3" << kWebSiteAddress << int(Qt::Key_Space) << none;
    QTest::newRow("facebook, keypad Enter")
        << "Image2" << kFacebookAddress << int(Qt::Key_Enter) << keypad;
    QTest::newRow("twitter, Space") << "Image3" << kTwitterAddress << int(Qt::Key_Space) << none;
    QTest::newRow("donate, Enter") << "Image4" << kDonationAddress << int(Qt::Key_Return) << none;
}

void AboutDialogTest::enterOrSpaceOpensTheFocusedLink() {
    QFETCH(QString, name);
    QFETCH(QString, address);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    showAndActivate();
    QWidget* link = control(dialog_, name.toLatin1().constData());
    // Focus is set directly here; that Tab really reaches the links is the matter of
    // tabVisitsLinksFieldsAndCerrarInReadingOrder.
    link->setFocus(Qt::TabFocusReason);
    QVERIFY(link->hasFocus());
    QTest::keyClick(link, Qt::Key(key), modifiers);
    QCOMPARE(shell_.opened, std::vector<std::string>{address.toStdString()});
    QVERIFY(dialog_->isVisible());
    QCOMPARE(dialog_->result(), 0);
    // A held key opens it once; other keys and Ctrl+Enter open nothing.
    QKeyEvent repeat(QEvent::KeyPress, key, modifiers, QString(), true);
    // The last argument of the event marks it as an auto-repeat, which keyClick does not produce,
    // so it is built by hand and sent straight to the link.
    QApplication::sendEvent(link, &repeat);
    QTest::keyClick(link, Qt::Key_A);
    QTest::keyClick(link, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(shell_.opened.size(), std::size_t(1));
    // Enter in a field opens nothing and leaves the dialog open.
    QTest::keyClick(control(dialog_, "Edit1"), Qt::Key_Return);
    // A line edit lets Return go on to its dialog, and a QDialog answers it by pressing its
    // default button if it has one. The count and the visibility show that nothing of the sort
    // happens.
    QCOMPARE(shell_.opened.size(), std::size_t(1));
    QVERIFY(dialog_->isVisible());
}

// The text in the column picks the branch of the test. Whatever matches no branch ends in the last
// one, which calls close(), so a new way of closing needs a branch as well as a row.
void AboutDialogTest::cerrarAndCloseBoxHideWithoutDestroying_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Cerrar") << "Cerrar";
    QTest::newRow("Enter on Cerrar") << "Enter";
    QTest::newRow("keypad Enter on Cerrar") << "keypad Enter";
    QTest::newRow("Space on Cerrar") << "Space";
    QTest::newRow("close box") << "close box";
    QTest::newRow("Esc, as in every dialog") << "Esc";
}

void AboutDialogTest::cerrarAndCloseBoxHideWithoutDestroying() {
    QFETCH(QString, how);
    showAndActivate();
    // Turns null by itself if the dialog is destroyed, which is how the test tells hidden from
    // deleted.
    QPointer<AboutDialog> dialog(dialog_);
    QWidget* cerrar = control(dialog_, "SpeedButton1");
    if (how == "Cerrar")
        QTest::mouseClick(cerrar, Qt::LeftButton);
    else if (how == "Enter" || how == "keypad Enter" || how == "Space") {
        cerrar->setFocus(Qt::TabFocusReason);
        QVERIFY(cerrar->hasFocus());
        if (how == "Space")
            QTest::keyClick(cerrar, Qt::Key_Space);
        else if (how == "Enter")
            QTest::keyClick(cerrar, Qt::Key_Return);
        else
            QTest::keyClick(cerrar, Qt::Key_Enter, Qt::KeypadModifier);
    } else if (how == "Esc")
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    else
        QVERIFY(dialog_->close());  // what the close box asks for
    // Lets anything the closing has queued take place before the dialog is looked at.
    QCoreApplication::processEvents();
    // processEvents() does not by itself carry out deleteLater(), so pending deletions are forced
    // here. Otherwise a dialog already due to be deleted would still pass as alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(dialog);
    QVERIFY(dialog->isHidden());
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    // Still a child of the owner, which is therefore what will free it.
    QCOMPARE(dialog->parent(), owner_);
    QVERIFY(shell_.opened.empty());
}

// The same click is made twice, once with the dialog open and once after it has closed. The second
// shows that the first failed because of the dialog and not because it missed the button.
void AboutDialogTest::ownerTakesNoInputWhileOpen() {
    auto* button = new QPushButton(QStringLiteral("persona"), owner_);
    button->setGeometry(10, 10, 100, 30);
    int clicks = 0;
    // The counter is a local captured by reference, so the button must not be clicked once this
    // function has returned; cleanup() deletes it along with the owner.
    connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    owner_->show();
    QVERIFY(QTest::qWaitForWindowExposed(owner_));
    // Through the window system, the way a real click arrives, so the modal block applies.
    auto clickButton = [&] {
        // The window wants a position in its own coordinates. The centre of a 100 by 30 button at
        // (10, 10) is (49, 14) within the button and (59, 24) in the owner.
        QTest::mouseClick(owner_->windowHandle(), Qt::LeftButton, {},
                          button->mapTo(owner_, button->rect().center()));
    };

    bool wasModal = false;
    // ShowAboutDialog does not return until the dialog closes, so what has to happen meanwhile is
    // queued beforehand and runs from the dialog's own event loop. The last step closes the
    // dialog, and that lets the call below return.
    QTimer::singleShot(0, this, [&] {
        wasModal = QApplication::activeModalWidget() != nullptr &&
                   QApplication::activeModalWidget()->parent() == owner_;
        clickButton();
        // Keys must be held back like clicks: Space would press the button if the owner took the
        // keyboard.
        QTest::keyClick(owner_->windowHandle(), Qt::Key_Space);
        QApplication::activeModalWidget()->close();
    });
    QPointer<AboutDialog> shown;
    quillon::ShowAboutDialog(owner_, shell_.opener(), shown);
    QVERIFY(wasModal);
    QCOMPARE(clicks, 0);
    clickButton();  // the same click reaches the owner once the dialog has closed
    QCOMPARE(clicks, 1);
}

void AboutDialogTest::everyShowMakesAFreshDialogAndFreesItOnClose() {
    delete dialog_;  // only dialogs made by the show function in this test
    dialog_ = nullptr;
    owner_->show();
    QApplication::setActiveWindow(owner_);
    QVERIFY(QTest::qWaitForWindowActive(owner_));
    const QRect available = owner_->screen()->availableGeometry();

    // What was seen while a dialog was open, to be verified after all three rounds. A failing
    // QVERIFY inside the timer's function would return from that function before the dialog is
    // closed, and the show call would go on waiting.
    struct Seen {
        QPointer<AboutDialog> dialog;
        bool ownedByTheOwner = false, storedWhileOpen = false;
        // All start as false, so a check that was never reached counts as failed.
        bool centred = false, focusOnEdit1 = false, nothingSelected = false, textsAsStored = false;
    };
    std::vector<Seen> seen;
    QPointer<AboutDialog> newest;
    for (int round = 0; round < 3; ++round) {
        // Queued before the show call that blocks, as in ownerTakesNoInputWhileOpen, and run while
        // this round's dialog is open.
        QTimer::singleShot(0, this, [&, round] {
            // Null when no modal widget is up or it is of another class; the flags then keep their
            // false values and the checks after the loop fail.
            auto* dialog = qobject_cast<AboutDialog*>(QApplication::activeModalWidget());
            Seen s;
            s.dialog = dialog;
            s.ownedByTheOwner = dialog && dialog->parent() == owner_;
            // The pointer passed to the show function must already refer to the dialog while it is
            // open, and not only be cleared afterwards.
            s.storedWhileOpen = dialog && newest == dialog;
            if (dialog && QTest::qWaitForWindowActive(dialog)) {
                auto* edit1 = edit(dialog, "Edit1");
                s.centred =
                    (dialog->frameGeometry().center() - available.center()).manhattanLength() <= 2;
                // Activation reaches the widgets a moment after the window system reports it.
                s.focusOnEdit1 =
                    QTest::qWaitFor([edit1] { return QApplication::focusWidget() == edit1; });
                s.nothingSelected =
                    !edit1->hasSelectedText() && !edit(dialog, "Edit2")->hasSelectedText();
                s.textsAsStored = dialog->findChild<QLabel*>("Label3")->text() ==
                                      QString::fromUtf8(kWebSiteAddress) &&
                                  edit1->text() == QString::fromUtf8(kContactEmail);
                // Leave this one changed: moved, a selection made, the focus elsewhere.
                dialog->move(dialog->pos() + QPoint(40, 30));
                // These changes are there for the next round: a dialog that was reused would come
                // up moved, with Edit2 focused and its text selected.
                edit(dialog, "Edit2")->setFocus(Qt::MouseFocusReason);
                edit(dialog, "Edit2")->selectAll();
                // The second round closes through close(), the first and third through "Cerrar",
                // so freeing is tested for both ways.
                if (round == 1)
                    dialog->close();
                else
                    QTest::mouseClick(control(dialog, "SpeedButton1"), Qt::LeftButton);
            }
            seen.push_back(s);
        });
        quillon::ShowAboutDialog(owner_, shell_.opener(), newest);
        // Closed, by the close button or the frame's close box: freed, and nothing points at it.
        QVERIFY(newest.isNull());
        // The entry was added by the timer during the show call. Its own pointer proves that the
        // dialog was destroyed, whereas the one above could also have been reset without that.
        QVERIFY(seen.back().dialog.isNull());
    }

    QCOMPARE(seen.size(), std::size_t(3));
    // Nothing piles up under the owner however often the dialog is shown.
    QVERIFY(owner_->findChildren<AboutDialog*>().isEmpty());
    for (int i = 0; i < 3; ++i) {
        QVERIFY2(seen[i].ownedByTheOwner, qPrintable(QString::number(i)));
        QVERIFY2(seen[i].storedWhileOpen, qPrintable(QString::number(i)));
        // Each starts as new although the one before was moved, selected and refocused.
        QVERIFY2(seen[i].centred, qPrintable(QString::number(i)));
        QVERIFY2(seen[i].focusOnEdit1, qPrintable(QString::number(i)));
        QVERIFY2(seen[i].nothingSelected, qPrintable(QString::number(i)));
        QVERIFY2(seen[i].textsAsStored, qPrintable(QString::number(i)));
    }
    QVERIFY(shell_.opened.empty());
}

// The contract with screen readers, one row per control. Focusable and pressable are separate
// columns because the fields take the focus but have no press action.
void AboutDialogTest::accessibleControls_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<bool>("focusable");
    QTest::addColumn<bool>("pressable");
    QTest::newRow("logo") << "Image1"
                          << "Logotipo de Brastel" << QAccessible::Graphic << false << false;
    QTest::newRow("brand") << "Label1"
                           << "Brastel" << QAccessible::StaticText << false << false;
    // The name keeps the line breaks of the label's text.
    QTest::newRow("credits") << "Label2" << credits() << QAccessible::StaticText << false << false;
    QTest::newRow("web site") << "Label3" << kWebSiteAddress << QAccessible::Link << true << true;
    // The role is the one for text fields even though the text is read-only;
    // fieldsAreReadOnlyTextToAssistiveTechnology checks the states that tell the two apart.
    QTest::newRow("contact address")
        << "Edit1"
        << "Correo de contacto" << QAccessible::EditableText << true << false;
    QTest::newRow("support address")
        << "Edit2"
        << "Correo de soporte" << QAccessible::EditableText << true << false;
    QTest::newRow("facebook") << "Image2"
                              << "Facebook" << QAccessible::Link << true << true;
    QTest::newRow("twitter") << "Image3"
                             << "Twitter" << QAccessible::Link << true << true;
    QTest::newRow("donate") << "Image4"
                            << "Donar" << QAccessible::Link << true << true;
    QTest::newRow("Cerrar") << "SpeedButton1"
                            << "Cerrar" << QAccessible::Button << true << true;
}

void AboutDialogTest::accessibleControls() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    QFETCH(bool, focusable);
    QFETCH(bool, pressable);
    showAndActivate();
    // The fetched column named control hides the helper function of that name in this scope, so
    // the widget is looked up directly.
    QWidget* widget = dialog_->findChild<QWidget*>(control);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(iface && iface->isValid());
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->role(), role);
    const QAccessible::State state = iface->state();
    QCOMPARE(bool(state.focusable), focusable);
    // The linked state and the Link role must go together: set for every link and clear for every
    // other control.
    QCOMPARE(bool(state.linked), role == QAccessible::Link);
    // A control may have no action interface at all, which counts as not pressable just as a
    // missing press action does.
    QCOMPARE(iface->actionInterface() && iface->actionInterface()->actionNames().contains(
                                             QAccessibleActionInterface::pressAction()),
             pressable);
    // Qt keeps one interface per object, so comparing the pointers is a valid test of who the
    // parent is.
    QCOMPARE(iface->parent(), QAccessible::queryAccessibleInterface(dialog_));
}

void AboutDialogTest::pressActionOpensLikeAClick_data() {
    // The same rows as for clicks, those with a refusing shell included, so both ways of following
    // a link are held to the same results.
    linksOpenTheirAddressAndTheDialogStays_data();
}

void AboutDialogTest::pressActionOpensLikeAClick() {
    // Each link's press action, as a screen reader gives it, opens what a click opens.
    QFETCH(QString, name);
    QFETCH(QString, address);
    QFETCH(bool, shellAccepts);
    shell_.answer = shellAccepts;
    showAndActivate();
    QAccessibleActionInterface* actions =
        QAccessible::queryAccessibleInterface(control(dialog_, name.toLatin1().constData()))
            ->actionInterface();
    actions->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(shell_.opened.empty());  // from the event loop, after the request has its answer
    // Asked for again before the first request has been served; the two must not merge into one,
    // so two openings are expected.
    actions->doAction(QAccessibleActionInterface::pressAction());
    const std::string expected = address.toStdString();
    // Waits while the event loop runs, since that is where the requests are carried out.
    QTRY_COMPARE(shell_.opened, (std::vector<std::string>{expected, expected}));
    QVERIFY(dialog_->isVisible());
    QCOMPARE(dialog_->result(), 0);
    // Nothing else opens it, and a disabled link is not followed.
    actions->doAction(QAccessibleActionInterface::toggleAction());
    control(dialog_, name.toLatin1().constData())->setEnabled(false);
    actions->doAction(QAccessibleActionInterface::pressAction());
    // An opening that was wrongly accepted would still be waiting in the queue, and the count
    // would look right without this.
    QCoreApplication::processEvents();
    QCOMPARE(shell_.opened.size(), std::size_t(2));
}

void AboutDialogTest::webSiteLinkIsNamedByTheAddressShown() {
    auto* link = dialog_->findChild<QLabel*>("Label3");
    // Fetched once and kept across the change of text, so the second comparison shows that the
    // name is worked out anew each time it is asked for.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(link);
    QCOMPARE(iface->text(QAccessible::Name), QString::fromUtf8(kWebSiteAddress));
    link->setText(QStringLiteral("https://www.brastel.example/se\u00f1al"));
    QCOMPARE(iface->text(QAccessible::Name),
             QStringLiteral("https://www.brastel.example/se\u00f1al"));
}

void AboutDialogTest::fieldsAreReadOnlyTextToAssistiveTechnology() {
    showAndActivate();
    for (const char* name : {"Edit1", "Edit2"}) {
        QLineEdit* field = edit(dialog_, name);
        const QString address = field->text();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
        const QAccessible::State state = iface->state();
        QVERIFY2(state.readOnly, name);
        QVERIFY2(!state.editable, name);
        QVERIFY2(state.selectableText, name);
        QCOMPARE(iface->text(QAccessible::Value), address);
        // Without this interface assistive technology has no way offered to insert, delete or
        // replace text, which matches the states above.
        QVERIFY2(!iface->editableTextInterface(), name);
        // A value set from outside changes nothing.
        iface->setText(QAccessible::Value, QStringLiteral("otro@ejemplo.example"));
        QCOMPARE(field->text(), address);

        // The text can be read and part of it selected, then copied as with the keyboard.
        QAccessibleTextInterface* text = iface->textInterface();
        QVERIFY2(text, name);
        QCOMPARE(text->characterCount(), int(address.size()));
        QCOMPARE(text->text(0, text->characterCount()), address);
        int start = -1, end = -1;
        // Offset 2 lies inside the first word, which must run up to the "@" and not take it in.
        QCOMPARE(text->textAtOffset(2, QAccessible::WordBoundary, &start, &end),
                 address.left(address.indexOf(QLatin1Char('@'))));
        field->setFocus(Qt::OtherFocusReason);
        // The first argument is the number of the selection; the range runs from 0 up to but not
        // including 7, hence seven characters.
        text->setSelection(0, 0, 7);
        QCOMPARE(field->selectedText(), address.left(7));
        QCOMPARE(text->selectionCount(), 1);
        text->selection(0, &start, &end);
        // The two ends are packed into a point so that a failure prints both at once.
        QCOMPARE(QPoint(start, end), QPoint(0, 7));
        QApplication::clipboard()->clear();
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), address.left(7));
        text->removeSelection(0);
        QVERIFY(!field->hasSelectedText());
        QCOMPARE(text->selectionCount(), 0);
        text->setCursorPosition(4);
        QCOMPARE(field->cursorPosition(), 4);
        QCOMPARE(text->cursorPosition(), 4);

        // Where each character is drawn agrees with where the field puts the cursor for a
        // point: inside the field, left to right.
        const QRect onScreen(field->mapToGlobal(QPoint(0, 0)), field->size());
        // Below any column the test expects, so the first character passes; after that each must
        // begin further right than the one before.
        int left = -1;
        for (int i = 0; i < text->characterCount(); ++i) {
            const QRect r = text->characterRect(i);
            QVERIFY2(onScreen.contains(r), qPrintable(QStringLiteral("%1 %2").arg(name).arg(i)));
            QVERIFY(r.left() > left);
            left = r.left();
            // A quarter of the way into the character is nearer to its left edge than to its right
            // one, so the nearest cursor position is the one before it. For a character from 100
            // to 108 the point is 102, which gives i rather than i + 1.
            QCOMPARE(text->offsetAtPoint(QPoint(r.left() + r.width() / 4, r.center().y())), i);
        }
        // The offset just past the last character is a valid cursor position but has no character,
        // so its rectangle is empty.
        QCOMPARE(text->characterRect(int(address.size())), QRect());
    }
}

namespace {

// A field of the dialog's kind beside a plain line edit with the same settings, the look
// the fields had before they drew a focus mark, and a button to hold the focus elsewhere.
struct FieldPair {
    // Declared first because the widgets below take its address as their parent while the members
    // are being set up. It also deletes them, which is why they are plain pointers.
    QWidget host;
    quillon::NoAutoSelectLineEdit* field = new quillon::NoAutoSelectLineEdit(&host);
    QLineEdit* plain = new QLineEdit(&host);
    QPushButton* elsewhere = new QPushButton(QStringLiteral("otro"), &host);

    FieldPair() {
        int y = 10;
        // The cast gives both entries of the list the same type; without it the loop's element
        // type could not be deduced. One loop for both ensures that no setting can differ between
        // them.
        for (QLineEdit* e : {static_cast<QLineEdit*>(field), plain}) {
            e->setStyleSheet(QStringLiteral("font-size: 13px;"));
            e->setFrame(false);
            e->setReadOnly(true);
            e->setText(QString::fromUtf8(kContactEmail));
            // Puts the start of the text in view in both fields, so the images cannot differ by
            // scrolling.
            e->setCursorPosition(0);
            e->setGeometry(24, y, 200, 17);
            y += 30;
        }
        // By now y is 70, after fields at 10 and 40, so the button ends at 95, inside the window's
        // height of 110.
        elsewhere->setGeometry(24, y, 80, 25);
        host.resize(250, 110);
    }
};

}  // namespace

// The mark has to appear however the focus arrives, unlike the marks of links and "Cerrar", which
// are tested with Tab.
void AboutDialogTest::focusMarkShowsOnlyWhileAFieldHasTheFocus_data() {
    QTest::addColumn<Qt::FocusReason>("reason");
    QTest::newRow("Tab") << Qt::TabFocusReason;
    QTest::newRow("click") << Qt::MouseFocusReason;
    QTest::newRow("window opened") << Qt::ActiveWindowFocusReason;
}

void AboutDialogTest::focusMarkShowsOnlyWhileAFieldHasTheFocus() {
    QFETCH(Qt::FocusReason, reason);
    FieldPair pair;
    pair.host.show();
    QApplication::setActiveWindow(&pair.host);
    QVERIFY(QTest::qWaitForWindowActive(&pair.host));
    // The field comes first in the window and might take the focus on opening, so the focus is
    // parked on the button before the unfocused picture is taken.
    pair.elsewhere->setFocus(reason);
    QTRY_VERIFY(pair.elsewhere->hasFocus());
    // Unfocused, the field looks as a plain one does.
    const QImage unfocused = pair.field->grab().toImage();
    // Compared pixel by pixel with the plain field: away from the focus the subclass must add
    // nothing of its own.
    QCOMPARE(unfocused, pair.plain->grab().toImage());

    pair.field->setFocus(reason);
    QTRY_VERIFY(pair.field->hasFocus());
    const QImage focused = pair.field->grab().toImage();
    QCOMPARE(focused.size(), unfocused.size());
    QVERIFY(focused != unfocused);
    // Selected text would change the picture too, so this shows that the difference found is not a
    // selection.
    QVERIFY(!pair.field->hasSelectedText());

    pair.elsewhere->setFocus(reason);
    QTRY_VERIFY(!pair.field->hasFocus());
    // Equal to the first picture again, so no trace of the mark is left behind.
    QCOMPARE(pair.field->grab().toImage(), unfocused);
}

void AboutDialogTest::focusMarkFollowsTheFocusInTheDialog() {
    showAndActivate();
    QLineEdit* edit1 = edit(dialog_, "Edit1");
    QLineEdit* edit2 = edit(dialog_, "Edit2");
    QTRY_COMPARE(QApplication::focusWidget(), edit1);
    // Both pictures are taken before the Tab, so that a single key press is checked for both
    // effects: the mark leaving one field and appearing on the other.
    const QImage edit1Focused = edit1->grab().toImage();
    const QImage edit2Unfocused = edit2->grab().toImage();
    QTest::keyClick(edit1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), edit2);
    QVERIFY(edit1->grab().toImage() != edit1Focused);
    QVERIFY(edit2->grab().toImage() != edit2Unfocused);
    // The mark is drawn within the field's rectangle and must not move or resize it.
    QCOMPARE(edit1->geometry(), QRect(24, 147, 200, 17));
    QCOMPARE(edit2->geometry(), QRect(24, 175, 200, 17));
}

void AboutDialogTest::focusedLinkOrCerrarShowsAFocusMark_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"Label3", "Image2", "Image3", "Image4", "SpeedButton1"})
        QTest::newRow(name) << name;
}

void AboutDialogTest::focusedLinkOrCerrarShowsAFocusMark() {
    // Unfocused, as the dialog opens, each looks as it always has; with the focus from Tab it
    // shows a mark, which goes with the focus.
    QFETCH(QString, name);
    showAndActivate();
    QWidget* edit1 = control(dialog_, "Edit1");
    QTRY_COMPARE(QApplication::focusWidget(), edit1);
    QWidget* widget = control(dialog_, name.toLatin1().constData());
    // Taken while Edit1 holds the focus, this is the reference for both later comparisons.
    const QImage unfocused = widget->grab().toImage();
    // Goes round with real Tab presses rather than setFocus(). From Edit1 the web site is 5
    // presses away and Donar 6, so 7 covers the whole circle, and the limit ends the loop if the
    // widget cannot be reached.
    for (int i = 0; i < 7 && !widget->hasFocus(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(widget->hasFocus());
    QVERIFY(widget->grab().toImage() != unfocused);
    while (!edit1->hasFocus()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The focus left by going on round the circle to Edit1, which puts everything back as it was
    // when the reference was taken.
    QCOMPARE(widget->grab().toImage(), unfocused);
}

// Creates the QApplication that widgets need before any test runs. The include after it brings in
// the generated meta-object code, which a class with Q_OBJECT defined in a source file depends on.
QTEST_MAIN(AboutDialogTest)
#include "about_dialog_test.moc"
