/*
 * Passes the calls of the beam commands on to the widgets. Reading, showing and clearing a beam go
 * through the input area's binder, typed loads and the command state through its load part; the
 * beam list, counter, buttons and save actions are written here directly. Those widgets are looked
 * up once in the constructor and used without a test afterwards, so each must be found there. The
 * session is only read, for the current choices and units.
 */
#include "main_window/input_area_view.h"

#include "input_area/options_panel.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>

#include "shared/qt_text.h"
#include "draft/member_name.h"
#include "input_area/command_state.h"
#include "input_area/control_names.h"
#include "input_area/input_area.h"
#include "input_area/input_binder.h"
#include "input_area/load_input.h"
#include "session/project_session.h"

namespace zolk::ui {

InputAreaView::InputAreaView(ProjectSession& session, InputArea& area, const ControlSet& controls,
                             const std::function<QAction*(const QString&)>& actions)
    : session_(session), area_(area) {
    c_.beamList = controls.require<QListWidget>(names::BeamList);
    c_.counter = controls.require<QLabel>(names::BeamCounter);
    c_.moveButtons = {controls.require<QWidget>(names::MoveUpButton), controls.require<QWidget>(names::MoveDownButton)};
    c_.deleteButton = controls.require<QWidget>(names::DeleteBeamButton);
    c_.changeButton = controls.require<QWidget>(names::ChangeButton);
    c_.overWrite = actions(names::OverWriteItem);
    c_.saveAs = actions(names::SaveAsItem);
    // The lookup of an action may give null, so both are tested here, before anything enables or
    // disables them.
    if (!c_.overWrite) MissingControl(names::OverWriteItem);
    if (!c_.saveAs) MissingControl(names::SaveAsItem);
}

QString InputAreaView::MissingEntryNote() { return InputBinder::MissingEntryNote(); }

BeamDraft InputAreaView::ReadInput() {
    // These three choices come from the session's state, not from the boxes, so the draft follows
    // what is in force at the call.
    const ProgramState& s = session_.State();
    return area_.binder().Read({.loadType = s.CurrentLoadType, .tableType = s.JisTableType,
                                .sectionKind = s.CurrentSectionKind});
}

// The record is not used: the boxes are filled from the prepared input, in the units the session
// has now.
void InputAreaView::ShowStoredBeam(const ShownBeam& shown, const BeamRecord&) {
    area_.binder().Show(shown.input, session_.InputUnit(), session_.OutputUnit());
}

bool InputAreaView::AddTypedLoad() { return area_.loads()->AddLoad(); }

void InputAreaView::DropTypedLoad() { area_.loads()->CancelLoad(); }

void InputAreaView::ShowInputUnit() { area_.options().ShowInputUnit(); }

void InputAreaView::ClearInputControls() { area_.binder().Clear(); }

void InputAreaView::ShowBeamList(const std::vector<std::string>& names, int selected) {
    // Held until the return: clearing the list or setting its row would otherwise signal a new
    // current row, as if the user had picked a beam.
    const QSignalBlocker blocker(c_.beamList);
    // With the same count and texts the items are kept and only the row is set; one differing name
    // rebuilds the whole list. The comparison uses the shortened name because that is what the
    // items hold.
    bool same = c_.beamList->count() == static_cast<int>(names.size());
    // The list shows the start of a long name: laying out names of thousands
    // of characters would make opening such a file take seconds.
    for (int i = 0; same && i < c_.beamList->count(); ++i)
        same = c_.beamList->item(i)->text() == Q(BeamListName(names[static_cast<std::size_t>(i)]));
    if (!same) {
        c_.beamList->clear();
        for (const std::string& name : names) c_.beamList->addItem(Q(BeamListName(name)));
    }
    c_.beamList->setCurrentRow(selected);
    // Qt keeps the selection apart from the current row, so with no beam current it is cleared as
    // well.
    if (selected < 0) c_.beamList->clearSelection();
}

void InputAreaView::SetCounter(const QString& value) { c_.counter->setText(value); }

void InputAreaView::SetCommandState(int state) { area_.loads()->SetCommandState(state); }

// The change button is left out, as it has its own switch in SetChangeEnabled.
void InputAreaView::SetBeamCommandsEnabled(bool enabled) {
    for (QWidget* w : c_.moveButtons) w->setEnabled(enabled);
    c_.deleteButton->setEnabled(enabled);
    c_.overWrite->setEnabled(enabled);
    c_.saveAs->setEnabled(enabled);
}

void InputAreaView::FocusBeamList() { c_.beamList->setFocus(); }

bool InputAreaView::FieldCheckRefused() const { return area_.fields().busy(); }

void InputAreaView::FocusMemberName() { area_.binder().FocusMemberName(); }

void InputAreaView::SetChangeEnabled(bool enabled) { c_.changeButton->setEnabled(enabled); }

void InputAreaView::RefreshTitle() {
    // The callback is set from outside and may be empty; calling an empty std::function throws.
    if (refreshTitle) refreshTitle();
}

}  // namespace zolk::ui
