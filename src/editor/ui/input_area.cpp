#include "editor/ui/input_area.h"

#include "app/app_context.h"
#include "editor/ui/beam_diagram.h"
#include "editor/ui/load_input.h"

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

InputArea::InputArea(QWidget* host, AppContext& context)
    : QObject(host), context_(context), fields_(context.state, this) {
    BuildControls(host, kFrames, controls_);
    diagram_ = new BeamDiagram(host);
    diagram_->setGeometry(TwipsRect(1500, 2880, 4635, 1455));
    controls_.add(diagram_);
    loads_ = new LoadInput(controls_, context_, diagram_);
    loads_->RegisterFields(fields_);
    loads_->ConnectInputAreaControls();
}

void InputArea::ResetInputArea() { (void)context_; }

}  // namespace zolk::ui
