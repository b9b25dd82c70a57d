/*
 * Puts together the input area on a host widget: the frames, the beam diagram, the section, option
 * and load panels, and then the binder, which finds the finished controls by name in the shared
 * control set. Edits come together in NoteEdit, from the field behaviour, the load panel and the
 * member conditions; it passes them to the session and emits inputEdited unless a fill is active.
 * StartUp loads the section tables before it resets the area.
 */
#include "input_area/input_area.h"

#include <QLabel>

#include "session/project_session.h"
#include "shared/message_service.h"
#include "shared/qt_text.h"
#include "draft/load_line.h"
#include "input_area/beam_diagram.h"
#include "input_area/command_state.h"
#include "input_area/control_names.h"
#include "input_area/input_binder.h"
#include "input_area/load_input.h"
#include "input_area/missing_files.h"
#include "input_area/options_panel.h"
#include "input_area/section_panel.h"
#include "common/program_paths.h"

namespace zolk::ui {

namespace {

// The frames of the input area; their contents are built by the panels.
const ControlSpec kFrames[] = {
    {names::MemberFrame, ControlKind::Frame, "部材", 1515, 0, 4635, 2835},
    {names::LoadListFrame, ControlKind::Frame, "荷重データリスト", 1515, 4380, 4635, 2115},
    {names::UpperTabStrip, ControlKind::Panel, "", 6195, 60, 4095, 1335},
    {names::LowerTabStrip, ControlKind::Panel, "", 6195, 1500, 4095, 975},
    {names::LoadInputFrame, ControlKind::Frame, "荷重入力", 6195, 2580, 4095, 3675},
    {names::InputUnitFrame, ControlKind::Frame, "入力単位(全部材共通)", 2100, 6540, 1980, 555},
    {names::OutputUnitFrame, ControlKind::Frame, "出力単位(全部材共通)", 4170, 6540, 1980, 555},
};

}  // namespace

// The field behaviour keeps a reference to fill_, so fill_ has to stay declared before fields_ in
// the class.
InputArea::InputArea(QWidget* host, ProjectSession& session)
    : QObject(host), session_(session), host_(host), fields_(fill_, [this] { NoteEdit(); }, this) {
    BuildControls(host, kFrames, controls_);
    diagram_ = new BeamDiagram(host);
    // In twips the diagram runs from 2880 down to 4335, between the member frame, which ends at
    // 2835, and the load list frame, which starts at 4380.
    diagram_->setGeometry(TwipsRect(1500, 2880, 4635, 1455));
    controls_.add(diagram_);
    // The section block and the options first: the load input connects to their controls.
    section_ = new SectionPanel(*this);
    options_ = new OptionsPanel(*this);
    loads_ = new LoadInput(controls_, session_, fill_, diagram_);
    connect(loads_, &LoadInput::edited, this, &InputArea::NoteEdit);
    loads_->RegisterFields(fields_);
    loads_->ConnectInputAreaControls();
    // The binder's constructor asks for controls of all three panels, so it can only be made once
    // they exist.
    binder_ = std::make_unique<InputBinder>(*this);
    loads_->UseBinder(*binder_);

    SetTabOrder();

    connect(options_, &OptionsPanel::spanAccepted, loads_, [this] { loads_->RedrawFromList(); });
    connect(options_, &OptionsPanel::inputUnitChanged, loads_, &LoadInput::UpdateUnitLabel);
    options_->spanChanged = [this](const QString& before, const QString& after) {
        loads_->OfferSpanStretch(before, after);
    };
    // A callback and not a signal, because the options panel needs the note back as a return
    // value.
    options_->loadExtentsNote = [this](float span) { return loads_->BeyondSpanNote(span); };
}

// Defined here, where InputBinder is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
InputArea::~InputArea() = default;

// Collects the widgets in the wanted order and relinks them only at the end, because setTabOrder
// changes the very chain from which the load block's order is read.
void InputArea::SetTabOrder() {
    // As on screen: the member block, the two tab strips, the load block, the unit frames.
    using namespace names;
    const char* const before[] = {
        MemberNameBox, SpanBox, LbBox, SupportOptions[0], SupportOptions[1],
        EditionOptions[0], EditionOptions[1],
        KindOptions[5], KindOptions[0], KindOptions[1], KindOptions[2], KindOptions[3], KindOptions[4],
        GradeCombo, DesignationCombo,
        PlateBoxes[0], PlateBoxes[1], PlateBoxes[2], PlateBoxes[3], PlateBoxes[4], PropertiesButton,
        PropertyBoxes[0], PropertyBoxes[1], PropertyBoxes[2], PropertyBoxes[3],
        UpperTabs, RatioBoxes[0], RatioBoxes[1], RatioBoxes[2],
        OwnLimitsCheck, LimitBoxes[0], LimitBoxes[2], LimitBoxes[1], LimitBoxes[3],
        LowerTabs, FlagChecks[0], FlagChecks[1], FlagChecks[2], MemberConditionsButton,
        MomentOptions[0], MomentOptions[2], MomentOptions[1], MomentPosBox,
        MessageChecks[0], MessageChecks[1]};
    const char* const after[] = {InputUnitOptions[0], InputUnitOptions[1], OutputUnitOptions[0], OutputUnitOptions[1]};
    QList<QWidget*> order;
    for (const char* name : before) {
        if (QWidget* w = controls_.widget(QLatin1String(name))) order << w;
    }
    // The load block keeps its own order, taken from the chain as it was built.
    QWidget* loadFrame = controls_.widget(LoadInputFrame);
    QWidget* listFrame = controls_.widget(LoadListFrame);
    if (loadFrame && listFrame) {
        QWidget* start = loadFrame;
        // The focus chain is a ring, so the walk ends when it is back at the load frame.
        for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
            if ((loadFrame->isAncestorOf(w) || listFrame->isAncestorOf(w)) && (w->focusPolicy() & Qt::TabFocus)) {
                order << w;
            }
        }
    }
    for (const char* name : after) {
        if (QWidget* w = controls_.widget(QLatin1String(name))) order << w;
    }
    // Links neighbours: A, B, C gives the calls (A, B) and (B, C). A list of none or one makes no
    // call.
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

bool InputArea::ShowsStoredBeam() const { return session_.ShowsStoredBeam(); }

void InputArea::NoteEdit() {
    if (fill_.active()) return;
    // The session is told before the signal goes out, so a directly connected slot finds its state
    // up to date.
    session_.NoteInputEdit();
    emit inputEdited();
}

void InputArea::EditMember(const std::optional<MemberConditions>& m) {
    // Two empty values also compare equal, so accepting the dialog without a change is no edit.
    if (m == member_) return;
    member_ = m;
    NoteEdit();
}

void InputArea::ResetInputArea() {
    // Held to the end of the method, so NoteEdit returns early for the changes made below.
    const InputFill::Guard filling(fill_);
    loads_->ClearLoadList();
    member_.reset();
    diagram_->ClearDrawing();
    if (auto* position = controls_.get<QLabel>(names::BeamCounter)) position->clear();
    section_->ResetInputArea();
    options_->ResetInputArea();
    loads_->SetCommandState(InputState);
    section_->SelectKind(session_.SectionKind());
    loads_->ChooseLoadType(0);
}

void InputArea::StartUp(const std::string& programFolder) {
    if (!programFolder.empty()) {
        // With an empty folder the panels keep the folder they have, and the search for missing
        // files uses ProgramFolder() instead.
        section_->setTableFolder(programFolder);
        loads_->SetPictureFolder(Q(programFolder));
    }
    // One note names every table and picture that cannot be found.
    const QString missing = MissingFilesNote(MissingInputFiles(programFolder.empty() ? ProgramFolder() : programFolder));
    if (!missing.isEmpty()) ShowMessage(missing, StyleOk, TitleHalf);
    section_->LoadSectionTables();
    ResetInputArea();
    section_->StartUp();
}

}  // namespace zolk::ui
