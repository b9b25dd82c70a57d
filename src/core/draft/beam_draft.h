// A beam as the input area holds it: every box's text as shown (not trimmed,
// not parsed), every choice and the lines of the load list. The beam commands,
// the whole-input check and the transfer to and from a beam record work on it,
// so they run without widgets; the window's binder is the one place that knows
// which control shows which field.
//
// To add a field: put it here with its default, then read and show it in the
// binder (windows/input_area/input_binder.cpp) and, when a record holds it, in
// DraftFromBeam / BeamFromDraft (session/record_transfer.cpp).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/member_conditions.h"
#include "model/records.h"

namespace zolk {

struct BeamDraft {
    std::string MemberName;
    std::string Span;       // L, m
    std::string Lb;         // lateral-buckling length, m (blank: the span)
    std::string MomentPos;  // xM, m, read when MomentPosMode is 1
    std::array<std::string, 3> Ratios;      // effective ratios of Ix, Zx, Asx, %
    std::array<std::string, 4> Properties;  // Io, Zo, Aso, Ao (typed in or shown)
    std::array<std::string, 5> Plates;      // built-up H, B, tw, tf, r, mm
    std::array<std::string, 4> Limits;      // own limits: δ long, δ short, L/n long, L/n short
    bool OwnLimits = false;                 // the own limits are in use

    int SectionKind = 0;  // 0..3 rolled series, 4 built-up, 5 properties typed in
    int TableType = 0;    // JIS edition: 0 旧ＪＩＳ, 1 G3192-2000
    std::string Designation;    // rolled section, as its list shows it
    int DesignationIndex = -1;
    std::string Grade;          // steel grade
    int GradeIndex = -1;

    bool NoCalc = false;            // この梁は計算しない
    bool ShortTerm = false;         // 短期
    bool IgnoreSelfWeight = false;  // 自重を無視
    int SupportType = 0;    // 0 simple beam, 1 cantilever
    int MomentPosMode = 0;  // 0 mid-span, 1 at MomentPos, 2 where |M| is largest (MomentAtLargest)

    int LoadType = 1;  // 1 to 6, the chosen load type
    // The boxes of the chosen load type by index:
    //   type 1:          0 P, 1 a
    //   types 2, 3, 4, 6: 0 w, 1 L1, 2 L2, 3 H
    //   type 5:          0 w, 1 L1, 2 L2, 3 L3, 4 L4, 5 H
    std::array<std::string, 6> LoadBoxes;
    std::vector<std::string> Loads;  // the load list's lines
    // The member conditions as the 部材条件 dialog last accepted them (none: a
    // plain beam). A cantilever carries them unused, for when it is a simple beam again.
    std::optional<MemberConditions> Member;

    bool BuiltUp() const { return SectionKind == KindBuiltUp; }
    bool operator==(const BeamDraft&) const = default;
};

}  // namespace zolk
