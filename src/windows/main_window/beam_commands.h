// The presenter of the beam commands: the beam switch, add, delete, clear,
// move, change, and the start of the report and of the one-beam check. The
// session does the work; this asks the user the questions and shows what the
// session's commands changed, through BeamView, so it is tested without widgets.
#pragma once

#include <QString>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "draft/beam_draft.h"
#include "draft/input_check.h"
#include "session/project_session.h"
#include "session/record_transfer.h"

class QPrinter;
class QWidget;

namespace zolk::ui {

// The commands of the button row under the beam list.
enum class BeamCommand {
    Report,     // 計算書
    Change,     // 変  更
    Check,      // 個 別ﾁｪｯｸ
    Diagrams,   // 応力図
};

// What the beam commands need of the main window.
class BeamView {
public:
    virtual ~BeamView() = default;
    // The input area as it stands.
    virtual BeamDraft ReadInput() = 0;
    // Shows a stored beam in the input area (its texts and choices, its load
    // list, the last load's type, the diagram redrawn, the load entry boxes
    // emptied), marking nothing as edited.
    virtual void ShowStoredBeam(const ShownBeam& shown, const BeamRecord& beam) = 0;
    // Empties the input area as 入力ｴﾘｱ ｸﾘｱｰ does (member name, span, Lb,
    // plates, ticks, moment position, load list, diagram), keeping section kind,
    // series, size, grade, units, support, ratios and limits.
    virtual void ClearInputControls() = 0;
    // List1: its entries and the selected one (-1: none), set without raising
    // the beam switch.
    virtual void ShowBeamList(const std::vector<std::string>& names, int selected) = 0;
    // Label11.
    virtual void SetCounter(const QString& text) = 0;
    // 0 input state, 1 beam state.
    virtual void SetCommandState(int state) = 0;
    // 上げる, 下げる, 梁削除, 上書き保存, 名前を付けて保存.
    virtual void SetBeamCommandsEnabled(bool enabled) = 0;
    virtual void FocusBeamList() = 0;
    virtual void FocusMemberName() = 0;
    // The window title (file name, modified mark).
    virtual void RefreshTitle() {}
    // 変  更 alone: off while the input belongs to no stored beam.
    virtual void SetChangeEnabled(bool enabled) { (void)enabled; }
    // The load typed into the load boxes: added to the load list as 荷重追加
    // does (false when that refused it), or cleared as ｷｬﾝｾﾙ/ｸﾘｱｰ does.
    virtual bool AddTypedLoad() { return false; }
    virtual void DropTypedLoad() {}
    // 元に戻す and やり直し: on while the session has a step to undo or redo.
    virtual void RefreshUndo() {}
    // The 入力単位 option group follows the session's input unit.
    virtual void ShowInputUnit() {}
    // True while a box of the area, left with a faulty value, has refused the
    // move of the focus and is about to show its own message.
    virtual bool FieldCheckRefused() const { return false; }
};

// The question when the load boxes hold a load the load list does not.
QString UnlistedLoadQuestion();
// The question when the input area holds input that belongs to no beam.
QString DetachedInputQuestion();

// The message of a command the session refused (nothing for a refusal that needs none).
void ShowCommandFault(const CommandResult& result);

class BeamCommands {
public:
    BeamCommands(ProjectSession& session, BeamView& view, QWidget* owner);

    // The windows the commands open; tests replace them.
    std::function<void()> openReport;                       // 計算書, after the commit step
    std::function<void(const TrialBeam&)> openCheckView;    // 個 別ﾁｪｯｸ of the beam tried
    std::function<void(const TrialBeam&)> openDiagramView;  // 応力図 of the beam tried
    // The program's printer, for the report window.
    void SetPrinter(std::function<QPrinter*()> printer) { printer_ = std::move(printer); }

    // A click on List1 entry `entry` (0-based), or a selection by a command.
    // False when refused: the input area stays as the user left it and the
    // list selects the current beam again.
    bool SwitchToBeam(int entry);
    // 梁追加; true when the beam was added.
    bool AddBeam();
    // 梁削除.
    void DeleteBeam();
    // 入力ｴﾘｱ ｸﾘｱｰ; false when the user kept the input.
    bool ClearInputArea();
    // 上げる (-1) and 下げる (+1).
    void MoveBeam(int direction);
    // 元に戻す and やり直し of the beam commands; edits in the input area are
    // dropped only with consent. False: nothing was done.
    bool Undo();
    bool Redo();
    // 計算書, 変  更, 個 別ﾁｪｯｸ; 応力図, which tries the input as 個 別ﾁｪｯｸ does.
    void RunBeamCommand(BeamCommand command);
    // Before a save: applies the input area to the current beam when it was
    // edited, belongs to it and passes the whole check; otherwise asks. False:
    // the user went back to correct the input, do not save.
    bool ApplyInputBeforeSave();
    // Before the project ends or is replaced (終了, the close box, 新規作成, a
    // read): input that belongs to no beam is added as a new beam, dropped, or
    // kept with the project (キャンセル: the caller stops). False: stop.
    bool LeaveUnstoredInput();
    // Before the stored loads are converted to another input unit: a typed load
    // and the area's edits are settled as before showing another beam (stored,
    // added as a new beam or dropped, as the user answers). False: stop.
    bool SettleInputBeforeConversion();
    // CSVから部材を読込み with the table read: a refused table lists its faults;
    // otherwise asks whether the beams that fit go after the current ones.
    // True when beams were added.
    bool ImportBeams(const BeamCsvRead& read);
    // After a project was read or a new one started: shows what the session
    // changed (beam 1, or the input state with no beams).
    void ShowProjectChanges(const Changes& changes);
    // List1 from the member names of beams 1..BeamCount.
    void RefillBeamList();
    // Shows what a command of the session changed, in one place.
    void Refresh(const Changes& changes);

private:
    enum class TypedLoad { None, Added, Dropped, Stop };
    // Asks what becomes of a load typed but not added, before a command
    // stores or checks the beam without it; Stop: the command does not run.
    TypedLoad SettleTypedLoad();
    bool LeaveInput(bool ask);
    enum class DetachedChoice { Add, Discard, Cancel };
    DetachedChoice AskAboutDetached();
    bool Step(bool undo);
    void ClearBeamListSelection();
    // List1 selects the beam the area shows (none for input of no beam).
    void ReselectShownBeam();
    std::vector<std::string> BeamNames() const;
    QString NameAndNumber() const;

    ProjectSession& session_;
    BeamView& view_;
    QWidget* owner_;
    std::function<QPrinter*()> printer_;
    bool switching_ = false;  // the refusal guard: no switch runs inside another
    ChangeSubscription changes_;
};

}  // namespace zolk::ui
