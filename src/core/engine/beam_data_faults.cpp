/*
 * Walks one beam record and reports the values the check cannot use, first the beam's own fields
 * and then its loads one by one. A single walk serves two callers: one collects each fault with
 * its Japanese and English text, the other stops at the first fault and needs no text. Both
 * therefore apply the same rules, and a new rule belongs in the walk. Faults that come out of the
 * check's results are appended after those of the data, and a separate test looks at the results
 * for numbers that are not finite.
 */
#include "engine/beam_data_faults.h"

#include <algorithm>
#include <cmath>

#include "common/number_format.h"
#include "model/span_tolerance.h"
#include <limits>

#include "common/number_format.h"

namespace zolk {
namespace {

struct Texts {
    std::string japanese, english;
};

// Only for values already found not to be finite: a finite one would come out as an infinity of
// its sign. NaN is tested first because NaN > 0 is false and it would otherwise read "-Inf".
std::string Shown(double v) { return std::isnan(v) ? "NaN" : v > 0 ? "+Inf" : "-Inf"; }

// A length as the file holds it.
std::string Metres(float v) { return FormatGeneral(v) + " m"; }

// Calls `report(code, load, texts)` for every fault, in the order of the fields;
// `texts()` composes the texts only when they are wanted. Stops when `report`
// returns false.
template <typename Report>
void VisitFaults(const BeamRecord& b, Report&& report) {
    // One row per value tested for being finite. The value is held as double so that float and
    // double members fit the same table; widening keeps NaN and the infinities.
    struct Field {
        const char* english;
        const char* japanese;
        double value;
        // False where the value plays no part for this beam, such as the moment position of a
        // cantilever; a NaN there is passed over.
        bool used;
    };
    // Both flags also choose the span/deflection ratio tested further down.
    const bool ownLimits = b.OwnDeflLimits != 0, shortTerm = b.ShortTerm != 0;
    const Field fields[] = {
        {"H", "梁せいＨ", b.H, true},
        {"B", "フランジ幅Ｂ", b.B, true},
        {"tw", "ウェブ厚tw", b.tw, true},
        {"tf", "フランジ厚tf", b.tf, true},
        {"r", "フィレット半径r", b.r, true},
        {"Span", "スパン長", b.Span, true},
        {"BucklingLength", "横座屈長", b.BucklingLength, true},
        {"Material.E", "ヤング係数Ｅ", b.Material.E, true},
        {"Material.G", "せん断弾性係数Ｇ", b.Material.G, true},
        {"F", "Ｆ値", b.F, true},
        {"Ix", "断面二次モーメントIx", b.Ix, true},
        {"Zx", "断面係数Zx", b.Zx, true},
        {"A", "断面積Ａ", b.A, true},
        {"Asx", "せん断断面積Asx", b.Asx, true},
        {"iy", "断面二次半径iy", b.iy, true},
        {"IxPercent", "有効率(Ix)", b.IxPercent, true},
        {"ZxPercent", "有効率(Zx)", b.ZxPercent, true},
        {"AsxPercent", "有効率(Asx)", b.AsxPercent, true},
        {"SelfWeight", "自重", b.SelfWeight, !b.IgnoreSelfWeight},
        {"MomentPos", "曲げＭ算定位置", b.MomentPos, b.SupportType != 1},
        {"DeflLimitLong", "長期たわみ量", b.DeflLimitLong, ownLimits && !shortTerm},
        {"DeflLimitShort", "短期たわみ量", b.DeflLimitShort, ownLimits && shortTerm},
    };
    for (const Field& f : fields) {
        if (!f.used || std::isfinite(f.value)) continue;
        // The text callable refers to locals of this walk, so a visitor has to call it before it
        // returns and must not keep it.
        if (!report(BeamFaultCode::NotFinite, 0, [&] {
                return Texts{std::string(f.japanese) + "の数値が不正です (" + Shown(f.value) + ")",
                             std::string(f.english) + " is not a finite number (" + Shown(f.value) + ")"};
            }))
            return;
    }

    // A kind outside the six would skip the width-thickness check of a rolled or
    // built-up section.
    if ((b.SectionKind < KindNarrow || b.SectionKind > KindDirect) && !report(BeamFaultCode::SectionKind, 0, [&] {
            const std::string v = std::to_string(b.SectionKind);
            return Texts{"断面の種類が不正です (" + v + ")", "section kind " + v + " is outside 0 to 5"};
        }))
        return;

    // A section of plates needs plates: a size of 0 (or below, or too small to
    // survive the change to cm) would otherwise be taken for a typed-in section,
    // with fb = ft and a width-thickness ratio below 0 that passes.
    if (b.SectionKind >= KindNarrow && b.SectionKind <= KindBuiltUp) {
        struct Plate {
            const char* english;
            const char* japanese;
            float value;
            bool zeroAllowed;
        };
        const Plate plates[] = {
            {"H", "梁せいＨ", b.H, false},        {"B", "フランジ幅Ｂ", b.B, false},
            {"tw", "ウェブ厚tw", b.tw, false},    {"tf", "フランジ厚tf", b.tf, false},
            {"r", "フィレット半径r", b.r, true},
        };
        // Each bad plate gives its own fault, all under the code PlateSize; only the text tells
        // which dimension it is.
        for (const Plate& p : plates) {
            if (!std::isfinite(p.value)) continue;  // named above
            // min() is the smallest normal float, about 1.18e-38. A plate of 1e-37 is above 0, but
            // a tenth of it is 1e-38, below that limit, so it counts as no plate. The radius needs
            // no such test, as 0 is accepted for it.
            const bool sound = p.zeroAllowed
                                   ? p.value >= 0
                                   : p.value > 0 && p.value / 10.0f >= std::numeric_limits<float>::min();
            if (sound) continue;
            if (!report(BeamFaultCode::PlateSize, 0, [&] {
                    const std::string v = FormatGeneral(p.value);
                    return p.zeroAllowed
                               ? Texts{std::string(p.japanese) + "が 0 未満です (" + v + ")",
                                       std::string(p.english) + " = " + v + " is below 0"}
                               : Texts{std::string(p.japanese) + "が 0 以下です (" + v + ")",
                                       std::string(p.english) + " = " + v + " is not a plate size above 0"};
                }))
                return;
        }
    }

    // The form used throughout: the test comes first, so report runs only on a fault, and the
    // return is taken only when report answers false. A visitor that answers true gets the faults
    // that follow as well.
    if (b.SupportType != 0 && b.SupportType != 1 && !report(BeamFaultCode::SupportType, 0, [&] {
            const std::string v = std::to_string(b.SupportType);
            return Texts{"支持条件が不正です (" + v + ")",
                         "support type " + v + " is neither 0 (simple beam) nor 1 (cantilever)"};
        }))
        return;

    // Only the ratio of the term in force is judged: with ShortTerm set, SpanRatioShort = 0 is a
    // fault while SpanRatioLong = 0 goes unreported. Without own limits neither matters.
    const int32_t ownRatio = shortTerm ? b.SpanRatioShort : b.SpanRatioLong;
    if (ownLimits && ownRatio <= 0 && !report(BeamFaultCode::OwnSpanRatio, 0, [&] {
            const std::string v = std::to_string(ownRatio);
            return Texts{std::string(shortTerm ? "短期" : "長期") + "変形角 L / の判定値が 0 以下です (L/" + v + ")",
                         std::string("own ") + (shortTerm ? "short" : "long") + "-term span/deflection limit L/" +
                             v + " is not positive"};
        }))
        return;

    // Only a usable span can be passed; without one the check has no figures anyway.
    const bool spanUsable = b.Span > 0 && std::isfinite(b.Span);
    // Lb = 0 passes. NaN compares false here, so it is reported once, with the values that are not
    // finite.
    if (b.BucklingLength < 0 && !report(BeamFaultCode::BucklingLength, 0, [&] {
            return Texts{"横座屈長 Lb が負の値です (" + Metres(b.BucklingLength) + ")",
                         "BucklingLength " + Metres(b.BucklingLength) + " is below 0"};
        }))
        return;
    // The finite test keeps a NaN or infinite position from being reported a second time. An
    // unknown support type gets no position test here, although its position still has to be
    // finite.
    if (b.SupportType == 0 && spanUsable && std::isfinite(b.MomentPos) && OutsideSpan(b.MomentPos, b.Span) &&
        !report(BeamFaultCode::MomentPosOutsideSpan, 0, [&] {
            // The position is already known to be off the span, so its sign alone decides which
            // end the text names.
            const bool before = b.MomentPos < 0;
            return Texts{"曲げＭ算定位置 " + Metres(b.MomentPos) + " がスパン (" + Metres(b.Span) + ") の" +
                             (before ? "始点より前" : "外") + "にあります",
                         "MomentPos " + Metres(b.MomentPos) + (before ? " is before the left support" :
                                                                        " is beyond the span of " + Metres(b.Span))};
        }))
        return;

    if ((b.LoadCount < 0 || b.LoadCount > MaxLoads) && !report(BeamFaultCode::LoadCount, 0, [&] {
            const std::string v = std::to_string(b.LoadCount);
            return Texts{"荷重数が不正です (" + v + ")",
                         "load count " + v + " is outside 0 to " + std::to_string(MaxLoads)};
        }))
        return;

    // The walk goes on after a bad count when every fault is wanted, so the count is clamped to
    // keep the index below MaxLoads: -3 visits no load, and a count above MaxLoads visits MaxLoads
    // of them.
    const int count = std::clamp<int>(b.LoadCount, 0, MaxLoads);
    // k is the load number shown to the user, from 1; i is its index in the arrays, from 0.
    for (int k = 1; k <= count; ++k) {
        const int i = k - 1;
        auto load = [k] { return "荷重 " + std::to_string(k); };
        auto en = [k] { return "load " + std::to_string(k) + ": "; };
        const int16_t type = b.LoadType[i];
        if ((type < PointLoad || type > SymmetricTriangle) && !report(BeamFaultCode::LoadType, k, [&] {
                return Texts{"荷重タイプが不正です (" + load() + ")",
                             en() + "type " + std::to_string(type) + " is not a load type"};
            }))
            return;
        if (!std::isfinite(b.LoadValue[i]) && !report(BeamFaultCode::LoadValue, k, [&] {
                return Texts{"荷重値の数値が不正です (" + load() + ")",
                             en() + "the load value is not a finite number (" + Shown(b.LoadValue[i]) + ")"};
            }))
            return;
        // All four lengths are tested whatever the load type, so a NaN in the third length of a
        // point load is a fault too.
        for (int l = 0; l < 4; ++l) {
            const float v = b.LoadLengths[i][l];
            if (std::isfinite(v)) continue;
            if (!report(BeamFaultCode::LoadLength, k, [&] {
                    static const char* const names[] = {"Ｌ1", "Ｌ2", "Ｌ3", "Ｌ4"};
                    return Texts{std::string("荷重の長さ") + names[l] + "の数値が不正です (" + load() + ")",
                                 en() + "the length L" + std::to_string(l + 1) + " is not a finite number (" +
                                     Shown(v) + ")"};
                }))
                return;
        }
        const auto& len = b.LoadLengths[i];
        const bool lengthsFinite =
            std::isfinite(len[0]) && std::isfinite(len[1]) && std::isfinite(len[2]) && std::isfinite(len[3]);
        // An unknown type is neither a point nor distributed, so it skips the tests of part
        // lengths and position; its value, lengths and height are still tested for being finite.
        const bool distributed = type > PointLoad && type <= SymmetricTriangle;
        if (distributed && lengthsFinite) {
            // Starts at index 1 because the first length is a position, which the span test
            // judges; the other three are part lengths, where 0 is allowed.
            for (int l = 1; l < 4; ++l) {
                if (!(len[l] < 0)) continue;
                if (!report(BeamFaultCode::LoadLengthNegative, k, [&] {
                        static const char* const names[] = {"Ｌ1", "Ｌ2", "Ｌ3", "Ｌ4"};
                        return Texts{std::string("荷重の長さ") + names[l] + "が負の値です (" + load() + ", " +
                                         Metres(len[l]) + ")",
                                     en() + "the length L" + std::to_string(l + 1) + " " + Metres(len[l]) +
                                         " is below 0"};
                    }))
                    return;
            }
        }
        // Where the check puts the load: a point at Ｌ1, a distributed load from
        // Ｌ1 over Ｌ2 + Ｌ3 + Ｌ4.
        if (spanUsable && lengthsFinite && (type == PointLoad || distributed)) {
            const float start = len[0];
            // With lengths 1, 0.5, 2 and 0.5 the load runs from 1 m to 4 m, past the end of a 3.5
            // m span.
            const float end = type == PointLoad ? start : start + (len[1] + len[2] + len[3]);
            const bool before = BeforeSpanStart(start, b.Span), past = PastSpanEnd(end, b.Span);
            // A load off both ends gives one fault, worded for its start: from -1 m to 7 m on a 6
            // m span it is reported as starting before the left support.
            if ((before || past) && !report(BeamFaultCode::LoadOutsideSpan, k, [&] {
                    const std::string span = Metres(b.Span);
                    if (type == PointLoad && before)
                        return Texts{"荷重が支点の外にあります (" + load() + ", a = " + Metres(start) + ")",
                                     en() + "the point load at " + Metres(start) + " is before the left support"};
                    if (type == PointLoad)
                        return Texts{"荷重がスパン長を超えています (" + load() + ", a = " + Metres(start) +
                                         ", スパン " + span + ")",
                                     en() + "the point load at " + Metres(start) + " is beyond the span of " + span};
                    if (before)
                        return Texts{"荷重が支点の外から始まっています (" + load() + ", Ｌ1 = " + Metres(start) + ")",
                                     en() + "the load starts at " + Metres(start) + ", before the left support"};
                    return Texts{"荷重がスパン長を超えています (" + load() + ", " + FormatGeneral(start) + "～" +
                                     Metres(end) + ", スパン " + span + ")",
                                 en() + "the load runs from " + Metres(start) + " to " + Metres(end) +
                                     ", beyond the span of " + span};
                }))
                return;
        }
        // A point load is its value alone.
        if (type != PointLoad && !std::isfinite(b.LoadHeight[i]) && !report(BeamFaultCode::LoadHeight, k, [&] {
                return Texts{"荷重の高さＨの数値が不正です (" + load() + ")",
                             en() + "the height H is not a finite number (" + Shown(b.LoadHeight[i]) + ")"};
            }))
            return;
    }
}

}  // namespace

std::vector<BeamDataFault> BeamDataFaults(const BeamRecord& beam) {
    std::vector<BeamDataFault> faults;
    // Always answers true, so the walk runs to its end and the list holds every fault.
    VisitFaults(beam, [&](BeamFaultCode code, int load, auto&& texts) {
        Texts t = texts();
        faults.push_back({code, load, std::move(t.japanese), std::move(t.english)});
        return true;
    });
    return faults;
}

// The results must come from a check of this same beam, as nothing here compares the two.
std::vector<BeamDataFault> BeamCheckFaults(const BeamRecord& beam, const CheckResults& results) {
    std::vector<BeamDataFault> faults = BeamDataFaults(beam);
    // The flags alone decide; the 100 mm here and the 40 mm below are fixed wording, to be changed
    // together with the limits behind the flags.
    if (results.Basis.NoCodeF) {
        const std::string t = FormatFixed(results.Basis.PlateThickness, 1);
        faults.push_back({BeamFaultCode::NoCodeF, 0,
                          "板厚 " + t + " mm は告示の基準強度 F の範囲 (100 mm 以下) を超えています (計算条件の F)",
                          "plate " + t + " mm: the code gives no F over 100 mm, which the F options use"});
    }
    if (results.Basis.ThickBuiltUpWithoutF) {
        const std::string t = FormatFixed(results.Basis.PlateThickness, 1);
        faults.push_back({BeamFaultCode::ThickBuiltUpPlate, 0,
                          "ＢＨ材の板厚 " + t + " mm が 40mm を超えています (計算条件の板厚別F値低減が外れています)",
                          "built-up plate " + t + " mm over 40 mm, with the thickness F option off"});
    }
    return faults;
}

// True exactly when BeamDataFaults would return a list that is not empty. The two faults taken
// from check results are not covered.
bool HasBeamDataFaults(const BeamRecord& beam) {
    bool found = false;
    VisitFaults(beam, [&](BeamFaultCode, int, auto&&) {
        // One fault settles the answer, so false ends the walk; the text callable is never called
        // and no string is built.
        found = true;
        return false;
    });
    return found;
}

bool CheckResultsFinite(const CheckResults& r) {
    // Two loops because a braced list needs one element type: doubles here, floats below. A number
    // added to the results is tested only once it is added to one of these lists.
    for (double v : {r.E, r.G, r.Ix, r.Zx, r.Ao, r.Asx, r.IxEff, r.ZxEff, r.AsxEff, r.iy})
        if (!std::isfinite(v)) return false;
    for (float v : {r.FtCheck, r.FbCheck, r.FsCheck, r.M, r.QL, r.QR, r.Delta, r.FlangeRatio, r.WebRatio,
                    r.Sigma, r.Tau, r.SpanRatio})
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace zolk
