// Small fixtures of the beam command tests: an input area that is a plain
// snapshot, and inputs of the three section paths.
#pragma once

#include <string>
#include <vector>

#include "main_window/beam_commands.h"
#include "session/project_session.h"
#include "support/test_beams.h"

namespace zolk::test {

// The window as the commands see it, without widgets.
class FakeBeamView : public ui::BeamView {
public:
    // Stands for all the input controls: a test fills it as if typing, ReadInput returns it, and
    // showing or clearing a beam rewrites it.
    BeamDraft screen;
    std::vector<std::string> list;
    int selected = -1;
    QString counter;
    // -1 until a command sets a state.
    int commandState = -1;
    bool beamCommandsEnabled = false;
    int shown = 0;   // stored beams shown
    int cleared = 0;

    BeamDraft ReadInput() override { return screen; }
    void ShowStoredBeam(const ShownBeam& beam, const BeamRecord&) override {
        // Copied first, because the assignment of the whole input below overwrites them.
        const auto plates = screen.Plates;
        const auto moment = screen.MomentPos;
        screen = beam.input;
        // For section kinds below KindBuiltUp the plate boxes keep their former text, and the
        // moment position does so unless its mode is 1.
        if (beam.input.SectionKind < KindBuiltUp) screen.Plates = plates;
        if (beam.input.MomentPosMode != 1) screen.MomentPos = moment;
        ++shown;
    }
    void ClearInputControls() override {
        screen.MemberName.clear();
        screen.Span.clear();
        screen.Lb.clear();
        screen.Plates = {};
        // Properties are emptied for a built-up section only; for other kinds they stay, as do the
        // section kind and the other fields not named here.
        if (screen.SectionKind == KindBuiltUp) screen.Properties = {};
        screen.MomentPos.clear();
        screen.NoCalc = screen.ShortTerm = screen.IgnoreSelfWeight = false;
        screen.OwnLimits = false;
        screen.MomentPosMode = 0;
        screen.Loads.clear();
        ++cleared;
    }
    void ShowBeamList(const std::vector<std::string>& names, int entry) override {
        list = names;
        selected = entry;
    }
    void SetCounter(const QString& text) override { counter = text; }
    void SetCommandState(int state) override {
        commandState = state;
        // State 1 also enables the change command; other states leave it as it was, so a later
        // SetChangeEnabled(false) holds until state 1 is set again.
        if (state == 1) changeEnabled = true;
    }
    void SetBeamCommandsEnabled(bool enabled) override { beamCommandsEnabled = enabled; }
    bool changeEnabled = true;
    void SetChangeEnabled(bool enabled) override { changeEnabled = enabled; }
    void FocusBeamList() override {}
    void FocusMemberName() override {}
};

}  // namespace zolk::test
