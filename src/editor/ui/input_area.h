// The input area of the main window: section block, beam diagram, load list,
// load input, the option tabs and the two unit frames, placed on the scrolling
// content of the main window at their twips positions.
#pragma once

#include <QObject>

#include "common/ui/control_table.h"
#include "editor/ui/field_behaviour.h"

namespace zolk::ui {

struct AppContext;
class BeamDiagram;
class LoadInput;

class InputArea : public QObject {
    Q_OBJECT
public:
    InputArea(QWidget* host, AppContext& context);

    ControlSet& controls() { return controls_; }
    // The shared behaviour of every text box of the area; each panel registers its boxes.
    FieldBehaviour& fields() { return fields_; }
    BeamDiagram* diagram() const { return diagram_; }  // drwPaper
    LoadInput* loads() const { return loads_; }        // load input and List2

    // Puts the area into its state for a new project.
    void ResetInputArea();

private:
    AppContext& context_;
    ControlSet controls_;
    FieldBehaviour fields_;
    BeamDiagram* diagram_ = nullptr;
    LoadInput* loads_ = nullptr;
};

}  // namespace zolk::ui
