// Bending moment, shear and deflection along a beam, with the loads and the
// self weight as the check applies them.
//
// Conventions: x in m from the left end (the fixed end of a cantilever);
// M in t·m, positive where the bottom fibre is in tension; Q = dM/dx in t;
// δ in cm, positive downward. At the check's own points (the moment position,
// the supports, mid-span of a simple beam, the free end of a cantilever) the
// values are the check's sums themselves, so the two never differ in a digit:
// M(xM) = M (a cantilever's fixed end: −M, the check gives the hogging moment
// as a magnitude), Q(0) = QL, Q(L) = −QR, δ = Delta.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/unit_factors.h"
#include "model/check_records.h"
#include "model/member_conditions.h"
#include "model/records.h"

namespace zolk {

// What a point of the diagrams is, besides a place along the beam.
enum DiagramPointKind : uint32_t {
    PointSample = 1u << 0,       // of the uniform sampling
    PointLoadEdge = 1u << 1,     // a load starts, changes its slope or ends
    PointSupport = 1u << 2,      // either end of the beam
    PointCheckMoment = 1u << 3,  // where the check takes M
    PointCheckDelta = 1u << 4,   // where the check takes δ
    PointMaxMoment = 1u << 5,    // largest |M|
    PointMaxShear = 1u << 6,     // largest |Q|
    PointMaxDelta = 1u << 7,     // largest |δ|
};

struct DiagramPoint {
    double x = 0;      // m
    double M = 0;      // t·m
    double Q = 0;      // t
    double delta = 0;  // cm
    uint32_t kinds = 0;
};

struct DiagramExtreme {
    double x = 0;
    double value = 0;  // signed; the largest magnitude
    std::string ofCase;  // of an envelope: the caption of the case that gives it
};

struct BeamDiagramData {
    int16_t supportType = SimpleSupport;
    double span = 0;  // m
    double xM = 0;    // where the check takes the moment
    // Ordered by x from 0 to the span. Where a point load acts (and where Q
    // therefore jumps) there are two points at the same x: the value just left
    // of the load, then just right of it.
    std::vector<DiagramPoint> points;
    DiagramExtreme maxM, maxQ, maxDelta;
    float checkedM = 0;  // the check's M, QL, QR and Delta
    float checkedQL = 0, checkedQR = 0, checkedDelta = 0;
    bool valid = false;  // a positive finite span; without it there are no points
    bool memberJudged = false;  // the check judged the member's cases, not xM
    // Of a member: its end conditions ("固定－固定"), the case shown ("長期",
    // "包絡線"), its lateral braces and the places its check judges M (ends,
    // largest sagging, segments), m.
    std::string endsCaption;
    MemberEnds ends = MemberEnds::PinPin;  // a fixed end is drawn as a wall, not a pin
    std::string caseCaption;
    std::vector<double> braces;
    std::vector<double> checkedPlaces;
};

struct DiagramOptions {
    int intervals = 200;  // of the uniform sampling, 1 or more
};

// For a caller that reads only the maxima and the check's points: the exact
// places alone, without the drawing's sampling.
inline constexpr DiagramOptions LargestValuesOnly{1};

// `results` is the check of this beam (it gives E and the effective I of the
// deflection; without a positive stiffness δ is NaN, as in the check).
BeamDiagramData BeamDiagrams(const BeamRecord& beam, const UnitFactors& factors, const CheckResults& results,
                             const DiagramOptions& options = {});

// A moment of the diagrams in the check's own sign, the one people read in
// every table, note and readout: positive for the usual downward loads
// (sagging in a simple beam, hogging at a cantilever's root). The plot keeps
// M on the tension side.
inline double InCheckSign(const BeamDiagramData& d, double M) {
    return d.supportType == CantileverSupport && M != 0 ? -M : M;
}

// The signed value of the moment the check judged: M(xM) in the diagrams' sign.
double CheckedMomentInDiagram(const BeamDiagramData& d);

// Of BeamDiagrams(beam, factors, results, LargestValuesOnly) what a note on
// the largest moment reads (supportType, span, xM, maxM, the checked sums,
// valid, memberJudged), without its points: from the closed forms where they
// are sure to give the diagrams' own answer, else from the diagrams. Where the
// largest |M| exceeds the judged one (MaxMomentExceedsChecked) maxM is the
// diagrams' to the bit; elsewhere it may differ from it in the last digits,
// and maxQ and maxDelta are not filled in. `results` is the check of the beam.
// `analysis`, when given, is AnalyseBeam(beam, factors); `closedForm`, when
// given, tells which way the answer came.
struct BeamAnalysis;
BeamDiagramData LargestMomentOfDiagrams(const BeamRecord& beam, const UnitFactors& factors,
                                        const CheckResults& results, bool* closedForm = nullptr,
                                        const BeamAnalysis* analysis = nullptr);

// The largest |M| along the beam exceeds the judged |M| by more than 0.5 %:
// the check looked at the wrong place (an off-centre point load, say).
bool MaxMomentExceedsChecked(const BeamDiagramData& d);

// The same for a beam and its check, from the exact places alone: what the
// lists mark ("the largest moment lies elsewhere").
bool LargestMomentBeyondJudged(const BeamRecord& beam, const UnitFactors& factors, const CheckResults& results);

}  // namespace zolk
