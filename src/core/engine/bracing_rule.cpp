/*
 * Judges a beam's lateral bracing from its slenderness about the web axis. BracingRule takes the
 * steel class from the grade name, and iy and the flange area from VF_HSPRPS, then tests the
 * braces in two independent ways, of which one is enough. Every early return leaves OK true and
 * Applies false.
 */
#include "engine/bracing_rule.h"

#include <algorithm>
#include <cmath>

#include "engine/beam_section.h"
#include "engine/calclib/vf_hsprps.h"

namespace zolk {

SteelClass SteelClassOf(const std::string& gradeName) {
    if (gradeName.find("400") != std::string::npos) return SteelClass::N400;
    if (gradeName.find("490") != std::string::npos) return SteelClass::N490;
    return SteelClass::Other;
}

BracingCheck BracingRule(const BeamRecord& beam, const std::vector<double>& braces) {
    BracingCheck b;
    b.Given = static_cast<int>(braces.size());
    b.OK = true;
    const SteelClass steel = SteelClassOf(beam.GradeName);
    const bool plates = beam.SectionKind >= KindNarrow && beam.SectionKind <= KindBuiltUp && beam.H > 0;
    if (steel == SteelClass::Other || !plates || !(beam.Span > 0)) return b;

    calclib::HsprpsOutput s;
    calclib::VF_HSPRPS(SectionInputOf(beam), s);
    if (!(s.iyo > 0) || !(s.Af > 0)) return b;
    b.Applies = true;
    b.iy = s.iyo;
    const double L = beam.Span;
    b.LambdaY = L * 100.0 / b.iy;

    const bool n400 = steel == SteelClass::N400;
    const double base = n400 ? 170.0 : 130.0;
    // N400 with LambdaY 200: (200 - 170) / 20 = 1.5, rounded up to 2 braces.
    b.EvenRequired = b.LambdaY <= base ? 0 : static_cast<int>(std::ceil((b.LambdaY - base) / 20.0));

    // Unbraced lengths between the ends and the braces.
    double widest = 0, first = L, last = L;
    double prev = 0;
    for (double x : braces) {
        widest = std::max(widest, x - prev);
        prev = x;
    }
    widest = std::max(widest, L - prev);
    // Without braces both end segments stay the full span L, so EndOK can still hold on a short
    // beam.
    if (!braces.empty()) {
        first = braces.front();
        last = L - braces.back();
    }
    // Two required braces on 12 m allow gaps of 4 m; the 1e-9 margin keeps evenly placed braces
    // from failing by rounding.
    const double evenGap = L / (b.EvenRequired + 1);
    b.EvenOK = b.Given >= b.EvenRequired && widest <= evenGap * (1 + 1e-9);

    const double h = beam.H / 10.0, Af = s.Af;  // cm, cm2
    const double cm = n400 ? std::min(250.0 * Af / h, 65.0 * b.iy) : std::min(200.0 * Af / h, 50.0 * b.iy);
    b.EndLbMax = cm / 100.0;
    b.EndOK = first <= b.EndLbMax * (1 + 1e-9) && last <= b.EndLbMax * (1 + 1e-9);
    b.OK = b.EvenOK || b.EndOK;
    return b;
}

}  // namespace zolk
