/*
 * Fills the derived section values of a beam record. Plate kinds pass through SectionInputOf to
 * VF_HSPRPS, whose outputs are copied back; other kinds keep their stored properties and get a
 * weight from the stored area.
 */
#include "engine/beam_section.h"

#include "engine/calclib/vf_hsprps.h"

namespace zolk {

calclib::HsprpsInput SectionInputOf(const BeamRecord& beam) {
    calclib::HsprpsInput in;
    in.H = beam.H;
    in.B = beam.B;
    in.tw = beam.tw;
    in.tf = beam.tf;
    in.r = beam.r;
    in.Mode = beam.SectionKind == KindBuiltUp ? calclib::BuiltUpShape : calclib::RolledShape;
    return in;
}

void ApplySectionProperties(BeamRecord& beam) {
    double weight = 0;  // kg/m
    if (beam.SectionKind >= KindNarrow && beam.SectionKind <= KindBuiltUp) {
        calclib::HsprpsOutput out;
        calclib::VF_HSPRPS(SectionInputOf(beam), out);
        beam.Ix = out.Io;
        beam.Zx = out.Zo;
        beam.Asx = out.Aso;
        beam.A = out.Ao;
        beam.iy = out.ib;
        beam.SectionConstant = out.SectionConstant;
        weight = out.Weight;
    } else {
        beam.iy = 0;
        beam.SectionConstant = 0;
        weight = calclib::SteelWeightPerMetre(beam.A);
    }
    // From kg/m to t/m: an area of 100 cm2 weighs 78.5 kg/m, stored as 0.0785.
    beam.SelfWeight = weight / 1000.0;
}

}  // namespace zolk
