// Beams for the tests that hold the check's figures against another way of
// getting them: those of the examples, and a seeded set of every load type
// (upward loads, a load type that is none), both supports, member conditions,
// judged at the largest moment or at a place of its own, in either unit.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/beam_extension.h"
#include "model/records.h"
#include "model/units.h"
#include "engine/beam_section.h"
#include "storage/project_file.h"

namespace zolk::test {

// A number in [lo, hi) from the generator's own bits (the library's
// distributions differ between libraries; mt19937's numbers do not).
class Dice {
public:
    explicit Dice(uint32_t seed) : gen_(seed) {}
    double Real(double lo, double hi) { return lo + (hi - lo) * (gen_() / 4294967296.0); }
    float Len(double lo, double hi) { return static_cast<float>(std::round(Real(lo, hi) * 100) / 100); }
    int Int(int lo, int hi) { return lo + static_cast<int>(gen_() % static_cast<uint32_t>(hi - lo + 1)); }
    bool Chance(double p) { return Real(0, 1) < p; }

private:
    std::mt19937 gen_;
};

struct TrialBeam {
    std::string label;
    BeamRecord beam;
    BeamExtension extension;
    int edition = 1;
};

inline void AddRandomLoad(Dice& d, BeamRecord& b, int inputUnit) {
    const int i = b.LoadCount++;
    const float L = b.Span;
    int16_t type = static_cast<int16_t>(d.Int(1, 6));
    if (d.Chance(0.01)) type = 9;  // not a load type: a fault of the data
    const float a = d.Len(0, L * 0.8);
    const float room = std::max(0.1f, L - a);
    const float len = std::max(0.05f, d.Len(0.05, room));
    b.LoadType[i] = type;
    double value = type == PointLoad ? d.Real(0.2, 6) : d.Real(0.1, 1.5);
    if (d.Chance(0.12)) value = -value * 0.5;  // an upward load
    b.LoadValue[i] = static_cast<float>(inputUnit ? value * 9.80665 : value);
    if (type == TrapezoidLoad) {
        const float x1 = d.Len(0, len / 2), x2 = d.Len(0, len - x1);
        b.LoadLengths[i] = {a, x1, x2, std::max(0.0f, len - x1 - x2)};
    } else if (type == PointLoad) {
        b.LoadLengths[i] = {a, 0, 0, 0};
    } else {
        b.LoadLengths[i] = {a, len, 0, 0};
    }
    b.LoadHeight[i] = type == PointLoad ? 0.0f : d.Len(0.5, 3.5);
}

inline TrialBeam RandomBeam(Dice& d, int k, int inputUnit) {
    TrialBeam t;
    t.label = "seeded " + std::to_string(k);
    BeamRecord& b = t.beam;
    b.MemberName = "G" + std::to_string(k);
    static const char* const grades[] = {"SS400", "SM490A", "SN400B", "SN490B"};
    const int g = d.Int(0, 3);
    b.GradeName = grades[g];
    b.F = g % 2 ? 3.3f : 2.4f;
    SetMaterialConstants(b.Material, static_cast<int16_t>(inputUnit));
    b.SupportType = static_cast<int16_t>(d.Chance(0.3) ? CantileverSupport : SimpleSupport);
    b.Span = b.SupportType == CantileverSupport ? d.Len(0.8, 4) : d.Len(2, 14);
    b.BucklingLength = d.Chance(0.15) ? 0.0f : d.Len(0.5, b.Span);
    b.MomentPos = d.Chance(0.6) ? b.Span / 2 : d.Len(0, b.Span);
    b.ShortTerm = static_cast<int16_t>(d.Chance(0.25));
    b.IgnoreSelfWeight = static_cast<int16_t>(d.Chance(0.1));
    b.IxPercent = d.Chance(0.8) ? 100.0f : d.Len(60, 100);
    b.ZxPercent = d.Chance(0.8) ? 100.0f : d.Len(60, 100);
    b.AsxPercent = d.Chance(0.8) ? 100.0f : d.Len(60, 100);
    if (d.Chance(0.2)) {
        b.OwnDeflLimits = 1;
        b.DeflLimitLong = d.Len(1, 3);
        b.DeflLimitShort = d.Len(2, 4);
        b.SpanRatioLong = static_cast<int16_t>(d.Int(200, 400));
        b.SpanRatioShort = static_cast<int16_t>(d.Int(150, 300));
    }
    const int loads = d.Int(0, MaxLoads);
    for (int i = 0; i < loads; ++i) AddRandomLoad(d, b, inputUnit);
    b.SectionKind = KindMedium;
    b.H = 400, b.B = 200, b.tw = 8, b.tf = 13, b.r = 13;
    b.SectionName = "H-400x200x8x13x13";
    ApplySectionProperties(b);
    t.edition = d.Int(0, 1);

    BeamExtension& e = t.extension;
    e.MomentAtMax = d.Chance(0.3);
    if (b.SupportType == SimpleSupport && d.Chance(0.35)) {
        MemberConditions m;
        m.Ends = static_cast<MemberEnds>(d.Int(0, 3));
        m.Fixity = d.Chance(0.5) ? 1.0 : d.Real(0, 1);
        if (d.Chance(0.2)) m.LongEndMoments = std::array<double, 2>{-d.Real(0, 8), -d.Real(0, 8)};
        if (d.Chance(0.4)) m.SeismicEndMoments = std::array<double, 2>{d.Real(0, 10), -d.Real(0, 10)};
        const int braces = d.Int(0, 3);
        for (int i = 0; i < braces; ++i) m.Braces.push_back(b.Span * (i + 1) / (braces + 1.0));
        m.BracingInVerdict = d.Chance(0.5);
        e.Member = m;
    }
    return t;
}

inline std::vector<TrialBeam> ExampleBeams() {
    std::vector<TrialBeam> out;
    for (const char* name : {"office-floor", "workshop-conventional", "girder-seismic"}) {
        Project p;
        const std::string path = std::string(ZOLK_SOURCE_DIR) + "/examples/" + name + ".Tav";
        EXPECT_TRUE(ReadProjectFile(path, p).ok) << path;
        for (int n = 1; n <= p.Settings.BeamCount; ++n)
            out.push_back({std::string(name) + " " + std::to_string(n), p.Beam(n), p.AuxOf(n).Extension,
                           p.AuxOf(n).TableType == 0 ? 0 : 1});
    }
    return out;
}

}  // namespace zolk::test
