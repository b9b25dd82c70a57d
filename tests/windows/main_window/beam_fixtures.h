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
    InputAreaSnapshot screen;
    std::vector<std::string> list;
    int selected = -1;
    QString counter;
    int commandState = -1;
    bool beamCommandsEnabled = false;
    int shown = 0;   // stored beams shown
    int cleared = 0;

    InputAreaSnapshot ReadInput() override { return screen; }
    void ShowStoredBeam(const ShownBeam& beam, const BeamRecord&) override {
        const auto plates = screen.texts.Text11;
        const auto moment = screen.texts.Text8;
        screen = beam.input;
        if (beam.input.SectionKind < KindBuiltUp) screen.texts.Text11 = plates;
        if (beam.input.MomentPosMode != 1) screen.texts.Text8 = moment;
        ++shown;
    }
    void ClearInputControls() override {
        screen.texts.Text7 = {};
        screen.texts.Text11 = {};
        if (screen.SectionKind == KindBuiltUp) screen.texts.Text10 = {};
        screen.texts.Text8.clear();
        screen.Check1 = {};
        screen.texts.Check3 = false;
        screen.MomentPosMode = 0;
        screen.LoadLines.clear();
        ++cleared;
    }
    void ShowBeamList(const std::vector<std::string>& names, int entry) override {
        list = names;
        selected = entry;
    }
    void SetCounter(const QString& text) override { counter = text; }
    void SetCommandState(int state) override {
        commandState = state;
        if (state == 1) changeEnabled = true;
    }
    void SetBeamCommandsEnabled(bool enabled) override { beamCommandsEnabled = enabled; }
    bool changeEnabled = true;
    void SetChangeEnabled(bool enabled) override { changeEnabled = enabled; }
    void FocusBeamList() override {}
    void FocusMemberName() override {}
};

}  // namespace zolk::test
