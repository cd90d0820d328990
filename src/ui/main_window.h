// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the "Obtener Fechas" button that fills the result box, the export menu,
// the feedback and About buttons. The big button never takes the focus; Enter presses it
// wherever no other button holds the focus, and Alt+O presses it anywhere in the window. Its layout
// comes from main_window.ui; every event enters its handler through the error box's guard. What the
// handlers reach of the system comes in through MainWindowServices, so tests can hand the window
// fakes; the program hands it the running system's (app/system.h).
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/answer.h"
#include "core/regional_settings.h"
#include "core/text_lines.h"
#include "feedback/feedback.h"
#include "report/report_dialog.h"
#include "ui/error_box.h"

namespace Ui {
class MainWindow;
}

class QAbstractNativeEventFilter;

namespace quillon {

class AboutDialog;
struct ExportDestination;

struct MainWindowServices {
    AnswerSources answer;
    std::function<RegionalSettings()> loadRegional;
    std::shared_ptr<ErrorBox> errorBox;
    // Hands a path or web address to the default application (feedback page, About links).
    std::function<bool(const std::string&)> open;
    // Who is logged in and where the report destinations are.
    ReportSources report;
};

class MainWindow : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(MainWindowServices services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The result box's lines, as an export writes them.
    const TextLines& resultLines() const;
    const RegionalSettings& regionalSettings() const { return regional_; }
    // The scratch folder for the feedback page; empty when the profile folder is unknown.
    const std::optional<std::string>& scratchDir() const { return scratch_.path(); }
    // The About dialog while it is open; null before the first click and once it has closed.
    AboutDialog* aboutDialog() const;

public slots:
    // Closes the window as the user's close box would, for a request from outside (a
    // termination signal, the end of the session). An open dialog or box is answered
    // first (a dialog is cancelled, the error box answered OK), so that whatever the
    // window was doing ends as it would for the user and the close handler cleans up.
    void closeOnRequest();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    // The handlers, one for each control's event, each entered through the guard.
    void fillResult();
    void showExportMenu();
    void tellAbout(ExportOutcome outcome);
    void openFeedbackPage();
    void showAbout();

private:
    void exportTo(const ExportDestination& destination);
    void guarded(const std::function<void()>& handler);
    // Connects a control's signal to a handler entered through the guard.
    template <typename Sender, typename Signal>
    void connectGuarded(Sender* sender, Signal signal, void (MainWindow::*handler)());
    void prepareScratchDir();
    void cleanUpScratchDir();
    void reloadRegionalSettings();

    std::unique_ptr<Ui::MainWindow> ui_;
    MainWindowServices services_;
    RegionalSettings regional_;
    ScratchFolder scratch_{std::nullopt};
    QPointer<AboutDialog> aboutDialog_;
    std::unique_ptr<QAbstractNativeEventFilter> regionalChangeFilter_;
};

}  // namespace quillon
