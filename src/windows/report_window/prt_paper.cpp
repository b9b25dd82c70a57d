/*
 * Shows a finished report page by page and sends it to a printer or a PDF file. The constructor
 * builds and wires the controls, lays them out and then gives the report to the preview; buttons,
 * menu entries and shortcuts lead to the same few methods. The preview has the last word on the
 * page shown, and currentPage_ is brought in line with it. Printing passes through
 * printerAvailable, a question and printPages, with printer() supplying the QPrinter. Notes about
 * the project wait until the window has been shown.
 */
#include "report_window/prt_paper.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>
#include <cmath>

#include "session/project_session.h"
#include "common/path_utils.h"
#include "shared/message_service.h"
#include "shared/modal_dialogs.h"
#include "shared/qt_text.h"
#include "shared/window_helpers.h"
#include "report_window/printer_select.h"
#include "shared/tav_ver.h"
#include "report/report_font_check.h"
#include "report/report_fonts.h"
#include "report_window/report_checks.h"
#include "report_window/report_pdf_export.h"
#include "report_window/report_preview.h"
#include "report_window/report_printer.h"
#include "result_list/prt_result.h"
#include "common/program_paths.h"

namespace zolk::ui {
namespace {

constexpr int StripHeight = 570;  // twips
// The strip's 570 twips plus a gap of 30. layoutControls takes off the same 30 when it works out
// the preview's height, so these values change together.
constexpr int PreviewTop = 600;

// The x values of Command1_0 and Command1_1 are only starting values, because layoutControls moves
// both buttons.
const ControlSpec StripControls[] = {
    {"Command1_1", ControlKind::Button, "印 刷", 180, 165, 780, 330, "", "計算書全ページを印刷します"},
    {"Label1", ControlKind::Label, "", 1320, 165, 1290, 330},
    {"Command2_2", ControlKind::Button, "|<", 2775, 165, 350, 330, "", "先頭ﾍﾟｰｼﾞ"},
    {"Command2_0", ControlKind::Button, "<", 3135, 165, 350, 330, "", "前ﾍﾟｰｼﾞ"},
    {"Command2_1", ControlKind::Button, ">", 3525, 165, 350, 330, "", "次ﾍﾟｰｼﾞ"},
    {"Command2_3", ControlKind::Button, ">|", 3885, 165, 350, 330, "", "最終ﾍﾟｰｼﾞ"},
    {"Combo1", ControlKind::Combo, "ｽﾞｰﾑ設定", 4500, 165, 1300, 330, "", "ｽﾞｰﾑ設定"},
    {"Command3", ControlKind::Button, "結果一覧", 6060, 165, 1005, 330, "", "断面算定結果の一覧"},
    {"Command1_0", ControlKind::Button, "閉じる", 0, 165, 840, 330, "", "メイン画面に戻ります"},
};

// A caption's position is the number handed to ApplyZoomChoice, so this list, the menu captions
// below and the cases there must stay in the same order.
const char* const ZoomCaptions[] = {"全体表示", "幅合わせ", "150%", "200%", "2ﾍﾟｰｼﾞ表示", "ｻﾑﾈｲﾙ"};
const char* const ZoomMenuCaptions[] = {"全体表示(&1)", "幅合わせ(&2)", "150%(&3)",
                                        "200%(&4)",     "2ﾍﾟｰｼﾞ表示(&5)", "ｻﾑﾈｲﾙ(&6)"};

// Override cursors form a stack, so one restore may uncover another; the loop runs until none is
// left.
void RestoreOverrideCursors() {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

// Beam 3 named "G1" becomes "No.3 G1"; with a blank name it is just "No.3". The numbers are the
// project's own beam numbers, used directly for the lookup.
QString BeamNumbers(const std::vector<int>& beams, const Project& project) {
    QStringList names;
    for (int a : beams) {
        QString name = Q(project.Beam(a).MemberName).trimmed();
        names << (name.isEmpty() ? QStringLiteral("No.%1").arg(a) : QStringLiteral("No.%1 %2").arg(a).arg(name));
    }
    return names.join(QStringLiteral("\r"));
}

}  // namespace

PrtPaper::PrtPaper(ProjectSession& session, QPrinter* programPrinter, QWidget* parent)
    : PrtPaper(session, BuildSessionReport(session), programPrinter, parent) {}

// Takes the built report by value and moves only its report part into report_ here;
// built.firstPage stays usable until keepFirstPage takes it further down. The preview is given a
// pointer into report_, so that member must stay in place as long as the preview uses it.
PrtPaper::PrtPaper(ProjectSession& session, SessionReport built, QPrinter* programPrinter, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), programPrinter_(programPrinter), report_(std::move(built.report)) {
    setObjectName(QStringLiteral("PrtPaper"));
    setFont(QFont(report::InstalledFamily(QString::fromUtf8(report::PGothicFamily)), 9));
    menuBar_ = new QMenuBar(this);
    client_ = new QWidget(this);
    strip_ = new QWidget(client_);
    strip_->setObjectName(QStringLiteral("Frame1"));
    BuildControls(strip_, StripControls, controls_);
    preview_ = new ReportPreview(client_);
    preview_->setObjectName(QStringLiteral("vsPrinter"));
    preview_->setAccessibleName(QStringLiteral("計算書のプレビュー"));
    controls_.add(strip_);
    controls_.add(preview_);
    counter_ = controls_.get<QLabel>("Label1");
    counter_->setAlignment(Qt::AlignCenter);
    counter_->setFont(QFont(report::InstalledFamily(QString::fromUtf8(report::GothicFamily)), 12));
    QFont nav(report::InstalledFamily(QString::fromUtf8(report::PGothicFamily)), 9);
    nav.setBold(true);
    for (const char* name : {"Command2_0", "Command2_1", "Command2_2", "Command2_3"}) {
        auto* button = controls_.get<QPushButton>(name);
        button->setFont(nav);
        // The captions are bare signs such as "|<", so a screen reader gets the tooltip's words
        // instead.
        button->setAccessibleName(button->toolTip());
    }
    zoomList_ = controls_.get<QComboBox>("Combo1");
    for (const char* caption : ZoomCaptions) zoomList_->addItem(QString::fromUtf8(caption));
    buildMenus();

    auto* print = controls_.get<QPushButton>("Command1_1");
    connect(print, &QPushButton::clicked, this, &PrtPaper::PrintAllPages);
    connect(controls_.get<QPushButton>("Command1_0"), &QPushButton::clicked, this, &QWidget::close);
    connect(controls_.get<QPushButton>("Command2_2"), &QPushButton::clicked, this, [this] { TurnPage(First); });
    connect(controls_.get<QPushButton>("Command2_0"), &QPushButton::clicked, this, [this] { TurnPage(Previous); });
    connect(controls_.get<QPushButton>("Command2_1"), &QPushButton::clicked, this, [this] { TurnPage(Next); });
    connect(controls_.get<QPushButton>("Command2_3"), &QPushButton::clicked, this, [this] { TurnPage(Last); });
    connect(controls_.get<QPushButton>("Command3"), &QPushButton::clicked, this, &PrtPaper::ShowResultList);
    // activated comes from the user's choice only. Code that sets the index has to call
    // ApplyZoomChoice itself, as the constructor and the zoom menu do.
    connect(zoomList_, &QComboBox::activated, this, &PrtPaper::ApplyZoomChoice);
    connect(preview_, &ReportPreview::pageTurned, this, &PrtPaper::followPreview);
    connect(preview_, &ReportPreview::rightClicked, this, [this](const QPoint& at) { zoomMenu_->popup(at); });

    // Each shortcut is a child of the window: it is deleted with it and works wherever the focus
    // is inside it.
    auto key = [this](QKeySequence sequence, auto slot) {
        auto* shortcut = new QShortcut(sequence, this);
        connect(shortcut, &QShortcut::activated, this, slot);
    };
    key(QKeySequence(Qt::Key_PageUp), [this] { TurnPage(Previous); });
    key(QKeySequence(Qt::Key_PageDown), [this] { TurnPage(Next); });
    key(QKeySequence(Qt::Key_Home), [this] { TurnPage(First); });
    key(QKeySequence(Qt::Key_End), [this] { TurnPage(Last); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Plus), [this] { preview_->zoomIn(); });
    // On many keyboards plus needs Shift; taking the equal sign too lets Ctrl with the unshifted
    // key zoom in.
    key(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { preview_->zoomIn(); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Minus), [this] { preview_->zoomOut(); });
    key(QKeySequence(Qt::Key_Escape), [this] { close(); });

    // Opening, in its order.
    ApplyWindowConventions(this, AppTitle() + QStringLiteral("   ") + captionFileName());
    FitWindowToScreen(this, 0.85f, 0.85f);
    if (QScreen* screen = this->screen()) move(screen->geometry().center() - rect().center());
    // Must come before the zoom calls, which calculate from the preview's width and height.
    layoutControls();
    // The page count is 0 for now. The zoom range, the zoom mode and the window state are settled
    // first, and the second setDocument below brings the real count.
    preview_->setDocument(&report_.context.canvas.document, 0);
    preview_->keepFirstPage(std::move(built.firstPage));
    SetPreviewZoomRange();
    {
        const QSignalBlocker block(zoomList_);
        zoomList_->setCurrentIndex(PageWidth);
    }
    ApplyZoomChoice(PageWidth);
    currentPage_ = 1;
    jumpRow_ = 1;
    // closeEvent stores 2 for a maximized window. The values 0 and 1 both open at normal size, so
    // a window closed while minimized does not come back minimized.
    if (RememberedPreviewState() == 2) setWindowState(windowState() | Qt::WindowMaximized);
    preview_->setDocument(&report_.context.canvas.document, report_.context.totalPages);
    // An empty report has page 0, and the print button and the output actions are switched off
    // below.
    if (totalPages() == 0) currentPage_ = 0;
    preview_->setPreviewPage(currentPage_);
    for (QAction* action : outputActions_) action->setEnabled(totalPages() > 0);
    print->setEnabled(totalPages() > 0);
    ShowPageCounter();
    preview_->setFocus();
}

PrtPaper::~PrtPaper() = default;

// A session without a file name and one that still has the new project's name get the same
// caption. When no file name can be split off the path, the whole path is shown.
QString PrtPaper::captionFileName() const {
    const std::string& file = session_.FileName();
    if (file.empty() || file == NewProjectName) return Q(NewProjectName);
    return Q(FileNameOfPath(file).value_or(file));
}

void PrtPaper::buildMenus() {
    // Creates one entry, names it and connects it. The action is returned so that entries needing
    // pages can be collected in outputActions_, which the constructor enables or disables as a
    // group.
    auto action = [this](QMenu* menu, const char* name, const char* caption, auto slot) {
        QAction* a = menu->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    QMenu* file = menuBar_->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    file->setObjectName(QStringLiteral("MenuFile"));
    outputActions_ << action(file, "MenuFile_PrintPage", "このﾍﾟｰｼﾞのみ印刷(&A)", &PrtPaper::PrintShownPage);
    QAction* printAll = action(file, "MenuFile_Print", "印刷(&P)...", &PrtPaper::PrintAllPages);
    printAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    outputActions_ << printAll;
    file->addSeparator();
    outputActions_ << action(file, "MenuFile_Pdf", "計算書のPDF出力(&O)", &PrtPaper::ExportPdf);
    file->addSeparator();
    action(file, "MenuFile_Printer", "ﾌﾟﾘﾝﾀｰの変更(&U)...", &PrtPaper::ChangePrinter);
    file->addSeparator();
    action(file, "MenuFile_Close", "閉じる(&C)", &QWidget::close);

    QMenu* view = menuBar_->addMenu(QStringLiteral("表示(&V)"));
    view->setObjectName(QStringLiteral("MenuView"));
    action(view, "MenuView_Result", "結果一覧(&R)", &PrtPaper::ShowResultList);

    zoomMenu_ = menuBar_->addMenu(QStringLiteral("ｽﾞｰﾑ(&Z)"));
    zoomMenu_->setObjectName(QStringLiteral("MenuZoom"));
    // The count must match ZoomMenuCaptions. i is captured by value, so each entry keeps its own
    // number.
    for (int i = 0; i < 6; ++i) {
        QAction* a = zoomMenu_->addAction(QString::fromUtf8(ZoomMenuCaptions[i]));
        a->setObjectName(QStringLiteral("MenuZoom_%1").arg(i));
        connect(a, &QAction::triggered, this, [this, i] {
            {
                // The list box is moved along so that it shows the same zoom as the menu.
                const QSignalBlocker block(zoomList_);
                zoomList_->setCurrentIndex(i);
            }
            ApplyZoomChoice(i);
        });
    }

    QMenu* help = menuBar_->addMenu(QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    help->setObjectName(QStringLiteral("MenuHelp"));
    action(help, "MenuHelp_Contents", "目次(&C)",
           [this] { OpenWithShell(this, ProgramFilePath(QStringLiteral("ZOLKTav.html"))); });
    help->addSeparator();
    action(help, "MenuHelp_Version", "ﾊﾞｰｼﾞｮﾝ情報(&V)", [this] { ShowTavVer(this); });
}

// Places everything by hand, as the window has no Qt layout. It runs from the constructor and on
// each resize, and works from the current window size alone, so it can be called at any time after
// the controls exist.
void PrtPaper::layoutControls() {
    const int menuHeight = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, width(), menuHeight);
    const int innerWidth = width();
    const int innerHeight = height() - menuHeight;
    client_->setGeometry(0, menuHeight, innerWidth, std::max(0, innerHeight));
    if (innerWidth <= 0 || innerHeight <= 0) return;  // minimized
    const int stripHeight = TwipsToPixels(StripHeight);
    // With 15 twips to a pixel, an inner area of 800 by 578 gives a strip 38 high and a gap of 2,
    // so h is 538 and w is 796.
    const int h = innerHeight - (stripHeight + TwipsToPixels(30));
    const int w = innerWidth - TwipsToPixels(60);
    // Below 60 twips in either direction the controls keep their last places instead of getting a
    // tiny or negative size.
    if (std::min(h, w) < TwipsToPixels(60)) return;
    preview_->setGeometry(TwipsToPixels(30), TwipsToPixels(PreviewTop), w, h);
    strip_->setGeometry(TwipsToPixels(60), 0, w, stripHeight);
    auto* close = controls_.get<QPushButton>("Command1_0");
    // Keeps the button's right edge 180 twips from the strip's right end, whatever the window's
    // width.
    close->move(w - close->width() - TwipsToPixels(180), close->y());
    auto* print = controls_.get<QPushButton>("Command1_1");
    print->move(TwipsToPixels(240), print->y());
}

void PrtPaper::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutControls();
}

// Finds the zoom limits by trying: it switches to page width, reads back the zoom that results and
// derives the maximum from it. This leaves the preview in page width mode. resizeEvent does not
// call it, so the limits keep to the size the preview had at the time.
void PrtPaper::SetPreviewZoomRange() {
    // A provisional lower limit, replaced below once the fitting value is known.
    preview_->setZoomMinimum(10);
    preview_->setZoomMode(ReportPreview::ZoomPageWidth);
    zoomAtPageWidth_ = std::round(preview_->zoom());
    preview_->setZoomStep(10);
    const double heightTwips = preview_->height() * 15.0;
    // The smallest zoom is about the one at which a page's height fits. A preview 538 pixels high
    // has 8070 twips; less 360 that is 7710, and for a page of 16838 twips the limit becomes 46.
    preview_->setZoomMinimum(std::round((heightTwips - 360) / preview_->pageHeightTwips() * 100));
    preview_->setZoomMaximum(std::round(3 * zoomAtPageWidth_));
}

// Takes a position in the zoom list; other numbers change nothing. It does not move the list box,
// so callers other than the list box set that themselves.
void PrtPaper::ApplyZoomChoice(int entry) {
    const double widthTwips = preview_->width() * 15.0;
    // The 150% and 200% choices are relative to the fitted width, not to the paper's real size. A
    // preview 796 pixels wide and a page of 11906 twips give a fit of about 97.3, so 150% sets a
    // zoom of about 146.
    const double fit = (widthTwips - 350) / preview_->pageWidthTwips() * 100;
    switch (entry) {
        case WholePage: preview_->setZoomMode(ReportPreview::ZoomWholePage); break;
        case PageWidth: preview_->setZoomMode(ReportPreview::ZoomPageWidth); break;
        case Percent150: preview_->setZoom(fit * 1.5); break;
        case Percent200: preview_->setZoom(fit * 2); break;
        case TwoPages: preview_->setZoomMode(ReportPreview::ZoomTwoPages); break;
        case Thumbnails: preview_->setZoomMode(ReportPreview::ZoomThumbnails); break;
        default: break;
    }
}

void PrtPaper::TurnPage(int code) {
    const int total = totalPages();
    if (total <= 0) {
        // First and Last stay silent on an empty report.
        if (code == Previous || code == Next) Beep();
        return;
    }
    // The preview can change pages by itself, so the step starts from the page it shows now, not
    // from the last one set here.
    if (preview_->previewPage() > 0) currentPage_ = preview_->previewPage();
    switch (code) {
        case First: currentPage_ = 1; break;
        case Previous:
            if (currentPage_ <= 1) {
                currentPage_ = 1;
                Beep();
            } else {
                --currentPage_;
            }
            break;
        case Next:
            // On page 5 of 5, 6 > 5 holds: the page stays 5 and the user hears a beep.
            if (currentPage_ + 1 > total) {
                currentPage_ = total;
                Beep();
            } else {
                ++currentPage_;
            }
            break;
        case Last: currentPage_ = total; break;
        default: return;
    }
    // When the page stays the same, the scroll position is left alone; a new page starts at its
    // top.
    if (preview_->previewPage() != currentPage_) {
        preview_->setPreviewPage(currentPage_);
        preview_->setScrollTwips(0);
    }
    ShowPageCounter();
}

// Both arguments are ignored, because ShowPageCounter asks the preview for its page.
void PrtPaper::followPreview(int, int) { ShowPageCounter(); }

void PrtPaper::ShowPageCounter() {
    // The page the preview really shows, whatever moved it.
    if (preview_->previewPage() > 0) currentPage_ = preview_->previewPage();
    // On an empty report the label keeps its text, so no "0 / 0" appears.
    if (totalPages() != 0) counter_->setText(QStringLiteral("%1 / %2").arg(currentPage_).arg(totalPages()));
}

void PrtPaper::ShowResultList() {
    PrtResult list(this, ResultListEntries(session_.Project(), report_.judgements, report_.beamPages,
                                            &report_.context.largestMomentElsewhere, &report_.context.lowerHalf,
                                            &report_.context.memberCase), jumpRow_);
    ExecModal(list);
    // Kept for the next call, so that the list opens with the row chosen last. Row 0 or a page
    // below 1 means there is nowhere to jump, and just the counter is refreshed.
    jumpRow_ = list.chosenRow();
    if (jumpRow_ != 0 && list.chosenPage() >= 1) {
        // The page is capped at the last one, so a list entry cannot lead past the end of the
        // report.
        currentPage_ = std::min(list.chosenPage(), totalPages());
        preview_->setPreviewPage(currentPage_);
        if (list.chosenLowerHalf()) {
            // The lower beam's block starts halfway down the printable height.
            const float sheet = 2.0f + report_.context.printableHeight + 2.0f;
            // The sheet is the printable height plus 2 cm above and below. A printable height of
            // 25.7 makes 29.7 cm, and the preview scrolls to 14.85 cm.
            preview_->setScrollTwips(report::CmToTwips(sheet) / 2);
        } else {
            preview_->setScrollTwips(0);
        }
    }
    ShowPageCounter();
}

// Picks the printer in a fixed order: the one given to the constructor, the one the source
// function returns, then one owned by this window. The source is asked when a printer is first
// needed, and asked again next time if it returned nullptr. Whichever is found is kept, so a
// change made in ChangePrinter still holds when printing.
QPrinter& PrtPaper::printer() {
    if (!programPrinter_ && programPrinterSource_) programPrinter_ = programPrinterSource_();
    if (programPrinter_) return *programPrinter_;
    if (!ownPrinter_) {
        ownPrinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        SetReportSheet(*ownPrinter_);
    }
    return *ownPrinter_;
}

// Shows the message itself, so callers just return on false. The printers are listed anew each
// time, so one added while the window is open is found.
bool PrtPaper::printerAvailable() {
    if (InstalledPrinterNames().isEmpty()) {
        ShowMessage(NoPrinterText(), StyleOk, TitleHalf);
        return false;
    }
    return true;
}

// Prints pages first to last, counted from 1 and both included. The font check comes before any
// printer is touched, so a missing font sends nothing to print.
void PrtPaper::printPages(int first, int last) {
    const std::string fontFault = report::MissingReportFontText();
    if (!fontFault.empty()) {
        ShowMessage(Q(fontFault), StyleOk, TitleHalf);
        return;
    }
    QPrinter& target = printer();
    if (!InstalledPrinterNames().contains(target.printerName())) {
        // The program's printer went away: the system's default takes its place.
        const QStringList names = InstalledPrinterNames();
        // first() needs a list that is not empty; both callers ask printerAvailable beforehand.
        SelectPrinterByName(target, names.first());
    }
    QString error;
    const QString job = QStringLiteral("ZOLK-Tav 計算書 ") + captionFileName();
    // Only a failure is reported here; other outcomes end without a message from this method.
    if (PrintReportPages(this, target, report_.context.canvas.document, first, last, job, &error) ==
        PrintOutcome::Failed)
        ShowMessage(error, StyleOk, TitleHalf);
}

void PrtPaper::PrintAllPages() {
    if (totalPages() <= 0 || !printerAvailable()) return;
    if (ShowMessage(QStringLiteral("作成した計算書(全ページ)をプリンターへ出力します。よろしいですか？"),
                    StyleOkCancel, TitleHalf) == ResultCancel)
        return;
    printPages(1, totalPages());
}

void PrtPaper::PrintShownPage() {
    if (totalPages() <= 0 || !printerAvailable()) return;
    if (ShowMessage(QStringLiteral("現在、表示されているページのみ印刷します。"), StyleOkCancel, TitleHalf) ==
        ResultCancel)
        return;
    // Read after the question has been answered and straight from the preview, so it is the page
    // on screen at that moment.
    const int page = preview_->previewPage();
    printPages(page, page);
}

void PrtPaper::ChangePrinter() {
    if (!printerAvailable()) return;
    // The result is not needed, because the dialog changes the printer object itself and a cancel
    // leaves the choice as it was.
    ShowPrinterSelect(this, printer());
    // Also after ｷｬﾝｾﾙ: the report keeps its A4 portrait sheet on whichever printer.
    SetReportSheet(printer());
}

// Unlike the print methods it does not ask for an installed printer, so a PDF can be made without
// one.
void PrtPaper::ExportPdf() {
    if (totalPages() <= 0) return;
    const ProgramState& state = session_.State();
    ExportReportPdf(this, report_.context.canvas.document, totalPages(), state.CurrentFile,
                    state.project.Settings.ReportHeading, FilesInUse(state, true));
}

void PrtPaper::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A window can get more than one show event, for instance when it is hidden and shown again;
    // the flag limits the notes to the first.
    if (!notesShown_) {
        notesShown_ = true;
        // The notes are modal, so they wait until this event has been handled. With this as the
        // receiver, the call is dropped if the window is destroyed first.
        QTimer::singleShot(0, this, &PrtPaper::showOpeningNotes);
    }
}

// The notes come one after another: missing fonts, no pages, unusable spans, loads beyond the
// span. A report without pages ends the sequence early, while the beam notes can both appear.
void PrtPaper::showOpeningNotes() {
    const std::string fontFault = report::MissingReportFontText();
    if (!fontFault.empty()) ShowMessage(Q(fontFault), StyleOk, TitleHalf);
    if (totalPages() == 0) {
        ShowMessage(QStringLiteral("計算する梁がないため、計算書のページはありません。\r\r"
                                   "「この梁は計算しない」の付いていない梁を作成してください。"),
                    StyleOk, TitleHalf);
        return;
    }
    const std::vector<int> badSpan = BeamsWithUnusableSpan(session_.Project());
    if (!badSpan.empty())
        ShowMessage(QStringLiteral("次の梁は、スパン長が正しくありません（0 以下か、数値ではありません）。\r"
                                   "スパン長を確認してください。\r\r") +
                        BeamNumbers(badSpan, session_.Project()),
                    StyleOk, TitleHalf);
    const std::vector<int> beyond = BeamsWithLoadsBeyondSpan(session_.Project());
    if (!beyond.empty())
        ShowMessage(QStringLiteral("次の梁には、スパン長を超える荷重があります。\r"
                                   "荷重データを確認してください。\r\r") +
                        BeamNumbers(beyond, session_.Project()),
                    StyleOk, TitleHalf);
}

void PrtPaper::closeEvent(QCloseEvent* event) {
    // The question is skipped when suppression 1 is set in the session. Answering no ignores the
    // event, which keeps the window open and leaves the remembered state untouched.
    if (!session_.MessageSuppression(1) &&
        !AskYesNo(QStringLiteral("プレビュー画面を閉じて、メイン画面へ戻ります。"))) {
        event->ignore();
        return;
    }
    RememberedPreviewState() = isMaximized() ? 2 : (isMinimized() ? 1 : 0);
    RestoreOverrideCursors();
    event->accept();
}

// Returns a reference to a static, so closeEvent writes the value and the next window's
// constructor reads it. It starts at 0 and lasts for the run.
int16_t& RememberedPreviewState() {
    static int16_t state = 0;
    return state;
}

void OpenReportWindow(QWidget* caller, ProjectSession& session, std::function<QPrinter*()> programPrinter) {
    PrtPaper* window = nullptr;
    {
        // The inner block ends the wait cursor once the report and the window are built, before
        // the window is shown.
        const WaitCursor wait;
        window = new PrtPaper(session, BuildSessionReport(session));
        // Setting the source after construction is early enough, as the constructor does not ask
        // for a printer.
        window->setProgramPrinterSource(std::move(programPrinter));
    }
    // Nothing here keeps the pointer to delete it later; the window frees itself when its close is
    // accepted.
    window->setAttribute(Qt::WA_DeleteOnClose);
    ShowInPlaceOf(caller, window);
}

}  // namespace zolk::ui
