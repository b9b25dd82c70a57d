// The numbers of the last beam check and the per-beam NG flags.
#pragma once

#include <array>
#include <cstdint>

#include "model/records.h"

namespace zolk {

struct CheckResults {
    double E = 0, G = 0;                      // t/cm2
    double Ix = 0, Zx = 0, Ao = 0, Asx = 0;   // after the web reduction
    double IxEff = 0, ZxEff = 0, AsxEff = 0;  // times the effective ratios
    double iy = 0;                            // cm
    float FtCheck = 0, FbCheck = 0, FsCheck = 0;  // t/cm2, x1.5 when short-term
    float M = 0;                  // t·m
    float QL = 0, QR = 0;         // t
    float Delta = 0;              // cm
    float FlangeRatio = 0, WebRatio = 0;
    float Sigma = 0, Tau = 0;     // t/cm2
    float SpanRatio = 0;
};

// 1 = NG, 0 = OK.
struct BeamJudgementRow {
    int16_t BendingNG = 0;
    int16_t ShearNG = 0;
    int16_t DeflectionNG = 0;
    int16_t SpanRatioNG = 0;
    int16_t FlangeRatioNG = 0;
    int16_t WebRatioNG = 0;
    int16_t DesignNG = 0;
    bool operator==(const BeamJudgementRow&) const = default;
};

// Row n (1-based) is element n - 1.
using BeamJudgementTable = std::array<BeamJudgementRow, MaxBeams>;

}  // namespace zolk
