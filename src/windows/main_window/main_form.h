// The main window: title, menu bar, toolbar, the command buttons and the beam
// list around the input area, all inside the scrolling viewport VSViewPort1.
// The File menu lives in FileCommands, the recent-file entries in
// RecentFilesMenu; the beam commands, the input area and the report hook in
// through the plain members below, so this class stays a frame.
#pragma once

#include <QList>
#include <QUrl>

#include <QHash>
#include <QMainWindow>
#include <functional>
#include <memory>

#include "session/project_session.h"
#include "session/start_up.h"
#include "shared/control_table.h"

class QAction;
class QListWidget;
class QMenu;
class QPrinter;
class QPushButton;
class QScrollArea;
class QToolBar;

namespace zolk {
class ProjectSession;
}

namespace zolk::ui {

class BeamListController;
class ContentScaler;
class FileCommands;
class InputArea;
class RecentFilesMenu;
class ResultsStrip;

class MainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit MainForm(ProjectSession& session, QWidget* parent = nullptr);
    ~MainForm() override;

    // The load event: every start-up step in order (program folder, screen fit,
    // icon, printer, title, settings, defaults, tables, input area, flags).
    void StartUp(const StartupPaths& paths);

    ProjectSession& session() { return session_; }
    // The shell's controls and the input area's, by control name.
    ControlSet& controls() { return controls_; }
    InputArea* inputArea() { return inputArea_; }
    // The scroll content that holds every control (VSViewPort1's widget).
    QWidget* content() { return content_; }
    ResultsStrip* resultsStrip() { return strip_; }
    QScrollArea* viewport() { return viewport_; }
    QToolBar* toolbar() { return toolbar_; }
    // A menu action or toolbar action by its item name ("MenuFile_Read", "Toolbar1_4").
    QAction* action(const QString& name) const { return actions_.value(name, nullptr); }
    QListWidget* beamList() const;
    QPushButton* button(const QString& name) const;
    FileCommands& fileCommands() { return *fileCommands_; }
    RecentFilesMenu& recentFiles() { return *recentFiles_; }
    QMenu* fileMenu() { return fileMenu_; }
    const StartupPaths& paths() const { return paths_; }
    // The program's printer for the run.
    // The printer of the run, made on first use: making one loads the print
    // plugin and libcups, which a start that never prints need not wait for.
    QPrinter* printer() const;

    // Title: application title, three blanks, the display name of the project,
    // "*" while it has unsaved changes.
    void UpdateTitle();
    // The window shrunk to 0.85 with a scrolling viewport on screens up to 799 px wide.
    void FitToSmallScreen(int screenWidth);

    // The windows 出力設定 and ﾃﾞﾌｫﾙﾄ設定 open (ShowPrintSetup, ShowDefalutData); tests replace them.
    std::function<void()> openPrintSetup;
    std::function<void()> openDefaults;

    // The beam list and the beam commands of the window.
    BeamListController& beams() { return *beams_; }

    // 上書き保存 and 名前を付けて保存: enabled while the project has beams.
    void SetSaveCommandsEnabled(bool enabled);
    // 計算書, 変  更, 個 別ﾁｪｯｸ and the two 実行 items: the beam state (on) or the
    // load-editing state (off).
    void SetBeamCommandsEnabled(bool enabled);
    // 計算書, 変  更, 個 別ﾁｪｯｸ and their menu items as the session's command state allows.
    void ApplyCommandState();
    // 元に戻す and やり直し: on while the session has a step to undo or redo.
    void UpdateUndoCommands();
    // Label11: CurrentBeam "/" BeamCount, empty when there is no beam.
    void ShowBeamPosition();

    // The close request (close box, 終 了, 終了(&X), Ctrl+Q): asks first.
    bool ConfirmClose();

    // The content's scale in the grown window (1: the twips layout as it is).
    ContentScaler* contentScaler() const { return scaler_; }

    // The project file among dropped URLs: a local file named *.Tav; empty if none.
    static QString DroppedProject(const QList<QUrl>& urls);

signals:
    // The main window was unloaded: the program ends.
    void unloaded();
    // The buttons and menu items of the beam commands; the beam list controller runs them.
    void reportRequested();       // 計算書 / 計算書(&G)
    void beamCheckRequested();    // 個 別ﾁｪｯｸ / 部材個別ﾁｪｯｸ(&C)
    void sectionSuggestRequested();  // 断面自動選定(&A)
    void diagramRequested();         // 応力図(&Z)
    void changeRequested();       // 変  更
    void addBeamRequested();      // 梁追加
    void deleteBeamRequested();   // 梁削除
    void clearInputRequested();   // 入力ｴﾘｱ ｸﾘｱｰ
    void moveBeamRequested(int direction);  // 上げる[↑] -1, 下げる[↓] +1
    void undoRequested();         // 元に戻す(&U)
    void redoRequested();         // やり直し(&R)
    void beamsCsvImportRequested();  // CSVから部材を読込み(&I)...

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildMenus();
    void BuildToolbar();
    void BuildShellControls();
    QAction* AddAction(QMenu* menu, const char* name, const char* caption);
    void UndoOrRedo(bool undo);
    void ToolbarOverWrite();
    void OpenHelp();
    void ShowAbout();
    void Unload();

    ProjectSession& session_;
    ChangeSubscription changes_;
    StartupPaths paths_;
    ControlSet controls_;
    QHash<QString, QAction*> actions_;
    QScrollArea* viewport_ = nullptr;
    QWidget* content_ = nullptr;
    ResultsStrip* strip_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    InputArea* inputArea_ = nullptr;
    ContentScaler* scaler_ = nullptr;
    mutable std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<BeamListController> beams_;
    std::unique_ptr<FileCommands> fileCommands_;
    std::unique_ptr<RecentFilesMenu> recentFiles_;
    bool unloaded_ = false;
};

}  // namespace zolk::ui
