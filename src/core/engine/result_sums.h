// The running sums of the analysis of one beam: every load and the self weight
// add to them by plain superposition.
#pragma once

namespace zolk {

struct ResultSums {
    float M = 0;      // t·m
    float QL = 0;     // t
    float QR = 0;     // t
    float Delta = 0;  // cm
};

}  // namespace zolk
