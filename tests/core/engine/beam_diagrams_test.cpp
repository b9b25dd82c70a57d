#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/beam_diagrams.h"
#include "engine/check_beam.h"
#include "engine_test_util.h"

namespace zolk {
namespace {

// A beam's loads by their plain meaning, in t and t/m, for the statics below:
// nothing here is shared with the code under test.
struct PlainLoads {
    struct Force {
        double x, P;
    };
    std::vector<Force> forces;
    std::vector<std::function<double(double)>> lines;  // t/m at x
    std::vector<double> breaks;

    double q(double x) const {
        double s = 0;
        for (const auto& f : lines) s += f(x);
        return s;
    }
};

PlainLoads PlainLoadsOf(const BeamRecord& b, double loadFactor) {
    PlainLoads out;
    for (int i = 0; i < b.LoadCount; ++i) {
        const auto& l = b.LoadLengths[i];
        const double value = b.LoadValue[i] / loadFactor;
        if (b.LoadType[i] == PointLoad) {
            out.forces.push_back({l[0], value});
            out.breaks.push_back(l[0]);
            continue;
        }
        const double w = value * b.LoadHeight[i];
        const int type = b.LoadType[i];
        const double l1 = l[0], l2 = l[1], l3 = l[2], l4 = l[3];
        out.lines.push_back([=](double x) { return test::Intensity(type, w, l1, l2, l3, l4, x); });
        for (double e : {l1, l1 + l2, l1 + l2 / 2, l1 + l2 + l3, l1 + l2 + l3 + l4}) out.breaks.push_back(e);
    }
    if (!b.IgnoreSelfWeight) {
        const double w = b.SelfWeight;
        out.lines.push_back([=](double) { return w; });
    }
    return out;
}

// The integral over [a, b], nothing over an empty stretch.
double Integral(const std::function<double(double)>& f, double a, double b, int n, const std::vector<double>& breaks) {
    return b > a ? test::Integrate(f, a, b, n, breaks) : 0.0;
}

// Equilibrium of the free body left of x (a simple beam) or right of x (a
// cantilever, whose left end is fixed). Loads exactly at x count as left of it.
struct Statics {
    const PlainLoads& loads;
    double L;
    bool cantilever;
    double RL = 0;

