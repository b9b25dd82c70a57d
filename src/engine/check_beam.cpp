#include "engine/check_beam.h"

#include "engine/allowable_stresses.h"
#include "engine/cantilever.h"
#include "engine/result_sums.h"
#include "engine/simple_beam.h"
#include "engine/judge_beam.h"
#include "engine/stresses.h"
#include "engine/width_thickness.h"

namespace zolk {

void CheckBeam(Project& project, int beamIndex, const DefaultsRecord& defaults,
               const UnitFactors& factors, CheckResults& results,
               BeamJudgementTable& judgements) {
    if (beamIndex < 1 || beamIndex > MaxBeams) return;
    BeamRecord& beam = project.Beam(beamIndex);
    BeamJudgementRow& row = judgements[beamIndex - 1];
    results = CheckResults{};

    beam.Allowables = AllowableStresses(beam);

    results.E = beam.Material.E;
    results.G = beam.Material.G;
    const double k = beam.ShortTerm ? 1.5 : 1.0;
    results.FtCheck = static_cast<float>(beam.Allowables.Ft * k);
    results.FbCheck = static_cast<float>(beam.Allowables.Fb * k);
    results.FsCheck = static_cast<float>(beam.Allowables.Fs * k);

    results.Ix = beam.Ix;
    results.Zx = beam.Zx;
    results.Ao = beam.A;
    results.Asx = beam.Asx;
    results.iy = beam.iy;
    row.FlangeRatioNG = 0;
    row.WebRatioNG = 0;
    if (beam.SectionKind >= KindNarrow && beam.SectionKind <= KindBuiltUp)
        WidthThicknessCheck(beam, results, row);
    results.IxEff = results.Ix * beam.IxPercent / 100;
    results.ZxEff = results.Zx * beam.ZxPercent / 100;
    results.AsxEff = results.Asx * beam.AsxPercent / 100;

    ResultSums sums;
    if (beam.SupportType == CantileverSupport)
        AnalyzeCantilever(beam, factors, results, sums);
    else
        AnalyzeSimpleBeam(beam, factors, results, sums);
    StressesAndRatios(beam, sums, results);
    JudgeBeam(beam, defaults, results, row);
}

}  // namespace zolk
