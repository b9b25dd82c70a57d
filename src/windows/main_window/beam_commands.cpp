#include "main_window/beam_commands.h"

#include <QScopedValueRollback>
#include <QTimer>
#include <algorithm>

#include "shared/message_service.h"
#include "diagram_window/diagram_window.h"
#include "shared/qt_text.h"
#include "shared/tav_msgbox.h"
#include "shared/window_helpers.h"
#include "draft/input_check.h"
#include "input_area/command_state.h"
#include "input_area/field_behaviour.h"
#include "report_window/prt_paper.h"
#include "check_window/result_view_one.h"
#include "session/pending_load.h"

namespace zolk::ui {

BeamCommands::BeamCommands(ProjectSession& session, BeamView& view, QWidget* owner)
    : session_(session), view_(view), owner_(owner) {
    // The printer (and the print support with it) is made when the report
    // window first prints, not at the press.
    openReport = [this] {
        OpenReportWindow(owner_, session_, [this]() -> QPrinter* { return printer_ ? printer_() : nullptr; });
    };
    openCheckView = [this](const TrialBeam& trial) { ShowResultViewOne(owner_, session_, trial); };
    openDiagramView = [this](const TrialBeam& trial) { ShowDiagramWindow(owner_, session_, trial); };
    // What a command changed is shown once it is done; the load block's own
    // command state is the main window's business.
    changes_ = session_.Subscribe([this](const Changes& told) {
        Changes c = told;
        c.commandState = false;
        if (!c.any()) return;
        QScopedValueRollback<bool> guard(switching_, true);
        Refresh(c);
    });
}

QString BeamCommands::NameAndNumber() const { return Q(session_.NameAndNumber()); }

void ShowCommandFault(const CommandResult& result) {
    switch (result.outcome) {
    case Outcome::Full:
        ShowMessage(QStringLiteral("これ以上、梁を追加できません。(最大 %1 本)").arg(MaxBeams), StyleOk, TitleHalf);
        break;
    case Outcome::InputFault:
        ShowInputMessage(result.inputFault.code);
        break;
    case Outcome::StoreFault:
        if (!result.message.empty()) ShowMessage(Q(result.message), StyleOk, TitleHalf);
        break;
    case Outcome::FileFault:
        ShowMessage(Q(FileResultText(result.file)), StyleOk, TitleHalf);
        break;
    default:
        break;
    }
}

void BeamCommands::Refresh(const Changes& c) {
    const int count = session_.BeamCount();
    const int current = session_.CurrentBeam();
    if (c.inputUnit) view_.ShowInputUnit();
    if (c.clearInput) view_.ClearInputControls();
    if (c.shownBeam && current >= 1 && current <= count) {
        const ShownBeam shown = ShowBeam(session_.State(), current);
        view_.ShowStoredBeam(shown, session_.Project().Beam(current));
    }
    if (c.shownBeam || c.list || c.commands) {
        view_.SetCounter(count > 0 ? QStringLiteral("%1/%2").arg(current).arg(count) : QString());
        view_.SetBeamCommandsEnabled(count > 0);
    }
    if (c.shownBeam) {
        view_.SetCommandState(BeamState);
    } else if (c.list && count == 0) {
        view_.SetCommandState(InputState);
    }
    if (c.list || c.shownBeam) RefillBeamList();
    // Input that belongs to no beam changes none: 変  更 is off and no beam is selected.
    if (session_.Binding() == InputBinding::Detached) {
        view_.SetChangeEnabled(false);
        ClearBeamListSelection();
    }
    // The modified mark follows every command, dropped edits included.
    view_.RefreshTitle();
    view_.RefreshUndo();
}

bool BeamCommands::ImportBeams(const BeamCsvRead& read) {
    if (!read.ok()) {
        ShowMessage(Q(BeamCsvFaultsMessage(read.faults)), StyleOk, TitleHalf);
        return false;
    }
    if (read.beams.empty()) {
        ShowMessage(QStringLiteral("CSVファイルに梁がありません。"), StyleOk, TitleHalf);
        return false;
    }
    if (read.inputUnit != session_.InputUnit()) {
        ShowMessage(Q(BeamCsvUnitMessage(read.inputUnit, session_.InputUnit())), StyleOk, TitleHalf);
        return false;
    }
    const int added = session_.BeamsThatFit(read);
    if (added <= 0) {
        ShowMessage(QStringLiteral("梁は最大 %1 本です。これ以上追加できません。").arg(MaxBeams), StyleOk, TitleHalf);
        return false;
    }
    const QString question = Q(BeamCsvAppendQuestion(static_cast<int>(read.beams.size()), added, session_.BeamCount()));
    if (ShowMessage(question, StyleOkCancel, TitleHalf) != ResultOk) return false;
    const CommandResult r = session_.AppendBeams(read);
    if (!r.ok()) {
        ShowCommandFault(r);
        return false;
    }
    return true;
}

bool BeamCommands::Undo() { return Step(true); }

bool BeamCommands::Redo() { return Step(false); }

bool BeamCommands::Step(bool undo) {
    if (!(undo ? session_.CanUndo() : session_.CanRedo())) return false;
    // The step shows the beam as it was: what is typed in the area would be lost.
    if (session_.InputEdited()) {
        const QString text = QStringLiteral("入力エリアで編集中のデータは破棄されます。\r\r") +
                             (undo ? QStringLiteral("元に戻してもよろしいですか？")
                                   : QStringLiteral("やり直してもよろしいですか？"));
        if (!AskKeepingWork(text, TitleHalf)) return false;
    }
    const CommandResult r = undo ? session_.Undo() : session_.Redo();
    return r.ok();
}

QString UnlistedLoadQuestion() { return QString::fromUtf8(UnlistedLoadQuestionText); }

BeamCommands::TypedLoad BeamCommands::SettleTypedLoad() {
    if (!HoldsUnlistedLoad(view_.ReadInput())) return TypedLoad::None;
    const QStringList buttons{QStringLiteral("追加する"), QStringLiteral("破棄する"), QStringLiteral("キャンセル")};
    switch (AskChoice(UnlistedLoadQuestion(), TitleHalf, buttons, 0, 2)) {
    case 0:
        // The load's own checks run; their refusal stops the command.
        return view_.AddTypedLoad() ? TypedLoad::Added : TypedLoad::Stop;
    case 1:
        view_.DropTypedLoad();
        return TypedLoad::Dropped;
    default:
        return TypedLoad::Stop;
    }
}

bool BeamCommands::AddBeam() {
    if (SettleTypedLoad() == TypedLoad::Stop) return false;
    const BeamDraft input = view_.ReadInput();
    CommandResult r;
    {
        // A refusal is said before the area shows that the input belongs to no beam.
        const ChangeHold hold(session_);
        r = session_.AddBeam(input);
        if (r.outcome == Outcome::NameMissing) {
            const QString text = QStringLiteral("部材名が入力されていません。\r\rこのまま追加してもよろしいですか？");
            if (ShowMessage(text, StyleYesNo, TitleHalf) != ResultYes) return false;
            r = session_.AddBeam(input, true);
        }
        if (!r.ok()) ShowCommandFault(r);
    }
    if (!r.ok()) return false;
    view_.FocusBeamList();
    return true;
}

void BeamCommands::DeleteBeam() {
    if (session_.BeamCount() == 0) return;
    if (ShowMessage(NameAndNumber() + QStringLiteral(" を削除します。"), StyleOkCancel, TitleHalf) != ResultOk)
        return;
    session_.DeleteBeam();
}

bool BeamCommands::ClearInputArea() {
    if (session_.InputEdited() &&
        ShowMessage(QStringLiteral("データ入力エリアをクリアーします。"), StyleOkCancel, TitleHalf) != ResultOk)
        return false;
    session_.ClearInput();
    view_.FocusMemberName();
    return true;
}

void BeamCommands::MoveBeam(int direction) {
    const int count = session_.BeamCount();
    const int entry = session_.CurrentBeam() - 1;
    if (count == 0) return;
    if (direction < 0 && entry <= 0) return;
    if (direction > 0 && entry + 1 >= count) return;
    // The moved beam takes the pending edits: a load typed but not added is asked about first.
    if (SettleTypedLoad() == TypedLoad::Stop) return;
    QScopedValueRollback<bool> guard(switching_, true);
    // The edits go with the beam they belong to before it moves.
    if (!LeaveInput(false)) return;
    session_.MoveBeam(direction);
}

bool BeamCommands::SwitchToBeam(int entry) {
    // A selection made while a switch runs (a message box, a refill) is not a click.
    if (switching_) return false;
    QScopedValueRollback<bool> guard(switching_, true);
    // A box left with a faulty value has refused this click already and shows
    // its own message: the whole-input check would only say it a second time.
    bool refused = entry < 0 || entry >= session_.BeamCount() || view_.FieldCheckRefused();
    if (!refused) {
        // While the user answers, no beam is selected.
        if (HoldsUnlistedLoad(view_.ReadInput())) ClearBeamListSelection();
        const TypedLoad typed = SettleTypedLoad();
        // A load the user chose to add belongs to the beam left: no second question.
        refused = typed == TypedLoad::Stop || !LeaveInput(typed != TypedLoad::Added);
    }
    if (refused) {
        ReselectShownBeam();
        // A mouse press selects the clicked row after the switch ran: select
        // the beam shown once more when the click is over.
        if (owner_) {
            QTimer::singleShot(0, owner_, [this] {
                QScopedValueRollback<bool> again(switching_, true);
                ReselectShownBeam();
            });
        }
        return false;
    }
    session_.ShowBeam(entry + 1);
    return true;
}

// Decides what happens to the input area before another beam is shown: its
// edits go into the beam they belong to, or are dropped after a question.
// False: the user keeps the input, or it cannot be stored (it stays on screen,
// still marked as edited). `ask`: the question whether the edits count.
bool BeamCommands::LeaveInput(bool ask) {
    switch (session_.PlanLeave()) {
    case LeaveStep::Free:
        return true;
    case LeaveStep::DropDetached:
        switch (AskAboutDetached()) {
        case DetachedChoice::Add: return AddBeam();
        case DetachedChoice::Discard: session_.DropInput(); return true;
        case DetachedChoice::Cancel: return false;
        }
        return false;
    case LeaveStep::StoreEdits:
        break;
    }
    const BeamDraft input = view_.ReadInput();
    const CommandResult checked = session_.CheckInput(input);
    // While the user answers, no beam is selected: neither the one left nor the one clicked.
    if (checked.outcome == Outcome::InputFault) {
        if (ask) ClearBeamListSelection();
        ShowCommandFault(checked);
        return false;
    }
    if (ask && !session_.MessageSuppression(0)) {
        ClearBeamListSelection();
        const QString text = NameAndNumber() + QStringLiteral(" は、変更されています。\r\r変更を有効にしますか？");
        // キャンセル (and Esc) stays on the beam with its edits.
        const int answer = ShowMessage(text, StyleYesNoCancel, TitleHalf);
        if (answer == ResultNo) {
            session_.DropInput();
            return true;  // the edits are dropped
        }
        if (answer != ResultYes) return false;
    }
    const CommandResult stored = session_.StoreInput(input);
    if (!stored.ok()) {
        ShowCommandFault(stored);
        return false;
    }
    return true;
}

QString DetachedInputQuestion() {
    return QStringLiteral("入力エリアのデータは、どの梁にも登録されていません。\r\r"
                          "このデータを新しい梁として追加しますか？");
}

BeamCommands::DetachedChoice BeamCommands::AskAboutDetached() {
    const QStringList buttons{QStringLiteral("追加する"), QStringLiteral("破棄する"), QStringLiteral("キャンセル")};
    switch (AskChoice(DetachedInputQuestion(), TitleHalf, buttons, 0, 2)) {
    case 0: return DetachedChoice::Add;
    case 1: return DetachedChoice::Discard;
    default: return DetachedChoice::Cancel;
    }
}

bool BeamCommands::SettleInputBeforeConversion() {
    QScopedValueRollback<bool> guard(switching_, true);
    const TypedLoad typed = SettleTypedLoad();
    return typed != TypedLoad::Stop && LeaveInput(typed != TypedLoad::Added);
}

bool BeamCommands::LeaveUnstoredInput() {
    // Edits of the shown beam go with the save question; input of no beam
    // (cleared and typed anew, or typed before the first beam) would go unasked.
    if (!session_.InputEdited() || session_.ShowsStoredBeam()) return true;
    switch (AskAboutDetached()) {
    case DetachedChoice::Add: return AddBeam();
    case DetachedChoice::Discard:
        session_.DropInput();
        return true;
    case DetachedChoice::Cancel: return false;
    }
    return false;
}

void BeamCommands::RunBeamCommand(BeamCommand command) {
    const int count = session_.BeamCount();
    const int current = session_.CurrentBeam();
    const bool hasBeam = count > 0 && current >= 1 && current <= count;
    if (command == BeamCommand::Change && !session_.ShowsStoredBeam()) return;  // nothing to change
    if (SettleTypedLoad() == TypedLoad::Stop) return;
    const BeamDraft input = view_.ReadInput();
    session_.SetNoCalc(input.NoCalc);

    int16_t choice = CommitChange;
    if (session_.InputEdited()) {
        const CommandResult checked = session_.CheckInput(input);
        if (!checked.ok()) {
            ShowCommandFault(checked);
            return;
        }
        const bool changeEnabled = session_.ShowsStoredBeam();
        if (command == BeamCommand::Report) {
            if (session_.MessageSuppression(0) && changeEnabled) {
                choice = CommitChange;
            } else {
                Beep();
                const QString prompt =
                    BeamCommitPromptText(hasBeam ? Q(session_.Project().Beam(current).MemberName) : QString(), current);
                choice = AskBeamCommit(owner_, prompt, changeEnabled);
            }
            if (choice == CommitCancel) return;
            if (choice == CommitAdd && !AddBeam()) return;  // the edits stay, still marked
            if (choice == CommitChange && !changeEnabled) return;
        } else if (command == BeamCommand::Change) {
            if (!session_.MessageSuppression(0) &&
                ShowMessage(NameAndNumber() + QStringLiteral(" を変更します。"), StyleOkCancel, TitleHalf) != ResultOk)
                return;
        }
        // The check tries the input; it never changes the stored beam.
        if (choice != CommitAdd && command != BeamCommand::Check && command != BeamCommand::Diagrams && hasBeam) {
            const CommandResult stored = session_.StoreInput(input);
            if (!stored.ok()) {
                ShowCommandFault(stored);
                return;
            }
        }
    }

    if (command == BeamCommand::Report) {
        if (session_.BeamCount() == 0) {
            Beep();
            return;
        }
        if (openReport) openReport();
    } else if (command == BeamCommand::Check || command == BeamCommand::Diagrams) {
        TrialBeam trial;
        const CommandResult tried = session_.TryInput(input, trial);
        if (!tried.ok()) {
            ShowCommandFault(tried);
            return;
        }
        if (command == BeamCommand::Check && openCheckView) openCheckView(trial);
        if (command == BeamCommand::Diagrams && openDiagramView) openDiagramView(trial);
        return;
    }
    if (session_.BeamCount() > 0) session_.ShowBeam(std::clamp(session_.CurrentBeam(), 1, session_.BeamCount()));
}

bool BeamCommands::ApplyInputBeforeSave() {
    // The shown beam takes the edits: a load typed but not added is asked about first.
    if (session_.ShowsStoredBeam() && SettleTypedLoad() == TypedLoad::Stop) return false;
    if (!session_.InputEdited()) return true;
    // Input that belongs to no beam is not saved; the stored beams are.
    if (!session_.ShowsStoredBeam()) {
        session_.KeepInputMarked();
        return true;
    }
    const BeamDraft input = view_.ReadInput();
    // Stored whole or not at all.
    CommandResult stored;
    {
        // Stored and shown afresh: one change.
        const ChangeHold hold(session_);
        stored = session_.StoreInput(input);
        if (stored.ok()) session_.ShowBeam(session_.CurrentBeam());
    }
    if (stored.ok()) return true;
    const std::string problem = stored.outcome == Outcome::InputFault ? stored.inputFault.Message() : stored.message;
    const QString text = NameAndNumber() + QStringLiteral(" の入力データに誤りがあります。\r\r") + Q(problem) +
                         QStringLiteral("\r\r入力中のデータを除いて保存しますか？\r(キャンセルで入力に戻ります)");
    if (ShowMessage(text, StyleOkCancel, TitleHalf) != ResultOk) return false;
    session_.KeepInputMarked();
    return true;
}

void BeamCommands::ShowProjectChanges(const Changes& changes) {
    QScopedValueRollback<bool> guard(switching_, true);
    Refresh(changes);
}

std::vector<std::string> BeamCommands::BeamNames() const {
    std::vector<std::string> names;
    for (int n = 1; n <= session_.BeamCount(); ++n) names.push_back(session_.Project().Beam(n).MemberName);
    return names;
}

void BeamCommands::RefillBeamList() {
    const std::vector<std::string> names = BeamNames();
    view_.ShowBeamList(names, names.empty() ? -1 : session_.CurrentBeam() - 1);
}

void BeamCommands::ClearBeamListSelection() { view_.ShowBeamList(BeamNames(), -1); }

void BeamCommands::ReselectShownBeam() {
    if (session_.Binding() == InputBinding::Detached) ClearBeamListSelection();
    else RefillBeamList();
}

}  // namespace zolk::ui
