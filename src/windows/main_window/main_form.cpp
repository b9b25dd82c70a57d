#include "main_window/main_form.h"
#include "cmq_list/cmq_list.h"
#include "shared/modal_dialogs.h"

#include "input_area/command_state.h"
#include "input_area/control_names.h"

#include <QPointer>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QCloseEvent>
#include <QDir>
#include <QFont>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>

#include "report/report_fonts.h"
#include "session/project_session.h"
#include "main_window/beam_list_controller.h"
#include "main_window/beam_verdict_marks.h"
#include "main_window/file_commands.h"
#include "report_window/program_printer.h"
#include "main_window/recent_files_menu.h"
#include "result_list/result_csv_export.h"
#include "main_window/beam_csv_menu.h"
#include "main_window/live_results.h"
#include "input_area/results_strip.h"
#include "session/check_options_settings.h"
#include "main_window/toolbar_icons.h"
#include "common/path_utils.h"
#include "shared/message_service.h"
#include "shared/content_scaler.h"
#include "shared/qt_text.h"
#include "shared/window_place.h"
#include "shared/window_helpers.h"
#include "shared/wrapping_caption.h"
#include "dialogs/defalut_data.h"
#include "dialogs/check_conditions.h"
#include "dialogs/defaults_note.h"
#include "dialogs/print_setup.h"
#include "shared/tav_ver.h"
#include "input_area/input_area.h"
#include "input_area/options_panel.h"

