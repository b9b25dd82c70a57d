/*
 * Decides which F and which lateral-buckling rule a beam is checked with, and works out fb by the
 * 2005 rule. StrengthBasisOf starts from the beam's own F and replaces it only when an option
 * applies and the table has a value. Fb2005Of takes F as an argument and does not read the basis,
 * so the caller passes the F chosen. CheckBasisNotes then puts the finished basis into words.
 */
#include "engine/check_strength.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "common/number_format.h"
#include "engine/beam_section.h"
#include "engine/calclib/hs_buckling_constants.h"
#include "engine/plate_strength.h"

namespace zolk {

CheckBasis StrengthBasisOf(const BeamRecord& beam, const CheckOptions& options, const UnitFactors& factors) {
    CheckBasis basis;
    basis.F = beam.F;
    // Only these section kinds carry plate sizes; for the others tf and tw are not read.
    const bool plates = beam.SectionKind >= KindNarrow && beam.SectionKind <= KindBuiltUp;
    const PlateStrengthRow* row =
        options.plateStrengths ? options.plateStrengths->Find(beam.GradeName) : nullptr;
    // The grade table's F against the code's for this plate (up to 40 mm where
    // the plates are unknown): a note, the F stays.
    if (row) {
        const float t = plates ? std::max(beam.tf, beam.tw) : 0.0f;
        const float code = plates ? PlateStrengthFor(*row, t) : row->UpTo40;
        // The beam's F is converted to N/mm2 first. For a code value of 325 the note appears once
        // the two differ by more than 3.25.
        if (code > 0 && std::fabs(beam.F * NewtonsPerMm2PerTonPerCm2 - code) > 0.01 * code) basis.GradeCodeF = code;
    }
    // Plates over 40 mm go into a built-up section only under the thickness F option.
    if (beam.SectionKind == KindBuiltUp && !options.thickPlateF && std::max(beam.tf, beam.tw) > 40) {
        basis.ThickBuiltUpWithoutF = true;
        basis.PlateThickness = std::max(beam.tf, beam.tw);
    }
    // The two findings above are made before this return, so they are reported even with every
    // option off, while Stated stays false.
    if (options.AllOff()) return basis;
    basis.Stated = true;

    // Written as a negated comparison so that a NaN height also counts as typed in.
    const bool typedIn = !plates || !(beam.H / 10.0f > 0);
    if (options.fbRule == FbRule::Aij2005) {
        basis.Fb2005 = !typedIn;
        basis.Fb2005Declined = typedIn;
    }

    // A factor other than 1 marks SI, and either the input or the output side is enough.
    const bool si = factors.LoadUnitFactor != 1.0f || factors.OutputUnitFactor != 1.0f;
    basis.PlateThickness = plates ? std::max(beam.tf, beam.tw) : 0.0f;
    basis.ThicknessUnknown = options.thickPlateF && !plates;
    const bool thick = options.thickPlateF && basis.PlateThickness > 40;
    const bool codeSi = options.siCodeF && si;
    if (!thick && !codeSi) return basis;
    // The code's F goes up to 100 mm; beyond, no F of it is applied silently.
    if (basis.PlateThickness > PlateStrengthMaxThickness) {
        basis.NoCodeF = true;
        return basis;
    }

    if (!row) {
        basis.FOrigin = FGradeNotListed;
        return basis;
    }
    // Thickness takes precedence when both options apply: a 50 mm plate gets the F for 50 mm, not
    // the one for up to 40 mm.
    basis.CodeF = thick ? PlateStrengthFor(*row, basis.PlateThickness) : row->UpTo40;
    if (!(basis.CodeF > 0)) {
        basis.FOrigin = FGradeNotListed;
        basis.CodeF = 0;
        return basis;
    }
    // The table is in N/mm2 while the check works in t/cm2.
    basis.F = static_cast<float>(basis.CodeF / NewtonsPerMm2PerTonPerCm2);
    basis.FOrigin = thick ? FFromPlateThickness : FFromCodeSi;
    basis.GradeCodeF = 0;  // F is the code's itself
    return basis;
}

LateralBuckling2005 Fb2005Of(const BeamRecord& beam, double F) {
    return Fb2005Of(beam, F, beam.BucklingLength, 1.0, 0.3);
}

LateralBuckling2005 Fb2005Of(const BeamRecord& beam, double F, double lbMetres, double C, double pLambda) {
    constexpr double pi = std::numbers::pi;
    const calclib::HsBucklingConstants k = calclib::HsBucklingConstantsOf(SectionInputOf(beam));
    const double E = beam.Material.E, G = beam.Material.G;
    const double lb = lbMetres * 100.0;  // cm
    const double My = F * beam.Zx;                  // t cm

    LateralBuckling2005 r;
    // The negated test also catches NaN inputs, and keeps zero or negative constants out of the
    // root and the divisions below.
    if (!(k.Iy > 0 && k.Iw > 0 && k.J > 0 && My > 0 && E > 0 && G > 0 && F > 0)) {
        r.Fb = r.LambdaB = r.Nu = std::numeric_limits<double>::quiet_NaN();
        return r;
    }
    // Without an unbraced length the division is skipped and LambdaB stays 0, which gives Nu = 1.5
    // and, with pLambda at 0.3, Fb = F / 1.5.
    if (lb > 0) {
        const double lb2 = lb * lb;
        // Warping and torsion terms, both squared moments in t cm. Doubling lb divides the first
        // by 16 and the second by 4, so torsion governs long spans.
        const double Me = C * std::sqrt(pi * pi * pi * pi * E * k.Iy * E * k.Iw / (lb2 * lb2) +
                                    pi * pi * E * k.Iy * G * k.J / lb2);
        r.LambdaB = std::sqrt(My / Me);
    }
    const double eLambda = 1.0 / std::sqrt(0.6);
    const double q = r.LambdaB / eLambda;
    r.Nu = 1.5 + 2.0 / 3.0 * q * q;
    // The branches nearly meet at eLambda (about 1.291): there Nu is 2.167, the middle one gives
    // 0.6 F / 2.167 = 0.2769 F and the last 0.2765 F. NaN has already returned above; here it
    // would fall into the last branch.
    if (r.LambdaB <= pLambda)
        r.Fb = F / r.Nu;
    else if (r.LambdaB <= eLambda)
        r.Fb = (1.0 - 0.4 * (r.LambdaB - pLambda) / (eLambda - pLambda)) * F / r.Nu;
    else
        r.Fb = F / (2.17 * r.LambdaB * r.LambdaB);
    return r;
}

std::vector<std::string> CheckBasisNotes(const CheckBasis& basis, const UnitFactors& factors) {
    std::vector<std::string> lines;
    if (!basis.Stated) return lines;
    // StrengthBasisOf does not set LambdaB, so it has to be filled in from the fb calculation
    // before the notes are made.
    if (basis.Fb2005)
        lines.push_back(" 横座屈:2005年版規準式 λb=" + FormatFixed(basis.LambdaB, 3));
    else if (basis.Fb2005Declined)
        lines.push_back(" 横座屈:従来式(断面性能直接入力)");
    else
        lines.push_back(" 横座屈:従来式");

    // Here only the output unit counts, since it decides how F is printed; loads typed in SI with
    // output in t still show t/cm2.
    const bool si = factors.OutputUnitFactor != 1.0f;
    const std::string F = "F=" + FormatFixed(basis.F * factors.OutputUnitFactor, si ? 1 : 3) +
                          (si ? "(kN/cm2)" : "(t/cm2)");
    switch (basis.FOrigin) {
        case FFromPlateThickness:
            lines.push_back(" " + F + " 板厚" + FormatFixed(basis.PlateThickness, 0) + "mm:" +
                            FormatFixed(basis.CodeF, 0) + "N/mm2");
            break;
        case FFromCodeSi:
            lines.push_back(" " + F + " 告示値 " + FormatFixed(basis.CodeF, 0) + "N/mm2");
            break;
        case FGradeNotListed:
            lines.push_back(" " + F + " 鋼種表の値(板厚別F値表になし)");
            break;
        default:
            lines.push_back(" " + F + (basis.ThicknessUnknown ? " 鋼種表の値(板厚不明:断面性能直接入力)" : " 鋼種表の値"));
            break;
    }
    return lines;
}

}  // namespace zolk
