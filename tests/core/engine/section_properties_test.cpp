#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "engine/calclib/vf_hsprps.h"
#include "engine_test_util.h"

namespace zolk {
namespace {

using calclib::HsprpsInput;
using calclib::HsprpsOutput;

HsprpsOutput Section(float H, float B, float tw, float tf, float r,
                     int32_t mode = calclib::RolledShape) {
    HsprpsInput in;
    in.H = H;
    in.B = B;
    in.tw = tw;
    in.tf = tf;
    in.r = r;
    in.Mode = mode;
    HsprpsOutput out;
    calclib::VF_HSPRPS(in, out);
    return out;
}

struct PublishedRow {
    std::string series;
    float H, B, tw, tf, r;
    double A, Ix, Zx;  // NaN where the table prints nothing
};

std::vector<PublishedRow> PublishedProperties() {
    std::ifstream file(std::string(ZOLK_SOURCE_DIR) + "/tests/core/engine/jis-h-properties.csv");
    std::vector<PublishedRow> rows;
    std::string line;
    std::getline(file, line);  // header
    while (std::getline(file, line)) {
        std::vector<std::string> f;
        std::stringstream ss(line);
        std::string cell;
        while (std::getline(ss, cell, ',')) f.push_back(cell);
        auto num = [&](int i) { return i < int(f.size()) && !f[i].empty() ? std::stod(f[i]) : NAN; };
        rows.push_back({f[0], float(num(1)), float(num(2)), float(num(3)), float(num(4)),
                        float(num(5)), num(6), num(8), num(12)});
    }
    return rows;
}

// The published tables round to three or four digits; our exact fillet
// integration must agree with them to that rounding.
TEST(SectionProperties, RolledSizesAgreeWithPublishedTables) {
    const auto rows = PublishedProperties();
    ASSERT_GT(rows.size(), 80u);
    int compared[3] = {0, 0, 0};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.series + ": " + std::to_string(row.H) + "x" + std::to_string(row.B) +
                     " r" + std::to_string(row.r));
        const auto s = Section(row.H, row.B, row.tw, row.tf, row.r);
        EXPECT_NEAR(s.Ao, row.A, row.A * 0.005);
        if (!std::isnan(row.Ix)) {
            EXPECT_NEAR(s.Io, row.Ix, row.Ix * 0.005);
        }
        if (!std::isnan(row.Zx)) {
            EXPECT_NEAR(s.Zo, row.Zx, row.Zx * 0.005);
        }
        ++compared[std::stoi(row.series)];
    }
    for (int n : compared) EXPECT_GE(n, 10);
}

TEST(SectionProperties, FourHundredByTwoHundred) {
    const auto s = Section(400, 200, 8, 13, 13);
    EXPECT_NEAR(s.Ao, 2 * 20 * 1.3 + 37.4 * 0.8 + (4 - std::numbers::pi) * 1.3 * 1.3, 1e-4);
    EXPECT_FLOAT_EQ(s.Weight, 0.785f * s.Ao);
    EXPECT_NEAR(s.Aso, 37.4 * 0.8, 1e-5);
    EXPECT_NEAR(s.ib, 5.29, 0.005);
    EXPECT_NEAR(s.Zo, s.Io / 20.0, 1e-3);
    EXPECT_NEAR(s.SectionConstant, s.ib * 40.0 / 26.0, 1e-5);
    EXPECT_NEAR(s.Af, 26.0, 1e-5);
}

