// The main window as the beam commands see it: reads the input area's controls
// into a snapshot and shows a stored beam in them, finding every control by its
// control name (Text7_0, Option1_3, Combo1, List2, ...). A control that does
// not exist is skipped, so the commands run on a partly built window too.
#pragma once

#include <QString>
#include <functional>

#include "app/beam_commands.h"
#include "common/ui/control_table.h"

class QAction;
class QWidget;

namespace zolk::ui {

struct AppContext;

class InputAreaView : public BeamView {
public:
    // `controls` holds every control of the window by name; `actions` finds a
    // menu item by name (MenuFile_OverWrite).
    InputAreaView(AppContext& context, ControlSet& controls, std::function<QAction*(const QString&)> actions);

    // What the window's input-area helpers do for the view; empty ones are skipped.
    std::function<void(const BeamRecord&)> redrawStoredBeam;  // the diagram from the stored beam
    std::function<void()> clearDiagram;
    // Switch Option3(type) / Option1(kind) on and run their handlers, whether
    // or not the buttons are enabled now (the JIS type is locked for ＢＨ).
    std::function<void(int)> selectJisType;
    std::function<void(int)> selectKind;
    std::function<void()> clearLoadFields;  // the entry boxes of the current load type
    // The lines into List2, then the last line's load type chosen.
    std::function<void(const std::vector<std::string>&)> setLoadLines;
    // List2, the boxes of the current type and Label17 emptied.
    std::function<void()> clearLoadList;
    std::function<void(int)> setCommandState;

    InputAreaSnapshot ReadInput() override;
    void ShowStoredBeam(const ShownBeam& shown, const BeamRecord& beam) override;
    void ClearInputControls() override;
    void ShowBeamList(const std::vector<std::string>& names, int selected) override;
    void SetCounter(const QString& text) override;
    void SetCommandState(int state) override;
    void SetBeamCommandsEnabled(bool enabled) override;
    void FocusBeamList() override;
    void FocusMemberName() override;

    // The note of a stored name that the current list does not hold.
    static QString MissingEntryNote();

private:
    QString text(const QString& name) const;
    void setText(const QString& name, const std::string& text);
    int checkedIndex(const char* prefix, int count, int unchanged) const;
    void clickOption(const char* prefix, int index);
    bool checked(const QString& name) const;
    void setChecked(const QString& name, bool on);
    void showInCombo(const char* name, const std::string& text);

    AppContext& context_;
    ControlSet& controls_;
    std::function<QAction*(const QString&)> actions_;
};

}  // namespace zolk::ui
