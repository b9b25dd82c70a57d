/*
 * Compares the flange and web ratios with limits that fall as F rises, and takes the excess plate
 * off the section properties. The reductions subtract from `results`, so the full properties must
 * be there first, and a repeated call would subtract again.
 */
#include "engine/width_thickness.h"

#include <cmath>

#include "engine/beam_section.h"
#include "engine/calclib/vf_hsprps.h"

namespace zolk {

double FlangeRatioLimit(float F) { return 24.0 / std::sqrt(static_cast<double>(F)); }
double WebRatioLimit(float F) { return 110.0 / std::sqrt(static_cast<double>(F)); }

void WidthThicknessCheck(const BeamRecord& beam, CheckResults& results, BeamJudgementRow& row) {
    const float H = beam.H, B = beam.B, tw = beam.tw, tf = beam.tf;
    results.FlangeRatio = (B / 2) / tf;
    results.WebRatio = (H - 2 * tf) / tw;

    const float flangeLimit = static_cast<float>(FlangeRatioLimit(beam.F));
    const float webLimit = static_cast<float>(WebRatioLimit(beam.F));

    // Written as "not within the limit" so that a ratio that cannot be formed
    // (a zero plate) is NG rather than silently OK.
    row.FlangeRatioNG = !(results.FlangeRatio <= flangeLimit);
    row.WebRatioNG = !(results.WebRatio <= webLimit);

    if (row.FlangeRatioNG) {
        // The width whose half, divided by tf, just meets the limit: F = 2.25 gives a limit of 16,
        // so tf = 10 gives Be = 320.
        const float Be = static_cast<float>(2.0 * tf * FlangeRatioLimit(beam.F));
        ReduceFlangeSection(beam, Be, results);
    }
    if (row.WebRatioNG) {
        const float He = static_cast<float>(2.0 * tf + tw * WebRatioLimit(beam.F));
        ReduceWebSection(H, He, tw, results);
    }
}

// Dividing by 10 turns mm into cm. H = 800, He = 700 and tw = 10 give d = 10 and t = 1, so Asx
// drops by 10.
void ReduceWebSection(float H, float He, float tw, CheckResults& results) {
    const float d = (H - He) / 10;
    const float t = tw / 10;
    results.Asx -= t * d;
    results.Ix -= t * d * d * d / 12;
    results.Zx -= t * d * d / 6;
}

void ReduceFlangeSection(const BeamRecord& beam, float Be, CheckResults& results) {
    // The section routine is only asked about real plates.
    if (!(beam.H * beam.B * beam.tw * beam.tf > 0) || !(Be > 0)) return;
    calclib::HsprpsInput in = SectionInputOf(beam);
    calclib::HsprpsOutput full, effective;
    calclib::VF_HSPRPS(in, full);
    // Only B differs between the two runs, so their difference is the flanges' lost share.
    in.B = Be;
    calclib::VF_HSPRPS(in, effective);
    results.Ix -= static_cast<double>(full.Io) - effective.Io;
    results.Zx -= static_cast<double>(full.Zo) - effective.Zo;
}

}  // namespace zolk
