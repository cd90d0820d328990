// The main window: the "Obtener Fechas" button that fills the result box, the export menu,
// the feedback and About buttons. Its layout comes from unit1.ui; every event enters its
// handler through the error box's guard. What the handlers reach of the system comes in
// through Form1Services, so tests can hand the window fakes.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "error_box.h"
#include "install_date.h"
#include "local_time.h"
#include "report_export.h"
#include "result_text.h"

namespace Ui {
class TForm1;
}

class QAbstractNativeEventFilter;

namespace quillon {

class TForm_about;

struct Form1Services {
    std::shared_ptr<const InstallDateSource> installDate;
    std::shared_ptr<const UtcOffsetSource> offsets;
    std::shared_ptr<const LocalClock> clock;
    std::function<RegionalSettings()> loadRegional;
    std::shared_ptr<ErrorBox> errorBox;
    // Hands a path or web address to the default application (feedback page, About links).
    std::function<bool(const std::string&)> open;
    // Who is logged in and where the report destinations are.
    ReportSources report;

    // The running system's sources and the real message box.
    static Form1Services System();
};

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(Form1Services services = Form1Services::System(), QWidget* parent = nullptr);
    ~TForm1() override;

    // The result box's lines, as an export writes them.
    const TextLines& MemoLines() const;
    const RegionalSettings& Regional() const { return regional_; }
    Form1Services& Services() { return services_; }
    // The scratch folder for the feedback page; empty when the profile folder is unknown.
    const std::optional<std::string>& ScratchDir() const { return scratchDir_; }
    // The newest About dialog, null before the first click on the person button.
    TForm_about* Form_about() const { return formAbout_; }

    void FormCreate(QObject* Sender);
    void FormClose(QObject* Sender);
    void BCMaterialDesignButton1Click(QObject* Sender);
    void BitBtn5Click(QObject* Sender);
    void MenuItem1Click(QObject* Sender);
    void MenuItem2Click(QObject* Sender);
    void MenuItem3Click(QObject* Sender);
    void BitBtn3Click(QObject* Sender);
    void BitBtn4Click(QObject* Sender);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Guarded(const std::function<void()>& handler);
    void ReloadRegionalSettings();
    void CentreOnDesktop();

    std::unique_ptr<Ui::TForm1> ui_;
    Form1Services services_;
    RegionalSettings regional_;
    std::optional<std::string> scratchDir_;
    TForm_about* formAbout_ = nullptr;
    std::unique_ptr<QAbstractNativeEventFilter> settingsFilter_;
};

}  // namespace quillon
