#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/beam_analysis.h"
#include "engine/simple_beam.h"
#include "engine_test_util.h"

namespace zolk {
namespace {

// Textbook closed forms (any steel handbook's beam tables), written out here
// independently of the code under test.
struct Expected {
    std::function<double(double)> M, Q, EIDelta;  // Q just right of x
    double slope0, slopeL;                        // EI·θ at both ends
};

struct Case {
    std::string name;
    BeamLoading loading;
    double L;
    bool cantilever;
    Expected e;
};

std::vector<Case> Cases() {
    std::vector<Case> out;
    {  // simple beam, point load P at a
        const double L = 6, P = 2.5, a = 2, b = L - a;
        BeamLoading l;
        l.forces.push_back({a, P});
        out.push_back({"simple, point load", l, L, false,
                       {[=](double x) { return x <= a ? P * b * x / L : P * a * (L - x) / L; },
                        [=](double x) { return x < a ? P * b / L : -P * a / L; },
                        [=](double x) {
                            return x <= a ? P * b * x * (L * L - b * b - x * x) / (6 * L)
                                          : P * a * (L - x) * (L * L - a * a - (L - x) * (L - x)) / (6 * L);
                        },
                        P * a * b * (L + b) / (6 * L), -P * a * b * (L + a) / (6 * L)}});
    }
    {  // simple beam, uniform load over the span
        const double L = 5, w = 1.2;
        BeamLoading l;
        l.AddPiece(0, L, w, w);
        out.push_back({"simple, uniform", l, L, false,
                       {[=](double x) { return w * x * (L - x) / 2; }, [=](double x) { return w * (L / 2 - x); },
                        [=](double x) { return w * x * (L * L * L - 2 * L * x * x + x * x * x) / 24; },
                        w * L * L * L / 24, -w * L * L * L / 24}});
    }
    {  // simple beam, triangle rising to w at the right support
        const double L = 4, w = 3;
        BeamLoading l;
        l.AddPiece(0, L, 0, w);
        out.push_back({"simple, triangle", l, L, false,
                       {[=](double x) { return w * x * (L * L - x * x) / (6 * L); },
                        [=](double x) { return w * (L * L - 3 * x * x) / (6 * L); },
                        [=](double x) {
                            return w * x * (3 * x * x * x * x - 10 * L * L * x * x + 7 * L * L * L * L) / (360 * L);
                        },
                        7 * w * L * L * L / 360, -8 * w * L * L * L / 360}});
    }
    {  // cantilever, point load P at a from the fixed end
        const double L = 3, P = 1.5, a = 2;
        BeamLoading l;
        l.forces.push_back({a, P});
        out.push_back({"cantilever, point load", l, L, true,
                       {[=](double x) { return x < a ? -P * (a - x) : 0.0; },
                        [=](double x) { return x < a ? P : 0.0; },
                        [=](double x) { return x <= a ? P * x * x * (3 * a - x) / 6 : P * a * a * (3 * x - a) / 6; },
                        0.0, P * a * a / 2}});
    }
    {  // cantilever, uniform load
        const double L = 2.5, w = 0.8;
        BeamLoading l;
        l.AddPiece(0, L, w, w);
        out.push_back({"cantilever, uniform", l, L, true,
                       {[=](double x) { return -w * (L - x) * (L - x) / 2; },
                        [=](double x) { return w * (L - x); },
                        [=](double x) { return w * x * x * (6 * L * L - 4 * L * x + x * x) / 24; }, 0.0,
                        w * L * L * L / 6}});
    }
    return out;
}

TEST(BeamAnalysis, ClosedFormsAlongTheBeam) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        const BeamAnalysis an = AnalyseBeam(c.loading, c.L, c.cantilever);
        ASSERT_TRUE(an.valid);
        for (int i = 0; i <= 60; ++i) {
            const double x = c.L * i / 60.0;
            const double tol = 1e-9 * (1 + std::fabs(c.e.EIDelta(c.L / 2)));
            EXPECT_NEAR(an.M(x), c.e.M(x), 1e-9) << x;
            if (x < c.L) {
                EXPECT_NEAR(an.QRightOf(x), c.e.Q(x), 1e-9) << x;
            }
            EXPECT_NEAR(an.EIDelta(x), c.e.EIDelta(x), tol) << x;
        }
        EXPECT_NEAR(an.EISlopeAtStart(), c.e.slope0, 1e-9);
        EXPECT_NEAR(an.EISlopeAtEnd(), c.e.slopeL, 1e-9);
    }
}

