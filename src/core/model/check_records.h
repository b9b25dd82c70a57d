// The numbers of the last beam check and the per-beam NG flags.
#pragma once

#include <array>
#include <cstdint>

#include "model/records.h"

namespace zolk {

// Which rules and F the check used, for the notes of the report, the check
// window and the command line. Stated only when a check option was on; with
// every option off it stays as it is here and nothing is said.
struct CheckBasis {
    bool Stated = false;
    bool Fb2005 = false;          // fb by the 2005 lateral-buckling rule
    bool Fb2005Declined = false;  // the 2005 rule asked for, but the section is typed in: classic
    double LambdaB = 0;           // slenderness λb of the 2005 rule
    float F = 0;                  // t/cm2, the F of the check
    int16_t FOrigin = 0;          // a CheckFOrigin
    float PlateThickness = 0;     // mm, the thicker of tf and tw
    float CodeF = 0;              // N/mm2, the code's value when F is taken from it
    // Said whatever the options: an F option in force on a plate over 100 mm,
    // for which the code gives no F (the beam is then a fault, F the grade
    // table's), and the code's F for the grade and plate where the grade
    // table's F in use differs from it by more than 1 % (N/mm2, else 0).
    bool NoCodeF = false;
    // A built-up section with a plate over 40 mm, which only the thickness F
    // option lets in, checked without it (the beam is then a fault).
    bool ThickBuiltUpWithoutF = false;
    float GradeCodeF = 0;
    // The thickness F option in force on a section typed in as its properties:
    // no plate thickness to take F from, so F stays the grade table's.
    bool ThicknessUnknown = false;
    bool operator==(const CheckBasis&) const = default;
};

enum CheckFOrigin : int16_t {
    FFromGradeTable = 0,   // the grade table's value, as always
    FFromCodeSi = 1,       // the code's N/mm2 value, SI units
    FFromPlateThickness = 2,  // reduced for a plate over 40 mm
    FGradeNotListed = 3,   // an F option applied, but the plate table has no such grade
};

// The largest values along the beam, from the exact analysis of its loads.
// M in the check's own sign (sagging positive in a simple beam, hogging positive
// at a cantilever's fixed end: positive for the usual downward loads), Q as
// dM/dx of the sagging moment (a simple beam's left reaction positive), δ
// downward positive. Where the largest is reached along a stretch or at two
// places, x is the place nearest mid-span.
struct BeamLargestValues {
    bool Known = false;              // a beam with a span to analyse
    double MomentX = 0, Moment = 0;  // m, t·m
    double ShearX = 0, Shear = 0;    // m, t
    double DeltaX = 0, Delta = 0;    // m, cm (NaN without a positive stiffness)
    bool operator==(const BeamLargestValues&) const = default;
};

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
    // |Q| of the shear check, t: the larger reaction, or the largest |Q| along
    // the member where that is larger (an upward load inside the span, a point
    // load on a support).
    float QTau = 0;
    // m, where M was taken: the beam's MomentPos, the place of the largest |M|
    // for a beam judged there (MomentAtMax), 0 (the fixed end) for a cantilever.
    float MomentPos = 0;
    bool MomentAtMax = false;
    CheckBasis Basis;
    BeamLargestValues Largest;
    // Judged by its member conditions (every case and position): the figures
    // above are the governing ones, and no largest value lies beyond them.
    bool MemberJudged = false;
    bool operator==(const CheckResults&) const = default;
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
