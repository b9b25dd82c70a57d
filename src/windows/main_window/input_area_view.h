// The main window as the beam commands see it: reads the input area into a
// draft and shows a stored beam in it, through the area's binder. The window's
// own controls are found once, when the view is made; a missing one stops the
// program.
#pragma once

#include <QString>
#include <array>
#include <functional>

#include "main_window/beam_commands.h"
#include "shared/control_table.h"

class QAction;
class QLabel;
class QListWidget;
class QWidget;

namespace zolk::ui {

class InputArea;

class InputAreaView : public BeamView {
public:
    // `controls` holds every control of the window by name; `actions` finds a
    // menu item by name (the save items).
    InputAreaView(ProjectSession& session, InputArea& area, const ControlSet& controls,
                  const std::function<QAction*(const QString&)>& actions);

    // The window's title, after a change of the modified mark or the file.
    std::function<void()> refreshTitle;
    // The undo and redo commands' enabling.
    std::function<void()> refreshUndo;

    BeamDraft ReadInput() override;
    void ShowStoredBeam(const ShownBeam& shown, const BeamRecord& beam) override;
    void ClearInputControls() override;
    void ShowInputUnit() override;
    void ShowBeamList(const std::vector<std::string>& names, int selected) override;
    void SetCounter(const QString& text) override;
    void SetCommandState(int state) override;
    void SetBeamCommandsEnabled(bool enabled) override;
    void FocusBeamList() override;
    bool FieldCheckRefused() const override;
    void FocusMemberName() override;
    void RefreshTitle() override;
    void RefreshUndo() override {
        if (refreshUndo) refreshUndo();
    }
    void SetChangeEnabled(bool enabled) override;
    bool AddTypedLoad() override;
    void DropTypedLoad() override;

    // The note of a stored name that the current list does not hold.
    static QString MissingEntryNote();

private:
    // The main window's own controls the view writes; the input area's go
    // through the area's binder.
    struct Controls {
        QListWidget* beamList = nullptr;
        QLabel* counter = nullptr;
        std::array<QWidget*, 2> moveButtons{};  // up, down
        QWidget* deleteButton = nullptr;
        QWidget* changeButton = nullptr;
        QAction* overWrite = nullptr;
        QAction* saveAs = nullptr;
    };

    ProjectSession& session_;
    InputArea& area_;
    Controls c_;
};

}  // namespace zolk::ui
