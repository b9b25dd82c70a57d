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
    std::ifstream file(std::string(ZOLK_SOURCE_DIR) + "/tests/engine/jis-h-properties.csv");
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
