#include "session/record_transfer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/number_format.h"
#include "engine/check_beam.h"
#include "engine/member_check.h"
#include "draft/box_values.h"
#include "draft/load_line.h"
#include "draft/section_check.h"
#include "model/units.h"
#include "storage/beam_extension_text.h"
#include "sizing/section_input.h"

namespace zolk {
namespace {

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string LoadListLine(int type, float value, float height, float l1, float l2, float l3, float l4) {
    LoadLineValues load;
    load.type = type;
    load.value = value;
    load.height = type == PointLoad ? 0 : height;
    load.lengths = {l1, l2, l3, l4};
    return ComposeLoadLine(load);
}

namespace {

// The texts the input area shows for a stored beam.
BeamDraft ShownTexts(const BeamRecord& b, const BeamExtension& ext);

// The material constants belong to the input unit; values of another kind (from
// another program) are the beam's own and stay.
bool IsUnitMaterial(const MaterialSet& m) {
    for (int16_t unit : {int16_t{0}, int16_t{1}}) {
        MaterialSet constants;
        SetMaterialConstants(constants, unit);
        if (m == constants) return true;
    }
    return false;
}

}  // namespace

bool BeamFromDraft(const BeamRecord& previous, const BeamDraft& input,
                        const SteelGradeTable& grades, int16_t inputUnit, BeamRecord& out,
                        std::string& fault, const BeamExtension& previousExt) {
    const BeamDraft& t = input;
    BeamRecord b = previous;
    // A box that still shows what it showed for the stored beam was not edited:
    // its field keeps the stored value bit for bit, even where the shown text is
    // rounded ("#0.0") or the value came from another program.
    const bool stored = !(previous == BeamRecord{});
    const BeamDraft shown = ShownTexts(previous, previousExt);
    auto unedited = [&](const std::string& now, const std::string& then) { return stored && now == then; };
    auto single = [&](const std::string& now, const std::string& then, float kept, float (*value)(std::string_view)) {
        return unedited(now, then) ? kept : value(now);
    };
    if (!stored || IsUnitMaterial(previous.Material)) SetMaterialConstants(b.Material, inputUnit);

    b.MemberName = Trimmed(t.MemberName);
    b.Span = single(t.Span, shown.Span, previous.Span, SpanValue);
    // An empty Lb is "not given" and follows the span, edited or not.
    if (unedited(t.Lb, shown.Lb) && !IsBlankText(t.Lb)) {
        b.BucklingLength = previous.BucklingLength;
    } else {
        b.BucklingLength = LbValue(t.Lb);
        if (b.BucklingLength == 0) b.BucklingLength = b.Span;
    }
    // A grade that is not in the list (shown as an extra entry) keeps its stored F,
    // and so does the stored grade itself.
    const bool sameGrade = stored && input.Grade == previous.GradeName;
    if (!sameGrade && input.GradeIndex >= 0 && input.GradeIndex < static_cast<int>(grades.F.size()))
        b.F = grades.F[static_cast<std::size_t>(input.GradeIndex)];
    b.DeflLimitLong = single(t.Limits[0], shown.Limits[0], previous.DeflLimitLong, LimitValue);
    b.DeflLimitShort = single(t.Limits[1], shown.Limits[1], previous.DeflLimitShort, LimitValue);
    b.SpanRatioLong = unedited(t.Limits[2], shown.Limits[2]) ? previous.SpanRatioLong : StoredSpanRatioValue(t.Limits[2]);
    b.SpanRatioShort = unedited(t.Limits[3], shown.Limits[3]) ? previous.SpanRatioShort : StoredSpanRatioValue(t.Limits[3]);

    SectionEntry section;
    section.kind = input.SectionKind;
    section.listIndex = input.DesignationIndex;
    section.listText = input.Designation;
    section.designation = input.SectionKind == KindBuiltUp ? BuiltUpDesignation(t.Plates) : input.Designation;
    // Checked before anything is stored: a failed BH leaves the old beam whole.
    if (input.SectionKind == KindBuiltUp && CheckBuiltUpSection(section.designation, &fault) != 0) return false;
    bool sectionUnedited = stored && input.SectionKind == previous.SectionKind;
    if (sectionUnedited) {
        if (input.SectionKind == KindBuiltUp) {
            for (std::size_t i = 0; i < t.Plates.size(); ++i) sectionUnedited &= t.Plates[i] == shown.Plates[i];
        } else if (input.SectionKind == KindDirect) {
            for (std::size_t i = 0; i < t.Properties.size(); ++i) sectionUnedited &= t.Properties[i] == shown.Properties[i];
        } else {
            sectionUnedited = input.Designation == previous.SizeText;
        }
    }
    // An unedited section keeps every stored property; an edited one is put in anew.
    if (!sectionUnedited) {
        if (input.SectionKind == KindDirect) {
            auto number = [&](std::size_t i, double kept) {
                return unedited(t.Properties[i], shown.Properties[i]) && previous.SectionKind == KindDirect
                           ? kept
                           : StoredPropertyValue(t.Properties[i]);
            };
            b.Ix = number(0, previous.Ix);
            b.Zx = number(1, previous.Zx);
            b.Asx = number(2, previous.Asx);
            b.A = number(3, previous.A);
        }
        PutSection(b, section);
    }

    b.GradeName = input.Grade;
    b.NoCalc = input.NoCalc;
    b.ShortTerm = input.ShortTerm;
    b.IgnoreSelfWeight = input.IgnoreSelfWeight;
    b.OwnDeflLimits = t.OwnLimits;
    b.IxPercent = single(t.Ratios[0], shown.Ratios[0], previous.IxPercent, RatioValue);
    b.ZxPercent = single(t.Ratios[1], shown.Ratios[1], previous.ZxPercent, RatioValue);
    b.AsxPercent = single(t.Ratios[2], shown.Ratios[2], previous.AsxPercent, RatioValue);
    b.SupportType = static_cast<int16_t>(input.SupportType);
    // Judging at the largest |M| is stored as a given place (StoreInputInBeam
    // puts it there), so an older program checks the same place; a cantilever
    // keeps the choice for when it becomes a simple beam again, at mid-span.
    const bool atMax = input.MomentPosMode == MomentAtLargest;
    b.MomentPosMode = static_cast<int16_t>(atMax ? (b.SupportType == 0 ? 1 : 0) : input.MomentPosMode);
    const bool samePlace = stored && b.SupportType == previous.SupportType && b.MomentPosMode == previous.MomentPosMode &&
                           (b.MomentPosMode != 0 ? unedited(t.MomentPos, shown.MomentPos) : b.Span == previous.Span);
    if (atMax)
        b.MomentPos = b.Span / 2;
    else if (samePlace)
        b.MomentPos = previous.MomentPos;
    else
        b.MomentPos = (b.SupportType == 0 && b.MomentPosMode != 0) ? MomentPosValue(t.MomentPos) : b.Span / 2;
    out = b;
    return true;
}

bool StoreLoadList(BeamRecord& beam, const std::vector<std::string>& lines, std::string& fault) {
    if (lines.size() > static_cast<std::size_t>(MaxLoads)) {
        fault = LoadLimitMessage(MaxLoads);
        return false;
    }
    // A line that reads as one of the beam's loads was listed, not typed: that
    // load keeps its stored numbers, which the line shows rounded.
    const std::vector<std::string> before = FillLoadList(beam).lines;
    std::vector<bool> used(before.size(), false);
    const BeamRecord old = beam;
    BeamRecord b = beam;
    b.LoadCount = static_cast<int16_t>(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::size_t j = 0;
        while (j < before.size() && (used[j] || before[j] != lines[i])) ++j;
        if (j < before.size()) {
            used[j] = true;
            b.LoadType[i] = old.LoadType[j];
            b.LoadValue[i] = old.LoadValue[j];
            b.LoadLengths[i] = old.LoadLengths[j];
            b.LoadHeight[i] = old.LoadHeight[j];
            continue;
        }
        const LoadLineRead load = ReadLoadLine(lines[i]);
        b.LoadType[i] = static_cast<int16_t>(std::clamp(load.type, -32768, 32767));
        if (load.type < PointLoad || load.type > SymmetricTriangle) continue;
        b.LoadValue[i] = load.value / 1000;
        b.LoadLengths[i] = load.lengths;
        b.LoadHeight[i] = load.height;
    }
    beam = b;
    return true;
}

StoreOutcome StoreInputInBeam(ProgramState& state, const SteelGradeTable& grades,
                              const BeamDraft& input, int number, bool keepLoads,
                              bool freshSlot) {
    StoreOutcome outcome;
    if (number < 1 || number > MaxBeams) return outcome;
    const BeamRecord previous = freshSlot ? BeamRecord{} : state.project.Beam(number);
    if (!keepLoads) {
        const int line = CheckLoadExtents(SpanValue(input.Span), input.Loads);
        if (line > 0) {
            outcome.message = LoadExtentsMessage(line, input.Loads[static_cast<std::size_t>(line - 1)]);
            return outcome;
        }
    }
    BeamRecord built;
    const BeamExtension previousExt = freshSlot ? BeamExtension{} : state.project.AuxOf(number).Extension;
    if (!BeamFromDraft(previous, input, grades, state.InputUnit, built, outcome.message, previousExt))
        return outcome;
    if (!keepLoads && !StoreLoadList(built, input.Loads, outcome.message)) return outcome;
    BeamAuxRecord aux = freshSlot ? BeamAuxRecord{} : state.project.AuxOf(number);
    aux.TableType = input.TableType;
    aux.Extension.MomentAtMax = input.MomentPosMode == MomentAtLargest;
    aux.Extension.LbGiven = !IsBlankText(input.Lb);
    // Conditions the check could not use are refused here, before anything is
    // stored, rather than stored to be judged NG.
    if (input.Member && built.SupportType == SimpleSupport) {
        const std::vector<MemberNote> faults = MemberConditionFaults(built, *input.Member);
        if (!faults.empty()) {
            outcome.message = faults.front().japanese;
            return outcome;
        }
    }
    aux.Extension.Member = input.Member;
    aux.Extension.MemberBeam = input.Member ? BeamFingerprint(built) : 0;
    // Conditions set aside for a beam an older program changed go once the beam is stored anew.
    aux.Extension.MemberSetAside.clear();
    // The place of the largest moment of the data as stored, rewritten at every store.
    if (aux.Extension.MomentAtMax && built.SupportType == SimpleSupport)
        built.MomentPos = LargestMomentPos(built, SetUnitFactors(state.InputUnit, state.OutputUnit));
    state.project.Beam(number) = built;
    state.project.AuxOf(number) = aux;
    outcome.ok = true;
    return outcome;
}

LoadListContent FillLoadList(const BeamRecord& b) {
    LoadListContent content;
    const int count = b.LoadCount < 0 ? 0 : b.LoadCount > MaxLoads ? MaxLoads : b.LoadCount;
    for (int i = 0; i < count; ++i) {
        const auto& L = b.LoadLengths[i];
        const float value = b.LoadValue[i] * 1000;
        content.lines.push_back(LoadListLine(b.LoadType[i], value, b.LoadHeight[i], L[0], L[1], L[2], L[3]));
        content.lastType = b.LoadType[i];
    }
    return content;
}

std::string SectionModulusText(double value) {
    return value >= 1e10 ? "9999999999.9" : FormatFixed(value, 1);
}

namespace {

BeamDraft ShownTexts(const BeamRecord& b, const BeamExtension& ext) {
    BeamDraft t;
    // An Lb left empty shows empty again, so a later change of the span moves
    // Lb with it; a typed one shows what was typed, even when it equals the span.
    t.MemberName = b.MemberName;
    t.Span = FormatGeneral(b.Span);
    t.Lb = ext.LbGiven ? FormatGeneral(b.BucklingLength) : std::string();
    t.Ratios = {FormatGeneral(b.IxPercent), FormatGeneral(b.ZxPercent), FormatGeneral(b.AsxPercent)};
    t.SectionKind = b.SectionKind;
    if (b.SectionKind == KindBuiltUp || b.SectionKind == KindDirect)
        t.Plates = {FormatGeneral(b.H), FormatGeneral(b.B), FormatGeneral(b.tw), FormatGeneral(b.tf),
                    FormatGeneral(b.r)};
    t.Limits = {FormatFixed(b.DeflLimitLong, 1), FormatFixed(b.DeflLimitShort, 1),
                std::to_string(b.SpanRatioLong), std::to_string(b.SpanRatioShort)};
    t.Properties = {SectionModulusText(b.Ix), SectionModulusText(b.Zx), FormatFixed(b.Asx, 2), FormatFixed(b.A, 2)};
    t.SupportType = b.SupportType;
    t.MomentPosMode = ext.MomentAtMax ? MomentAtLargest : b.MomentPosMode;
    if (b.MomentPosMode == 1) t.MomentPos = FormatGeneral(b.MomentPos);
    t.OwnLimits = b.OwnDeflLimits != 0;
    return t;
}

}  // namespace

BeamDraft DraftFromBeam(const BeamRecord& b, const BeamAuxRecord& aux) {
    BeamDraft in = ShownTexts(b, aux.Extension);
    in.TableType = aux.TableType;
    in.SectionKind = b.SectionKind;
    in.Designation = b.SizeText;
    in.Grade = b.GradeName;
    in.SupportType = b.SupportType;
    in.NoCalc = b.NoCalc != 0;
    in.ShortTerm = b.ShortTerm != 0;
    in.IgnoreSelfWeight = b.IgnoreSelfWeight != 0;
    in.Member = aux.Extension.Member;
    LoadListContent loads = FillLoadList(b);
    in.Loads = std::move(loads.lines);
    if (loads.lastType >= PointLoad && loads.lastType <= SymmetricTriangle) in.LoadType = loads.lastType;
    return in;
}

ShownBeam ShowBeam(const ProgramState& state, int number) {
    ShownBeam shown;
    const int count = state.project.Settings.BeamCount;
    shown.counter = std::to_string(number) + "/" + std::to_string(count);
    if (number < 1 || number > MaxBeams) return shown;
    const BeamRecord& b = state.project.Beam(number);
    shown.input = DraftFromBeam(b, state.project.AuxOf(number));
    shown.lastLoadType = FillLoadList(b).lastType;
    return shown;
}

}  // namespace zolk