    Statics(const PlainLoads& l, double span, bool cant) : loads(l), L(span), cantilever(cant) {
        if (!cantilever) {
            double moment = Integral([&](double s) { return loads.q(s) * (L - s); }, 0, L, 40000,
                                            loads.breaks);
            for (const auto& f : loads.forces) moment += f.P * (L - f.x);
            RL = moment / L;
        }
    }
    double M(double x, int n = 4000) const {
        if (cantilever) {
            double m = -Integral([&](double s) { return loads.q(s) * (s - x); }, x, L, n, loads.breaks);
            for (const auto& f : loads.forces)
                if (f.x > x) m -= f.P * (f.x - x);
            return m;
        }
        double m = RL * x - Integral([&](double s) { return loads.q(s) * (x - s); }, 0, x, n, loads.breaks);
        for (const auto& f : loads.forces)
            if (f.x <= x) m -= f.P * (x - f.x);
        return m;
    }
    // Shear just right of x, or just left of it (then a load at x is not passed yet).
    double Q(double x, bool left = false) const {
        auto passed = [&](double at) { return left ? at < x : at <= x; };
        if (cantilever) {
            double q = Integral([&](double s) { return loads.q(s); }, x, L, 4000, loads.breaks);
            for (const auto& f : loads.forces)
                if (!passed(f.x)) q += f.P;
            return q;
        }
        double q = RL - Integral([&](double s) { return loads.q(s); }, 0, x, 4000, loads.breaks);
        for (const auto& f : loads.forces)
            if (passed(f.x)) q -= f.P;
        return q;
    }
};

// E·I·δ on a grid by integrating -M twice (trapezoids) and fitting the supports.
struct Deflection {
    std::vector<double> x, phi;
    double At(double at) const {
        const auto it = std::lower_bound(x.begin(), x.end(), at);
        if (it == x.begin()) return phi.front();
        if (it == x.end()) return phi.back();
        const std::size_t k = static_cast<std::size_t>(it - x.begin());
        const double t = (at - x[k - 1]) / (x[k] - x[k - 1]);
        return phi[k - 1] + t * (phi[k] - phi[k - 1]);
    }
};

Deflection NumericalDeflection(const Statics& s, int n = 3000) {
    Deflection d;
    std::vector<double> m(n + 1);
    for (int i = 0; i <= n; ++i) {
        d.x.push_back(s.L * i / n);
        m[i] = s.M(d.x.back(), 300);
    }
    const double h = s.L / n;
    std::vector<double> slope(n + 1, 0.0);
    d.phi.assign(n + 1, 0.0);
    for (int i = 1; i <= n; ++i) {
        slope[i] = slope[i - 1] - h * (m[i - 1] + m[i]) / 2;
        d.phi[i] = d.phi[i - 1] + h * (slope[i - 1] + slope[i]) / 2;
    }
    if (!s.cantilever) {
        const double c = -d.phi[n] / s.L;
        for (int i = 0; i <= n; ++i) d.phi[i] += c * d.x[i];
    }
    return d;
}

struct Case {
    const char* name;
    BeamRecord beam;
    int16_t inputUnit = ConventionalUnits;
};

BeamRecord WithSelfWeight(BeamRecord b, double w) {
    b.IgnoreSelfWeight = 0;
    b.SelfWeight = w;
    return b;
}

std::vector<Case> Cases() {
    using test::AddLoad;
    std::vector<Case> cases;
    auto simple = [](float L) { return test::PlainBeam(L); };
    auto cantilever = [](float L) {
        BeamRecord b = test::PlainBeam(L);
        b.SupportType = CantileverSupport;
        return b;
    };
    {
        BeamRecord b = simple(6);
        AddLoad(b, PointLoad, 4.0f, 3.0f);
        cases.push_back({"simple point at mid-span", b});
    }
    {
        BeamRecord b = simple(6);
        AddLoad(b, PointLoad, 5.0f, 1.2f);
        cases.push_back({"simple point off centre", b});
    }
    {
        BeamRecord b = WithSelfWeight(simple(7.2f), 0.0663);
        AddLoad(b, UniformLoad, 9.80665f * 1.5f, 0.0f, 7.2f, 0, 0, 3.6f);
        cases.push_back({"simple uniform, SI input, self weight", b, SiUnits});
    }
    {
        BeamRecord b = simple(8);
        AddLoad(b, UniformLoad, 2.0f, 1.5f, 4.0f, 0, 0, 1.25f);
        AddLoad(b, TriangleRisingRight, 1.0f, 0.5f, 3.0f, 0, 0, 2.0f);
        cases.push_back({"simple partial uniform and rising triangle", b});
    }
    {
        BeamRecord b = simple(5.4f);
        AddLoad(b, TriangleRisingLeft, 3.0f, 1.0f, 4.0f, 0, 0, 1.0f);
        cases.push_back({"simple falling triangle", b});
    }
    {
        BeamRecord b = WithSelfWeight(simple(9), 0.1);
        AddLoad(b, TrapezoidLoad, 1.5f, 0.5f, 2.0f, 3.5f, 1.5f, 2.5f);
        cases.push_back({"simple trapezoid", b});
    }
    {
        BeamRecord b = simple(6.3f);
        AddLoad(b, SymmetricTriangle, 2.2f, 0.3f, 5.1f, 0, 0, 1.8f);
        cases.push_back({"simple symmetric triangle", b});
    }
    {
        BeamRecord b = simple(7);
        b.MomentPosMode = 1;
        b.MomentPos = 2.0f;
        AddLoad(b, PointLoad, 3.0f, 1.7f);
        AddLoad(b, PointLoad, -1.5f, 5.1f);
        AddLoad(b, UniformLoad, 0.8f, 0.0f, 7.0f, 0, 0, 1.0f);
        AddLoad(b, TriangleRisingRight, -0.6f, 4.0f, 3.0f, 0, 0, 1.0f);
        cases.push_back({"simple mixed, upward loads, moment position given", b});
    }
    {
        BeamRecord b = simple(4);
        AddLoad(b, PointLoad, 2.0f, 0.0f);
        AddLoad(b, PointLoad, 1.0f, 4.0f);
        AddLoad(b, PointLoad, 1.0f, 2.5f);
        cases.push_back({"simple point loads on the supports", b});
    }
    {
        BeamRecord b = cantilever(2.5f);
        AddLoad(b, PointLoad, 1.2f, 2.5f);
        cases.push_back({"cantilever point at the free end", b});
    }
    {
        BeamRecord b = WithSelfWeight(cantilever(3), 0.0512);
        AddLoad(b, UniformLoad, 1.1f, 0.0f, 3.0f, 0, 0, 2.0f);
        cases.push_back({"cantilever uniform and self weight", b});
    }
    {
        BeamRecord b = cantilever(3.2f);
        AddLoad(b, PointLoad, 0.7f, 0.0f);
        AddLoad(b, TriangleRisingRight, 1.0f, 0.2f, 1.4f, 0, 0, 1.5f);
        AddLoad(b, TriangleRisingLeft, 0.5f, 1.0f, 2.2f, 0, 0, 1.0f);
        AddLoad(b, TrapezoidLoad, 0.9f, 0.4f, 0.6f, 1.0f, 0.8f, 1.2f);
        AddLoad(b, SymmetricTriangle, 1.3f, 1.6f, 1.6f, 0, 0, 1.0f);
        cases.push_back({"cantilever every distributed type", b});
    }
    {
        BeamRecord b = WithSelfWeight(cantilever(4), 0.08);
        AddLoad(b, PointLoad, -2.0f, 4.0f);
        AddLoad(b, UniformLoad, 1.2f, 0.0f, 2.5f, 0, 0, 1.0f);
        cases.push_back({"cantilever upward point load at the tip", b, SiUnits});
    }
    return cases;
}

struct Prepared {
    BeamRecord beam;
    UnitFactors factors;
    CheckResults results;
    BeamDiagramData d;
};

Prepared Prepare(const Case& c, const DiagramOptions& options = {}) {
    Prepared p;
    p.factors = SetUnitFactors(c.inputUnit, c.inputUnit);
    Project project;
    project.Settings.BeamCount = 1;
    project.Beam(1) = c.beam;
    BeamJudgementTable table{};
    CheckBeam(project, 1, test::TestDefaults(), p.factors, p.results, table);
    p.beam = project.Beam(1);
    p.d = BeamDiagrams(p.beam, p.factors, p.results, options);
    return p;
}

const DiagramPoint* Find(const BeamDiagramData& d, uint32_t kind) {
    for (const DiagramPoint& p : d.points)
        if (p.kinds & kind) return &p;
    return nullptr;
}

class BeamDiagramsTable : public ::testing::TestWithParam<Case> {};

// The check's points carry exactly the check's numbers.
TEST_P(BeamDiagramsTable, CheckPointsAreTheChecksValues) {
    const Prepared p = Prepare(GetParam());
    const BeamDiagramData& d = p.d;
    ASSERT_TRUE(d.valid);
    ASSERT_GE(d.points.size(), 201u);
    const bool cantilever = p.beam.SupportType == CantileverSupport;
    EXPECT_EQ(d.points.front().x, 0.0);
    EXPECT_EQ(d.points.back().x, static_cast<double>(p.beam.Span));
    EXPECT_EQ(d.points.front().Q, static_cast<double>(p.results.QL));
    EXPECT_EQ(d.points.back().Q, -static_cast<double>(p.results.QR));

    const DiagramPoint* atM = Find(d, PointCheckMoment);
    ASSERT_NE(atM, nullptr);
    EXPECT_EQ(atM->x, cantilever ? 0.0 : static_cast<double>(p.beam.MomentPos));
    EXPECT_EQ(atM->M, cantilever ? -static_cast<double>(p.results.M) : static_cast<double>(p.results.M));
    const DiagramPoint* atDelta = Find(d, PointCheckDelta);
    ASSERT_NE(atDelta, nullptr);
    EXPECT_EQ(atDelta->x, cantilever ? static_cast<double>(p.beam.Span) : p.beam.Span / 2.0);
    EXPECT_EQ(atDelta->delta, static_cast<double>(p.results.Delta));
    EXPECT_EQ(CheckedMomentInDiagram(d), atM->M);
}

// M and Q at every point against the free body; δ against M/EI integrated twice.
TEST_P(BeamDiagramsTable, ValuesFollowStatics) {
    const Prepared p = Prepare(GetParam());
    const BeamDiagramData& d = p.d;
    const bool cantilever = p.beam.SupportType == CantileverSupport;
    const PlainLoads loads = PlainLoadsOf(p.beam, p.factors.LoadUnitFactor);
    const Statics statics(loads, p.beam.Span, cantilever);
    const Deflection defl = NumericalDeflection(statics);
    const double toCm = 1.0e6 / (p.results.E * p.results.IxEff);

    double mScale = 0, qScale = 0, dScale = 0;
    for (const DiagramPoint& pt : d.points) {
        mScale = std::max(mScale, std::fabs(pt.M));
        qScale = std::max(qScale, std::fabs(pt.Q));
        dScale = std::max(dScale, std::fabs(pt.delta));
    }
    ASSERT_GT(mScale, 0);
    for (std::size_t i = 0; i < d.points.size(); ++i) {
        const DiagramPoint& pt = d.points[i];
        SCOPED_TRACE("x = " + std::to_string(pt.x));
        if (i > 0) {
            EXPECT_GE(pt.x, d.points[i - 1].x);
        }
        EXPECT_NEAR(pt.M, statics.M(pt.x), 2e-6 * mScale);
        // Where Q jumps the first of the two points is the value left of the load.
        const bool leftOfJump = i + 1 < d.points.size() && d.points[i + 1].x == pt.x;
        EXPECT_NEAR(pt.Q, statics.Q(pt.x, leftOfJump), 2e-6 * qScale);
        EXPECT_NEAR(pt.delta, defl.At(pt.x) * toCm, 2e-5 * dScale);
    }
    // The first point of a simple beam is the left reaction.
    if (!cantilever) {
        EXPECT_NEAR(d.points.front().Q, statics.RL, 2e-6 * qScale);
    }
}

// The maxima are exact: no place along the beam beats them, and they are among the points.
TEST_P(BeamDiagramsTable, MaximaAreTheLargestAlongTheBeam) {
    const Prepared p = Prepare(GetParam());
    const BeamDiagramData& d = p.d;
    const bool cantilever = p.beam.SupportType == CantileverSupport;
    const PlainLoads loads = PlainLoadsOf(p.beam, p.factors.LoadUnitFactor);
    const Statics statics(loads, p.beam.Span, cantilever);
    const Deflection defl = NumericalDeflection(statics);
    const double toCm = 1.0e6 / (p.results.E * p.results.IxEff);

    double bestM = 0, bestD = 0;
    for (std::size_t i = 0; i < defl.x.size(); ++i) {
        bestM = std::max(bestM, std::fabs(statics.M(defl.x[i], 300)));
        bestD = std::max(bestD, std::fabs(defl.phi[i] * toCm));
    }
    // A fine grid never beats the exact maximum (beyond its own error), and
    // the exact maximum is no more than the grid's spacing away from the grid's.
    EXPECT_GE(std::fabs(d.maxM.value), bestM * (1 - 1e-6));
    EXPECT_LE(std::fabs(d.maxM.value), bestM * (1 + 1e-3));
    EXPECT_GE(std::fabs(d.maxDelta.value), bestD * (1 - 2e-5));
    EXPECT_LE(std::fabs(d.maxDelta.value), bestD * (1 + 1e-3));
    EXPECT_NEAR(d.maxM.value, statics.M(d.maxM.x), 2e-6 * std::fabs(d.maxM.value));

    bool sawM = false, sawQ = false, sawD = false;
    for (const DiagramPoint& pt : d.points) {
        EXPECT_LE(std::fabs(pt.M), std::fabs(d.maxM.value));
        EXPECT_LE(std::fabs(pt.Q), std::fabs(d.maxQ.value));
        EXPECT_LE(std::fabs(pt.delta), std::fabs(d.maxDelta.value));
        sawM |= (pt.kinds & PointMaxMoment) && pt.x == d.maxM.x && pt.M == d.maxM.value;
        sawQ |= (pt.kinds & PointMaxShear) && pt.x == d.maxQ.x && pt.Q == d.maxQ.value;
        sawD |= (pt.kinds & PointMaxDelta) && pt.x == d.maxDelta.x && pt.delta == d.maxDelta.value;
    }
    EXPECT_TRUE(sawM && sawQ && sawD);
}

// The check, the report and the check window read the maxima without the
// drawing's samples: they must be the maxima the drawn diagrams give.
TEST_P(BeamDiagramsTable, MaximaDoNotDependOnTheSampling) {
    const Prepared drawn = Prepare(GetParam());
    const Prepared exact = Prepare(GetParam(), LargestValuesOnly);
    EXPECT_EQ(exact.d.maxM.x, drawn.d.maxM.x);
    EXPECT_EQ(exact.d.maxM.value, drawn.d.maxM.value);
    EXPECT_EQ(exact.d.maxDelta.x, drawn.d.maxDelta.x);
    EXPECT_EQ(exact.d.maxDelta.value, drawn.d.maxDelta.value);
    EXPECT_EQ(MaxMomentExceedsChecked(exact.d), MaxMomentExceedsChecked(drawn.d));
}

// Every load edge has a point; a point load has two, one each side of its jump.
TEST_P(BeamDiagramsTable, LoadEdgesAndJumpsArePoints) {
    const Prepared p = Prepare(GetParam());
    const BeamDiagramData& d = p.d;
    const PlainLoads loads = PlainLoadsOf(p.beam, p.factors.LoadUnitFactor);
    auto count = [&](double x) {
        return std::count_if(d.points.begin(), d.points.end(), [&](const DiagramPoint& pt) { return pt.x == x; });
    };
    for (const auto& f : loads.forces) {
        SCOPED_TRACE("point load at " + std::to_string(f.x));
        ASSERT_EQ(count(f.x), 2);
        const auto it = std::find_if(d.points.begin(), d.points.end(), [&](const DiagramPoint& pt) { return pt.x == f.x; });
        const double jump = it->Q - (it + 1)->Q;
        if (f.x > 0 && f.x < p.beam.Span) {
            EXPECT_NEAR(jump, f.P, 1e-6 * std::fabs(f.P));
        }
    }
    for (int i = 0; i < p.beam.LoadCount; ++i) {
        const auto& l = p.beam.LoadLengths[i];
        if (p.beam.LoadType[i] == PointLoad) continue;
        const double start = l[0];
        EXPECT_GE(count(start), 1) << "load " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Beams, BeamDiagramsTable, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST(BeamDiagrams, OffCentrePointLoadExceedsTheMidSpanMoment) {
    BeamRecord b = test::PlainBeam(6);
    test::AddLoad(b, PointLoad, 5.0f, 1.2f);
    const Prepared p = Prepare({"", b});
    // M(1.2) = 5 · 1.2 · 4.8 / 6 = 4.8 against 3.0 at mid-span.
    EXPECT_EQ(p.d.maxM.x, static_cast<double>(1.2f));
    EXPECT_NEAR(p.d.maxM.value, 4.8, 1e-5);
    EXPECT_NEAR(CheckedMomentInDiagram(p.d), 3.0, 1e-5);
    EXPECT_TRUE(MaxMomentExceedsChecked(p.d));

    // A symmetric load has its largest moment where the check looks.
    BeamRecord u = test::PlainBeam(6);
    test::AddLoad(u, UniformLoad, 1.0f, 0.0f, 6.0f, 0, 0, 1.0f);
    const Prepared q = Prepare({"", u});
    EXPECT_FALSE(MaxMomentExceedsChecked(q.d));
    EXPECT_EQ(q.d.maxM.x, 3.0);
    EXPECT_EQ(q.d.maxM.value, static_cast<double>(q.results.M));
    EXPECT_NEAR(q.d.maxDelta.x, 3.0, 1e-9);

    // 0.5 % is the threshold: M(a) / M(L/2) = 2 (L - a) / L, 1.0033 at a = 2.99, 1.01 at 2.97.
    BeamRecord n = test::PlainBeam(6);
    test::AddLoad(n, PointLoad, 5.0f, 2.99f);
    EXPECT_FALSE(MaxMomentExceedsChecked(Prepare({"", n}).d));
    BeamRecord f = test::PlainBeam(6);
    test::AddLoad(f, PointLoad, 5.0f, 2.97f);
    EXPECT_TRUE(MaxMomentExceedsChecked(Prepare({"", f}).d));
}

// A load edge given once as the sum of typed lengths (1.1 + 2.3 in double) and
// once as a stored length (3.4 as a float), 1.2e-7 m apart, is one place: the
// points run in non-decreasing x, and only the two sides of a jump in Q share one.
TEST(BeamDiagrams, OneLoadEdgeIsOnePlace) {
    for (const bool cantilever : {false, true}) {
        SCOPED_TRACE(cantilever ? "cantilever" : "simple");
        BeamRecord b = test::PlainBeam(6);
        b.SupportType = cantilever ? CantileverSupport : SimpleSupport;
        test::AddLoad(b, UniformLoad, 1.0f, 1.1f, 2.3f, 0, 0, 1.0f);
        test::AddLoad(b, PointLoad, 2.0f, 3.4f);
        ASSERT_NE(static_cast<double>(1.1f) + 2.3f, static_cast<double>(3.4f));
        const Prepared p = Prepare({"", b}, DiagramOptions{10});
        int near = 0;
        for (std::size_t i = 1; i < p.d.points.size(); ++i) {
            const double step = p.d.points[i].x - p.d.points[i - 1].x;
            EXPECT_GE(step, 0.0) << i;
            if (step > 0 && step < 1e-6) ++near;
            if (std::fabs(p.d.points[i].x - 3.4) < 1e-6) {
                // the same place: M and δ continue, Q jumps by the point load
                if (std::fabs(p.d.points[i - 1].x - 3.4) < 1e-6)
                    EXPECT_NEAR(p.d.points[i - 1].Q - p.d.points[i].Q, 2.0, 1e-6);
            }
        }
        EXPECT_EQ(near, 0);
        int at = 0;
        for (const DiagramPoint& pt : p.d.points) at += std::fabs(pt.x - 3.4) < 1e-6;
        EXPECT_EQ(at, 2);  // the two sides of the jump
    }
}

TEST(BeamDiagrams, SamplingAndDegenerateBeams) {
    BeamRecord b = test::PlainBeam(6);
    test::AddLoad(b, UniformLoad, 1.0f, 0.0f, 6.0f, 0, 0, 1.0f);
    const Prepared coarse = Prepare({"", b}, DiagramOptions{10});
    // 11 samples; mid-span is one of them, so nothing else is added.
    EXPECT_EQ(coarse.d.points.size(), 11u);
    for (std::size_t i = 0; i < coarse.d.points.size(); ++i)
        EXPECT_NEAR(coarse.d.points[i].x, 0.6 * static_cast<double>(i), 1e-6);

    BeamRecord zero = test::PlainBeam(0);
    const Prepared none = Prepare({"", zero});
    EXPECT_FALSE(none.d.valid);
    EXPECT_TRUE(none.d.points.empty());
    EXPECT_FALSE(MaxMomentExceedsChecked(none.d));

    // Without a bending stiffness there is no deflection, as in the check.
    BeamRecord soft = test::PlainBeam(6);
    soft.Ix = 0;
    test::AddLoad(soft, PointLoad, 1.0f, 2.0f);
    const Prepared s = Prepare({"", soft});
    ASSERT_TRUE(s.d.valid);
    EXPECT_TRUE(std::isnan(s.results.Delta));
    for (const DiagramPoint& pt : s.d.points) EXPECT_TRUE(std::isnan(pt.delta));
    EXPECT_NEAR(s.d.maxM.value, 1.0 * 2 * 4 / 6, 1e-6);
}

}  // namespace
}  // namespace zolk
