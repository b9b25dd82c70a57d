// What in a beam's data the check cannot use. A beam with such a fault is judged
// NG whatever its numbers give; the windows, the report and the command line show
// the reasons with the texts below.
#pragma once

#include <string>
#include <vector>

#include "model/check_records.h"
#include "model/records.h"

namespace zolk {

enum class BeamFaultCode {
    LoadCount,           // LoadCount outside 0..20
    LoadType,            // a load type outside 1..6
    LoadValue,           // a load value that is not finite
    LoadLength,          // one of Ｌ1..Ｌ4 not finite
    LoadHeight,          // the height Ｈ of a distributed load not finite
    SectionKind,         // a section kind outside 0..5
    PlateSize,           // H, B, tw or tf not above 0, or r below 0, for a kind with plates
    SupportType,         // neither 0 (simple beam) nor 1 (cantilever)
    OwnSpanRatio,        // the n of the own limit L/n in use is 0 or less
    LoadOutsideSpan,     // a load starts before the span or ends beyond it (1e-5 of the span)
    LoadLengthNegative,  // a part length Ｌ2..Ｌ4 of a distributed load below 0
    BucklingLength,      // Lb below 0
    MomentPosOutsideSpan,  // a simple beam's moment position off the span
    NoCodeF,             // an F option in force on a plate the code gives no F for (over 100 mm)
    ThickBuiltUpPlate,   // a built-up plate over 40 mm checked without the thickness F option
    NotFinite,           // another value the check reads is not finite
};

struct BeamDataFault {
    BeamFaultCode code = BeamFaultCode::NotFinite;
    int load = 0;          // load number 1..20; 0 when the fault is the beam's own
    std::string japanese;  // for the windows and the report: "荷重タイプが不正です (荷重 3)"
    std::string english;   // for the command line: "load 3: type 7 is not a load type"
};

// The faults of the beam in the order of its fields, loads 1..LoadCount only
// (slots beyond the count are free). Empty for a beam the check can use.
std::vector<BeamDataFault> BeamDataFaults(const BeamRecord& beam);

// The faults of the beam and those its check found under the options (a plate
// over 100 mm for the F options), for the places that show a check.
std::vector<BeamDataFault> BeamCheckFaults(const BeamRecord& beam, const CheckResults& results);

// The same question answered without composing texts, for the check itself.
bool HasBeamDataFaults(const BeamRecord& beam);

// False when any number of the check results is not finite: such a result
// cannot be formed, and its beam is never OK.
bool CheckResultsFinite(const CheckResults& results);

}  // namespace zolk
