// The beams the tests type in, as snapshots of the input area, and the
// grades and defaults they are checked with: one place for every test folder.
#pragma once

#include <string>

#include "model/records.h"
#include "session/input_snapshot.h"
#include "session/project_session.h"
#include "session/record_transfer.h"

namespace zolk::test {

inline void UseGrades(ProjectSession& context) {
    context.grades.Names = {"SS400", "SM490"};
    context.grades.F = {2.4f, 3.3f};
    auto& d = context.state.defaults;
    d.SimpleDeflLong = 2.0f;
    d.SimpleDeflShort = 3.0f;
    d.SimpleRatioLong = 300;
    d.SimpleRatioShort = 250;
    d.CantDeflLong = 1.0f;
    d.CantDeflShort = 1.5f;
    d.CantRatioLong = 250;
    d.CantRatioShort = 200;
}

// A rolled H-400x200x8x13x13 of SS400 on a 7.2 m simple beam with one
// uniform load of 500 kg/m2 over 3 m, as typed into the input area.
inline InputAreaSnapshot RolledInput(const std::string& name = "G1") {
    InputAreaSnapshot in;
    auto& t = in.texts;
    t.Text7 = {name, "7.2", ""};
    t.Text9 = {"100", "100", "100"};
    t.Text10 = {"23500.0", "1170.0", "31.92", "84.12"};
    t.Text12 = {"2.0", "3.0", "300", "250"};
    t.LoadType = 4;
    in.SectionKind = KindMedium;
    in.Combo1Text = "H-400x200x8x13x13";
    in.Combo1Index = 3;
    in.Combo2Text = "SS400";
    in.Combo2Index = 0;
    in.LoadLines = {LoadListLine(UniformLoad, 500, 3.0f, 0, 7.2f, 0, 0)};
    return in;
}

inline InputAreaSnapshot BuiltUpInput(const std::string& name = "B1") {
    InputAreaSnapshot in = RolledInput(name);
    in.SectionKind = KindBuiltUp;
    in.texts.BuiltUp = true;
    in.texts.Text11 = {"600", "250", "12", "22", "0"};
    in.Combo1Text.clear();
    in.Combo1Index = -1;
    in.Combo2Text = "SM490";
    in.Combo2Index = 1;
    return in;
}

inline InputAreaSnapshot DirectInput(const std::string& name = "D1") {
    InputAreaSnapshot in = RolledInput(name);
    in.SectionKind = KindDirect;
    in.texts.Text10 = {"12000", "800", "20", "60"};
    in.Combo1Text.clear();
    in.Combo1Index = -1;
    return in;
}

}  // namespace zolk::test
