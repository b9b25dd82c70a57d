#include "engine/calclib/vf_hsprps.h"

#include <cmath>
#include <numbers>

namespace zolk::calclib {
namespace {

double Ratio(double num, double den) { return den != 0 ? num / den : 0.0; }
double Root(double v) { return v > 0 ? std::sqrt(v) : 0.0; }

// Radius of gyration about the web axis of the T-part within H / 6 of the
// compression face: the compression flange, its two fillets and the web strip
// down to H / 6; where H / 6 is within the flange, the flange strip of that depth.
double LateralBucklingRadius(double H, double B, double tw, double tf, const RootFillet& f) {
    const double depth = H / 6.0;
    if (depth <= tf) return Root(Ratio(depth * B * B * B / 12.0, depth * B));
    const double strip = depth - tf;
    const double filletArm = tw / 2.0 + f.e;
    const double I = tf * B * B * B / 12.0 + strip * tw * tw * tw / 12.0 +
                     2.0 * (f.Iown + f.area * filletArm * filletArm);
    const double A = B * tf + strip * tw + 2.0 * f.area;
    return Root(Ratio(I, A));
}

}  // namespace

double SteelWeightPerMetre(double areaCm2) { return 0.785 * areaCm2; }

RootFillet RootFilletOf(double r) {
    constexpr double pi = std::numbers::pi;
    RootFillet f;
    if (r <= 0) return f;
    f.area = (1.0 - pi / 4.0) * r * r;
    f.e = r * (10.0 - 3.0 * pi) / (12.0 - 3.0 * pi);
    // Square r x r minus the quarter disc centred on the far corner, both about
    // one face line; then shifted to the fillet's own centroid.
    const double quarterArea = pi * r * r / 4.0;
    const double quarterCentroid = r - 4.0 * r / (3.0 * pi);  // from the face line
    const double quarterOwn = pi * std::pow(r, 4) / 16.0 - quarterArea * std::pow(4.0 * r / (3.0 * pi), 2);
    const double quarterAboutFace = quarterOwn + quarterArea * quarterCentroid * quarterCentroid;
    const double aboutFace = std::pow(r, 4) / 3.0 - quarterAboutFace;
    f.Iown = aboutFace - f.area * f.e * f.e;
    return f;
}

void VF_HSPRPS(const HsprpsInput& in, HsprpsOutput& out) {
    // cm
    const double H = in.H / 10.0, B = in.B / 10.0, tw = in.tw / 10.0, tf = in.tf / 10.0;
    const double r = in.Mode == BuiltUpShape ? 0.0 : in.r / 10.0;
    const double hw = H - 2.0 * tf;  // clear web height
    const RootFillet f = RootFilletOf(r);

    const double Af = B * tf;
    const double Aw = hw * tw;
    const double A = 2.0 * Af + Aw + 4.0 * f.area;

    // Strong axis: flanges and web about mid-depth, each fillet by its own
    // inertia plus the parallel-axis term.
    const double flangeArm = (H - tf) / 2.0;
    const double filletArm = hw / 2.0 - f.e;
    const double Ix = 2.0 * (B * tf * tf * tf / 12.0 + Af * flangeArm * flangeArm) +
                      tw * hw * hw * hw / 12.0 + 4.0 * (f.Iown + f.area * filletArm * filletArm);
    // Web axis.
    const double filletSide = tw / 2.0 + f.e;
    const double Iy = 2.0 * tf * B * B * B / 12.0 + hw * tw * tw * tw / 12.0 +
                      4.0 * (f.Iown + f.area * filletSide * filletSide);

    const double ib = LateralBucklingRadius(H, B, tw, tf, f);

    // Plastic modulus: twice the first moment of the half section about mid-depth.
    const double Zp = 2.0 * (Af * flangeArm + tw * (hw / 2.0) * (hw / 4.0) + 2.0 * f.area * filletArm);

    out.Ao = static_cast<float>(A);
    out.Weight = static_cast<float>(SteelWeightPerMetre(A));
    out.Aso = static_cast<float>(Aw);
    out.Iyo = static_cast<float>(Iy);
    out.Io = static_cast<float>(Ix);
    out.ix = static_cast<float>(Root(Ratio(Ix, A)));
    out.iyo = static_cast<float>(Root(Ratio(Iy, A)));
    out.Zyo = static_cast<float>(Ratio(Iy, B / 2.0));
    out.ib = static_cast<float>(ib);
    out.SectionConstant = static_cast<float>(Ratio(ib * H, Af));
    out.Zo = static_cast<float>(Ratio(Ix, H / 2.0));
    out.Af = static_cast<float>(Af);
    out.Zpo = static_cast<float>(Zp);
    out.J = static_cast<float>((2.0 * B * tf * tf * tf + hw * tw * tw * tw) / 3.0);
}

}  // namespace zolk::calclib
