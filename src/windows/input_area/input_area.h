// The input area of the main window: section block, beam diagram, load list,
// load input, the option tabs and the two unit frames, placed on the scrolling
// content of the main window at their twips positions.
//
// The area is made of panels, each building and handling its own controls;
// all of them register their text boxes with the one field behaviour. The
// fields of a beam are read and shown through the one binder.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "shared/control_table.h"
#include "input_area/field_behaviour.h"
#include "input_area/input_fill.h"
#include "model/member_conditions.h"

namespace zolk {
class ProjectSession;
}

namespace zolk::ui {

class BeamDiagram;
class InputBinder;
class LoadInput;
class OptionsPanel;
class SectionPanel;

class InputArea : public QObject {
    Q_OBJECT
public:
    InputArea(QWidget* host, ProjectSession& session);
    ~InputArea() override;

    ControlSet& controls() { return controls_; }
    // The shared behaviour of every text box of the area; each panel registers its boxes.
    FieldBehaviour& fields() { return fields_; }
    ProjectSession& session() { return session_; }
    QWidget* host() const { return host_; }

    BeamDiagram* diagram() const { return diagram_; }  // the beam diagram
    LoadInput* loads() const { return loads_; }        // load input and load list
    SectionPanel& section() { return *section_; }      // section block of the member frame
    OptionsPanel& options() { return *options_; }      // name, span, Lb, tabs, units
    // Reads the area into a draft and shows a draft in it.
    InputBinder& binder() { return *binder_; }
    const InputBinder& binder() const { return *binder_; }

    // True while the area shows the stored beam CurrentBeam (not a cleared or
    // detached input).
    bool ShowsStoredBeam() const;

    // Held while the program writes into the controls: nothing counts as edited.
    InputFill& fill() { return fill_; }
    bool filling() const { return fill_.active(); }
    // A change the user made: the session marks the input edited (not while filling).
    void NoteEdit();

    // The member conditions the input holds (none: a plain beam). They have no
    // box of their own on the area; the 部材条件 dialog edits them.
    const std::optional<MemberConditions>& member() const { return member_; }
    // Shown from a stored beam or cleared: nothing counts as edited.
    void ShowMember(const std::optional<MemberConditions>& m) { member_ = m; }
    // Accepted in the dialog: an edit like a typed box, when it changed anything.
    void EditMember(const std::optional<MemberConditions>& m);

    // Puts the area into its state for a new project.
    void ResetInputArea();
    // The area's steps of the program start: tables and grades from the
    // program folder, ResetInputArea, the first entry of the list and grade.
    void StartUp(const std::string& programFolder);

signals:
    // The user changed the input (the modified mark may have changed with it).
    void inputEdited();

private:
    void SetTabOrder();

    ProjectSession& session_;
    QWidget* host_;
    ControlSet controls_;
    InputFill fill_;
    FieldBehaviour fields_;
    BeamDiagram* diagram_ = nullptr;
    LoadInput* loads_ = nullptr;
    SectionPanel* section_ = nullptr;
    OptionsPanel* options_ = nullptr;
    std::unique_ptr<InputBinder> binder_;
    std::optional<MemberConditions> member_;
};

}  // namespace zolk::ui
