// Puts the beam commands into the main window: List1's clicks, the command
// buttons, the save and read hooks and the この梁は計算しない tick.
#pragma once

#include <QObject>
#include <memory>

#include "app/beam_commands.h"
#include "app/input_area_view.h"

namespace zolk::ui {

class MainForm;

class BeamListController : public QObject {
    Q_OBJECT
public:
    explicit BeamListController(MainForm& form);
    ~BeamListController() override;

    BeamCommands& commands() { return *commands_; }
    // Connects to the input area's own controls (the NoCalc tick); again after
    // controls were added, without doubling a connection.
    void ConnectInputControls();
    InputAreaView& view() { return *view_; }

private slots:
    void noCalcClicked(bool checked);

private:
    MainForm& form_;
    std::unique_ptr<InputAreaView> view_;
    std::unique_ptr<BeamCommands> commands_;
};

}  // namespace zolk::ui
