// The beam switch: leaving the input area's beam (storing or dropping its
// edits) and showing another stored beam.
#include <QScopedValueRollback>

#include "app/app_context.h"
#include "app/beam_commands.h"
#include "common/ui/message_service.h"
#include "common/ui/qt_text.h"
#include "editor/ui/field_behaviour.h"

namespace zolk::ui {

bool BeamCommands::SwitchToBeam(int entry) {
    // A selection made while a switch runs (a message box, a refill) is not a click.
    if (switching_) return false;
    QScopedValueRollback<bool> guard(switching_, true);
    if (entry < 0 || entry >= BeamCount()) {
        SelectCurrentEntry();
        return false;
    }
    if (!LeaveInput()) {
        SelectCurrentEntry();
        return false;
    }
    ShowBeamNumber(entry + 1);
    return true;
}

// Decides what happens to the input area before another beam is shown: its
// edits go into the beam they belong to, or are dropped after a question.
// False: the user keeps the input, or it cannot be stored (it stays on screen,
// still marked as edited).
bool BeamCommands::LeaveInput() {
    ProgramState& s = context_.state;
    if (context_.DetachedInputFlag) {
        if (s.InputDirtyFlag && !AskDropDetached()) return false;
        s.InputDirtyFlag = 0;
        context_.SkipLoadStoreFlag = 0;
        return true;
    }
    // An unedited beam is not written back, so the display rounding of its
    // numbers never rewrites it, and a stored beam the check would refuse can
    // still be left.
    if (!s.InputDirtyFlag) {
        context_.SkipLoadStoreFlag = 0;
        return true;
    }
    const InputAreaSnapshot input = view_.ReadInput();
    const int code = ValidateBeamInput(input.texts);
    // While the user answers, no beam is selected: neither the one left nor the one clicked.
    if (code >= 91) {
        ClearBeamListSelection();
        ShowInputMessage(code);
        return false;
    }
    if (!s.MessageSuppression[0]) {
        ClearBeamListSelection();
        const QString text = NameAndNumber() + QStringLiteral(" は、変更されています。\r\r変更を有効にしますか？");
        if (ShowMessage(text, StyleYesNo, TitleHalf) != ResultYes) {
            s.InputDirtyFlag = 0;
            context_.SkipLoadStoreFlag = 0;
            return true;  // the edits are dropped
        }
    }
    return StoreCurrentInput(input);
}

bool BeamCommands::StoreCurrentInput(const InputAreaSnapshot& input) {
    ProgramState& s = context_.state;
    const bool keepLoads = context_.SkipLoadStoreFlag != 0;
    const StoreOutcome stored =
        StoreInputInBeam(s, context_.grades, input, s.CurrentBeam, keepLoads, false);
    if (!stored.ok) {
        if (!stored.message.empty()) ShowMessage(Q(stored.message), StyleOk, TitleHalf);
        return false;
    }
    context_.SkipLoadStoreFlag = 0;
    s.InputDirtyFlag = 0;
    if (!s.LoadingFlag) s.ModifiedFlag = 1;
    return true;
}

bool BeamCommands::AskDropDetached() {
    const QString text =
        QStringLiteral("入力エリアのデータは、どの梁にも登録されていません。\r\r"
                       "このデータを破棄してもよろしいですか？");
    return ShowMessage(text, StyleYesNo, TitleHalf) == ResultYes;
}

void BeamCommands::ShowBeamNumber(int number) {
    ProgramState& s = context_.state;
    context_.DetachedInputFlag = 0;
    s.CurrentBeam = static_cast<int16_t>(number);
    const ShownBeam shown = ShowBeam(s, number);
    {
        QScopedValueRollback<int16_t> loading(s.LoadingFlag, int16_t(1));
        view_.ShowStoredBeam(shown, s.project.Beam(number));
    }
    if (shown.lastLoadType > 0) s.CurrentLoadType = static_cast<int16_t>(shown.lastLoadType);
    view_.SetCounter(Q(shown.counter));
    view_.SetBeamCommandsEnabled(BeamCount() > 0);
    view_.SetCommandState(1);
    s.InputDirtyFlag = 0;
    RefillBeamList();
}

void BeamCommands::SelectCurrentEntry() {
    RefillBeamList();
}

std::vector<std::string> BeamCommands::BeamNames() const {
    const ProgramState& s = context_.state;
    std::vector<std::string> names;
    for (int n = 1; n <= BeamCount(); ++n) names.push_back(s.project.Beam(n).MemberName);
    return names;
}

void BeamCommands::RefillBeamList() {
    const std::vector<std::string> names = BeamNames();
    view_.ShowBeamList(names, names.empty() ? -1 : context_.state.CurrentBeam - 1);
}

void BeamCommands::ClearBeamListSelection() { view_.ShowBeamList(BeamNames(), -1); }

void BeamCommands::ShowFirstBeamAfterRead() {
    ProgramState& s = context_.state;
    s.CurrentBeam = 1;
    s.InputDirtyFlag = 0;
    if (BeamCount() == 0) {
        // Nothing is shown, so nothing may stay pending for a later switch.
        context_.SkipLoadStoreFlag = 0;
        context_.DetachedInputFlag = 0;
        RefillBeamList();
        view_.SetCounter(QString());
        view_.SetBeamCommandsEnabled(false);
        view_.SetCommandState(0);
        return;
    }
    // The input area held another project: it is left without storing.
    context_.SkipLoadStoreFlag = 0;
    context_.DetachedInputFlag = 1;
    QScopedValueRollback<bool> guard(switching_, true);
    ShowBeamNumber(1);
}

}  // namespace zolk::ui