// Strip integration of the real outline (flanges, web and four fillets) against
// the closed forms, with a fillet radius large enough to matter.
TEST(SectionProperties, FilletsMatchStripIntegration) {
    const double H = 40, B = 30, tw = 2, tf = 3, r = 4;  // cm
    const auto s = Section(400, 300, 20, 30, 40);
    // Width of the section at height y above mid-depth.
    auto width = [&](double y) {
        y = std::fabs(y);
        if (y >= H / 2 - tf) return B;
        const double below = H / 2 - tf - y;  // distance below the flange face
        double fillet = 0;
        if (below < r) fillet = r - std::sqrt(r * r - (r - below) * (r - below));
        return tw + 2 * fillet;
    };
    const int n = 400000;
    const double area = test::Integrate(width, -H / 2, H / 2, n);
    const double ix = test::Integrate([&](double y) { return width(y) * y * y; }, -H / 2, H / 2, n);
    const double zp = 2 * test::Integrate([&](double y) { return width(y) * y; }, 0, H / 2, n);
    EXPECT_NEAR(s.Ao, area, area * 1e-6);
    EXPECT_NEAR(s.Io, ix, ix * 1e-6);
    EXPECT_NEAR(s.Zpo, zp, zp * 1e-6);

    // Weak axis: the same outline turned, half-width z from the web axis.
    auto depth = [&](double z) {
        z = std::fabs(z);
        double d = 2 * tf;
        if (z <= tw / 2) return H;
        const double beside = z - tw / 2;
        if (beside < r) d += 2 * (r - std::sqrt(r * r - (r - beside) * (r - beside)));
        return d;
    };
    const double iy = test::Integrate([&](double z) { return depth(z) * z * z; }, -B / 2, B / 2, n);
    EXPECT_NEAR(s.Iyo, iy, iy * 1e-6);
}

// Radius of gyration for lateral buckling (ie) and eta as a steel handbook
// prints them (JFE Steel structural handbook, table 5-1, 2000-edition fillet
// radii), for sizes of every series: narrow (with the 700 to 900 x 300 sizes),
// medium, wide with the heavy 400 series, and constant outer dimension.
TEST(SectionProperties, LateralBucklingRadiusAgreesWithTheHandbook) {
    struct Row {
        float H, B, tw, tf, r;
        double ie, eta;  // cm, -; three figures as printed
    };
    const Row rows[] = {
        // narrow
        {150, 75, 5, 7, 8, 1.96, 5.60},           {175, 90, 5, 8, 8, 2.39, 5.81},
        {198, 99, 4.5, 7, 8, 2.60, 7.43},         {200, 100, 5.5, 8, 8, 2.63, 6.57},
        {248, 124, 5, 8, 8, 3.27, 8.19},          {250, 125, 6, 9, 8, 3.30, 7.33},
        {298, 149, 5.5, 8, 13, 3.85, 9.61},       {300, 150, 6.5, 9, 13, 3.87, 8.61},
        {346, 174, 6, 9, 13, 4.53, 10.0},         {350, 175, 7, 11, 13, 4.60, 8.35},
        {396, 199, 7, 11, 13, 5.23, 9.45},        {400, 200, 8, 13, 13, 5.29, 8.13},
        {446, 199, 8, 12, 13, 5.16, 9.64},        {450, 200, 9, 14, 13, 5.23, 8.40},
        {496, 199, 9, 14, 13, 5.14, 9.16},        {500, 200, 10, 16, 13, 5.20, 8.13},
        {596, 199, 10, 15, 13, 5.03, 10.0},       {600, 200, 11, 17, 13, 5.09, 8.98},
        {692, 300, 13, 20, 18, 7.81, 9.01},       {700, 300, 13, 24, 18, 7.95, 7.73},
        {792, 300, 14, 22, 18, 7.74, 9.28},       {800, 300, 14, 26, 18, 7.87, 8.08},
        {890, 299, 15, 23, 18, 7.59, 9.83},       {900, 300, 16, 28, 18, 7.75, 8.31},
        {912, 302, 18, 34, 18, 7.90, 7.01},       {918, 303, 19, 37, 18, 7.96, 6.52},
        // medium
        {148, 100, 6, 9, 8, 2.71, 4.46},          {194, 150, 6, 9, 8, 4.09, 5.87},
        {244, 175, 7, 11, 13, 4.72, 5.99},        {294, 200, 8, 12, 13, 5.38, 6.59},
        {340, 250, 9, 14, 13, 6.79, 6.60},        {390, 300, 10, 16, 13, 8.19, 6.66},
        {440, 300, 11, 18, 13, 8.16, 6.65},       {482, 300, 11, 15, 13, 7.99, 8.56},
        {488, 300, 11, 18, 13, 8.10, 7.32},       {582, 300, 12, 17, 13, 7.90, 9.01},
        {588, 300, 12, 20, 13, 8.01, 7.85},       {594, 302, 14, 23, 13, 8.08, 6.91},
        // wide
        {100, 100, 6, 8, 8, 2.75, 3.44},          {125, 125, 6.5, 9, 8, 3.45, 3.84},
        {150, 150, 7, 10, 8, 4.15, 4.15},         {175, 175, 7.5, 11, 13, 4.80, 4.36},
        {200, 200, 8, 12, 13, 5.50, 4.59},        {250, 250, 9, 14, 13, 6.91, 4.93},
        {300, 300, 10, 15, 13, 8.28, 5.52},       {350, 350, 12, 19, 13, 9.71, 5.11},
        {400, 400, 13, 21, 22, 11.0, 5.25},       {414, 405, 18, 28, 22, 11.2, 4.10},
        {428, 407, 20, 35, 22, 11.4, 3.42},       {458, 417, 30, 50, 22, 11.8, 2.58},
        {498, 432, 45, 70, 22, 12.3, 2.03},
        // constant outer dimension
        {400, 200, 9, 12, 13, 5.20, 8.66},        {400, 200, 12, 22, 13, 5.41, 4.92},
        {450, 250, 9, 12, 13, 6.55, 9.83},        {450, 250, 12, 28, 13, 6.91, 4.44},
        {500, 300, 9, 16, 13, 8.11, 8.45},        {500, 300, 16, 32, 13, 8.28, 4.31},
        {550, 200, 9, 12, 13, 5.01, 11.5},        {600, 250, 16, 32, 13, 6.75, 5.06},
        {650, 300, 16, 32, 13, 8.13, 5.51},       {700, 200, 9, 12, 18, 4.80, 14.0},
        {700, 350, 16, 36, 18, 9.58, 5.32},       {750, 250, 12, 16, 18, 6.19, 11.6},
        {800, 400, 19, 40, 18, 10.9, 5.46},       {850, 250, 14, 22, 18, 6.26, 9.68},
        {900, 300, 19, 36, 18, 7.87, 6.56},       {950, 350, 16, 22, 18, 8.86, 10.9},
        {1000, 250, 16, 22, 18, 6.01, 10.9},      {1000, 400, 16, 22, 18, 10.2, 11.6},
        {1000, 400, 19, 40, 18, 10.7, 6.70},
    };
    // Half a unit of the last printed figure, and a few single-precision steps
    // more, as a handbook value printed from an exact half may round either way.
    auto halfUnit = [](double printed) {
        const double unit = printed < 10 ? 0.01 : 0.1;
        return unit / 2 + printed * 1e-5;
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "H-" << row.H << "x" << row.B << "x" << row.tw << "x"
                                        << row.tf << "x" << row.r);
        const auto s = Section(row.H, row.B, row.tw, row.tf, row.r);
        EXPECT_NEAR(s.ib, row.ie, halfUnit(row.ie));
        EXPECT_NEAR(s.SectionConstant, row.eta, halfUnit(row.eta));
        EXPECT_NEAR(s.SectionConstant, s.ib * (row.H / 10) / s.Af, 1e-5 * s.SectionConstant);
    }
}

