// Effects of one load on a simple beam (pinned at both ends).
//
// The numbered fields keep the slot numbers of the routine's historical calling
// convention (19 slots). Inputs and outputs are single precision, as those slots
// were; the arithmetic inside is double.
//
// A point load (type 1) acts at Start. Every other type 2..6 is a trapezoid that
// starts at Start and runs over LoadedLength: it rises from 0 to the full line load
// over X1, stays full over X2 and falls to 0 over the rest. X1 = X2 = 0 is a
// triangle falling over the whole length; X1 = the whole length a rising one.
#pragma once

#include <cstdint>

namespace zolk::calclib {

struct CmqgirInput {
    int32_t Reserved1 = 0;   // input 1, always 0
    float L = 0;             // input 2, span, m
    float Start = 0;         // input 3, point-load position or start of the load, m
    float LoadedLength = 0;  // input 4, m
    float X1 = 0;            // input 5, rising part, m
    float X2 = 0;            // input 6, flat part, m
    float Value = 0;         // input 7, t (point load) or t/m2
    float Width = 0;         // input 8, load width, m: the full line load is Value * Width
    float Width2 = 0;        // input 9, the width again (callers pass the same value)
    int16_t LoadType = 0;    // input 10, 1..6; any other type has no effect
    float SectionConstant = 0;  // input 11, output 10 of VF_HSPRPS; not needed by these closed forms
    float MomentPos = 0;     // input 12, xM, m from the left support
};

struct CmqgirOutput {
    float CL = 0;       // output 13, fixed-end moment at the left end of the same span fixed at both ends, t·m
    float CR = 0;       // output 14, the same at the right end, t·m
    float M = 0;        // output 15, bending moment at xM, t·m, sagging positive
    float QL = 0;       // output 16, left reaction, t, upward positive for a downward load
    float QR = 0;       // output 17, right reaction, t
    float EIDelta = 0;  // output 18, E·I·deflection at mid-span, t·m3, downward positive
    float ShearTerm = 0;  // output 19, integral of Q times the shear of a unit load at mid-span,
                          //   t·m (equal to the moment at mid-span); shear deflection = k * it / (G As)
};

// A span that is not positive gives all outputs 0.
void VF_CMQGIR(const CmqgirInput& in, CmqgirOutput& out);

// Only the outputs the beam check reads (M, QL, QR, EIDelta), each the same
// bits VF_CMQGIR gives; CL, CR and ShearTerm are 0. For the check of every
// load of every beam, and of the sections a selection tries.
void VF_CMQGIR_CheckOutputs(const CmqgirInput& in, CmqgirOutput& out);

// Only M (output 15), the same bits: for a look at the moment alone.
float VF_CMQGIR_Moment(const CmqgirInput& in);

}  // namespace zolk::calclib
