#include "session/record_transfer.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>

#include "common/leading_number.h"
#include "common/number_format.h"
#include "engine/check_beam.h"
#include "draft/load_line.h"
#include "draft/section_check.h"
#include "model/units.h"
#include "sizing/section_input.h"

namespace zolk {
namespace {

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// A span/deflection ratio as typed, to the nearest integer with halves to even.
int32_t RatioOf(const std::string& text) {
    const double v = LeadingNumber(text);
    if (!std::isfinite(v)) return 0;
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(v);
    std::fesetround(previous);
    constexpr double lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(rounded < lo ? lo : rounded > hi ? hi : rounded);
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
BeamInputSnapshot ShownTexts(const BeamRecord& b, const BeamExtension& ext);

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

bool BuildBeamFromInput(const BeamRecord& previous, const InputAreaSnapshot& input,
                        const SteelGradeTable& grades, int16_t inputUnit, BeamRecord& out,
                        std::string& fault, const BeamExtension& previousExt) {
    const BeamInputSnapshot& t = input.texts;
    BeamRecord b = previous;
    // A box that still shows what it showed for the stored beam was not edited:
    // its field keeps the stored value bit for bit, even where the shown text is
    // rounded ("#0.0") or the value came from another program.
    const bool stored = !(previous == BeamRecord{});
    const BeamInputSnapshot shown = ShownTexts(previous, previousExt);
    auto unedited = [&](const std::string& now, const std::string& then) { return stored && now == then; };
    auto single = [&](const std::string& now, const std::string& then, float kept) {
        return unedited(now, then) ? kept : LeadingSingle(now);
    };
    if (!stored || IsUnitMaterial(previous.Material)) SetMaterialConstants(b.Material, inputUnit);

    b.MemberName = Trimmed(t.Text7[0]);
    b.Span = single(t.Text7[1], shown.Text7[1], previous.Span);
    // An empty Lb is "not given" and follows the span, edited or not.
    if (unedited(t.Text7[2], shown.Text7[2]) && !IsBlankText(t.Text7[2])) {
        b.BucklingLength = previous.BucklingLength;
    } else {
        b.BucklingLength = LeadingSingle(t.Text7[2]);
        if (b.BucklingLength == 0) b.BucklingLength = b.Span;
    }
    // A grade that is not in the list (shown as an extra entry) keeps its stored F,
    // and so does the stored grade itself.
    const bool sameGrade = stored && input.Combo2Text == previous.GradeName;
    if (!sameGrade && input.Combo2Index >= 0 && input.Combo2Index < static_cast<int>(grades.F.size()))
        b.F = grades.F[static_cast<std::size_t>(input.Combo2Index)];
    b.DeflLimitLong = single(t.Text12[0], shown.Text12[0], previous.DeflLimitLong);
    b.DeflLimitShort = single(t.Text12[1], shown.Text12[1], previous.DeflLimitShort);
    b.SpanRatioLong = unedited(t.Text12[2], shown.Text12[2]) ? previous.SpanRatioLong : RatioOf(t.Text12[2]);
    b.SpanRatioShort = unedited(t.Text12[3], shown.Text12[3]) ? previous.SpanRatioShort : RatioOf(t.Text12[3]);

    SectionEntry section;
    section.kind = input.SectionKind;
    section.listIndex = input.Combo1Index;
    section.listText = input.Combo1Text;
    section.designation = input.SectionKind == KindBuiltUp ? BuiltUpDesignation(t.Text11) : input.Combo1Text;
    // Checked before anything is stored: a failed BH leaves the old beam whole.
    if (input.SectionKind == KindBuiltUp && CheckBuiltUpSection(section.designation, &fault) != 0) return false;
    bool sectionUnedited = stored && input.SectionKind == previous.SectionKind;
    if (sectionUnedited) {
        if (input.SectionKind == KindBuiltUp) {
            for (std::size_t i = 0; i < t.Text11.size(); ++i) sectionUnedited &= t.Text11[i] == shown.Text11[i];
        } else if (input.SectionKind == KindDirect) {
            for (std::size_t i = 0; i < t.Text10.size(); ++i) sectionUnedited &= t.Text10[i] == shown.Text10[i];
        } else {
            sectionUnedited = input.Combo1Text == previous.SizeText;
        }
    }
    // An unedited section keeps every stored property; an edited one is put in anew.
    if (!sectionUnedited) {
        if (input.SectionKind == KindDirect) {
            auto number = [&](std::size_t i, double kept) {
                return unedited(t.Text10[i], shown.Text10[i]) && previous.SectionKind == KindDirect
                           ? kept
                           : LeadingNumber(t.Text10[i]);
            };
            b.Ix = number(0, previous.Ix);
            b.Zx = number(1, previous.Zx);
            b.Asx = number(2, previous.Asx);
            b.A = number(3, previous.A);
        }
        PutSection(b, section);
    }

    b.GradeName = input.Combo2Text;
    b.NoCalc = input.Check1[0];
    b.ShortTerm = input.Check1[1];
    b.IgnoreSelfWeight = input.Check1[2];
    b.OwnDeflLimits = t.Check3;
    b.IxPercent = single(t.Text9[0], shown.Text9[0], previous.IxPercent);
    b.ZxPercent = single(t.Text9[1], shown.Text9[1], previous.ZxPercent);
    b.AsxPercent = single(t.Text9[2], shown.Text9[2], previous.AsxPercent);
    b.SupportType = static_cast<int16_t>(input.SupportType);
    // Judging at the largest |M| is stored as a given place (StoreInputInBeam
    // puts it there), so an older program checks the same place; a cantilever
    // keeps the choice for when it becomes a simple beam again, at mid-span.
    const bool atMax = input.MomentPosMode == MomentAtLargest;
    b.MomentPosMode = static_cast<int16_t>(atMax ? (b.SupportType == 0 ? 1 : 0) : input.MomentPosMode);
    const bool samePlace = stored && b.SupportType == previous.SupportType && b.MomentPosMode == previous.MomentPosMode &&
                           (b.MomentPosMode != 0 ? unedited(t.Text8, shown.Text8) : b.Span == previous.Span);
    if (atMax)
        b.MomentPos = b.Span / 2;
    else if (samePlace)
        b.MomentPos = previous.MomentPos;
    else
        b.MomentPos = (b.SupportType == 0 && b.MomentPosMode != 0) ? LeadingSingle(t.Text8) : b.Span / 2;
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
                              const InputAreaSnapshot& input, int number, bool keepLoads,
                              bool freshSlot) {
    StoreOutcome outcome;
    if (number < 1 || number > MaxBeams) return outcome;
    const BeamRecord previous = freshSlot ? BeamRecord{} : state.project.Beam(number);
    if (!keepLoads) {
        const int line = CheckLoadExtents(LeadingSingle(input.texts.Text7[1]), input.LoadLines);
        if (line > 0) {
            outcome.message = LoadExtentsMessage(line, input.LoadLines[static_cast<std::size_t>(line - 1)]);
            return outcome;
        }
    }
    BeamRecord built;
    const BeamExtension previousExt = freshSlot ? BeamExtension{} : state.project.AuxOf(number).Extension;
    if (!BuildBeamFromInput(previous, input, grades, state.InputUnit, built, outcome.message, previousExt))
        return outcome;
    if (!keepLoads && !StoreLoadList(built, input.LoadLines, outcome.message)) return outcome;
    BeamAuxRecord aux = freshSlot ? BeamAuxRecord{} : state.project.AuxOf(number);
    aux.TableType = input.TableType;
    aux.Extension.MomentAtMax = input.MomentPosMode == MomentAtLargest;
    aux.Extension.LbGiven = !IsBlankText(input.texts.Text7[2]);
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

BeamInputSnapshot ShownTexts(const BeamRecord& b, const BeamExtension& ext) {
    BeamInputSnapshot t;
    // An Lb left empty shows empty again, so a later change of the span moves
    // Lb with it; a typed one shows what was typed, even when it equals the span.
    t.Text7 = {b.MemberName, FormatGeneral(b.Span), ext.LbGiven ? FormatGeneral(b.BucklingLength) : std::string()};
    t.Text9 = {FormatGeneral(b.IxPercent), FormatGeneral(b.ZxPercent), FormatGeneral(b.AsxPercent)};
    t.BuiltUp = b.SectionKind == KindBuiltUp;
    if (b.SectionKind == KindBuiltUp || b.SectionKind == KindDirect)
        t.Text11 = {FormatGeneral(b.H), FormatGeneral(b.B), FormatGeneral(b.tw), FormatGeneral(b.tf),
                    FormatGeneral(b.r)};
    t.Text12 = {FormatFixed(b.DeflLimitLong, 1), FormatFixed(b.DeflLimitShort, 1),
                std::to_string(b.SpanRatioLong), std::to_string(b.SpanRatioShort)};
    t.Text10 = {SectionModulusText(b.Ix), SectionModulusText(b.Zx), FormatFixed(b.Asx, 2), FormatFixed(b.A, 2)};
    t.SupportType = b.SupportType;
    t.MomentPosMode = ext.MomentAtMax ? MomentAtLargest : b.MomentPosMode;
    if (b.MomentPosMode == 1) t.Text8 = FormatGeneral(b.MomentPos);
    t.Check3 = b.OwnDeflLimits != 0;
    return t;
}

}  // namespace

ShownBeam ShowBeam(const ProgramState& state, int number) {
    ShownBeam shown;
    const int count = state.project.Settings.BeamCount;
    shown.counter = std::to_string(number) + "/" + std::to_string(count);
    if (number < 1 || number > MaxBeams) return shown;
    const BeamRecord& b = state.project.Beam(number);
    InputAreaSnapshot& in = shown.input;
    BeamInputSnapshot& t = in.texts;
    in.TableType = state.project.AuxOf(number).TableType;
    const BeamExtension& ext = state.project.AuxOf(number).Extension;
    t = ShownTexts(b, ext);
    in.SectionKind = b.SectionKind;
    in.Combo1Text = b.SizeText;
    in.Combo2Text = b.GradeName;
    in.SupportType = b.SupportType;
    in.MomentPosMode = t.MomentPosMode;
    in.Check1 = {b.NoCalc != 0, b.ShortTerm != 0, b.IgnoreSelfWeight != 0};
    LoadListContent loads = FillLoadList(b);
    in.LoadLines = std::move(loads.lines);
    shown.lastLoadType = loads.lastType;
    if (loads.lastType >= PointLoad && loads.lastType <= SymmetricTriangle) t.LoadType = loads.lastType;
    return shown;
}

}  // namespace zolk