// The fillet on its own: its spandrel region between the two faces and the
// quarter circle, integrated in strips parallel to one face.
TEST(SectionProperties, RootFilletMatchesIntegrationOfItsRegion) {
    for (double r : {0.8, 1.3, 2.2}) {  // cm
        SCOPED_TRACE(r);
        const auto f = calclib::RootFilletOf(r);
        // Height of the region at distance x from the other face.
        auto height = [&](double x) { return r - std::sqrt(r * r - (r - x) * (r - x)); };
        const int n = 200000;
        const double area = test::Integrate(height, 0, r, n);
        const double first = test::Integrate([&](double x) { return height(x) * x; }, 0, r, n);
        const double e = first / area;
        const double own = test::Integrate([&](double x) { return height(x) * (x - e) * (x - e); }, 0, r, n);
        EXPECT_NEAR(f.area, area, area * 1e-7);
        EXPECT_NEAR(f.e, e, r * 1e-7);
        EXPECT_NEAR(f.Iown, own, own * 1e-6);
    }
    EXPECT_EQ(calclib::RootFilletOf(0).area, 0);
    EXPECT_EQ(calclib::RootFilletOf(0).Iown, 0);
}

// The T-part within H/6 of the compression face, integrated across its width:
// the web strip down to H/6, the flange, and the fillets' real outline.
TEST(SectionProperties, LateralBucklingRadiusMatchesIntegrationOfTheTPart) {
    struct Case {
        float H, B, tw, tf, r;
        int32_t mode;
    };
    const Case cases[] = {
        {400, 200, 8, 13, 13, calclib::RolledShape},  {298, 149, 5.5, 8, 13, calclib::RolledShape},
        {900, 300, 16, 28, 28, calclib::RolledShape}, {600, 200, 11, 17, 40, calclib::RolledShape},
        {400, 200, 9, 12, 7, calclib::BuiltUpShape},
        {120, 200, 10, 25, 13, calclib::RolledShape},  // H/6 within the flange
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.H << "x" << c.B << "x" << c.tw << "x" << c.tf << " r"
                                        << c.r << " mode " << c.mode);
        const double H = c.H / 10, B = c.B / 10, tw = c.tw / 10, tf = c.tf / 10;
        const double r = c.mode == calclib::BuiltUpShape ? 0 : c.r / 10;
        const double part = H / 6;
        // Depth of the T-part at distance z from the web axis.
        auto depth = [&](double z) {
            z = std::fabs(z);
            if (part <= tf) return part;
            if (z <= tw / 2) return part;
            const double beside = z - tw / 2;
            double d = tf;
            if (beside < r) d += r - std::sqrt(r * r - (r - beside) * (r - beside));
            return d;
        };
        const int n = 400000;
        const std::vector<double> breaks{-tw / 2 - r, -tw / 2, tw / 2, tw / 2 + r};
        const double A = test::Integrate(depth, -B / 2, B / 2, n, breaks);
        const double I = test::Integrate([&](double z) { return depth(z) * z * z; }, -B / 2, B / 2, n, breaks);
        const auto s = Section(c.H, c.B, c.tw, c.tf, c.r, c.mode);
        const double i = std::sqrt(I / A);
        EXPECT_NEAR(s.ib, i, i * 2e-6);
        EXPECT_NEAR(s.SectionConstant, i * H / (B * tf), i * H / (B * tf) * 2e-6);
    }
    // A built-up shape's radius does not depend on the fillet radius typed in.
    EXPECT_EQ(Section(400, 200, 9, 12, 7, calclib::BuiltUpShape).ib,
              Section(400, 200, 9, 12, 0, calclib::BuiltUpShape).ib);
}