namespace zolk::ui {

namespace {

// The scrolling content: the whole input area and the shell's controls.
constexpr int ContentWidthTwips = 10335;
// The twips layout of the input area ends at 7095; the results strip lies below it.
constexpr int StripTopTwips = 7140, StripHeightTwips = 345;
constexpr int ContentHeightTwips = StripTopTwips + StripHeightTwips + 45;
constexpr int ToolbarWidthTwips = 10350;
constexpr int ToolbarHeightTwips = 420;

// The shell's controls on the scroll content (the input area places its own).
// The left column comes before the input area and the bottom row after it, so
// Tab runs list, input, commands.
const ControlSpec kLeftColumn[] = {
    {names::BeamNumberLabel, ControlKind::Label, "No.", 75, 105, 495, 225},
    {names::BeamCounter, ControlKind::Label, "", 615, 105, 765, 225},
    {names::BeamListLabel, ControlKind::Label, "部材リスト", 60, 465, 1380, 225},
    {names::BeamList, ControlKind::List, "部材リスト", 60, 720, 1380, 4545},
    {names::BeamOrderFrame, ControlKind::Frame, "部材順序", 60, 5460, 1395, 1035},
    {names::MoveUpButton, ControlKind::Button, "上げる[↑]", 120, 240, 1155, 315, names::BeamOrderFrame},
    {names::MoveDownButton, ControlKind::Button, "下げる[↓]", 120, 600, 1155, 315, names::BeamOrderFrame},
};
const ControlSpec kBottomRow[] = {
    {names::DeleteBeamButton, ControlKind::Button, "梁削除", 60, 6540, 855, 555},
    {names::ClearInputButton, ControlKind::Button, "入力ｴﾘｱ ｸﾘｱｰ", 1020, 6540, 975, 555},
    {names::CheckButton, ControlKind::Button, "個 別ﾁｪｯｸ", 6195, 6540, 675, 555},
    {names::ReportButton, ControlKind::Button, "計算書", 6900, 6540, 870, 555},
    {names::ChangeButton, ControlKind::Button, "変  更", 7950, 6540, 675, 555},
    {names::AddBeamButton, ControlKind::Button, "梁追加", 8670, 6540, 735, 555},
    {names::CloseButton, ControlKind::Button, "終 了", 9600, 6540, 675, 555, "", "終了します"},
};

}  // namespace

MainForm::MainForm(ProjectSession& session, QWidget* parent) : QMainWindow(parent), session_(session) {
    setObjectName(QStringLiteral("MainForm"));
    // Ctrl+Z and Ctrl+Y in a text box: see eventFilter.
    QApplication::instance()->installEventFilter(this);
    BuildMenus();
    BuildToolbar();
    // The beam commands follow the load block's command state; the title and
    // the undo commands follow the marks and the steps.
    changes_ = session_.Subscribe([this](const Changes& c) {
        if (c.commandState) ApplyCommandState();
        if (c.modified || c.title || c.commands) UpdateTitle();
    });

    viewport_ = new QScrollArea(this);
    viewport_->setObjectName(QStringLiteral("VSViewPort1"));
    viewport_->setAccessibleName(QStringLiteral("入力エリア"));
    viewport_->setFrameShape(QFrame::NoFrame);
    viewport_->setWidgetResizable(false);
    content_ = new QWidget;
    content_->setObjectName(QStringLiteral("VSViewPort1_Content"));
    content_->setFixedSize(TwipsToPixels(ContentWidthTwips), TwipsToPixels(ContentHeightTwips));
    viewport_->setWidget(content_);
    setCentralWidget(viewport_);

    BuildControls(content_, kLeftColumn, controls_);
    inputArea_ = new InputArea(content_, session_);
    for (QWidget* control : inputArea_->controls().all()) controls_.add(control);
    BuildControls(content_, kBottomRow, controls_);
    strip_ = new ResultsStrip(content_);
    strip_->setGeometry(TwipsToPixels(60), TwipsToPixels(StripTopTwips), TwipsToPixels(ContentWidthTwips - 120),
                        TwipsToPixels(StripHeightTwips));
    // The figures, then the verdict at the right end, inside the strip.
    constexpr int VerdictWidthTwips = 600;
    strip_->figures()->setGeometry(TwipsToPixels(60), TwipsToPixels(30),
                                   TwipsToPixels(ContentWidthTwips - 120 - VerdictWidthTwips - 120), TwipsToPixels(StripHeightTwips - 60));
    strip_->verdict()->setGeometry(TwipsToPixels(ContentWidthTwips - 120 - VerdictWidthTwips - 60), TwipsToPixels(30),
                                   TwipsToPixels(VerdictWidthTwips), TwipsToPixels(StripHeightTwips - 60));
    BuildShellControls();
    if (QListWidget* list = beamList()) list->setItemDelegate(new BeamVerdictMarks(session_, list));

    // The beam list and the beam commands take over List1 and the command buttons.
    beams_ = std::make_unique<BeamListController>(*this);
    fileCommands_ = std::make_unique<FileCommands>(*this, session_, beams_->commands());
    inputArea_->options().settleBeforeConversion = [this] { return beams_->commands().SettleInputBeforeConversion(); };
    recentFiles_ = std::make_unique<RecentFilesMenu>(fileMenu_, action(QStringLiteral("MenuFile_Sep2")));
    connect(recentFiles_.get(), &RecentFilesMenu::entryChosen, this,
            [this](int k, const QString& path) { fileCommands_->ReadRecent(k, path); });

    // The window's client area holds the toolbar and the whole viewport.
    resize(TwipsToPixels(ToolbarWidthTwips),
           menuBar()->sizeHint().height() + TwipsToPixels(ToolbarHeightTwips) + TwipsToPixels(ContentHeightTwips));
    if (layout()) {
        layout()->activate();
        resize(width(), height() + TwipsToPixels(ContentHeightTwips) - viewport_->height());
    }
    // The twips layout grows with the window.
    scaler_ = new ContentScaler(content_);
    scaler_->Follow(viewport_);
    setAcceptDrops(true);
    UpdateTitle();
    SetSaveCommandsEnabled(false);
    SetBeamCommandsEnabled(false);
}

QString MainForm::DroppedProject(const QList<QUrl>& urls) {
    for (const QUrl& url : urls) {
        if (!url.isLocalFile()) continue;
        const QString path = url.toLocalFile();
        if (path.endsWith(QStringLiteral(".tav"), Qt::CaseInsensitive) && QFileInfo(path).isFile()) return path;
    }
    return {};
}

void MainForm::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls() && !DroppedProject(event->mimeData()->urls()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void MainForm::dropEvent(QDropEvent* event) {
    const QString path = DroppedProject(event->mimeData()->urls());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    // After the drop has finished: the question must not run inside the drag.
    QTimer::singleShot(0, this, [this, path] { fileCommands_->ReadDropped(path); });
}

MainForm::~MainForm() = default;

QPrinter* MainForm::printer() const {
    if (!printer_) printer_ = MakeProgramPrinter();
    return printer_.get();
}

QAction* MainForm::AddAction(QMenu* menu, const char* name, const char* caption) {
    auto* item = new QAction(QString::fromUtf8(caption), this);
    item->setObjectName(QString::fromLatin1(name));
    menu->addAction(item);
    actions_.insert(item->objectName(), item);
    return item;
}

void MainForm::BuildMenus() {
    QMenuBar* bar = menuBar();
    auto addMenu = [&](const char* name, const char* caption) {
        QMenu* menu = bar->addMenu(QString::fromUtf8(caption));
        menu->setObjectName(QString::fromLatin1(name));
        menu->menuAction()->setObjectName(QString::fromLatin1(name));
        return menu;
    };
    auto addSeparator = [&](QMenu* menu, const char* name) {
        QAction* line = menu->addSeparator();
        line->setObjectName(QString::fromLatin1(name));
        actions_.insert(line->objectName(), line);
    };

    fileMenu_ = addMenu("MenuFile", "ﾌｧｲﾙ(&F)");
    QAction* fileNew = AddAction(fileMenu_, "MenuFile_New", "新規作成(&N)");
    QAction* fileRead = AddAction(fileMenu_, "MenuFile_Read", "ﾃﾞｰﾀ読込み(&D)");
    addSeparator(fileMenu_, "MenuFile_Sep0");
    QAction* overWrite = AddAction(fileMenu_, names::OverWriteItem, "上書き保存(&S)");
    QAction* saveAs = AddAction(fileMenu_, names::SaveAsItem, "名前を付けて保存(&A)");
    QAction* resultsCsv = AddAction(fileMenu_, "MenuFile_ResultsCsv", "計算結果のCSV出力(&E)");
    QAction* beamsCsv = AddAction(fileMenu_, "MenuFile_BeamsCsv", "部材データのCSV出力(&B)");
    QAction* readCsv = AddAction(fileMenu_, "MenuFile_ReadCsv", "CSVから部材を読込み(&I)...");
    addSeparator(fileMenu_, "MenuFile_Sep1");
    QAction* setup = AddAction(fileMenu_, "MenuFile_Setup", "ﾌﾟﾘﾝﾀｰの設定(&U)...");
    addSeparator(fileMenu_, "MenuFile_Sep2");  // the recent files go in above this line
    QAction* end = AddAction(fileMenu_, "MemuFile_End", "終了(&X)");

    // Undo and redo of the beam commands.
    QMenu* edit = addMenu("MenuEdit", "編集(&E)");
    QAction* undo = AddAction(edit, "MenuEdit_Undo", "元に戻す(&U)");
    QAction* redo = AddAction(edit, "MenuEdit_Redo", "やり直し(&R)");
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    undo->setEnabled(false);
    redo->setEnabled(false);
    connect(undo, &QAction::triggered, this, [this] { UndoOrRedo(true); });
    connect(redo, &QAction::triggered, this, [this] { UndoOrRedo(false); });

    QMenu* job = addMenu("MenuJob", "実行(&J)");
    QAction* go = AddAction(job, "MenuJob_Go", "計算書(&G)");
    QAction* check = AddAction(job, "MenuJob_BuzaiCheck", "部材個別ﾁｪｯｸ(&C)");
    QAction* suggest = AddAction(job, "MenuJob_Suggest", "断面自動選定(&A)");
    // Works on the beam on screen as 個 別ﾁｪｯｸ does, so it is enabled with it.
    suggest->setEnabled(check->isEnabled());
    connect(check, &QAction::changed, suggest, [check, suggest] { suggest->setEnabled(check->isEnabled()); });
    QAction* diagram = AddAction(job, "MenuJob_Diagram", "応力図(&Z)");
    diagram->setEnabled(check->isEnabled());
    connect(check, &QAction::changed, diagram, [check, diagram] { diagram->setEnabled(check->isEnabled()); });
    QAction* cmq = AddAction(job, "MenuJob_Cmq", "CMQ一覧(&Q)");

    QMenu* option = addMenu("MenuOption", "設定(&S)");
    QAction* print = AddAction(option, "MenuOption_Print", "出力設定(&P)");
    addSeparator(option, "MenuOption_Bar1");
    QAction* defaults = AddAction(option, "MenuOption_Def", "ﾃﾞﾌｫﾙﾄ設定(&D)");
    QAction* conditions = AddAction(option, "MenuOption_Conditions", "計算条件(&K)...");
    QAction* live = AddAction(option, "MenuOption_LiveResults", "入力中に結果を表示(&R)");
    live->setCheckable(true);
    live->setChecked(true);
    connect(live, &QAction::toggled, this, [this](bool on) {
        beams_->liveResults().SetEnabled(on);
        // Kept for the next start; a settings file that cannot be written changes nothing now.
        if (!session_.IniPath().empty()) StoreLiveResults(session_.IniPath(), on);
    });

    QMenu* help = addMenu("MenuHelp", "ﾍﾙﾌﾟ(&H)");
    QAction* contents = AddAction(help, "MenuHelp_Mokuji", "目次(&C)");
    addSeparator(help, "MenuHelp_Bar1");
    QAction* version = AddAction(help, "MenuHelp_Ver", "ﾊﾞｰｼﾞｮﾝ情報(&V)");

    fileNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    fileRead->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    overWrite->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    saveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    end->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    contents->setShortcut(QKeySequence(Qt::Key_F1));

    connect(fileNew, &QAction::triggered, this, [this] { fileCommands_->New(); });
    connect(fileRead, &QAction::triggered, this, [this] { fileCommands_->Read(); });
    connect(overWrite, &QAction::triggered, this, [this] { fileCommands_->OverWrite(); });
    connect(saveAs, &QAction::triggered, this, [this] { fileCommands_->SaveAs(); });
    connect(setup, &QAction::triggered, this, [this] { ShowProgramPrinterSetup(this, printer()); });
    connect(end, &QAction::triggered, this, &QWidget::close);
    connect(go, &QAction::triggered, this, &MainForm::reportRequested);
    connect(check, &QAction::triggered, this, &MainForm::beamCheckRequested);
    connect(suggest, &QAction::triggered, this, &MainForm::sectionSuggestRequested);
    connect(diagram, &QAction::triggered, this, &MainForm::diagramRequested);
    connect(resultsCsv, &QAction::triggered, this, [this] {
        const ProgramState& s = session_.State();
        ExportCheckResultsCsv(this, s.project, s.defaults, s.InputUnit, s.OutputUnit,
                              s.CurrentFile == NewProjectName ? std::string() : s.CurrentFile,
                              session_.CheckOptionsInUse(), FilesInUse(s, true));
    });
    connect(cmq, &QAction::triggered, this, [this] {
        const ProgramState& s = session_.State();
        CmqListDialog dialog(this, s.project, s.InputUnit, s.OutputUnit,
                             s.CurrentFile == NewProjectName ? std::string() : s.CurrentFile, FilesInUse(s, true));
        ExecModal(dialog);
    });
    connect(beamsCsv, &QAction::triggered, this, [this] { ExportBeamsCsv(this, session_); });
    connect(readCsv, &QAction::triggered, this, &MainForm::beamsCsvImportRequested);
    connect(print, &QAction::triggered, this, [this] {
        if (openPrintSetup) openPrintSetup(); else ShowPrintSetup(this, session_);
        UpdateTitle();
    });
    connect(defaults, &QAction::triggered, this, [this] {
        if (openDefaults) openDefaults(); else ShowDefalutData(this, session_);
    });
    connect(conditions, &QAction::triggered, this, [this] {
        ShowCheckConditions(this, session_);
        UpdateTitle();
    });
    connect(contents, &QAction::triggered, this, &MainForm::OpenHelp);
    connect(version, &QAction::triggered, this, &MainForm::ShowAbout);
}

void MainForm::BuildToolbar() {
    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar_->setAccessibleName(QStringLiteral("ツールバー"));
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->toggleViewAction()->setVisible(false);
    toolbar_->setContextMenuPolicy(Qt::PreventContextMenu);
    toolbar_->setIconSize(QSize(16, 16));
    toolbar_->setFixedHeight(TwipsToPixels(ToolbarHeightTwips));
    addToolBar(Qt::TopToolBarArea, toolbar_);

    QAction* lead = toolbar_->addSeparator();
    lead->setObjectName(QStringLiteral("Toolbar1_1"));
    struct Spec { const char* name; const char* tip; ToolbarPicture picture; };
    const Spec specs[] = {{"Toolbar1_2", "新規作成", ToolbarPicture::NewSheet},
                          {"Toolbar1_3", "データ読込み", ToolbarPicture::OpenFolder},
                          {"Toolbar1_4", "上書き保存", ToolbarPicture::SaveDisk}};
    for (const Spec& spec : specs) {
        QAction* button = toolbar_->addAction(ToolbarIcon(spec.picture), QString::fromUtf8(spec.tip));
        button->setObjectName(QString::fromLatin1(spec.name));
        button->setToolTip(QString::fromUtf8(spec.tip));
        actions_.insert(button->objectName(), button);
        if (QWidget* w = toolbar_->widgetForAction(button)) {
            w->setObjectName(QString::fromLatin1(spec.name));
            w->setAccessibleName(QString::fromUtf8(spec.tip));
        }
    }
    connect(action(QStringLiteral("Toolbar1_2")), &QAction::triggered, this, [this] { fileCommands_->New(); });
    connect(action(QStringLiteral("Toolbar1_3")), &QAction::triggered, this, [this] { fileCommands_->Read(); });
    connect(action(QStringLiteral("Toolbar1_4")), &QAction::triggered, this, &MainForm::ToolbarOverWrite);
}

void MainForm::BuildShellControls() {
    if (auto* list = controls_.get<QListWidget>(names::BeamList)) {
        // The member names line up in a fixed-pitch font.
        QFont fixed(report::InstalledFamily(QString::fromUtf8(report::GothicFamily)));
        fixed.setStyleHint(QFont::Monospace);
        fixed.setPointSizeF(9.0);
        list->setFont(fixed);
        if (auto* heading = controls_.get<QLabel>(names::BeamListLabel)) heading->setBuddy(list);
    }
    if (auto* label = controls_.get<QLabel>(names::BeamCounter)) {
        // The shown "1/8" is the name; the caption is its description.
        label->setAccessibleDescription(QStringLiteral("No."));
    }
    for (QWidget* control : controls_.all()) WrapCaption(qobject_cast<QPushButton*>(control));
    auto onClick = [this](const char* name, auto handler) {
        if (auto* b = button(QString::fromLatin1(name))) connect(b, &QPushButton::clicked, this, handler);
    };
    onClick(names::CloseButton, [this] { close(); });
    onClick(names::ReportButton, [this] { emit reportRequested(); });
    onClick(names::ChangeButton, [this] { emit changeRequested(); });
    onClick(names::CheckButton, [this] { emit beamCheckRequested(); });
    onClick(names::AddBeamButton, [this] { emit addBeamRequested(); });
    onClick(names::DeleteBeamButton, [this] { emit deleteBeamRequested(); });
    onClick(names::ClearInputButton, [this] { emit clearInputRequested(); });
    onClick(names::MoveUpButton, [this] { emit moveBeamRequested(-1); });
    onClick(names::MoveDownButton, [this] { emit moveBeamRequested(+1); });
}

QListWidget* MainForm::beamList() const { return controls_.get<QListWidget>(names::BeamList); }

QPushButton* MainForm::button(const QString& name) const { return controls_.get<QPushButton>(name); }

void MainForm::StartUp(const StartupPaths& paths) {
    paths_ = paths;
    // 1. The program folder is where the program finds its files (never the
    //    working folder of the process).
    // 2. The size and place of the last run; on a first start a comfortable size,
    // or on small screens a smaller window whose content scrolls.
    const QSize base = scaler_->baseSize();
    const QSize extra = size() - viewport_->size();
    const bool small = [this] {
        const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
        return s && s->geometry().width() <= 799;
    }();
    RememberWindowPlace(this, WindowPlaceFile(Q(paths.settingsPath)), QStringLiteral("MainForm"),
                        small ? QSize() : ComfortableSize(this, base, extra));
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) FitToSmallScreen(s->geometry().width());
    // 3. Icon (help: ZOLKTav.html, opened by 目次 and F1).
    const QIcon icon = ProgramIcon();
    if (!icon.isNull()) setWindowIcon(icon);
    // 4. The printer of the run (made when first asked for); the system's own
    // choice is never changed.
    beams_->commands().SetPrinter([this] { return printer(); });
    // 5, 6. Version text and title come from their one source (VersionText, AppTitle).
    // 7, 8. Settings: data folder and recent files; CurrentFile is "新規データ".
    SettingsData settings;
    ReadStartupSettings(session_, paths, settings);
    recentFiles_->SetEntries(settings.RecentFiles);
    if (QAction* live = action(QStringLiteral("MenuOption_LiveResults"))) {
        const QSignalBlocker blocker(live);
        live->setChecked(settings.LiveResults);
        beams_->liveResults().SetEnabled(settings.LiveResults);
    }
    // 9. Defaults.
    ReadStartupDefaults(session_, paths);
    // A value the program cannot use takes its built-in value, with a note.
    RepairDefaultsAtStartup(this, session_);
    NoteDamagedSettingsAtStartup(session_, settings.RecentFiles.size());
    // 10. Title.
    UpdateTitle();
    // 11. The hand pointer on buttons, options and combo boxes.
    ApplyWindowConventions(this, windowTitle());
    // 12, 13. Start values and tables; the grades with them, for the input area.
    session_.StartValues();
    LoadStartupTables(session_, paths);
    // 14, 15. The input area for a new project.
    session_.ResetProjectSettings();
    inputArea_->StartUp(paths.programFolder);
    // No beams yet: the commands on beams are off, as after 新規作成.
    Changes empty;
    empty.list = empty.commands = true;
    beams_->commands().ShowProjectChanges(empty);
    // 16, 17. Flags and the material constants of beam slot 1.
    session_.FinishStartUp();
}

void MainForm::UpdateTitle() {
    // A "*" after the name while the project has unsaved changes.
    // The project's check options, when any is on: the same file gives other results without them.
    const std::string options = CheckOptionsCaption(session_.ProjectCheckOptions());
    SetWindowCaption(this, AppTitle() + QStringLiteral("   ") + Q(session_.DisplayName()) +
                               (session_.Modified() ? QStringLiteral("*") : QString()) +
                               (options.empty() ? QString() : QStringLiteral("   ") + Q(options)));
    UpdateUndoCommands();
}

void MainForm::UpdateUndoCommands() {
    if (QAction* a = action(QStringLiteral("MenuEdit_Undo"))) a->setEnabled(session_.CanUndo());
    if (QAction* a = action(QStringLiteral("MenuEdit_Redo"))) a->setEnabled(session_.CanRedo());
}

void MainForm::UndoOrRedo(bool undo) {
    // The menu item is the beam command's, wherever the cursor is; Ctrl+Z
    // reaches here from a text box only once the box has nothing to undo.
    if (undo) emit undoRequested(); else emit redoRequested();
}

bool MainForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool undo = key->matches(QKeySequence::Undo);
        const bool redo = key->matches(QKeySequence::Redo) ||
                          (key->key() == Qt::Key_Y && key->modifiers() == Qt::ControlModifier);
        if (undo || redo) {
            QLineEdit* box = qobject_cast<QLineEdit*>(watched);
            if (auto* combo = qobject_cast<QComboBox*>(watched)) box = combo->lineEdit();
            // A box with typing to take back keeps the keys; one without lets
            // them through to 元に戻す / やり直し.
            if (box && isAncestorOf(box) && !(undo ? box->isUndoAvailable() : box->isRedoAvailable())) return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainForm::FitToSmallScreen(int screenWidth) {
    if (screenWidth > 799) return;
    // The window shrinks; the content keeps its size and scrolls in the viewport.
    resize(static_cast<int>(width() * 0.85), static_cast<int>(height() * 0.85));
}

void MainForm::SetSaveCommandsEnabled(bool enabled) {
    for (const char* name : {names::OverWriteItem, names::SaveAsItem}) {
        if (QAction* a = action(QString::fromLatin1(name))) a->setEnabled(enabled);
    }
}

void MainForm::SetBeamCommandsEnabled(bool enabled) {
    for (const char* name : {names::ReportButton, names::ChangeButton, names::CheckButton}) {
        if (QPushButton* b = button(QString::fromLatin1(name))) b->setEnabled(enabled);
    }
    for (const char* name : {"MenuJob_Go", "MenuJob_BuzaiCheck"}) {
        if (QAction* a = action(QString::fromLatin1(name))) a->setEnabled(enabled);
    }
}

void MainForm::ApplyCommandState() {
    const EnabledCommands allowed = session_.Enabled(session_.CommandState() == InputState);
    const std::pair<const char*, bool> buttons[] = {
        {names::ReportButton, allowed.report}, {names::ChangeButton, allowed.change}, {names::CheckButton, allowed.check}};
    for (const auto& [name, on] : buttons)
        if (QPushButton* b = button(QString::fromLatin1(name))) b->setEnabled(on);
    if (QAction* a = action(QStringLiteral("MenuJob_Go"))) a->setEnabled(allowed.report);
    if (QAction* a = action(QStringLiteral("MenuJob_BuzaiCheck"))) a->setEnabled(allowed.check);
}

void MainForm::ShowBeamPosition() {
    auto* label = controls_.get<QLabel>(names::BeamCounter);
    if (!label) return;
    const int count = session_.Project().Settings.BeamCount;
    label->setText(count > 0 ? QStringLiteral("%1/%2").arg(session_.CurrentBeam()).arg(count) : QString());
}

void MainForm::ToolbarOverWrite() {
    if (session_.Project().Settings.BeamCount >= 1) {
        fileCommands_->OverWrite();
    } else {
        Beep();
    }
}

void MainForm::OpenHelp() { OpenWithShell(this, ProgramFilePath(QStringLiteral("ZOLKTav.html"))); }

void MainForm::ShowAbout() { ShowTavVer(this); }

bool MainForm::ConfirmClose() {
    // A beam typed but not added is asked about before the save question.
    if (!beams_->commands().LeaveUnstoredInput()) return false;
    if (session_.Modified()) {
        // Unsaved changes: saved first, or dropped, or the program stays.
        return fileCommands_->AskDiscardChanges(QStringLiteral("データは変更されています。\r\r(") +
                                                    Q(session_.FileName()) +
                                                    QStringLiteral(")\r\rこのまま保存せず、終了しますか？"),
                                                TitleFull);
    }
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    return AskYesNo(QStringLiteral("『 ") + AppTitle() + QStringLiteral(" 』 を終了します"));
}

void MainForm::closeEvent(QCloseEvent* event) {
    if (unloaded_) {
        event->accept();
        return;
    }
    if (!ConfirmClose()) {
        event->ignore();
        return;
    }
    Unload();
    event->accept();
}

void MainForm::Unload() {
    unloaded_ = true;
    WriteDefaultsOnUnload(session_);
    // The printer chosen during the run goes with it: nothing to put back, the
    // system's default printer was never changed.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible()) window->close();
    }
    emit unloaded();
}

}  // namespace zolk::ui
