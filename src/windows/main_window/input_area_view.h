// The main window as the beam commands see it: reads the input area's controls
// into a snapshot and shows a stored beam in them. The controls are found once,
// by control name, when the view is made; a missing one stops the program.
#pragma once

#include <QString>
#include <array>
#include <functional>

#include "main_window/beam_commands.h"
#include "shared/control_table.h"

class QAbstractButton;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QWidget;

namespace zolk::ui {

class InputArea;

class InputAreaView : public BeamView {
public:
    // `controls` holds every control of the window by name; `actions` finds a
    // menu item by name (MenuFile_OverWrite).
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
    // The controls the view reads and writes, by their control names.
    struct Controls {
        std::array<QLineEdit*, 3> text7{};  // member name, span, Lb
        QLineEdit* text8 = nullptr;         // moment position
        std::array<QLineEdit*, 3> text9{};
        std::array<QLineEdit*, 4> text10{};
        std::array<QLineEdit*, 5> text11{};
        std::array<QLineEdit*, 4> text12{};
        // The load boxes Text1..Text6 by load type and index (null past a type's last box).
        std::array<std::array<QLineEdit*, 6>, 6> loadBoxes{};
        std::array<QAbstractButton*, 6> option1{};  // section kind
        std::array<QAbstractButton*, 6> option2{};  // load type
        std::array<QAbstractButton*, 2> option3{};  // JIS edition
        std::array<QAbstractButton*, 2> option4{};  // output unit
        std::array<QAbstractButton*, 2> option5{};  // support
        std::array<QAbstractButton*, 3> option6{};  // moment position: mid-span, given, largest |M|
        std::array<QAbstractButton*, 2> option7{};  // input unit
        QComboBox* combo1 = nullptr;
        QComboBox* combo2 = nullptr;
        std::array<QCheckBox*, 3> check1{};
        QCheckBox* check3 = nullptr;
        QListWidget* list1 = nullptr;
        QListWidget* list2 = nullptr;
        QLabel* label11 = nullptr;  // counter
        QWidget* label13 = nullptr;  // unit of Text8
        QWidget* label16 = nullptr;  // cantilever note
        QLabel* label17 = nullptr;
        std::array<QWidget*, 2> moveButtons{};  // Command2_0, Command2_1
        QWidget* deleteButton = nullptr;        // Command4_1
        QWidget* changeButton = nullptr;        // Command1_2
        QAction* overWrite = nullptr;
        QAction* saveAs = nullptr;
    };

    void showInCombo(QComboBox* combo, const std::string& text);
    void setLimitBoxesEnabled(bool on);

    ProjectSession& session_;
    InputArea& area_;
    Controls c_;
};

}  // namespace zolk::ui
