// The beams the tests type in, as snapshots of the input area, and the
// grades and defaults they are checked with: one place for every test folder.
#pragma once

#include <string>

#include "model/records.h"
#include "draft/beam_draft.h"
#include "draft/input_check.h"
#include "session/project_session.h"
#include "session/record_transfer.h"
#include "support/session_setup.h"

namespace zolk::test {

inline void UseGrades(ProjectSession& context) {
    context.UseSteelGrades(TwoGrades());
    DefaultsRecord d = context.Defaults();
    d.SimpleDeflLong = 2.0f;
    d.SimpleDeflShort = 3.0f;
    d.SimpleRatioLong = 300;
    d.SimpleRatioShort = 250;
    d.CantDeflLong = 1.0f;
    d.CantDeflShort = 1.5f;
    d.CantRatioLong = 250;
    d.CantRatioShort = 200;
    context.TakeDefaults(d);
}

// A rolled H-400x200x8x13x13 of SS400 on a 7.2 m simple beam with one
// uniform load of 500 kg/m2 over 3 m, as typed into the input area.
inline BeamDraft RolledInput(const std::string& name = "G1") {
    BeamDraft in;
    auto& t = in;
    t.MemberName = name;
    t.Span = "7.2";
    t.Lb = "";
    t.Ratios = {"100", "100", "100"};
    t.Properties = {"23500.0", "1170.0", "31.92", "84.12"};
    t.Limits = {"2.0", "3.0", "300", "250"};
    t.LoadType = 4;
    in.SectionKind = KindMedium;
    in.Designation = "H-400x200x8x13x13";
    in.DesignationIndex = 3;
    in.Grade = "SS400";
    in.GradeIndex = 0;
    in.Loads = {LoadListLine(UniformLoad, 500, 3.0f, 0, 7.2f, 0, 0)};
    return in;
}

inline BeamDraft BuiltUpInput(const std::string& name = "B1") {
    BeamDraft in = RolledInput(name);
    in.SectionKind = KindBuiltUp;
    in.Plates = {"600", "250", "12", "22", "0"};
    in.Designation.clear();
    in.DesignationIndex = -1;
    in.Grade = "SM490";
    in.GradeIndex = 1;
    return in;
}

inline BeamDraft DirectInput(const std::string& name = "D1") {
    BeamDraft in = RolledInput(name);
    in.SectionKind = KindDirect;
    in.Properties = {"12000", "800", "20", "60"};
    in.Designation.clear();
    in.DesignationIndex = -1;
    return in;
}

}  // namespace zolk::test
