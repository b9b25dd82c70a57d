// The texts of the one-beam check window, composed from a checked beam: the
// figures, the limits with their comparison signs and the OK/NG of each row.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/check_records.h"
#include "model/records.h"

namespace zolk {

struct CheckViewTexts {
    std::string frame;    // Frame1: "[ G1 ] の断面チェック"
    std::string section;  // Label5: " H-400x200x8x13x13 "
    // Label1(0..5): σ, τ, δ, L/δ, σ/fb, τ/fs.
    std::array<std::string, 6> values;
    // Label3(0..3): sign and limit of the bending, shear, deflection and span-ratio rows.
    std::array<std::string, 4> limits;
    // Label4(0..3): NG (true) or OK.
    std::array<bool, 4> ng{};
    // The width-thickness check reduced the section.
    bool reduced = false;
    // Why the check cannot judge the beam; the figures are not shown then.
    std::vector<std::string> faults;
};

// Stresses in t/cm2 whatever the output unit (the check's own unit). The
// signs and OK/NG follow the judgement row, which compares magnitudes.
CheckViewTexts ComposeCheckView(const BeamRecord& beam, const CheckResults& results,
                                const BeamJudgementRow& row, const DefaultsRecord& defaults);

// The line under the frame when the section was reduced.
inline constexpr const char* ReducedSectionNote = "幅厚比 NG のため断面性能低減";

}  // namespace zolk
