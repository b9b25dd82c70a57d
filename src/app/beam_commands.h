// The beam list and the commands on beams: the beam switch, add, delete, clear,
// move, apply, and the start of the report and of the one-beam check. They work
// on the program state and on what the window shows through BeamView, so they
// are tested without widgets.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "app/input_snapshot.h"
#include "app/record_transfer.h"

class QWidget;

namespace zolk::ui {

struct AppContext;

// What the beam commands need of the main window.
class BeamView {
public:
    virtual ~BeamView() = default;
    // The input area as it stands.
    virtual InputAreaSnapshot ReadInput() = 0;
    // Shows a stored beam in the input area (its texts and choices, its load
    // list, the last load's type, the diagram redrawn, the load entry boxes
    // emptied). Called with the loading flag on.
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
};

// Deletes beam `current` of `count` by moving the slots behind it (beam and
// auxiliary records) one up; the last slot keeps its content with no loads.
void RemoveBeamSlot(Project& project, int current, int count);

class BeamCommands {
public:
    BeamCommands(AppContext& context, BeamView& view, QWidget* owner);

    // The windows the commands open; tests replace them.
    std::function<void()> openReport;     // 計算書, after the commit step
    std::function<void()> openCheckView;  // 個 別ﾁｪｯｸ
    std::function<void()> openDiagramView;  // 応力図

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
    // Command1(1) 計算書, (2) 変  更, (3) 個 別ﾁｪｯｸ; (4) 応力図, which tries the input as 個 別ﾁｪｯｸ does.
    void RunBeamCommand(int command);
    // Before a save: applies the input area to the current beam when it was
    // edited, belongs to it and passes the whole check; otherwise asks. False:
    // the user went back to correct the input, do not save.
    bool ApplyInputBeforeSave();
    // After a project was read: shows beam 1 without storing anything from the
    // input area (or, with no beams, the input state).
    void ShowFirstBeamAfterRead();
    // List1 from the member names of beams 1..BeamCount.
    void RefillBeamList();

private:
    bool LeaveInput();
    bool LeaveInputWithoutQuestion();
    bool AskDropDetached();
    void ShowBeamNumber(int number);
    void SelectCurrentEntry();
    void ClearBeamListSelection();
    std::vector<std::string> BeamNames() const;
    bool StoreCurrentInput(const InputAreaSnapshot& input);
    void KeepInputMarkedAfterSave();
    int BeamCount() const;
    QString NameAndNumber() const;

    AppContext& context_;
    BeamView& view_;
    QWidget* owner_;
    bool switching_ = false;  // the refusal guard: no switch runs inside another
};

}  // namespace zolk::ui
