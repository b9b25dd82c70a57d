#include "check_window/check_view_texts.h"

#include "common/number_format.h"
#include "engine/beam_data_faults.h"
#include "engine/check_display.h"
#include "engine/judge_beam.h"

namespace zolk {

CheckViewTexts ComposeCheckView(const BeamRecord& beam, const CheckResults& r, const BeamJudgementRow& row,
                                const DefaultsRecord& defaults) {
    CheckViewTexts t;
    t.frame = "[ " + beam.MemberName + " ] の断面チェック";
    t.section = " " + beam.SectionName + " ";
    for (const BeamDataFault& fault : BeamCheckFaults(beam, r)) t.faults.push_back(fault.japanese);
    if (t.faults.empty() && !CheckResultsFinite(r)) t.faults.push_back("算定結果が数値になりません。");
    t.ng = {row.BendingNG != 0, row.ShearNG != 0, row.DeflectionNG != 0, row.SpanRatioNG != 0};
    t.reduced = row.FlangeRatioNG || row.WebRatioNG;
    if (!t.faults.empty()) return t;

    t.values[0] = StressText(r.Sigma);
    t.values[4] = StressRatioText(r.Sigma, r.FbCheck);
    t.values[1] = StressText(r.Tau);
    t.values[5] = StressRatioText(r.Tau, r.FsCheck);
    t.values[2] = DeflectionText(r.Delta);
    t.values[3] = SpanRatioText(r.SpanRatio);

    const DeflectionLimits limits = DeflectionLimitsOf(beam, defaults);
    auto sign = [&](int i) { return std::string(t.ng[static_cast<std::size_t>(i)] ? "＞ " : "≦ "); };
    t.limits[0] = sign(0) + "fb= " + FormatFixed(r.FbCheck, 3) + " (t/cm2)";
    t.limits[1] = sign(1) + "fs= " + FormatFixed(r.FsCheck, 3) + " (t/cm2)";
    t.limits[2] = sign(2) + FormatFixed(limits.Delta, 1) + " (cm)";
    t.limits[3] = sign(3) + "L/" + FormatFixed(limits.SpanRatio, 0);
    return t;
}

}  // namespace zolk
