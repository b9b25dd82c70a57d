/*
 * Turns the current input into a one-line verdict without storing it. TrialResultsOf has the
 * session try the draft; a refusal is translated into the caption of the box to fill in, with
 * BoxOfInputCode handling the coded faults. An accepted trial is checked, its figures are
 * formatted as text, and GoverningCase runs the member check to name the deciding load case.
 * Text() then joins whichever of the two outcomes was filled in.
 */
#include "session/trial_results.h"

#include <algorithm>
#include <cmath>

#include "draft/box_values.h"
#include "draft/input_check.h"
#include "engine/check_display.h"
#include "engine/member_check.h"
#include "session/project_session.h"

namespace zolk {
namespace {

// The first of `count` boxes from `first` whose text fails `good`.
template <typename Texts, typename Good>
int FirstFailing(const Texts& texts, int first, Good good) {
    // The index is relative to the group, the result is a box number: a failure at index 2 gives
    // first + 2.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!good(texts[i], static_cast<int>(i))) return first + static_cast<int>(i);
    }
    // With no failing text the group's first box is named, so the caller still gets a valid box.
    return first;
}

// The case of a member's check whose largest ratio is the largest.
std::string GoverningCase(const ProjectSession& session, const TrialBeam& trial) {
    // A stored trial is read from the session's project, any other from the project the trial
    // carries.
    const Project& p = trial.stored ? session.Project() : trial.project;
    const BeamExtension& ext = p.AuxOf(trial.number).Extension;
    const BeamRecord& beam = p.Beam(trial.number);
    if (!ext.Member || beam.SupportType != SimpleSupport) return {};
    const CheckSetting setting = session.CheckSettingInUse();
    // The check is given a copy, since the project here is const and must stay as it is.
    Project copy = p;
    CheckResults results;
    BeamJudgementTable judgements{};
    const MemberCheck m = CheckBeamWithMember(copy, trial.number, setting.defaults, setting.Factors(), setting.options,
                                              *ext.Member, results, judgements);
    const MemberCaseCheck* worst = nullptr;
    // Starting below zero lets a case whose ratios are all 0 still be chosen; the strict
    // comparison below keeps the earlier case on a tie.
    double worstRatio = -1;
    for (const MemberCaseCheck& c : m.Cases) {
        // A case counts with its largest ratio: shear 0.3 with bending 0.5 and 0.8 gives 0.8.
        double ratio = c.TauRatio;
        for (const MemberPosition& pos : c.Positions) ratio = std::max(ratio, pos.SigmaRatio);
        if (ratio > worstRatio) worstRatio = ratio, worst = &c;
    }
    if (!worst) return {};
    switch (worst->Case) {
        case MemberCase::SeismicPlus: return "地震時＋";
        case MemberCase::SeismicMinus: return "地震時－";
        default: return "長期";
    }
}

}  // namespace

std::string BoxOfInputCode(int code, const BeamDraft& t) {
    // These codes carry the box number as an offset, so MsgNumberTextBeam + 2 names box 2.
    if (code >= MsgNumberTextBeam && code < MsgNumberTextBeam + static_cast<int>(BeamNumberBoxCount))
        return BeamNumberBoxName(code - MsgNumberTextBeam);
    const auto positive = [](float (*value)(std::string_view)) {
        return [value](const std::string& s, int) {
            const float v = value(s);
            return !IsBlankText(s) && v > 0 && std::isfinite(v);
        };
    };
    switch (code) {
        case MsgSpan: case MsgSpanOverMaximum: return BeamNumberBoxName(BoxSpan);
        case MsgLb: case MsgLbBeyondSpan: return BeamNumberBoxName(BoxLb);
        case MsgMomentPos: case MsgMomentPosBeyondSpan: return BeamNumberBoxName(BoxMomentPos);
        case MsgEffectiveRatio: return BeamNumberBoxName(FirstFailing(t.Ratios, BoxRatioIx, positive(RatioValue)));
        case MsgDeflectionLimit:
            // The first two limits may be 0; the span ratios must still be at least 1 after
            // rounding, so 0.4 fails and 0.6 passes.
            return BeamNumberBoxName(FirstFailing(t.Limits, BoxDeflLong, [](const std::string& s, int i) {
                const float v = LimitValue(s);
                return std::isfinite(v) && (i < 2 ? v >= 0 : v > 0 && std::nearbyint(v) >= 1);
            }));
        case MsgBuiltUpSize: case MsgSectionPropertyBuiltUp: return "ＢＨ材の断面サイズ";
        case MsgSectionProperty: return BeamNumberBoxName(FirstFailing(t.Properties, BoxIo, positive(PropertyValue)));
        default: return {};
    }
}

std::string TrialResults::Text() const {
    if (!ready) return waitingFor.empty() ? std::string("入力を待っています") : waitingFor + " の入力を待っています";
    std::string text = "σ/fb " + sigmaRatio + "  τ/fs " + tauRatio + "  δ " + delta + "  " + spanRatio + "  " +
                       (ok ? "OK" : "NG");
    if (!governing.empty()) text += "  (" + governing + ")";
    return text;
}

TrialResults TrialResultsOf(const ProjectSession& session, const BeamDraft& input) {
    TrialResults out;
    TrialBeam trial;
    const CommandResult tried = session.TryInput(input, trial);
    if (!tried.ok()) {
        // Only an input fault has a code; other refusals are told apart by the wording of their
        // message, so rewording a load message can change the box named.
        if (tried.outcome == Outcome::InputFault) {
            out.waitingFor = BoxOfInputCode(tried.inputFault.code, input);
        } else {
            // A load that reaches past the span, or a built-up section the section block refuses.
            out.waitingFor = tried.message.find("荷重") != std::string::npos ? "荷重データリスト" : "ＢＨ材の断面サイズ";
        }
        return out;
    }
    const BeamCheck& check = session.CheckOfTrial(trial);
    const CheckResults& r = check.results;
    out.ready = true;
    out.sigmaRatio = StressRatioText(r.Sigma, r.FbCheck);
    out.tauRatio = StressRatioText(r.Tau, r.FsCheck);
    out.delta = DeflectionText(r.Delta) + "cm";
    out.spanRatio = SpanRatioText(r.SpanRatio);
    // A check that reports faults is not OK even when its row counts no NG.
    out.ok = check.row.DesignNG == 0 && check.faults.empty();
    out.governing = GoverningCase(session, trial);
    return out;
}

}  // namespace zolk
