#include "unit1.h"

#include <QAbstractNativeEventFilter>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QScreen>

#include "feedback.h"
#include "mi_about.h"
#include "native.h"
#include "open_default.h"
#include "regional_settings.h"
#include "system_time.h"
#include "ui_unit1.h"
#ifdef Q_OS_WIN
#include "settings_change_filter.h"
#endif

// The pictures live in a static library; naming their initialiser keeps the linker from
// dropping them.
static void InitMainPictures() { Q_INIT_RESOURCE(main_pictures); }

namespace quillon {

namespace {

void SetPixelFont(QWidget* widget, int pixels) {
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->setFont(font);
}

// The pictures are PNG: told so and told not to guess, the reader decodes them itself instead
// of loading every image-format plug-in to ask it, as QIcon's file loading does.
QIcon Picture(const QString& path) {
    QImageReader reader(path, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

QFont ResultFont() {
    // Where Bookman Old Style is missing, URW Bookman draws the same letters, else any serif.
    QFont::insertSubstitutions(QStringLiteral("Bookman Old Style"),
                               {QStringLiteral("URW Bookman"), QStringLiteral("URW Bookman L")});
    QFont font(QStringLiteral("Bookman Old Style"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(15);
    return font;
}

}  // namespace

Form1Services Form1Services::System() {
    Form1Services s;
    s.installDate = MakeSystemInstallDateSource();
    s.offsets = std::make_shared<SystemUtcOffset>();
    s.clock = std::make_shared<SystemClock>();
    s.loadRegional = &LoadRegionalSettings;
    s.errorBox = std::make_shared<MessageErrorBox>();
    s.open = [](const std::string& text) { return OpenInDefaultApp(text); };
    s.report = SystemReportSources();
    return s;
}

TForm1::TForm1(Form1Services services, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::TForm1>()), services_(std::move(services)) {
    InitMainPictures();
    ui_->setupUi(this);
    setWindowIcon(Picture(QStringLiteral(":/main/quillon.png")));
    ui_->BitBtn5->setIcon(Picture(QStringLiteral(":/main/notepad.png")));
    ui_->BitBtn3->setIcon(Picture(QStringLiteral(":/main/envelope.png")));
    ui_->BitBtn4->setIcon(Picture(QStringLiteral(":/main/person.png")));

    // Close and minimise only; the size is fixed by the design.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    QPalette background = palette();
    background.setColor(QPalette::Window, background.color(QPalette::ToolTipBase));
    setPalette(background);
    ui_->Memo1->setFont(ResultFont());
    SetPixelFont(ui_->BitBtn5, 16);
    SetPixelFont(ui_->BitBtn4, 16);
    CentreOnDesktop();

    regional_ = services_.loadRegional();
#ifdef Q_OS_WIN
    settingsFilter_ = std::make_unique<SettingsChangeFilter>([this] { ReloadRegionalSettings(); });
    QCoreApplication::instance()->installNativeEventFilter(settingsFilter_.get());
#endif

    connect(ui_->BCMaterialDesignButton1, &MaterialButton::clicked, this, [this] {
        Guarded([this] { BCMaterialDesignButton1Click(ui_->BCMaterialDesignButton1); });
    });
    connect(ui_->BitBtn5, &QPushButton::clicked, this,
            [this] { Guarded([this] { BitBtn5Click(ui_->BitBtn5); }); });
    connect(ui_->BitBtn3, &QPushButton::clicked, this,
            [this] { Guarded([this] { BitBtn3Click(ui_->BitBtn3); }); });
    connect(ui_->BitBtn4, &QPushButton::clicked, this,
            [this] { Guarded([this] { BitBtn4Click(ui_->BitBtn4); }); });
    connect(ui_->MenuItem1, &QAction::triggered, this,
            [this] { Guarded([this] { MenuItem1Click(ui_->MenuItem1); }); });
    connect(ui_->MenuItem2, &QAction::triggered, this,
            [this] { Guarded([this] { MenuItem2Click(ui_->MenuItem2); }); });
    connect(ui_->MenuItem3, &QAction::triggered, this,
            [this] { Guarded([this] { MenuItem3Click(ui_->MenuItem3); }); });

    Guarded([this] { FormCreate(this); });
}

TForm1::~TForm1() = default;

const TextLines& TForm1::MemoLines() const { return ui_->Memo1->Lines(); }

void TForm1::Guarded(const std::function<void()>& handler) {
    RunGuarded(*services_.errorBox, handler);
}

void TForm1::CentreOnDesktop() {
    const QScreen* desktop = QGuiApplication::primaryScreen();
    if (!desktop) return;
    // move() places the frame's corner. Where the platform knows the frame before the window
    // is shown (Windows), it counts; elsewhere the window manager's frame is not known yet.
    winId();
    const QSize outer = frameGeometry().size();
    const QRect available = desktop->availableGeometry();
    move(available.x() + (available.width() - outer.width()) / 2,
         available.y() + (available.height() - outer.height()) / 2);
}

void TForm1::ReloadRegionalSettings() { regional_ = services_.loadRegional(); }

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) ReloadRegionalSettings();
    QWidget::changeEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    Guarded([this] { FormClose(this); });
    QWidget::closeEvent(event);
}

void TForm1::FormCreate(QObject* /*Sender*/) { scratchDir_ = quillon::ScratchDir(); }

void TForm1::FormClose(QObject* /*Sender*/) { CleanUpScratchDir(scratchDir_); }

void TForm1::BCMaterialDesignButton1Click(QObject* /*Sender*/) {
    const std::optional<TDateTime> installed = ReadInstallDate(*services_.installDate);
    if (!installed) return;
    TextLines lines;
    FillResultText(lines, *installed, *services_.offsets, *services_.clock, regional_);
    ui_->Memo1->SetLines(std::move(lines));
}

void TForm1::BitBtn5Click(QObject* /*Sender*/) {
    // The menu's top-left corner at the button's lower-left corner, wherever the window is now.
    ui_->PopupMenu1->popup(ui_->BitBtn5->mapToGlobal(QPoint(0, ui_->BitBtn5->height())));
}

void TForm1::MenuItem1Click(QObject* /*Sender*/) {
    ExportToDesktop(MemoLines().Text(), services_.report);
}

void TForm1::MenuItem2Click(QObject* /*Sender*/) {
    ExportBesideProgram(MemoLines().Text(), services_.report);
}

void TForm1::MenuItem3Click(QObject* /*Sender*/) {
    ExportToChosenPlace(MemoLines().Text(), this, services_.report);
}

void TForm1::BitBtn3Click(QObject* /*Sender*/) { OpenFeedbackPage(scratchDir_, services_.open); }

void TForm1::BitBtn4Click(QObject* /*Sender*/) {
    // The dialog's links run inside its own event handlers: they go through the same guard.
    auto guardedOpen = [this](const std::string& text) {
        bool accepted = false;
        Guarded([&] { accepted = services_.open(text); });
        return accepted;
    };
    ShowAboutDialog(this, guardedOpen, formAbout_);
}

}  // namespace quillon
