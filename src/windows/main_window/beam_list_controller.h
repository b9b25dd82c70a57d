// Puts the beam commands into the main window: List1's clicks and the command
// buttons. (The この梁は計算しない tick is stored by the options block itself.)
#pragma once

#include <QObject>
#include <memory>

#include "main_window/beam_commands.h"
#include "main_window/input_area_view.h"
#include "main_window/live_results.h"
#include "main_window/section_suggest_command.h"

namespace zolk::ui {

class MainForm;

class BeamListController : public QObject {
    Q_OBJECT
public:
    explicit BeamListController(MainForm& form);
    ~BeamListController() override;

    BeamCommands& commands() { return *commands_; }

    InputAreaView& view() { return *view_; }
    SectionSuggestCommand& suggest() { return *suggest_; }
    LiveResults& liveResults() { return *live_; }

private:
    MainForm& form_;
    std::unique_ptr<InputAreaView> view_;
    std::unique_ptr<BeamCommands> commands_;
    std::unique_ptr<SectionSuggestCommand> suggest_;
    LiveResults* live_ = nullptr;
};

}  // namespace zolk::ui
