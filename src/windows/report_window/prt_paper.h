// The report window: preview, zoom, paging, printing and PDF export of the
// calculation report.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "shared/control_table.h"
#include "report/report_frame.h"
#include "report_window/session_report.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPrinter;

namespace zolk {
class ProjectSession;
}

namespace zolk::ui {

class ReportPreview;

class PrtPaper : public QWidget {
    Q_OBJECT
public:
    // Builds the report and sets the window up in the order of opening; the
    // caller shows it.
    // Shows `built`, the report of the session's project built before the
    // window opens. `programPrinter`: the printer of the run (none: the window
    // makes its own).
    PrtPaper(ProjectSession& session, SessionReport built, QPrinter* programPrinter = nullptr,
             QWidget* parent = nullptr);
    // The report built first, then the window.
    explicit PrtPaper(ProjectSession& session, QPrinter* programPrinter = nullptr, QWidget* parent = nullptr);
    ~PrtPaper() override;

    // Zoom entries, in the order of the list.
    enum ZoomEntry { WholePage, PageWidth, Percent150, Percent200, TwoPages, Thumbnails };
    enum TurnCode { First = 1, Previous = 2, Next = 3, Last = 4 };

    void ApplyZoomChoice(int entry);
    void TurnPage(int code);
    void ShowResultList();
    void PrintAllPages();
    void PrintShownPage();
    void ChangePrinter();
    void ExportPdf();

    int currentPage() const { return currentPage_; }
    int totalPages() const { return report_.context.totalPages; }
    int jumpRow() const { return jumpRow_; }
    double zoomAtPageWidth() const { return zoomAtPageWidth_; }
    const report::ProjectReport& report() const { return report_; }
    ReportPreview* preview() const { return preview_; }
    const ControlSet& controls() const { return controls_; }
    QMenuBar* menuBar() const { return menuBar_; }
    QMenu* zoomMenu() const { return zoomMenu_; }
    // The printer the window prints on: the program's, or one of its own when
    // the program has none.
    QPrinter& printer();
    // The printer of the run, made by `source` when a printer is first needed.
    void setProgramPrinterSource(std::function<QPrinter*()> source) { programPrinterSource_ = std::move(source); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildMenus();
    void layoutControls();
    void SetPreviewZoomRange();
    void ShowPageCounter();
    void showOpeningNotes();
    void followPreview(int before, int after);
    void printPages(int first, int last);
    bool printerAvailable();
    QString captionFileName() const;

    ProjectSession& session_;
    QPrinter* programPrinter_ = nullptr;
    std::function<QPrinter*()> programPrinterSource_;  // makes programPrinter_ on first use
    report::ProjectReport report_;
    ControlSet controls_;
    QMenuBar* menuBar_ = nullptr;
    QWidget* client_ = nullptr;
    QWidget* strip_ = nullptr;
    ReportPreview* preview_ = nullptr;
    QComboBox* zoomList_ = nullptr;
    QLabel* counter_ = nullptr;
    QMenu* zoomMenu_ = nullptr;
    QList<QAction*> outputActions_;  // off while the report has no page
    std::unique_ptr<QPrinter> ownPrinter_;
    int currentPage_ = 0;
    int jumpRow_ = 1;
    double zoomAtPageWidth_ = 0;
    bool notesShown_ = false;
};

// State of the report window when it last closed, for the run: 2 maximized,
// 1 minimized, 0 normal. The next report window opens maximized after 2.
int16_t& RememberedPreviewState();

// Opens the report window in place of `caller` and returns when it is closed.
// `programPrinter` gives the printer of the run (none: the window makes its
// own); it is asked only when the window first needs a printer, so that the
// print support is loaded then, not at the press.
void OpenReportWindow(QWidget* caller, ProjectSession& session, std::function<QPrinter*()> programPrinter);

}  // namespace zolk::ui
