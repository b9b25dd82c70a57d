/*
 * Adds up the moment, support forces and deflection of a beam's loads one by one, keeping each
 * load's term so that a change of self weight alone needs no new load terms. The constructor works
 * the terms out, the Add methods put them into the caller's sums with the self weight last, and
 * Analysis completes a stored analysis of the loads in the same way. A caller must ask Fits before
 * reusing an object, since the Add methods take only the self weight and its ignore flag from the
 * beam.
 */
#include "engine/beam_loads.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/cantilever.h"
#include "engine/deflection.h"
#include "engine/simple_beam.h"

namespace zolk {
namespace {

// Cache keys are compared as bits, so a NaN matches itself and does not force a new calculation
// each time, while 0 and -0 count as different.
uint32_t BitsOf(float v) { return std::bit_cast<uint32_t>(v); }

static_assert(sizeof(std::array<float, 4>) == 4 * sizeof(float));

}  // namespace

// Loads that are skipped leave no gap in term_ and input_: with a valid, an unknown and a valid
// type, the third load's effects land in term_[1] and terms_ is 2. An index below terms_ is
// therefore not the beam's load index.
BeamLoadEffects::BeamLoadEffects(const BeamRecord& beam, const UnitFactors& factors, bool cantilever)
    : support_(cantilever ? CantileverSupport : SimpleSupport),
      span_(beam.Span),
      loadUnit_(factors.LoadUnitFactor),
      count_(UsableLoadCount(beam)),
      factors_(factors) {
    for (int i = 0; i < count_; ++i) {
        types_[i] = beam.LoadType[i];
        values_[i] = beam.LoadValue[i];
        heights_[i] = beam.LoadHeight[i];
        lengths_[i] = beam.LoadLengths[i];
    }
    const float L = beam.Span;
    for (int i = 0; i < count_; ++i) {
        const int16_t type = beam.LoadType[i];
        const auto& len = beam.LoadLengths[i];
        const float value = beam.LoadValue[i] / factors.LoadUnitFactor;
        if (support_ == CantileverSupport) {
            // The loaded length, from which the cases set their own places: a trapezoid with
            // lengths 1, 2, 1 after len[0] gives c0 = 4, x2 = 1, x3 = 2; a symmetric triangle with
            // 3, 0, 0 gives c0 = 3, x2 = 1.5.
            float c0 = len[1] + len[2] + len[3];
            float x2 = 0, x3 = 0;
            switch (type) {
                case PointLoad: c0 = 0; break;
                case TriangleRisingRight: x2 = len[1]; break;
                case TriangleRisingLeft: break;
                case UniformLoad: x3 = c0; break;
                case TrapezoidLoad: x2 = len[1]; x3 = len[2]; break;
                case SymmetricTriangle: x2 = len[1] / 2; break;
                default: continue;  // not a load
            }
            const CantileverEffects e = CantileverLoadEffects(type, L, len[0], c0, x2, x3, value, beam.LoadHeight[i]);
            term_[terms_++] = {e.M, e.Q, 0, e.EIDelta};
            continue;
        }
        float x1 = 0, x2 = 0;
        if (!SimpleBeamLoadShape(type, len, x1, x2)) continue;  // not a load
        // The input stays in its slot after the call, so that MomentsAt can rerun the routine with
        // nothing changed but MomentPos.
        calclib::CmqgirInput& in = input_[terms_];
        in.L = L;
        // The section constant is an input of the routine its closed forms do
        // not read: the effects are the section's own to no bit.
        in.SectionConstant = 0;
        in.Start = len[0];
        in.LoadedLength = len[1] + len[2] + len[3];
        in.X1 = x1;
        in.X2 = x2;
        in.Value = value;
        in.Width = beam.LoadHeight[i];
        in.Width2 = beam.LoadHeight[i];
        in.LoadType = type;
        in.MomentPos = beam.MomentPos;
        calclib::CmqgirOutput out;
        calclib::VF_CMQGIR_CheckOutputs(in, out);
        term_[terms_++] = {out.M, out.QL, out.QR, out.EIDelta};
    }
    momentsAt_ = BitsOf(beam.MomentPos);
    momentsKnown_ = true;
}

// Self weight and moment position are left out, as the caches that depend on them carry their own
// keys. An object made for the other support than the beam's own does not fit that beam.
bool BeamLoadEffects::Fits(const BeamRecord& beam, const UnitFactors& factors) const {
    const int16_t support = beam.SupportType == CantileverSupport ? CantileverSupport : SimpleSupport;
    if (support != support_ || BitsOf(beam.Span) != BitsOf(span_) ||
        BitsOf(factors.LoadUnitFactor) != BitsOf(loadUnit_) || UsableLoadCount(beam) != count_)
        return false;
    // Bit for bit (arrays of plain numbers, no padding): a load of -0 or NaN
    // is another load only where its bits differ, as the sums see it.
    const std::size_t n = static_cast<std::size_t>(count_);
    return std::memcmp(beam.LoadType.data(), types_.data(), n * sizeof(int16_t)) == 0 &&
           std::memcmp(beam.LoadValue.data(), values_.data(), n * sizeof(float)) == 0 &&
           std::memcmp(beam.LoadHeight.data(), heights_.data(), n * sizeof(float)) == 0 &&
           std::memcmp(beam.LoadLengths.data(), lengths_.data(), n * sizeof(std::array<float, 4>)) == 0;
}

void BeamLoadEffects::MomentsAt(float xM) {
    // A cantilever's M is taken at the fixed end and its input_ slots were never filled, so
    // running the simple beam's routine on them would spoil the terms.
    if (support_ == CantileverSupport || (momentsKnown_ && BitsOf(xM) == momentsAt_)) return;
    // Only M depends on the place: the support forces and the deflection at
    // mid-span do not.
    for (int k = 0; k < terms_; ++k) {
        calclib::CmqgirInput& in = input_[k];
        in.MomentPos = xM;
        calclib::CmqgirOutput out;
        calclib::VF_CMQGIR_CheckOutputs(in, out);
        term_[k].M = out.M;
    }
    momentsAt_ = BitsOf(xM);
    momentsKnown_ = true;
}

calclib::CmqgirInput BeamLoadEffects::SelfWeightInput(float w, float xM) const {
    calclib::CmqgirInput in;
    in.L = span_;
    in.Start = 0;
    in.LoadedLength = span_;
    in.X1 = 0;
    in.X2 = span_;
    in.Value = w;
    in.Width = 1.0f;
    in.Width2 = 1.0f;
    in.LoadType = UniformLoad;
    in.MomentPos = xM;
    return in;
}

// The moment alone is not stored for a simple beam: self_ must hold all four effects of one weight
// and place, and marking it known with only M would give SelfWeightTerm's callers stale support
// forces.
float BeamLoadEffects::SelfWeightMoment(const BeamRecord& beam, float xM) {
    const float w = static_cast<float>(beam.SelfWeight);
    const bool cantilever = support_ == CantileverSupport;
    if (cantilever) return SelfWeightTerm(beam, xM).M;
    if (selfKnown_ && BitsOf(w) == selfWeightBits_ && BitsOf(xM) == selfAt_) return self_.M;
    // Most sizes a search tries are judged on M alone: the moment without the rest.
    return calclib::VF_CMQGIR_Moment(SelfWeightInput(w, xM));
}

BeamLoadEffects::Term BeamLoadEffects::SelfWeightTerm(const BeamRecord& beam, float xM) {
    // The self weight is in t/m already and is never divided by the unit factor.
    const float w = static_cast<float>(beam.SelfWeight);
    const bool cantilever = support_ == CantileverSupport;
    // A cantilever's term is the same for any xM, so a matching weight is enough; a simple beam's
    // M needs the place to match too.
    if (selfKnown_ && BitsOf(w) == selfWeightBits_ && (cantilever || BitsOf(xM) == selfAt_)) return self_;
    const float L = span_;
    if (cantilever) {
        const CantileverEffects e = CantileverLoadEffects(UniformLoad, L, 0, L, 0, L, w, 1.0f);
        self_ = {e.M, e.Q, 0, e.EIDelta};
    } else {
        calclib::CmqgirOutput out;
        calclib::VF_CMQGIR_CheckOutputs(SelfWeightInput(w, xM), out);
        self_ = {out.M, out.QL, out.QR, out.EIDelta};
    }
    selfKnown_ = true;
    selfWeightBits_ = BitsOf(w);
    selfAt_ = BitsOf(xM);
    return self_;
}

void BeamLoadEffects::AddMomentTo(const BeamRecord& beam, float xM, ResultSums& sums) {
    MomentsAt(xM);
    for (int k = 0; k < terms_; ++k) sums.M += term_[k].M;
    if (!beam.IgnoreSelfWeight) sums.M += SelfWeightMoment(beam, xM);
}

// Handing selfAt_ back as the place lets SelfWeightTerm return its stored term while the weight is
// unchanged, so within AddTo the routine is not run again for the deflection.
void BeamLoadEffects::AddDeflectionTo(const BeamRecord& beam, const CheckResults& results, ResultSums& sums) {
    for (int k = 0; k < terms_; ++k) sums.Delta += DeflectionFromIntegral(term_[k].EIDelta, results);
    // The deflection does not depend on where M is taken: any place will do.
    if (!beam.IgnoreSelfWeight)
        sums.Delta += DeflectionFromIntegral(SelfWeightTerm(beam, std::bit_cast<float>(selfAt_)).EIDelta, results);
}

void BeamLoadEffects::AddTo(const BeamRecord& beam, float xM, const CheckResults& results, ResultSums& sums) {
    AddMomentTo(beam, xM, sums);
    for (int k = 0; k < terms_; ++k) {
        sums.QL += term_[k].QL;
        sums.QR += term_[k].QR;
    }
    if (!beam.IgnoreSelfWeight) {
        const Term& self = SelfWeightTerm(beam, xM);
        sums.QL += self.QL;
        sums.QR += self.QR;
    }
    AddDeflectionTo(beam, results, sums);
}

// The reference is to analysis_, which a later call with another weight or ignore flag overwrites,
// so a caller that needs the old figures must copy them. While the weight is ignored, a change
// from 0.1 to 0.2 still returns the stored analysis.
const BeamAnalysis& BeamLoadEffects::Analysis(const BeamRecord& beam) {
    const float w = static_cast<float>(beam.SelfWeight);
    const bool ignore = beam.IgnoreSelfWeight != 0;
    if (analysed_ && ignore == analysedIgnore_ && (ignore || BitsOf(w) == analysedWeight_)) return analysis_;
    // Built once, from the loads of the first beam given; later calls only bring a new self
    // weight, so their beam must have the same loads.
    if (!base_) {
        // The loading of the support the effects were made for.
        const bool cantilever = support_ == CantileverSupport;
        if ((beam.SupportType == CantileverSupport) == cantilever) {
            base_.emplace(LoadsLoading(beam, factors_), span_, cantilever);
        } else {
            BeamRecord loads = beam;
            loads.SupportType = support_;
            base_.emplace(LoadsLoading(loads, factors_), span_, cantilever);
        }
    }
    const std::optional<LineLoadPiece> selfWeight = SelfWeightPiece(beam);
    base_->Complete(selfWeight ? &*selfWeight : nullptr, analysis_);
    analysed_ = true;
    analysedIgnore_ = ignore;
    analysedWeight_ = BitsOf(w);
    return analysis_;
}

}  // namespace zolk
