#include "input_area/input_area.h"

#include <QLabel>

#include "session/project_session.h"
#include "shared/message_service.h"
#include "shared/qt_text.h"
#include "draft/load_line.h"
#include "input_area/beam_diagram.h"
#include "input_area/command_state.h"
#include "input_area/load_input.h"
#include "input_area/missing_files.h"
#include "input_area/options_panel.h"
#include "input_area/section_panel.h"
#include "common/program_paths.h"

namespace zolk::ui {

namespace {

// The frames of the input area; their contents are built by the panels.
const ControlSpec kFrames[] = {
    {"Frame1", ControlKind::Frame, "部材", 1515, 0, 4635, 2835},
    {"Frame6", ControlKind::Frame, "荷重データリスト", 1515, 4380, 4635, 2115},
    {"TabStrip1", ControlKind::Panel, "", 6195, 60, 4095, 1335},
    {"TabStrip2", ControlKind::Panel, "", 6195, 1500, 4095, 975},
    {"Frame5", ControlKind::Frame, "荷重入力", 6195, 2580, 4095, 3675},
    {"Frame9_1", ControlKind::Frame, "入力単位(全部材共通)", 2100, 6540, 1980, 555},
    {"Frame9_0", ControlKind::Frame, "出力単位(全部材共通)", 4170, 6540, 1980, 555},
};

}  // namespace

InputArea::InputArea(QWidget* host, ProjectSession& session)
    : QObject(host), session_(session), host_(host), fields_(fill_, [this] { NoteEdit(); }, this) {
    BuildControls(host, kFrames, controls_);
    diagram_ = new BeamDiagram(host);
    diagram_->setGeometry(TwipsRect(1500, 2880, 4635, 1455));
    controls_.add(diagram_);
    // The section block and the options first: the load input connects to their controls.
    section_ = new SectionPanel(*this);
    options_ = new OptionsPanel(*this);
    loads_ = new LoadInput(controls_, session_, fill_, diagram_);
    connect(loads_, &LoadInput::edited, this, &InputArea::NoteEdit);
    loads_->RegisterFields(fields_);
    loads_->ConnectInputAreaControls();

    SetTabOrder();

    connect(options_, &OptionsPanel::spanAccepted, loads_, [this] { loads_->RedrawFromList(); });
    connect(options_, &OptionsPanel::inputUnitChanged, loads_, &LoadInput::UpdateUnitLabel);
    options_->spanChanged = [this](const QString& before, const QString& after) {
        loads_->OfferSpanStretch(before, after);
    };
    options_->loadExtentsNote = [this](float span) { return loads_->BeyondSpanNote(span); };
}

void InputArea::SetTabOrder() {
    // As on screen: the member block, the two tab strips, the load block, the unit frames.
    const char* const before[] = {
        "Text7_0", "Text7_1", "Text7_2", "Option5_0", "Option5_1", "Option3_0", "Option3_1",
        "Option1_5", "Option1_0", "Option1_1", "Option1_2", "Option1_3", "Option1_4", "Combo2",
        "Combo1", "Text11_0", "Text11_1", "Text11_2", "Text11_3", "Text11_4", "Command3",
        "Text10_0", "Text10_1", "Text10_2", "Text10_3", "TabStrip1_Tabs", "Text9_0", "Text9_1",
        "Text9_2", "Check3", "Text12_0", "Text12_2", "Text12_1", "Text12_3", "TabStrip2_Tabs",
        "Check1_0", "Check1_1", "Check1_2", "Command7", "Option6_0", "Option6_2", "Option6_1", "Text8", "Check2_0",
        "Check2_1"};
    const char* const after[] = {"Option7_0", "Option7_1", "Option4_0", "Option4_1"};
    QList<QWidget*> order;
    for (const char* name : before) {
        if (QWidget* w = controls_.widget(QLatin1String(name))) order << w;
    }
    // The load block keeps its own order, taken from the chain as it was built.
    QWidget* frame5 = controls_.widget(QStringLiteral("Frame5"));
    QWidget* frame6 = controls_.widget(QStringLiteral("Frame6"));
    if (frame5 && frame6) {
        QWidget* start = frame5;
        for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
            if ((frame5->isAncestorOf(w) || frame6->isAncestorOf(w)) && (w->focusPolicy() & Qt::TabFocus)) {
                order << w;
            }
        }
    }
    for (const char* name : after) {
        if (QWidget* w = controls_.widget(QLatin1String(name))) order << w;
    }
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

bool InputArea::ShowsStoredBeam() const { return session_.ShowsStoredBeam(); }

void InputArea::NoteEdit() {
    if (fill_.active()) return;
    session_.NoteInputEdit();
    emit inputEdited();
}

void InputArea::EditMember(const std::optional<MemberConditions>& m) {
    if (m == member_) return;
    member_ = m;
    NoteEdit();
}

void InputArea::ResetInputArea() {
    const InputFill::Guard filling(fill_);
    loads_->ClearLoadList();
    member_.reset();
    diagram_->ClearDrawing();
    if (auto* position = controls_.get<QLabel>("Label11")) position->clear();
    section_->ResetInputArea();
    options_->ResetInputArea();
    loads_->SetCommandState(InputState);
    section_->SelectKind(session_.SectionKind());
    loads_->ChooseLoadType(0);
}

void InputArea::StartUp(const std::string& programFolder) {
    if (!programFolder.empty()) {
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