TEST(BeamAnalysis, LargestValuesAndWhere) {
    // Simple beam, triangle load rising to w: M largest at L/√3, wL²/(9√3); δ
    // largest at 0.5193 L (root of 15x⁴ − 30L²x² + 7L⁴), 0.006522 wL⁴.
    {
        const double L = 4, w = 3;
        BeamLoading l;
        l.AddPiece(0, L, 0, w);
        const BeamAnalysis an = AnalyseBeam(l, L, false);
        const BeamExtreme m = LargestMoment(an);
        EXPECT_NEAR(m.x, L / std::sqrt(3.0), 1e-9);
        EXPECT_NEAR(m.value, w * L * L / (9 * std::sqrt(3.0)), 1e-12);
        const double xd = L * std::sqrt(1 - std::sqrt(8.0 / 15.0));
        const BeamExtreme d = LargestEIDeflection(an);
        EXPECT_NEAR(d.x, xd, 1e-7);
        EXPECT_NEAR(d.value, w * xd * (3 * std::pow(xd, 4) - 10 * L * L * xd * xd + 7 * std::pow(L, 4)) / (360 * L),
                    1e-12);
        const BeamExtreme q = LargestShear(an);
        EXPECT_DOUBLE_EQ(q.x, L);
        EXPECT_NEAR(q.value, -w * L / 3, 1e-12);
    }
    // Four-point bending: M flat between the loads, the place is mid-span; |Q|
    // flat outside them, nearest mid-span at either load, the left one first.
    {
        const double L = 6, P = 2;
        BeamLoading l;
        l.forces = {{2, P}, {4, P}};
        const BeamAnalysis an = AnalyseBeam(l, L, false);
        const BeamExtreme m = LargestMoment(an);
        EXPECT_DOUBLE_EQ(m.x, 3.0);
        EXPECT_NEAR(m.value, 2 * P, 1e-12);
        const BeamExtreme q = LargestShear(an);
        EXPECT_NEAR(q.value, P, 1e-12);
        EXPECT_DOUBLE_EQ(q.x, 2.0);
        EXPECT_NEAR(LargestEIDeflection(an).x, 3.0, 1e-9);
    }
}

// The beams a support-value shear misses: an upward load inside the span.
TEST(BeamAnalysis, LargestShearBetweenTheSupports) {
    const double kN = 1 / 9.80665;  // t
    {
        // Simple beam L = 6 m, +150 kN at 2.9 m, −150 kN at 3.1 m: RL = 150·0.2/6 kN,
        // between the loads Q = RL − 150 kN, flat over mid-span.
        BeamLoading l;
        l.forces = {{2.9, 150 * kN}, {3.1, -150 * kN}};
        const BeamAnalysis an = AnalyseBeam(l, 6, false);
        const double RL = 150 * kN * 0.2 / 6;
        EXPECT_NEAR(an.reactionLeft, RL, 1e-12);
        EXPECT_NEAR(an.reactionRight, -RL, 1e-12);
        const BeamExtreme q = LargestShear(an);
        EXPECT_NEAR(q.value, RL - 150 * kN, 1e-12);
        EXPECT_NEAR(std::fabs(q.value), 14.786, 1e-3);
        EXPECT_DOUBLE_EQ(q.x, 3.0);
    }
    {
        // Cantilever L = 3 m, +200 kN at 0.5 m, −150 kN at the tip: Q = 50 kN
        // over the first 0.5 m, −150 kN beyond; the flat stretch holds mid-span.
        BeamLoading l;
        l.forces = {{0.5, 200 * kN}, {3.0, -150 * kN}};
        const BeamAnalysis an = AnalyseBeam(l, 3, true);
        EXPECT_NEAR(an.reactionLeft, 50 * kN, 1e-12);
        const BeamExtreme q = LargestShear(an);
        EXPECT_NEAR(q.value, -150 * kN, 1e-12);
        EXPECT_DOUBLE_EQ(q.x, 1.5);
        EXPECT_NEAR(an.M(0), -(200 * 0.5 - 150 * 3) * kN, 1e-12);
    }
    {
        // 0.75 t/m over 2 m and −1.0 t at the fixed end: the support takes 0.5 t,
        // the root section 1.5 t.
        BeamLoading l;
        l.AddPiece(0, 2, 0.75, 0.75);
        l.forces = {{0, -1.0}};
        const BeamAnalysis an = AnalyseBeam(l, 2, true);
        EXPECT_NEAR(an.reactionLeft, 0.5, 1e-12);
        EXPECT_NEAR(an.QRightOf(0), 1.5, 1e-12);
        const BeamExtreme q = LargestShear(an);
        EXPECT_DOUBLE_EQ(q.x, 0.0);
        EXPECT_NEAR(q.value, 1.5, 1e-12);
    }
}

