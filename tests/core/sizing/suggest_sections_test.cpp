// The section suggestions against a brute force over the tables with the plain
// check: each size put in by its plate sizes alone, checked in a project of its
// own, ranked by weight and depth.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/beam_section.h"
#include "engine/check_beam.h"
#include "engine/unit_factors.h"
#include "model/units.h"
#include "sizing/section_input.h"
#include "sizing/suggest_sections.h"
#include "storage/section_tables.h"
#include "support/test_defaults.h"

namespace zolk {
namespace {

// The tables are read from disk on the first call and shared by every test after that. The array
// index is the edition: 0 and 1 are the values the tests pass as the edition and name "_old" and
// "_new".
const std::array<SectionTables, 2>& Tables() {
    static const std::array<SectionTables, 2> tables{LoadSectionTables(ZOLK_BIN_DIR, 0),
                                                     LoadSectionTables(ZOLK_BIN_DIR, 1)};
    return tables;
}

// Built once from Tables() and handed out as const, so no test can change what a later one
// searches.
const SectionCatalogue& Catalogue() {
    static const SectionCatalogue catalogue = BuildSectionCatalogue(Tables());
    return catalogue;
}

// A beam with an H-400x200x8x13x13 of the narrow series, in the units of `inputUnit`.
BeamRecord Beam(float span, float F, int16_t support = SimpleSupport, int16_t inputUnit = 0) {
    BeamRecord b;
    b.MemberName = "G1";
    b.F = F;
    // The cases use two strengths, one on each side of 3: F = 2.4 gives SS400 and F = 3.3 gives
    // SM490.
    b.GradeName = F > 3 ? "SM490" : "SS400";
    SetMaterialConstants(b.Material, inputUnit);
    b.Span = span;
    // By default the whole span is unbraced. Most simple-beam cases shorten this afterwards; the
    // cantilevers keep it.
    b.BucklingLength = span;
    // The moment is judged at mid-span unless the extension's MomentAtMax says otherwise. The
    // largest-moment test depends on this default: 8 m gives 4.0.
    b.MomentPos = span / 2;
    b.SupportType = support;
    b.IxPercent = b.ZxPercent = b.AsxPercent = 100;
    PutSection(b, RolledEntry(KindNarrow, 13, "H-400x200x8x13x13"));
    return b;
}

void AddLoad(BeamRecord& b, int16_t type, float value, float l1, float l2 = 0, float l3 = 0, float l4 = 0,
             float height = 1.0f) {
    // The load goes into the next free slot and the count moves on with it, so the order of the
    // calls is the order of the slots.
    const int i = b.LoadCount++;
    b.LoadType[i] = type;
    b.LoadValue[i] = value;
    // The lengths are stored as given, with the ones left out as 0: a point load added with l1 =
    // 4.5 is kept as {4.5, 0, 0, 0}.
    b.LoadLengths[i] = {l1, l2, l3, l4};
    // A point load always gets height 0, even when the caller passes one or leaves the default of
    // 1.
    b.LoadHeight[i] = type == PointLoad ? 0.0f : height;
}

// One table size with what the plain check said about it. The expected side of every comparison is
// a sorted list of these.
struct Brute {
    int series = 0;
    std::string entry;
    double weight = 0;
    float H = 0;
    CheckResults results;
    BeamJudgementRow row;
    bool ok = false;
};

// Every size of the series set, each checked as a plain beam record of its plates.
std::vector<Brute> BruteForce(const BeamRecord& beam, int unitMode, int edition, std::array<bool, 4> series,
                              float maxH = 1e9f, float maxB = 1e9f, const CheckOptions& check = {},
                              bool atLargestMoment = false) {
    std::vector<Brute> all;
    int16_t in = 0, out = 0;
    DecodeUnitMode(unitMode, in, out);
    for (int s = 0; s < 4; ++s) {
        // The position in the set is the series number. It also picks the table and, further down,
        // the section kind, so the three must keep the same order.
        if (!series[s]) continue;
        for (const std::string& entry : Tables()[edition][s]) {
            BeamRecord b = beam;
            // All five plate sizes must be read. An entry that does not parse fails the test but
            // lets the loop go on, so one run reports every such entry.
            if (std::sscanf(entry.c_str(), "H-%fx%fx%fx%fx%f", &b.H, &b.B, &b.tw, &b.tf, &b.r) != 5) {
                ADD_FAILURE() << entry;
                continue;
            }
            // The limits are inclusive: a size exactly maxH deep stays in. The default of 1e9 lets
            // every size through.
            if (b.H > maxH || b.B > maxB) continue;
            b.SectionKind = static_cast<int16_t>(s);
            // This has to come after the plate sizes and the kind are set and before the check.
            // The copied beam arrives with the weight and properties of its own section, and the
            // ranking below reads SelfWeight.
            ApplySectionProperties(b);
            Project p;
            p.Settings.BeamCount = 1;
            p.Beam(1) = b;
            // With this set the beam is judged where its moment is largest instead of at
            // MomentPos.
            p.AuxOf(1).Extension.MomentAtMax = atLargestMoment;
            Brute r;
            BeamJudgementTable j{};
            CheckBeam(p, 1, test::TestDefaults(), SetUnitFactors(in, out), check, r.results, j);
            // Beams are counted from 1 and the rows of the judgement table from 0, so beam 1 is
            // row 0.
            r.row = j[0];
            r.series = s;
            r.entry = entry;
            // The same expression is used on the candidates' records, so the weights can be
            // compared for exact equality.
            r.weight = b.SelfWeight * 1000;
            r.H = b.H;
            // A size passes when the design verdict and both plate-ratio verdicts are good. The
            // ratios are looked at separately, so a size can carry the load and still be left out
            // for a slender flange or web.
            r.ok = !r.row.DesignNG && !r.row.FlangeRatioNG && !r.row.WebRatioNG;
            all.push_back(r);
        }
    }
    // Lightest first, and the shallower one first at equal weight. The sort is stable, so sizes
    // equal in both keep their table order, series 0 before series 3; the comparison entry by
    // entry needs that fixed order.
    std::stable_sort(all.begin(), all.end(), [](const Brute& a, const Brute& b) {
        return a.weight != b.weight ? a.weight < b.weight : a.H < b.H;
    });
    return all;
}

// Exact equality is meant here, not nearness: both sides are expected to run the same check on the
// same numbers, so even a difference in the last digit is a failure.
void ExpectSameCheck(const CheckResults& a, const CheckResults& b, const std::string& what) {
    EXPECT_EQ(a.Sigma, b.Sigma) << what;
    EXPECT_EQ(a.Tau, b.Tau) << what;
    EXPECT_EQ(a.Delta, b.Delta) << what;
    EXPECT_EQ(a.SpanRatio, b.SpanRatio) << what;
    EXPECT_EQ(a.FbCheck, b.FbCheck) << what;
    EXPECT_EQ(a.FsCheck, b.FsCheck) << what;
    EXPECT_EQ(a.M, b.M) << what;
}

// What governs the lightest size: the lighter sizes fail on this count.
enum class Governs { Any, Deflection, Buckling };

// The id becomes part of the test's name and has to be unique and made of letters, digits and
// underscores; the name is free text for messages. The beam is a function, so each use gets a
// fresh record it may alter.
struct Case {
    const char* id;
    const char* name;
    std::function<BeamRecord()> beam;
    int unitMode = 0;
    Governs governs = Governs::Any;
};

// GoogleTest finds this by the argument's type and prints the case's name. Without it a failing
// parameter would be shown as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Other tests pick cases by position (0, 1, 3, 6, 7 and 8), so a new case belongs at the end; one
// put in between would silently change what those tests check.
std::vector<Case> Cases() {
    return {
        {"point", "simple, point load, SS400",
         [] {
             BeamRecord b = Beam(6, 2.4f);
             b.BucklingLength = 2;
             AddLoad(b, PointLoad, 8.0f, 3.0f);
             return b;
         }},
        {"uniform_SM490", "simple, uniform load, SM490",
         [] {
             BeamRecord b = Beam(7.2f, 3.3f);
             b.BucklingLength = 2.4f;
             AddLoad(b, UniformLoad, 0.6f, 0, 7.2f, 0, 0, 3.0f);
             return b;
         }},
        {"trapezoid_short_term", "simple, trapezoid and point loads, short term, SS400",
         [] {
             BeamRecord b = Beam(9, 2.4f);
             b.BucklingLength = 3;
             b.ShortTerm = 1;
             // The four lengths add up to the span: 0 + 2 + 5 + 2 = 9 m.
             AddLoad(b, TrapezoidLoad, 0.5f, 0, 2, 5, 2, 3.0f);
             AddLoad(b, PointLoad, 5.0f, 4.5f);
             return b;
         }},
        {"cantilever_point", "cantilever, point load at the tip, SS400",
         [] {
             BeamRecord b = Beam(2.5f, 2.4f, CantileverSupport);
             AddLoad(b, PointLoad, 3.0f, 2.5f);
             return b;
         }},
        {"cantilever_triangle", "cantilever, triangle load, SM490",
         [] {
             BeamRecord b = Beam(3, 3.3f, CantileverSupport);
             AddLoad(b, TriangleRisingLeft, 0.8f, 0, 3, 0, 0, 2.5f);
             return b;
         }},
        {"deflection", "long span, light load: deflection governs, SS400",
         [] {
             BeamRecord b = Beam(12, 2.4f);
             // A short buckling length on a 12 m span keeps lateral buckling out of the way, so
             // that light sizes can fail on deflection alone.
             b.BucklingLength = 1;
             AddLoad(b, UniformLoad, 0.15f, 0, 12, 0, 0, 2.0f);
             return b;
         },
         0, Governs::Deflection},
        {"buckling", "no lateral support: buckling governs, SM490",
         [] {
             BeamRecord b = Beam(8, 3.3f);
             b.BucklingLength = 8;
             // The beam's own, very loose deflection limits keep deflection from deciding, which
             // leaves the 8 m buckling length to rule out the lighter sizes.
             b.OwnDeflLimits = 1;
             b.DeflLimitLong = 100;
             b.SpanRatioLong = 1;
             AddLoad(b, PointLoad, 6.0f, 4.0f);
             return b;
         },
         0, Governs::Buckling},
        {"built_up_SI", "built-up beam in SI units searches every series",
         [] {
             BeamRecord b = Beam(6, 2.4f, SimpleSupport, 1);
             // This replaces the H-400 that Beam() put in. A built-up kind belongs to none of the
             // four rolled series, so the search has no series to stay in and takes all four.
             PutSection(b, SectionEntry{KindBuiltUp, -1, " H-400x200x8x13x13", "BH-500x250x9x16x0"});
             b.BucklingLength = 3;
             AddLoad(b, SymmetricTriangle, 0.4f / GravityFactor, 0, 6, 0, 0, 4.0f);
             AddLoad(b, PointLoad, 20.0f / GravityFactor, 2.0f);
             return b;
         },
         3},
        {"typed_in_no_self_weight", "self weight ignored, typed-in section",
         [] {
             BeamRecord b = Beam(6, 2.4f);
             // The self weight is left out of the load only. The sizes are still ranked by their
             // own weight, which the shared comparison checks on the candidate's record.
             b.IgnoreSelfWeight = 1;
             b.Ix = 10000, b.Zx = 600, b.A = 60, b.Asx = 20;
             PutSection(b, SectionEntry{KindDirect, -1, "", ""});
             AddLoad(b, UniformLoad, 0.5f, 0, 6, 0, 0, 2.0f);
             return b;
         }},
    };
}

// The suggestions for `beam` are the first `top` passing sizes of the brute
// force, with the same check numbers; every lighter size fails. Returns the
// brute force for further looks.
std::vector<Brute> ExpectMatchesBruteForce(const std::string& name, const BeamRecord& beam, int unitMode,
                                           int beamEdition, const SuggestOptions& options,
                                           SuggestResult* result = nullptr) {
    const SuggestResult got = SuggestSections(beam, beamEdition, test::TestDefaults(), unitMode, Catalogue(), options);
    if (result) *result = got;
    // The set comes from the code under test, so this comparison alone would not notice a wrong
    // default set. The parameterised test checks it separately against the beam's kind.
    const std::array<bool, 4> series = SeriesSearched(beam, options);
    // An edition given in the options wins over the beam's own: with the option at 1, a beam of
    // edition 0 is searched in edition 1.
    const int edition = options.edition.value_or(beamEdition);
    EXPECT_EQ(got.series, series);
    EXPECT_EQ(got.edition, edition);
    // The brute force judges each size at the beam's own moment position only, while the
    // suggestions must also pass at the largest moment. Beams given to this helper need first
    // sizes that pass at both; the 8 m beam further down has its own comparison.
    const std::vector<Brute> all = BruteForce(beam, unitMode, edition, series, options.maxDepth.value_or(1e9f),
                                              options.maxWidth.value_or(1e9f), options.check);
    std::vector<Brute> passing;
    std::copy_if(all.begin(), all.end(), std::back_inserter(passing), [](const Brute& b) { return b.ok; });
    // With top = 5 and three passing sizes, three are expected. A negative top is raised to 0
    // first, since it would turn into a huge number as a size_t.
    EXPECT_EQ(got.candidates.size(), std::min<std::size_t>(std::max(options.top, 0), passing.size())) << name;
    // Bounded by both lists, because the size check above does not stop the test and a mismatch
    // must not read past the shorter one.
    for (std::size_t k = 0; k < got.candidates.size() && k < passing.size(); ++k) {
        const SectionCandidate& s = got.candidates[k];
        const Brute& want = passing[k];
        EXPECT_EQ(s.size.entry, want.entry) << name << " #" << k;
        EXPECT_EQ(s.size.series, want.series) << name << " #" << k;
        EXPECT_EQ(s.size.edition, edition);
        EXPECT_EQ(s.size.weight, want.weight) << name << " #" << k;
        ExpectSameCheck(s.results, want.results, name + " " + want.entry);
        EXPECT_EQ(s.row, want.row);
        // Its own self weight, and the record as checked.
        EXPECT_EQ(s.beam.SelfWeight * 1000, s.size.weight);
        EXPECT_EQ(s.beam.SectionKind, want.series);
        EXPECT_EQ(s.beam.SectionName, want.entry);
        if (k > 0) {
            const SectionCandidate& before = got.candidates[k - 1];
            EXPECT_TRUE(before.size.weight < s.size.weight ||
                        (before.size.weight == s.size.weight && before.size.H <= s.size.H));
        }
    }
    // With no candidates the bound is 1e300, so every size counts as lighter and every one has to
    // fail.
    const double lightest = got.candidates.empty() ? 1e300 : got.candidates.front().size.weight;
    for (const Brute& b : all) {
        // Strictly lighter only. Sizes of the same weight are settled by depth, which the
        // comparison entry by entry already covers.
        if (b.weight < lightest) {
            EXPECT_FALSE(b.ok) << name << ": " << b.entry << " is lighter and passes";
        }
    }
    return all;
}

class SuggestAgainstBruteForce : public ::testing::TestWithParam<std::tuple<Case, int>> {};

TEST_P(SuggestAgainstBruteForce, SameSizesSameResultsNoLighterSizePasses) {
    const auto& [c, edition] = GetParam();
    const BeamRecord beam = c.beam();
    SuggestOptions options;
    // The helper below is given beam edition 1 throughout, so the runs with edition 0 also show
    // that the option overrides it.
    options.edition = edition;
    const std::array<bool, 4> series = SeriesSearched(beam, options);
    // The kinds up to KindConstantOuter are the rolled series themselves, and the kind doubles as
    // the index of the one series to search.
    if (beam.SectionKind <= KindConstantOuter) {
        EXPECT_EQ(std::count(series.begin(), series.end(), true), 1);
        EXPECT_TRUE(series[beam.SectionKind]);
    } else {
        EXPECT_EQ(std::count(series.begin(), series.end(), true), 4);
    }
    SuggestResult got;
    const std::vector<Brute> all = ExpectMatchesBruteForce(c.name, beam, c.unitMode, 1, options, &got);
    ASSERT_FALSE(got.candidates.empty()) << c.name;

    // What the fixture means to show: the lighter sizes fail on that count.
    const double lightest = got.candidates.front().size.weight;
    int onDeflectionOnly = 0, onBendingWithBuckling = 0;
    for (const Brute& b : all) {
        if (b.weight >= lightest) continue;
        // Counted only when bending and shear are both good, so the size is too flexible but
        // strong enough.
        if ((b.row.DeflectionNG || b.row.SpanRatioNG) && !b.row.BendingNG && !b.row.ShearNG) ++onDeflectionOnly;
        // Bending fails while the allowable stress is more than a fifth below F / 1.5. For F = 3.3
        // the full value is 2.2 and the bound 1.76.
        if (b.row.BendingNG && b.results.FbCheck < 0.8f * (beam.F / 1.5f)) ++onBendingWithBuckling;
    }
    if (c.governs == Governs::Deflection) {
        EXPECT_GT(onDeflectionOnly, 0) << c.name;
    }
    if (c.governs == Governs::Buckling) {
        EXPECT_GT(onBendingWithBuckling, 0) << c.name;
        // Buckling must also be at work in the size that passes, so its allowable stress has to
        // lie below the full 2.2.
        EXPECT_LT(got.candidates.front().results.FbCheck, beam.F / 1.5f) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(TableOfBeams, SuggestAgainstBruteForce,
                         ::testing::Combine(::testing::ValuesIn(Cases()), ::testing::Values(0, 1)),
                         [](const auto& info) {
                             // Nine cases in two editions give 18 tests, with names such as
                             // "point_old" and "point_new".
                             return std::string(std::get<0>(info.param).id) +
                                    (std::get<1>(info.param) ? "_new" : "_old");
                         });

// The options narrow the search; the brute force is narrowed the same way.
TEST(SuggestOptionsTest, LimitsSeriesEditionAndCountAgreeWithTheBruteForce) {
    const BeamRecord beam = Cases()[1].beam();  // narrow series, uniform load
    struct Variant {
        const char* name;
        std::function<void(SuggestOptions&)> set;
        int beamEdition = 1;
    };
    // Each variant starts from default options and changes only what it names. Where it sets no
    // edition, its last number, the beam's own edition, decides which tables are searched.
    const Variant variants[] = {
        {"depth limit", [](SuggestOptions& o) { o.maxDepth = 350; }},
        {"width limit, every series", [](SuggestOptions& o) { o.maxWidth = 180, o.series = {{true, true, true, true}}; }},
        {"both limits, medium and fixed", [](SuggestOptions& o) {
             o.maxDepth = 500, o.maxWidth = 250, o.series = {{false, true, false, true}}; }},
        {"one size", [](SuggestOptions& o) { o.top = 1; }},
        {"twelve sizes, fixed outer series", [](SuggestOptions& o) { o.top = 12, o.series = {{false, false, false, true}}; }},
        {"the beam's old edition", [](SuggestOptions&) {}, 0},
        {"the new edition asked for an old beam", [](SuggestOptions& o) { o.edition = 1; }, 0},
        {"a limit no size meets", [](SuggestOptions& o) { o.maxDepth = 50; }},
    };
    for (const Variant& v : variants) {
        SuggestOptions options;
        v.set(options);
        SuggestResult got;
        ExpectMatchesBruteForce(v.name, beam, 0, v.beamEdition, options, &got);
        // The limits are checked on the candidates directly too. For the 50 depth limit no size is
        // left on either side, and this loop has nothing to visit.
        for (const SectionCandidate& c : got.candidates) {
            EXPECT_LE(c.size.H, options.maxDepth.value_or(1e9f)) << v.name;
            EXPECT_LE(c.size.B, options.maxWidth.value_or(1e9f)) << v.name;
        }
    }
}

// The check options reach the check of every size.
TEST(SuggestOptionsTest, CheckOptionsAgreeWithTheBruteForce) {
    struct Variant {
        const char* name;
        int beam;
        int unitMode;
        CheckOptions check;
    };
    // The first number is the position in Cases(): 6 is the buckling beam, 1 the uniform load, 7
    // the built-up beam with its unit mode 3, and 3 the cantilever with a point load.
    const Variant variants[] = {
        {"2005 lateral-buckling rule", 6, 0, {FbRule::Aij2005, false, false}},
        {"thick plates, every series", 1, 0, {FbRule::Classic, true, false}},
        {"SI code F", 7, 3, {FbRule::Classic, false, true}},
        {"every option", 3, 0, {FbRule::Aij2005, true, true}},
    };
    for (const Variant& v : variants) {
        const BeamRecord beam = Cases()[static_cast<std::size_t>(v.beam)].beam();
        SuggestOptions options;
        options.series = {{true, true, true, true}};
        options.check = v.check;
        SuggestResult with, without;
        ExpectMatchesBruteForce(v.name, beam, v.unitMode, 1, options, &with);
        EXPECT_FALSE(with.candidates.empty()) << v.name;
        // Only the check goes back to its defaults; the series and the count stay, so any
        // difference between the two results comes from the check options.
        options.check = {};
        without = SuggestSections(beam, 1, test::TestDefaults(), v.unitMode, Catalogue(), options);
        // The options change what the check gives for the sizes.
        bool differs = with.candidates.size() != without.candidates.size();
        // The loop is skipped when the lists differ in length, which already counts as a
        // difference and would make the shared index run past the shorter list.
        for (std::size_t k = 0; !differs && k < with.candidates.size(); ++k)
            differs = with.candidates[k].results.FbCheck != without.candidates[k].results.FbCheck ||
                      with.candidates[k].size.entry != without.candidates[k].size.entry;
        // Only the 2005 rule is required to change something. The other options may leave the few
        // listed sizes as they were.
        if (v.check.fbRule == FbRule::Aij2005) {
            EXPECT_TRUE(differs) << v.name;
        }
    }
}

// 8 m with 18 t at 2 m: the moment at the load is 1.5 times the one at mid-span.
// Only sizes that pass there as well are listed, though the beam is judged at mid-span.
TEST(SuggestOptionsTest, SizesMustPassAtTheLargestMomentToo) {
    BeamRecord beam = Beam(8, 2.4f);
    beam.BucklingLength = 2;
    // Loose deflection limits again, so that the moment decides which sizes pass.
    beam.OwnDeflLimits = 1;
    beam.DeflLimitLong = 100;
    beam.SpanRatioLong = 1;
    // The supports take 13.5 t and 4.5 t, so the load alone gives 13.5 x 2 = 27 tm under it and
    // 4.5 x 4 = 18 tm at mid-span.
    AddLoad(beam, PointLoad, 18.0f, 2.0f);
    const std::array<bool, 4> narrow{true, false, false, false};
    const std::vector<Brute> atMid = BruteForce(beam, 0, 1, narrow);
    const std::vector<Brute> atMax = BruteForce(beam, 0, 1, narrow, 1e9f, 1e9f, {}, true);
    // Weight and depth do not depend on where the moment is taken, so both lists hold the same
    // sizes in the same order and index i means the same size in each.
    ASSERT_EQ(atMid.size(), atMax.size());
    std::vector<std::string> both;
    bool midOnlyLighter = false;
    for (std::size_t i = 0; i < atMid.size(); ++i) {
        if (atMid[i].ok && atMax[i].ok) both.push_back(atMid[i].entry);
        // Counts only while no size has passed both checks, so it means a size ahead of the first
        // one that may be suggested.
        if (atMid[i].ok && !atMax[i].ok && both.empty()) midOnlyLighter = true;
    }
    // Without such a size the test would pass even if the check at the largest moment were left
    // out.
    ASSERT_TRUE(midOnlyLighter) << "the fixture means a lighter size that passes at mid-span only";
    SuggestOptions options;
    options.edition = 1;
    options.top = 3;
    const SuggestResult got = SuggestSections(beam, 1, test::TestDefaults(), 0, Catalogue(), options);
    ASSERT_EQ(got.candidates.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(got.candidates[i].size.entry, both[i]);
        // The figures shown are those of the beam's own rule (mid-span).
        EXPECT_EQ(got.candidates[i].results.MomentPos, 4.0f);
    }
    // A beam judged at its largest moment anyway gets the same sizes, with those figures.
    BeamExtension judgedAtMax;
    // The same beam, now judged at the load, so the moment position reported becomes 2.0 instead
    // of 4.0.
    judgedAtMax.MomentAtMax = true;
    const SuggestResult judgedThere = SuggestSections(beam, 1, test::TestDefaults(), 0, Catalogue(), options, judgedAtMax);
    ASSERT_EQ(judgedThere.candidates.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(judgedThere.candidates[i].size.entry, both[i]);
        EXPECT_EQ(judgedThere.candidates[i].results.MomentPos, 2.0f);
    }
}

TEST(SuggestOptionsTest, ABeamNoSizeCarriesHasNoCandidates) {
    BeamRecord beam = Cases()[0].beam();
    // The load was 8 t. At this value even the heaviest size fails, and the helper checks that
    // every one does.
    beam.LoadValue[0] = 5000;  // t
    SuggestResult got;
    SuggestOptions options;
    options.series = {{true, true, true, true}};
    ExpectMatchesBruteForce("overloaded", beam, 0, 1, options, &got);
    EXPECT_TRUE(got.candidates.empty());
    // Asked for no sizes, the search must return none even for a beam that has passing ones, so
    // the empty list here comes from the count and not from the check.
    options.top = 0;
    EXPECT_TRUE(SuggestSections(Cases()[0].beam(), 1, test::TestDefaults(), 0, Catalogue(), options).candidates.empty());
}

// The catalogue's order is the order of the suggestions: weight, then depth.
TEST(SectionCatalogueTest, HoldsEverySizeOfBothEditionsLightestFirst) {
    std::size_t entries = 0;
    for (const SectionTables& t : Tables())
        for (const auto& series : t) entries += series.size();
    EXPECT_GT(entries, 900u);
    // Equal counts mean that no entry of the real tables is dropped and none is taken twice.
    EXPECT_EQ(Catalogue().sizes.size(), entries);
    for (std::size_t i = 1; i < Catalogue().sizes.size(); ++i) {
        const RolledSize& a = Catalogue().sizes[i - 1];
        const RolledSize& b = Catalogue().sizes[i];
        EXPECT_TRUE(a.weight < b.weight || (a.weight == b.weight && a.H <= b.H)) << a.entry << " " << b.entry;
    }
    // The size kept with each entry is what PutSection gives on any beam.
    for (const Case& c : {Cases()[0], Cases()[7], Cases()[8]}) {
        // The three beams start from a rolled, a built-up and a typed-in section, the built-up one
        // in SI units, so leftovers of the old section or a dependence on the units would show up
        // here.
        const BeamRecord beam = c.beam();
        for (const RolledSize& size : Catalogue().sizes) {
            // Two copies of one beam: one gets the size through PutSection, the other through the
            // section kept in the catalogue. The whole records are compared, so a field that
            // CopySection misses is caught.
            BeamRecord put = beam, copied = beam;
            PutSection(put, RolledEntry(size.series, size.index, size.entry));
            CopySection(copied, size.placed);
            ASSERT_EQ(copied, put) << c.name << " " << size.entry;
            EXPECT_EQ(put.SizeText, " " + size.entry);
        }
    }
    // An entry without plates is no size.
    const SectionCatalogue odd = BuildSectionCatalogue({SectionTables{{{"H-0x0x0x0x0", "H-100x50x5x7x8"}, {"?"}}},
                                                        SectionTables{}});
    // Both the size with zero plates and the "?" are dropped. The one that is left keeps its
    // position in the table, 1, and is not renumbered to 0.
    ASSERT_EQ(odd.sizes.size(), 1u);
    EXPECT_EQ(odd.sizes[0].entry, "H-100x50x5x7x8");
    EXPECT_EQ(odd.sizes[0].index, 1);
}

}  // namespace
}  // namespace zolk
