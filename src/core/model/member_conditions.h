// The member conditions of a simple beam: its end conditions, end moments from
// a frame analysis or from fixity, and lateral braces. A beam without them is
// the plain simple beam of the original records.
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace zolk {

enum class MemberEnds {
    PinPin,      // ピン－ピン
    FixedFixed,  // 固定－固定
    FixedPin,    // 固定－ピン: left end fixed
    PinFixed,    // ピン－固定: right end fixed
};

// Whether the left (0) or right (1) end of a beam with these end conditions is fixed.
inline bool EndFixed(MemberEnds ends, int end) {
    return ends == MemberEnds::FixedFixed || ends == (end == 0 ? MemberEnds::FixedPin : MemberEnds::PinFixed);
}

struct MemberConditions {
    MemberEnds Ends = MemberEnds::PinPin;
    double Fixity = 1.0;  // 0..1, scales the end moments computed for fixed ends
    // Moments in the unit of the beam's loads (t·m, or kN·m for SI input),
    // sagging positive: a hogging end moment is negative.
    std::optional<std::array<double, 2>> LongEndMoments;     // typed: replace the computed ones
    std::optional<std::array<double, 2>> SeismicEndMoments;  // one direction; the other is the negative
    std::vector<double> Braces;  // lateral brace points, m from the left end, inside the span
    bool BracingInVerdict = false;

    bool operator==(const MemberConditions&) const = default;
};

}  // namespace zolk
