#include "engine/simple_beam.h"

#include <algorithm>

#include "engine/calclib/vf_cmqgir.h"
#include "engine/deflection.h"

namespace zolk {
namespace {

void Add(const calclib::CmqgirInput& in, const CheckResults& results, ResultSums& sums) {
    calclib::CmqgirOutput out;
    calclib::VF_CMQGIR_CheckOutputs(in, out);
    sums.M += out.M;
    sums.QL += out.QL;
    sums.QR += out.QR;
    sums.Delta += DeflectionFromIntegral(out.EIDelta, results);
}

}  // namespace

int UsableLoadCount(const BeamRecord& beam) {
    return std::clamp<int>(beam.LoadCount, 0, MaxLoads);
}

bool SimpleBeamLoadShape(int16_t type, const std::array<float, 4>& len, float& x1, float& x2) {
    x1 = 0;
    x2 = 0;
    switch (type) {
        case PointLoad: return true;
        case TriangleRisingRight: x1 = len[1]; return true;
        case TriangleRisingLeft: return true;
        case UniformLoad: x2 = len[1]; return true;
        case TrapezoidLoad: x1 = len[1]; x2 = len[2]; return true;
        case SymmetricTriangle: x1 = len[1] / 2; return true;
        default: return false;
    }
}

void AnalyzeSimpleBeam(const BeamRecord& beam, const UnitFactors& factors,
                       const CheckResults& results, ResultSums& sums) {
    calclib::CmqgirInput in;
    in.L = beam.Span;
    in.SectionConstant = static_cast<float>(beam.SectionConstant);
    in.MomentPos = beam.MomentPos;

    const int count = UsableLoadCount(beam);
    for (int i = 0; i < count; ++i) {
        const int16_t type = beam.LoadType[i];
        const auto& len = beam.LoadLengths[i];
        float x1 = 0, x2 = 0;
        if (!SimpleBeamLoadShape(type, len, x1, x2)) continue;  // not a load
        in.Start = len[0];
        in.LoadedLength = len[1] + len[2] + len[3];
        in.X1 = x1;
        in.X2 = x2;
        in.Value = beam.LoadValue[i] / factors.LoadUnitFactor;
        in.Width = beam.LoadHeight[i];
        in.Width2 = beam.LoadHeight[i];
        in.LoadType = type;
        Add(in, results, sums);
    }

    if (!beam.IgnoreSelfWeight) {
        // The self weight is in t/m already and is never divided by the unit factor.
        in.Start = 0;
        in.LoadedLength = beam.Span;
        in.X1 = 0;
        in.X2 = beam.Span;
        in.Value = static_cast<float>(beam.SelfWeight);
        in.Width = 1.0f;
        in.Width2 = 1.0f;
        in.LoadType = UniformLoad;
        Add(in, results, sums);
    }
}

}  // namespace zolk