TEST(SectionProperties, BuiltUpLeavesTheWeldsOut) {
    const auto s = Section(400, 200, 9, 12, 7, calclib::BuiltUpShape);
    const double A = 2 * 20 * 1.2 + 37.6 * 0.9;
    const double Ix = 20 * std::pow(40.0, 3) / 12 - (20 - 0.9) * std::pow(37.6, 3) / 12;
    EXPECT_NEAR(s.Ao, A, A * 1e-6);
    EXPECT_NEAR(s.Io, Ix, Ix * 1e-6);
    EXPECT_NEAR(s.Zo, Ix / 20, Ix / 20 * 1e-6);
    EXPECT_FLOAT_EQ(s.Aso, 37.6f * 0.9f);
    // The fillet radius changes a rolled shape but not a built-up one.
    EXPECT_GT(Section(400, 200, 9, 12, 7).Io, s.Io);
    EXPECT_FLOAT_EQ(Section(400, 200, 9, 12, 0, calclib::BuiltUpShape).Io, s.Io);
}

TEST(SectionProperties, ZeroSizesGiveZerosNotNaN) {
    const float cases[][5] = {{0, 0, 0, 0, 0}, {400, 0, 8, 13, 13}, {400, 200, 8, 0, 13},
                              {0, 200, 8, 13, 13}, {400, 200, 0, 13, 0}};
    for (const auto& c : cases) {
        const auto s = Section(c[0], c[1], c[2], c[3], c[4]);
        for (float v : {s.Ao, s.Weight, s.Aso, s.Iyo, s.Io, s.ix, s.iyo, s.Zyo, s.ib,
                        s.SectionConstant, s.Zo, s.Af, s.Zpo, s.J})
            EXPECT_FALSE(std::isnan(v)) << c[0] << "x" << c[1] << "x" << c[2] << "x" << c[3];
    }
    EXPECT_EQ(Section(0, 0, 0, 0, 0).Io, 0.0f);
}

}  // namespace
}  // namespace zolk
