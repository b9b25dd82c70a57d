// What a beam's loads do in the check, apart from its self weight: each load's
// own single-precision effects as the check sums them, and the exact analysis of
// the loads. Worked out once for a beam whose section alone changes (the sizes a
// search tries), each check then adds the section's self weight, stiffness and
// modulus in the check's own order, so that its figures are those of a check
// from scratch to the bit. The plain check goes through here as well.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/beam_analysis.h"
#include "engine/calclib/vf_cmqgir.h"
#include "engine/result_sums.h"
#include "engine/unit_factors.h"
#include "model/check_records.h"
#include "model/records.h"

namespace zolk {

class BeamLoadEffects {
public:
    BeamLoadEffects() = default;
    BeamLoadEffects(const BeamRecord& beam, const UnitFactors& factors)
        : BeamLoadEffects(beam, factors, beam.SupportType == CantileverSupport) {}
    // The loads as a cantilever's, or as a simple beam's, whatever the beam's support.
    BeamLoadEffects(const BeamRecord& beam, const UnitFactors& factors, bool cantilever);

    // `beam` has the loads, span and support this was made from, in the same load unit.
    bool Fits(const BeamRecord& beam, const UnitFactors& factors) const;

    // Adds the moment at xM (a simple beam's; a cantilever's at its fixed end,
    // whatever xM), both support forces and the deflection of every load, then
    // of the beam's self weight (unless ignored), to `sums`; `results` gives E
    // and IxEff for the deflection. Exactly as AnalyzeSimpleBeam / AnalyzeCantilever.
    void AddTo(const BeamRecord& beam, float xM, const CheckResults& results, ResultSums& sums);
    // Only the moment of the above.
    void AddMomentTo(const BeamRecord& beam, float xM, ResultSums& sums);
    // Only the deflection of the above.
    void AddDeflectionTo(const BeamRecord& beam, const CheckResults& results, ResultSums& sums);

    // AnalyseBeam(beam, factors), kept until the next call with another self weight.
    const BeamAnalysis& Analysis(const BeamRecord& beam);

private:
    // One load's effects, in the check's single precision (a cantilever: Q in QL).
    struct Term {
        float M = 0, QL = 0, QR = 0, EIDelta = 0;
    };
    Term SelfWeightTerm(const BeamRecord& beam, float xM);
    float SelfWeightMoment(const BeamRecord& beam, float xM);
    calclib::CmqgirInput SelfWeightInput(float w, float xM) const;
    void MomentsAt(float xM);

    // What the effects were made from.
    int16_t support_ = SimpleSupport;
    float span_ = 0;
    float loadUnit_ = 1;
    int count_ = 0;  // usable loads
    std::array<int16_t, MaxLoads> types_{};
    std::array<float, MaxLoads> values_{}, heights_{};
    std::array<std::array<float, 4>, MaxLoads> lengths_{};
    UnitFactors factors_;

    // The loads that act, in order, with the inputs of the simple beam's routine
    // (their M is of the place momentsAt_).
    int terms_ = 0;
    std::array<Term, MaxLoads> term_{};
    std::array<calclib::CmqgirInput, MaxLoads> input_{};
    uint32_t momentsAt_ = 0;  // the bits of xM
    bool momentsKnown_ = false;

    // The self weight's term of the last beam and place asked for.
    bool selfKnown_ = false;
    uint32_t selfWeightBits_ = 0, selfAt_ = 0;
    Term self_;

    std::optional<AnalysisBase> base_;
    bool analysed_ = false;
    bool analysedIgnore_ = false;
    uint32_t analysedWeight_ = 0;
    BeamAnalysis analysis_;
};

}  // namespace zolk
