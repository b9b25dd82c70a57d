/*
 * Reads the largest moment, shear and deflection out of a beam's analysis, and compares the shear
 * and deflection held in CheckResults::Largest with the figures the check judged.
 */
#include "engine/beam_maxima.h"

#include <cmath>
#include <limits>

#include "engine/beam_analysis.h"

namespace zolk {
namespace {

constexpr double NoteMargin = 1.005;

// Signs do not count. With judged = 10, a largest of 10.04 is not beyond and 10.06 is. The 1e-9
// floor keeps rounding residue from counting when judged is 0, and a NaN on either side gives
// false.
bool Beyond(double largest, double judged) {
    return std::isfinite(largest) && std::isfinite(judged) && std::fabs(largest) > NoteMargin * std::fabs(judged) &&
           std::fabs(largest) > 1e-9;
}

}  // namespace

BeamLargestValues LargestValuesAlong(const BeamRecord& beam, const UnitFactors& factors,
                                     const CheckResults& results) {
    return LargestValuesAlong(AnalyseBeam(beam, factors), results);
}

BeamLargestValues LargestValuesAlong(const BeamAnalysis& an, const CheckResults& results) {
    BeamLargestValues out;
    if (!an.valid) return out;
    out.Known = true;
    const BeamExtreme m = LargestMoment(an), q = LargestShear(an), d = LargestEIDeflection(an);
    out.MomentX = m.x;
    out.Moment = an.cantilever ? -m.value : m.value;
    out.ShearX = q.x;
    out.Shear = q.value;
    out.DeltaX = d.x;
    const double stiffness = results.E * results.IxEff;
    // A zero, negative or NaN stiffness ends in NaN, which Beyond does not report.
    out.Delta = stiffness > 0 ? d.value * 1.0e6 / stiffness : std::numeric_limits<double>::quiet_NaN();
    return out;
}

// The analysis replaces the reactions only when larger by more than 0.001 %: against 10, a member
// shear of 10.00005 still gives 10, while 10.2 gives 10.2.
float ShearForTau(const CheckResults& r) {
    const float reactions = std::fmax(std::fabs(r.QL), std::fabs(r.QR));
    if (!r.Largest.Known || !std::isfinite(r.Largest.Shear)) return reactions;
    const double member = std::fabs(r.Largest.Shear);
    return member > 1.00001 * static_cast<double>(reactions) ? static_cast<float>(member) : reactions;
}

bool MaxShearExceedsReactions(const CheckResults& r) {
    return r.Largest.Known && Beyond(r.Largest.Shear, std::fmax(std::fabs(r.QL), std::fabs(r.QR)));
}

bool MaxDeflectionExceedsChecked(const CheckResults& r) {
    return r.Largest.Known && Beyond(r.Largest.Delta, r.Delta);
}

}  // namespace zolk