// The check's load pieces: a trapezoid on a simple beam and a symmetric
// triangle on a cantilever, against equilibrium of the plain load by numerical
// integration.
TEST(BeamAnalysis, FromTheBeamsLoads) {
    for (const bool cantilever : {false, true}) {
        SCOPED_TRACE(cantilever ? "cantilever" : "simple");
        BeamRecord b = test::PlainBeam(5.0f);
        b.SupportType = cantilever ? CantileverSupport : SimpleSupport;
        test::AddLoad(b, TrapezoidLoad, 2.0f, 0.5f, 1.0f, 1.5f, 0.5f, 1.5f);
        test::AddLoad(b, SymmetricTriangle, 1.0f, 2.0f, 2.5f, 0, 0, 1.0f);
        test::AddLoad(b, PointLoad, 0.7f, 4.2f);
        const UnitFactors f{};
        const BeamAnalysis an = AnalyseBeam(b, f);
        const std::vector<double> breaks{0.5, 1.5, 3.0, 3.5, 2.0, 3.25, 4.5, 4.2};
        auto q = [&](double s) {
            return test::Intensity(5, 3.0, 0.5f, 1.0f, 1.5f, 0.5f, s) + test::Intensity(6, 1.0, 2.0f, 2.5f, 0, 0, s);
        };
        const double L = 5, P = 0.7f, a = 4.2f;
        const double W = test::Integrate(q, 0, L, 20000, breaks) + P;
        const double first = test::Integrate([&](double s) { return q(s) * s; }, 0, L, 20000, breaks) + P * a;
        const double RL = cantilever ? W : W - first / L;
        for (double x : {0.3, 1.1, 2.7, 3.3, 4.0, 4.6}) {
            // Free body left of x: M = RL x − ∫ q (x − s) ds − P (x − a)+, plus the fixed-end moment.
            double M = RL * x - test::Integrate([&](double s) { return q(s) * (x - s); }, 0, x, 20000, breaks) -
                       (x > a ? P * (x - a) : 0.0);
            if (cantilever) M -= first;
            EXPECT_NEAR(an.M(x), M, 1e-6) << x;
            const double Q = RL - test::Integrate(q, 0, x, 20000, breaks) - (x > a ? P : 0.0);
            EXPECT_NEAR(an.QRightOf(x), Q, 1e-6) << x;
        }
        EXPECT_NEAR(an.QLeftOf(a) - an.QRightOf(a), P, 1e-9);
    }
}

TEST(BeamAnalysis, NoSpanNoAnalysis) {
    BeamLoading l;
    l.forces.push_back({1, 1});
    for (double L : {0.0, -2.0, std::nan("")}) {
        const BeamAnalysis an = AnalyseBeam(l, L, false);
        EXPECT_FALSE(an.valid);
        EXPECT_EQ(LargestMoment(an).value, 0.0);
        EXPECT_EQ(an.M(0.5), 0.0);
    }
}

}  // namespace
}  // namespace zolk
