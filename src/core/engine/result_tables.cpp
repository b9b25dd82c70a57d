/*
 * Checks the beams of a project and turns checks, diagrams and CMQ rows into CSV text.
 * CheckProjectBeams gathers what belongs to a beam in one CheckedBeam, and CheckResultsCsv formats
 * that list without running the check again. The writers build UTF-8 text row by row through Row
 * and pass the whole of it to Encoded once, as the last step. Forces, moments and stresses are
 * multiplied by OutputUnitFactor only as they are written, while the unit words come from
 * outputUnit, so a caller must pass factors made for that same output unit.
 */
#include "engine/result_tables.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/cp932.h"
#include "common/number_format.h"
#include "engine/check_display.h"
#include "engine/check_notes.h"
#include "engine/check_strength.h"
#include "engine/cmq.h"
#include "engine/judge_beam.h"

namespace zolk {
namespace {

// Quotes a field only when it holds a comma, a quote or a line break, and doubles the quotes
// inside: a"b becomes "a""b". Without this a member name with a comma would shift the columns
// after it.
std::string Field(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

// An empty field still gets its comma, so a blank value keeps the later columns under their
// headers.
void Row(std::string& out, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) out += (i ? "," : "") + Field(fields[i]);
    out += "\r\n";
}

// Call this once on the finished text: a second call would put another byte-order mark in front.
// The mark lets a spreadsheet recognise the text as UTF-8.
std::string Encoded(const std::string& utf8, CsvEncoding encoding) {
    if (encoding == CsvEncoding::Cp932) return Utf8ToCp932(utf8);
    return "\xEF\xBB\xBF" + utf8;
}

// NaN and infinity become an empty cell, so no "nan" text lands in a column of numbers.
std::string Fixed(double value, int decimals) { return std::isfinite(value) ? FormatFixed(value, decimals) : ""; }

// A float of the check in the output unit, as the report multiplies it.
float Out(float value, const UnitFactors& f) { return value * f.OutputUnitFactor; }

std::string General(float value) { return std::isfinite(value) ? FormatGeneral(value) : ""; }

}  // namespace

// The name is compared in lower case, so "UTF-8" works too. For an unknown name `out` keeps the
// value it had.
bool ParseCsvEncoding(const std::string& name, CsvEncoding& out) {
    std::string n = name;
    // The unsigned char parameter matters: std::tolower is undefined for a negative char, which a
    // non-ASCII byte can be.
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (n == "utf-8" || n == "utf8") out = CsvEncoding::Utf8WithBom;
    else if (n == "cp932" || n == "shift_jis" || n == "sjis") out = CsvEncoding::Cp932;
    else return false;
    return true;
}

// Any value other than SiUnits counts as the conventional unit, the same choice SetUnitFactors
// makes.
std::string ForceUnit(int16_t outputUnit) { return outputUnit == SiUnits ? "kN" : "t"; }
std::string MomentUnit(int16_t outputUnit) { return ForceUnit(outputUnit) + "･m"; }

std::vector<CheckedBeam> CheckProjectBeams(const Project& project, const CheckSetting& setting) {
    // Limits the stored count before it becomes a vector size and a loop bound: -1 gives an empty
    // list, and a count above MaxBeams stops at MaxBeams.
    const int count = std::clamp<int>(project.Settings.BeamCount, 0, MaxBeams);
    std::vector<CheckedBeam> out(static_cast<std::size_t>(count));
    const UnitFactors factors = setting.Factors();
    for (int n = 1; n <= count; ++n) {
        // Beam numbers start at 1 and the vector at 0, so beam 1 is out[0].
        CheckedBeam& c = out[static_cast<std::size_t>(n - 1)];
        BeamCheck check = CheckProjectBeam(project, n, setting);
        c.number = n;
        c.beam = project.Beam(n);
        // The allowables go into this copy and the project stays unchanged. They and the results
        // must be in place before the diagrams are made from them below.
        c.beam.Allowables = check.allowables;
        c.results = check.results;
        c.row = check.row;
        c.faults = std::move(check.faults);
        c.diagrams = LargestMomentOfDiagrams(c.beam, factors, c.results);
        // The faults and the member check are moved out, so `check` must not be read for them
        // after this.
        c.member = std::move(check.member);
    }
    return out;
}

std::string MaxMomentNote(const BeamDiagramData& d, const UnitFactors& factors, int16_t outputUnit) {
    if (!MaxMomentExceedsChecked(d)) return "";
    // M is shown in the check's sign and in the output unit, so that it compares directly with the
    // M column; x stays in metres.
    return "最大曲げモーメント M = " + FormatFixed(InCheckSign(d, d.maxM.value) * factors.OutputUnitFactor, 3) + " " +
           MomentUnit(outputUnit) + " (x = " + FormatFixed(d.maxM.x, 3) + " m) は算定位置の値を超えています";
}

std::string CheckResultsCsv(const std::vector<CheckedBeam>& beams, const DefaultsRecord& defaults,
                            const UnitFactors& factors, int16_t outputUnit, CsvEncoding encoding) {
    const std::string F = ForceUnit(outputUnit), M = MomentUnit(outputUnit), S = F + "/cm2";
    std::string out;
    // The headers and the values of the row below are matched by position alone: a column added or
    // moved here needs the same change there.
    Row(out, {"No", "部材名", "断面", "鋼種", "スパン L (m)", "横座屈長さ Lb (m)", "M (" + M + ")",
              "QL (" + F + ")", "QR (" + F + ")", "σ (" + S + ")", "fb (" + S + ")", "σ/fb", "τ (" + S + ")",
              "fs (" + S + ")", "τ/fs", "δ (cm)", "許容たわみ (cm)", "L/δ", "許容 L/n", "曲げ判定", "せん断判定",
              "たわみ判定", "スパン比判定", "判定", "備考"});
    auto verdict = [](int16_t ng) { return std::string(ng ? "NG" : "OK"); };
    for (const CheckedBeam& c : beams) {
        const BeamRecord& b = c.beam;
        const CheckResults& r = c.results;
        const DeflectionLimits limits = DeflectionLimitsOf(b, defaults);
        std::string notes;
        // Joins the remarks into the single last column; the separator goes in front of each
        // remark but the first.
        auto note = [&](const std::string& text) { notes += (notes.empty() ? "" : " / ") + text; };
        if (b.NoCalc) note("この梁は計算しない");
        for (const BeamDataFault& f : c.faults) note("NG: " + f.japanese);
        // The general remark appears only when no data fault has already explained the failure.
        if (c.faults.empty() && !CheckResultsFinite(r)) note("NG: 計算結果が数値になりません");
        if (c.row.FlangeRatioNG || c.row.WebRatioNG) note("幅厚比 NG のため断面性能低減");
        if (b.ShortTerm) note("短期荷重として算定");
        // The basis of the figures: the options' rule and F, when any option is on.
        for (const std::string& line : CheckBasisNotes(r.Basis, factors)) note(line.substr(line.find_first_not_of(' ')));
        const std::string maxNote = MaxMomentNote(c.diagrams, factors, outputUnit);
        if (!maxNote.empty()) note(maxNote);
        for (const std::string& line : ResultNotes(b, r, factors, outputUnit)) note(line);
        const float span = std::fabs(r.SpanRatio);
        // The ratios take the stresses before unit conversion, since the factor would cancel out.
        // A value that is not finite leaves its cell blank, but the verdict cells are filled from
        // the judgement row regardless.
        Row(out, {std::to_string(c.number), b.MemberName,
                  b.SectionKind == KindDirect ? "[断面性能 直接入力]" : b.SectionName, b.GradeName,
                  General(b.Span), General(b.BucklingLength), Fixed(Out(r.M, factors), 3),
                  Fixed(Out(r.QL, factors), 3), Fixed(Out(r.QR, factors), 3),
                  std::isfinite(r.Sigma) ? StressText(Out(r.Sigma, factors)) : "",
                  Fixed(Out(r.FbCheck, factors), 3),
                  std::isfinite(r.Sigma) ? StressRatioText(r.Sigma, r.FbCheck) : "",
                  std::isfinite(r.Tau) ? StressText(Out(r.Tau, factors)) : "",
                  Fixed(Out(r.FsCheck, factors), 3),
                  std::isfinite(r.Tau) ? StressRatioText(r.Tau, r.FsCheck) : "",
                  std::isfinite(r.Delta) ? DeflectionText(r.Delta) : "", Fixed(limits.Delta, 1),
                  std::isfinite(span) ? Fixed(SpanRatioShown(r.SpanRatio), 1) : "",
                  std::to_string(limits.SpanRatio), verdict(c.row.BendingNG), verdict(c.row.ShearNG),
                  verdict(c.row.DeflectionNG), verdict(c.row.SpanRatioNG), verdict(c.row.DesignNG), notes});
    }
    // One beam with member conditions is enough to add the second table; with none the text ends
    // after the first.
    const bool members = std::any_of(beams.begin(), beams.end(), [](const CheckedBeam& c) { return c.member.Applied; });
    if (members) {
        const double k = factors.OutputUnitFactor;
        auto fixed = [](double v, int d) { return std::isfinite(v) ? FormatFixed(v, d) : std::string(); };
        out += "\r\n";
        Row(out, {"No", "部材名", "ケース", "位置", "x (m)", "M (" + M + ")", "σ (" + S + ")", "fb (" + S + ")",
                  "Lb (m)", "C", "σ/fb", "Qmax (" + F + ")", "τ (" + S + ")", "fs (" + S + ")", "τ/fs",
                  "長期たわみ δ (cm)", "L/δ", "判定"});
        // Indexed by the numeric value of MemberCase, so the order must follow that enum, and a
        // new case needs a caption here.
        static const char* const caseNames[] = {"長期", "長期＋地震(正)", "長期＋地震(負)"};
        static const std::pair<const char*, const char*> whereNames[] = {
            {"left", "左端"}, {"span", "スパン内最大"}, {"right", "右端"}, {"segment", "補剛区間内最大"}};
        for (const CheckedBeam& c : beams) {
            if (!c.member.Applied) continue;
            for (const MemberCaseCheck& mc : c.member.Cases) {
                for (const MemberPosition& p : mc.Positions) {
                    // A word that is not in whereNames is written as it stands.
                    std::string where = p.Where;
                    for (const auto& [word, caption] : whereNames)
                        if (p.Where == word) where = caption;
                    // Qmax, τ, fs and τ/fs belong to the case and repeat on each of its positions,
                    // so a shear failure marks all rows of that case NG. The shear test is written
                    // as "not within fs", which makes a NaN τ NG as well. The long-term δ and L/δ
                    // are filled only on the long-term rows.
                    Row(out, {std::to_string(c.number), c.beam.MemberName, caseNames[static_cast<int>(mc.Case)], where,
                              fixed(p.x, 3), fixed(p.M * k, 3), fixed(p.Sigma * k, 3), fixed(p.Fb * k, 3),
                              fixed(p.Lb, 3), fixed(p.C, 2), fixed(p.SigmaRatio, 3), fixed(mc.Qmax * k, 3),
                              fixed(mc.Tau * k, 3), fixed(mc.Fs * k, 3), fixed(mc.TauRatio, 3),
                              mc.Case == MemberCase::Long ? fixed(c.member.Delta.Value, 3) : std::string(),
                              mc.Case == MemberCase::Long ? fixed(c.member.Delta.SpanRatio, 0) : std::string(),
                              verdict(!p.OK || !(std::fabs(mc.Tau) <= mc.Fs))});
                }
            }
        }
    }
    return Encoded(out, encoding);
}

std::string DiagramCsv(const BeamDiagramData& d, const UnitFactors& factors, int16_t outputUnit,
                       CsvEncoding encoding) {
    std::string out;
    Row(out, {"x (m)", "M (" + MomentUnit(outputUnit) + ")", "Q (" + ForceUnit(outputUnit) + ")", "δ (cm)"});
    // Only M is turned to the check's sign; Q keeps the sign of the diagram. x and δ are lengths
    // and take no unit factor.
    for (const DiagramPoint& p : d.points) {
        Row(out, {General(static_cast<float>(p.x)), General(Out(static_cast<float>(InCheckSign(d, p.M)), factors)),
                  General(Out(static_cast<float>(p.Q), factors)), General(static_cast<float>(p.delta))});
    }
    return Encoded(out, encoding);
}

std::string EnvelopeCsv(const BeamDiagramData& upper, const BeamDiagramData& lower, const UnitFactors& factors,
                        int16_t outputUnit, CsvEncoding encoding) {
    const std::string M = MomentUnit(outputUnit), F = ForceUnit(outputUnit);
    std::string out;
    Row(out, {"x (m)", "M 最大 (" + M + ")", "M 最小 (" + M + ")", "Q 最大 (" + F + ")", "Q 最小 (" + F + ")",
              "δ 長期 (cm)"});
    // Rows pair the two lines by index, so both must hold the same x at the same place. The
    // shorter length bounds the loop; with 50 and 48 points, 48 rows are written.
    const std::size_t n = std::min(upper.points.size(), lower.points.size());
    for (std::size_t i = 0; i < n; ++i) {
        const DiagramPoint& u = upper.points[i];
        const DiagramPoint& l = lower.points[i];
        // x and δ are read from `upper` alone. M keeps the diagram's own sign here, unlike in
        // DiagramCsv.
        Row(out, {General(static_cast<float>(u.x)), General(Out(static_cast<float>(u.M), factors)),
                  General(Out(static_cast<float>(l.M), factors)), General(Out(static_cast<float>(u.Q), factors)),
                  General(Out(static_cast<float>(l.Q), factors)), General(static_cast<float>(u.delta))});
    }
    return Encoded(out, encoding);
}

std::string CmqCsv(const std::vector<CmqRow>& rows, const UnitFactors& factors, int16_t outputUnit,
                   CsvEncoding encoding) {
    const std::string F = ForceUnit(outputUnit), M = MomentUnit(outputUnit);
    std::string out;
    Row(out, {"No", "部材名", "スパン L (m)", "CL (" + M + ")", "CR (" + M + ")", "M0 中央 (" + M + ")",
              "M0 最大 (" + M + ")", "M0 最大位置 x (m)", "QL (" + F + ")", "QR (" + F + ")"});
    const double k = factors.OutputUnitFactor;
    for (const CmqRow& r : rows) {
        // Moments and forces are scaled by k; the position xM0max stays in metres.
        Row(out, {std::to_string(r.number), r.MemberName, General(static_cast<float>(r.Span)), Fixed(r.CL * k, 3),
                  Fixed(r.CR * k, 3), Fixed(r.M0 * k, 3), Fixed(r.M0max * k, 3), Fixed(r.xM0max, 3),
                  Fixed(r.QL * k, 3), Fixed(r.QR * k, 3)});
    }
    return Encoded(out, encoding);
}

}  // namespace zolk
