// The largest moment the notes speak of, without the diagrams: the same answer
// as the diagrams themselves for the examples, a seeded set of beams and each of
// those beams with its point loads moved off centre, in both units. Where the
// largest |M| exceeds the judged one the place and value are theirs to the bit
// (the JSON of the command line gives every digit).
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/beam_analysis.h"
#include "engine/beam_diagrams.h"
#include "engine/check_service.h"
#include "model/units.h"
#include "support/seeded_beams.h"
#include "support/test_defaults.h"

namespace zolk {
namespace {

std::vector<test::TrialBeam> Beams() {
    std::vector<test::TrialBeam> beams = test::ExampleBeams();
    for (int unit = 0; unit < 2; ++unit) {
        test::Dice dice(4242u + static_cast<uint32_t>(unit));
        for (int k = 1; k <= 150; ++k) {
            test::TrialBeam t = test::RandomBeam(dice, k, unit);
            beams.push_back(t);
            // The same beam with every point load at a third of the span: a
            // largest moment under a load, the judged one elsewhere.
            for (int i = 0; i < t.beam.LoadCount; ++i)
                if (t.beam.LoadType[i] == PointLoad) t.beam.LoadLengths[i][0] = t.beam.Span / 3;
            t.label += " loads at a third";
            t.extension.Member.reset();
            beams.push_back(t);
        }
    }
    return beams;
}

TEST(LargestMomentNote, AsTheDiagramsHaveIt) {
    int beyond = 0, closed = 0, all = 0;
    for (const test::TrialBeam& t : Beams()) {
        SCOPED_TRACE(t.label);
        for (int unitMode : {0, 3}) {
            const CheckSetting setting = CheckSettingForMode(test::TestDefaults(), unitMode);
            const BeamCheck check = CheckBeamRecord(t.beam, t.extension, setting);
            const UnitFactors factors = setting.Factors();
            const BeamDiagramData want = BeamDiagrams(t.beam, factors, check.results, LargestValuesOnly);
            bool fromClosedForms = false;
            const BeamDiagramData got = LargestMomentOfDiagrams(t.beam, factors, check.results, &fromClosedForms);
            // The same with the analysis of a trial of the beam at hand.
            BeamTrials trials(t.beam, t.extension, setting);
            trials.Check();
            const BeamDiagramData given =
                LargestMomentOfDiagrams(t.beam, factors, check.results, nullptr, &trials.Analysis());
            EXPECT_EQ(std::bit_cast<uint64_t>(given.maxM.x), std::bit_cast<uint64_t>(got.maxM.x));
            EXPECT_EQ(std::bit_cast<uint64_t>(given.maxM.value), std::bit_cast<uint64_t>(got.maxM.value));
            ++all;
            closed += fromClosedForms;
            const bool noted = MaxMomentExceedsChecked(want);
            ASSERT_EQ(MaxMomentExceedsChecked(got), noted);
            EXPECT_EQ(got.supportType, want.supportType);
            EXPECT_EQ(std::bit_cast<uint64_t>(got.xM), std::bit_cast<uint64_t>(want.xM));
            EXPECT_EQ(std::bit_cast<uint32_t>(got.checkedM), std::bit_cast<uint32_t>(want.checkedM));
            EXPECT_EQ(got.valid, want.valid);
            EXPECT_EQ(got.memberJudged, want.memberJudged);
            EXPECT_EQ(CheckedMomentInDiagram(got), CheckedMomentInDiagram(want));
            if (!noted) continue;
            ++beyond;
            EXPECT_EQ(std::bit_cast<uint64_t>(got.maxM.x), std::bit_cast<uint64_t>(want.maxM.x));
            EXPECT_EQ(std::bit_cast<uint64_t>(got.maxM.value), std::bit_cast<uint64_t>(want.maxM.value));
        }
    }
    // Both answers are common, and the diagrams are the exception.
    EXPECT_GT(beyond, all / 10);
    EXPECT_GT(closed, all * 3 / 4);
}

}  // namespace
}  // namespace zolk
