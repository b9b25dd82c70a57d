// The results strip's trial check: the figures of the input as shown, checked
// against a hand calculation; the box the check waits for; the case that
// governs a member.
#include "session/trial_results.h"

#include <gtest/gtest.h>

#include "session/project_session.h"
#include "support/test_beams.h"

namespace zolk {
namespace {

ProjectSession Session() {
    ProjectSession s;
    test::UseGrades(s);
    s.TakeInputUnit(ConventionalUnits);
    return s;
}

double After(const std::string& text, std::size_t skip) { return std::stod(text.substr(skip)); }

TEST(TrialResults, TheFiguresOfTheInputAsShown) {
    const ProjectSession s = Session();
    BeamDraft in = test::RolledInput();
    const TrialResults r = TrialResultsOf(s, in);
    ASSERT_TRUE(r.ready) << r.waitingFor;
    // H-400x200x8x13x13 (I = 23456.6 cm4, 65.4 kg/m) under 500 kg/m2 x 3.0 m over
    // the whole 7.2 m: w = 1.5654 t/m, δ = 5 w L^4 / (384 E I) with E = 2100 t/cm2
    // = 5 x 0.015654 x 720^4 / (384 x 2100 x 23456.6) = 1.1121 cm, L/δ = 647.4.
    EXPECT_NEAR(std::stod(r.delta), 1.1121, 0.0015) << r.delta;
    EXPECT_EQ(r.delta.substr(r.delta.size() - 2), "cm");
    EXPECT_NEAR(After(r.spanRatio, 2), 647.4, 0.2) << r.spanRatio;
    // M = w L^2 / 8 = 10.144 t·m, σ = M / Zx = 1014.4 / 1172.8 = 0.8649 t/cm2. With
    // Lb = L = 720 cm: fb = 900 Af / (Lb h) kg/cm2 = 0.9 x 26 / (720 x 40) = 0.8125
    // t/cm2 (above 1.6 (1 - 0.4 (720 / 5.29 / 120)^2) = 0.777), σ/fb = 1.0645: NG.
    EXPECT_NEAR(std::stod(r.sigmaRatio), 0.8649 / 0.8125, 0.0015) << r.sigmaRatio;
    EXPECT_FALSE(r.ok);
    // τ = Q / Asx = 5.6356 / 29.92 = 0.1884 t/cm2 over fs = F / (1.5 √3) = 0.9238.
    EXPECT_NEAR(std::stod(r.tauRatio), 0.1884 / 0.9238, 0.0015) << r.tauRatio;
    EXPECT_TRUE(r.governing.empty());
    EXPECT_EQ(r.Text().rfind("σ/fb " + r.sigmaRatio + "  τ/fs " + r.tauRatio, 0), 0u) << r.Text();
    EXPECT_NE(r.Text().find("NG"), std::string::npos);

    // Braced at 2.4 m: fb = F / 1.5 = 1.6 (900 x 26 / (240 x 40) is more), σ/fb = 0.5406: OK.
    in.Lb = "2.4";
    const TrialResults braced = TrialResultsOf(s, in);
    EXPECT_NEAR(std::stod(braced.sigmaRatio), 0.8649 / 1.6, 0.0015) << braced.sigmaRatio;
    EXPECT_TRUE(braced.ok);
}

TEST(TrialResults, IncompleteInputNamesTheBoxItWaitsFor) {
    const ProjectSession s = Session();
    struct Case {
        const char* what;
        void (*edit)(BeamDraft&);
        const char* box;
    };
    const Case cases[] = {
        {"no span", [](BeamDraft& in) { in.Span = ""; }, "ｽﾊﾟﾝ長(m)"},
        {"a span with a comma", [](BeamDraft& in) { in.Span = "7,2"; }, "ｽﾊﾟﾝ長(m)"},
        {"Lb beyond the span", [](BeamDraft& in) { in.Lb = "8"; }, "Lb(m)"},
        {"a ratio of 0", [](BeamDraft& in) { in.Ratios[1] = "0"; }, "有効率 断面係数(Zx)"},
        {"a load past the span",
         [](BeamDraft& in) { in.Loads = {LoadListLine(UniformLoad, 500, 3.0f, 1, 7.2f, 0, 0)}; },
         "荷重データリスト"},
    };
    for (const Case& c : cases) {
        BeamDraft in = test::RolledInput();
        c.edit(in);
        const TrialResults r = TrialResultsOf(s, in);
        EXPECT_FALSE(r.ready) << c.what;
        EXPECT_EQ(r.waitingFor, c.box) << c.what;
        EXPECT_TRUE(r.sigmaRatio.empty()) << c.what;  // never an old figure
        EXPECT_EQ(r.Text(), std::string(c.box) + " の入力を待っています") << c.what;
    }
}

TEST(TrialResults, AMemberNamesTheCaseThatGoverns) {
    ProjectSession s = Session();
    ASSERT_TRUE(s.AddBeam(test::RolledInput()).ok());
    MemberConditions m;
    m.Ends = MemberEnds::PinPin;
    // Seismic end moments far beyond the long-term moment govern.
    m.SeismicEndMoments = std::array<double, 2>{-40, 40};
    test::EditProject(s, [&](Project& p) { p.AuxOf(1).Extension.Member = m; });
    ASSERT_TRUE(s.ShowBeam(1).ok());
    BeamDraft in = ShowBeam(s.State(), 1).input;
    s.NoteInputEdit();
    const TrialResults r = TrialResultsOf(s, in);
    ASSERT_TRUE(r.ready);
    EXPECT_TRUE(r.governing == "地震時＋" || r.governing == "地震時－") << r.governing;
    EXPECT_NE(r.Text().find("(" + r.governing + ")"), std::string::npos);
}

}  // namespace
}  // namespace zolk
