#include "app/beam_commands.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QTimer>
#include <algorithm>

#include "app/app_context.h"
#include "results/diagram_window.h"
#include "common/leading_number.h"
#include "common/ui/message_service.h"
#include "common/ui/qt_text.h"
#include "common/ui/tav_msgbox.h"
#include "common/ui/window_helpers.h"
#include "editor/load_line.h"
#include "editor/ui/field_behaviour.h"
#include "report/ui/prt_paper.h"
#include "results/result_view_one.h"

namespace zolk::ui {

void RemoveBeamSlot(Project& project, int current, int count) {
    count = std::min(count, MaxBeams);
    if (current < 1 || current > count) return;
    for (int i = current + 1; i <= count; ++i) {
        project.Beam(i - 1) = project.Beam(i);
        project.AuxOf(i - 1) = project.AuxOf(i);
    }
    project.Beam(count).LoadCount = 0;
}

BeamCommands::BeamCommands(AppContext& context, BeamView& view, QWidget* owner)
    : context_(context), view_(view), owner_(owner) {
    openReport = [this] { OpenReportWindow(owner_, context_); };
    openCheckView = [this] { ShowResultViewOne(owner_, context_); };
    openDiagramView = [this] { ShowDiagramWindow(owner_, context_); };
}

int BeamCommands::BeamCount() const {
    return std::clamp<int>(context_.state.project.Settings.BeamCount, 0, MaxBeams);
}

QString BeamCommands::NameAndNumber() const {
    const ProgramState& s = context_.state;
    const int n = s.CurrentBeam;
    const QString name = n >= 1 && n <= MaxBeams ? Q(s.project.Beam(n).MemberName) : QString();
    return QStringLiteral("[ ") + name + QStringLiteral(" ] (Data No.") + QString::number(n) + QStringLiteral(")");
}

bool BeamCommands::AddBeam() {
    ProgramState& s = context_.state;
    const int count = BeamCount();
    if (count >= MaxBeams) {
        ShowMessage(QStringLiteral("これ以上、梁を追加できません。(最大 %1 本)").arg(MaxBeams), StyleOk, TitleHalf);
        return false;
    }
    const InputAreaSnapshot input = view_.ReadInput();
    const int code = ValidateBeamInput(input.texts);
    if (code >= 91) {
        ShowInputMessage(code);
        // The input was meant as a new beam: a later switch must not write it
        // into the current one without asking.
        context_.DetachedInputFlag = 1;
        return false;
    }
    if (IsBlankText(input.texts.Text7[0])) {
        const QString text = QStringLiteral("部材名が入力されていません。\r\rこのまま追加してもよろしいですか？");
        if (ShowMessage(text, StyleYesNo, TitleHalf) != ResultYes) return false;
    }
    // The slot may hold a deleted beam: the new beam is built from an empty one.
    const StoreOutcome stored = StoreInputInBeam(s, context_.grades, input, count + 1, false, true);
    if (!stored.ok) {
        if (!stored.message.empty()) ShowMessage(Q(stored.message), StyleOk, TitleHalf);
        return false;
    }
    s.project.Settings.BeamCount = static_cast<int16_t>(count + 1);
    s.CurrentBeam = static_cast<int16_t>(count + 1);
    s.InputDirtyFlag = 0;
    if (!s.LoadingFlag) s.ModifiedFlag = 1;
    {
        QScopedValueRollback<int16_t> loading(s.LoadingFlag, int16_t(1));
        view_.ClearInputControls();
    }
    context_.DetachedInputFlag = 1;
    {
        QScopedValueRollback<bool> guard(switching_, true);
        ShowBeamNumber(count + 1);
    }
    s.ModifiedFlag = 1;
    view_.FocusBeamList();
    return true;
}

void BeamCommands::DeleteBeam() {
    ProgramState& s = context_.state;
    const int count = BeamCount();
    if (count == 0) return;
    if (ShowMessage(NameAndNumber() + QStringLiteral(" を削除します。"), StyleOkCancel, TitleHalf) != ResultOk)
        return;
    s.InputDirtyFlag = 0;
    {
        QScopedValueRollback<int16_t> loading(s.LoadingFlag, int16_t(1));
        view_.ClearInputControls();
    }
    context_.DetachedInputFlag = 1;
    if (!s.LoadingFlag) s.ModifiedFlag = 1;
    RemoveBeamSlot(s.project, s.CurrentBeam, count);
    const int left = count - 1;
    s.project.Settings.BeamCount = static_cast<int16_t>(left);
    if (left < s.CurrentBeam) s.CurrentBeam = static_cast<int16_t>(left);
    if (left > 0) {
        QScopedValueRollback<bool> guard(switching_, true);
        ShowBeamNumber(s.CurrentBeam);
        return;
    }
    context_.DetachedInputFlag = 0;
    s.CurrentBeam = 1;
    RefillBeamList();
    view_.SetCounter(QString());
    view_.SetCommandState(0);
    view_.SetBeamCommandsEnabled(false);
}

bool BeamCommands::ClearInputArea() {
    ProgramState& s = context_.state;
    if (s.InputDirtyFlag) {
        if (ShowMessage(QStringLiteral("データ入力エリアをクリアーします。"), StyleOkCancel, TitleHalf) != ResultOk)
            return false;
        s.InputDirtyFlag = 0;
    }
    {
        QScopedValueRollback<int16_t> loading(s.LoadingFlag, int16_t(1));
        view_.ClearInputControls();
    }
    view_.FocusMemberName();
    context_.DetachedInputFlag = 1;
    return true;
}

void BeamCommands::MoveBeam(int direction) {
    ProgramState& s = context_.state;
    const int count = BeamCount();
    const int entry = s.CurrentBeam - 1;
    if (direction < 0 && entry <= 0) return;
    if (direction > 0 && entry + 1 >= count) return;
    if (count == 0) return;
    QScopedValueRollback<bool> guard(switching_, true);
    // The edits go with the beam they belong to before it moves.
    if (!LeaveInputWithoutQuestion()) return;
    const int other = s.CurrentBeam + (direction < 0 ? -1 : 1);
    std::swap(s.project.Beam(s.CurrentBeam), s.project.Beam(other));
    std::swap(s.project.AuxOf(s.CurrentBeam), s.project.AuxOf(other));
    s.ModifiedFlag = 1;
    ShowBeamNumber(other);
}

bool BeamCommands::LeaveInputWithoutQuestion() {
    ProgramState& s = context_.state;
    if (context_.DetachedInputFlag) {
        if (s.InputDirtyFlag && !AskDropDetached()) return false;
        s.InputDirtyFlag = 0;
        return true;
    }
    if (!s.InputDirtyFlag) return true;
    const InputAreaSnapshot input = view_.ReadInput();
    const int code = ValidateBeamInput(input.texts);
    if (code >= 91) {
        ShowInputMessage(code);
        return false;
    }
    return StoreCurrentInput(input);
}

void BeamCommands::RunBeamCommand(int command) {
    ProgramState& s = context_.state;
    const int count = BeamCount();
    const int current = s.CurrentBeam;
    const bool hasBeam = count > 0 && current >= 1 && current <= count;
    if (command == 2 && !hasBeam) return;  // nothing to change
    const BeamRecord backup = hasBeam ? s.project.Beam(current) : BeamRecord{};
    const BeamAuxRecord backupAux = hasBeam ? s.project.AuxOf(current) : BeamAuxRecord{};
    const int16_t dirtyBefore = s.InputDirtyFlag;
    InputAreaSnapshot input = view_.ReadInput();
    if (hasBeam && !context_.DetachedInputFlag && s.project.Beam(current).NoCalc != input.Check1[0]) {
        s.project.Beam(current).NoCalc = input.Check1[0];
        s.ModifiedFlag = 1;
    }

    int16_t choice = CommitChange;
    if (s.InputDirtyFlag) {
        const int line = CheckLoadExtents(LeadingSingle(input.texts.Text7[1]), input.LoadLines);
        if (line > 0) {
            ShowMessage(Q(LoadExtentsMessage(line, input.LoadLines[static_cast<std::size_t>(line - 1)])), StyleOk,
                        TitleHalf);
            return;
        }
        const int code = ValidateBeamInput(input.texts);
        if (code >= 91) {
            ShowInputMessage(code);
            return;
        }
        const bool changeEnabled = hasBeam && !context_.DetachedInputFlag;
        if (command == 1) {
            if (s.MessageSuppression[0] && changeEnabled) {
                choice = CommitChange;
            } else {
                Beep();
                context_.BeamCommitPrompt = BeamCommitPromptText(
                    hasBeam ? Q(s.project.Beam(current).MemberName) : QString(), current);
                choice = AskBeamCommit(owner_, context_.BeamCommitPrompt, changeEnabled);
            }
            context_.BeamCommitChoice = choice;
            if (choice == CommitCancel) return;
            if (choice == CommitAdd && !AddBeam()) return;  // the edits stay, still marked
            if (choice == CommitChange && !changeEnabled) return;
        } else if (command == 2) {
            if (!s.MessageSuppression[0] &&
                ShowMessage(NameAndNumber() + QStringLiteral(" を変更します。"), StyleOkCancel, TitleHalf) != ResultOk)
                return;
        }
        if (choice != CommitAdd && hasBeam) {
            const StoreOutcome stored =
                StoreInputInBeam(s, context_.grades, input, s.CurrentBeam, false, false);
            if (!stored.ok) {
                if (!stored.message.empty()) ShowMessage(Q(stored.message), StyleOk, TitleHalf);
                return;
            }
            if (command != 3 && command != 4) {
                s.InputDirtyFlag = 0;
                s.ModifiedFlag = 1;
            }
        }
    }

    if (command == 1) {
        if (BeamCount() == 0) {
            Beep();
            return;
        }
        if (openReport) openReport();
    } else if (command == 3 || command == 4) {
        if (!hasBeam) return;
        if (command == 3 && openCheckView) openCheckView();
        if (command == 4 && openDiagramView) openDiagramView();
        // The check tries the input; it never changes the stored beam.
        s.project.Beam(current) = backup;
        s.project.AuxOf(current) = backupAux;
        s.InputDirtyFlag = dirtyBefore;
        return;
    }
    if (BeamCount() > 0) {
        QScopedValueRollback<bool> guard(switching_, true);
        ShowBeamNumber(std::clamp<int>(s.CurrentBeam, 1, BeamCount()));
    }
}

void BeamCommands::KeepInputMarkedAfterSave() {
    // The save clears the marks, but the edits left out are still on screen,
    // unsaved: closing must still ask about them.
    AppContext* context = &context_;
    QObject* guard = owner_ ? static_cast<QObject*>(owner_) : QCoreApplication::instance();
    QTimer::singleShot(0, guard, [context] {
        context->state.InputDirtyFlag = 1;
        context->state.ModifiedFlag = 1;
    });
}

bool BeamCommands::ApplyInputBeforeSave() {
    ProgramState& s = context_.state;
    if (!s.InputDirtyFlag) return true;
    // Input that belongs to no beam is not saved; the stored beams are.
    if (context_.DetachedInputFlag || BeamCount() == 0) {
        KeepInputMarkedAfterSave();
        return true;
    }
    const InputAreaSnapshot input = view_.ReadInput();
    std::string problem;
    const int code = ValidateBeamInput(input.texts);
    if (code >= 91) {
        problem = InputMessageText(code);
    } else {
        // Stored whole or not at all.
        const StoreOutcome stored = StoreInputInBeam(s, context_.grades, input, s.CurrentBeam, false, false);
        if (stored.ok) {
            s.InputDirtyFlag = 0;
            QScopedValueRollback<bool> guard(switching_, true);
            ShowBeamNumber(s.CurrentBeam);
            return true;
        }
        problem = stored.message;
    }
    const QString text = NameAndNumber() + QStringLiteral(" の入力データに誤りがあります。\r\r") + Q(problem) +
                         QStringLiteral("\r\r入力中のデータを除いて保存しますか？\r(キャンセルで入力に戻ります)");
    if (ShowMessage(text, StyleOkCancel, TitleHalf) != ResultOk) return false;
    KeepInputMarkedAfterSave();
    return true;
}

}  // namespace zolk::ui
