// A simple beam with end moments: the exact analysis of its loads plus the
// linear moment of the ends, and the largest moments a member check asks for.
#pragma once

#include <vector>

#include "engine/beam_analysis.h"

namespace zolk {

// The analysis with end moments ML, MR (t·m, sagging positive) added:
// M += ML (1 − x/L) + MR x/L, Q += (MR − ML)/L (so the support forces change),
// and their deflection with both ends held.
BeamAnalysis WithEndMoments(const BeamAnalysis& simple, double ML, double MR);

// The places of a line where M can be largest: the ends, every break and every
// root of Q inside a stretch, ascending.
std::vector<double> MomentPlaces(const BeamAnalysis& an);

// The largest |M| on [a, b] (the place further left where two are equal), from
// the places above.
BeamExtreme LargestMomentBetween(const BeamAnalysis& an, const std::vector<double>& places, double a, double b);

// The largest |Q| along the beam, either side of every point load and the
// support forces themselves (the place further left where two are equal).
BeamExtreme LargestShearAlong(const BeamAnalysis& an);

// The largest M (sagging) along the beam, ends included.
BeamExtreme LargestSagging(const BeamAnalysis& an, const std::vector<double>& places);

}  // namespace zolk
