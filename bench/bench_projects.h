// The projects the benchmarks time, as a user has them at their largest: 50 beams
// with 20 loads each, and the largest file a project can be. The report tests
// use the first as well, so that what the benchmarks make faster is also what
// the tests keep unchanged.
#pragma once

#include <array>
#include <string>

#include "common/cp932.h"
#include "engine/beam_section.h"
#include "model/records.h"
#include "model/units.h"
#include "storage/binary_io.h"
#include "storage/project_file.h"

namespace zolk::bench {

// Twenty loads of all six types along the beam's span, as the check
// benchmarks give every beam.
inline void AddTwentyMixedLoads(BeamRecord& b) {
    b.LoadCount = MaxLoads;
    for (int i = 0; i < MaxLoads; ++i) {
        const int16_t type = static_cast<int16_t>(1 + i % 6);
        const float a = 0.2f * (i % 5), len = b.Span / 3;
        b.LoadType[i] = type;
        b.LoadValue[i] = 1.5f + 0.1f * i;
        b.LoadLengths[i] = type == 5 ? std::array<float, 4>{a, len / 3, len / 3, len / 3}
                                     : std::array<float, 4>{a, type == 1 ? 0 : len, 0, 0};
        b.LoadHeight[i] = type == 1 ? 0 : 2.0f;
    }
}

// The beams of both examples (rolled, built-up and typed-in sections, both
// supports, an NG beam), repeated to fill the 50 slots, every beam computed and
// given 20 loads of all six types. Some member names take the field's 18
// characters and more, so that the report sets them smaller. Empty when an
// example cannot be read.
inline Project FiftyBeamProject(const std::string& sourceDir) {
    Project office, workshop;
    if (!ReadProjectFile(sourceDir + "/examples/office-floor.Tav", office).ok) return {};
    if (!ReadProjectFile(sourceDir + "/examples/workshop-conventional.Tav", workshop).ok) return {};
    Project p = office;
    const int officeBeams = office.Settings.BeamCount, workshopBeams = workshop.Settings.BeamCount;
    for (int n = 1; n <= MaxBeams; ++n) {
        const int k = (n - 1) % (officeBeams + workshopBeams);
        BeamRecord& b = p.Beam(n);
        b = k < officeBeams ? office.Beam(k + 1) : workshop.Beam(k - officeBeams + 1);
        b.NoCalc = 0;
        switch (n % 5) {
            case 0: b.MemberName = "2FG" + std::to_string(n) + "-通り芯Ｘ１～Ｘ２間大梁"; break;
            case 1: b.MemberName = "G" + std::to_string(n); break;
            case 2: b.MemberName = "B" + std::to_string(n) + " ｽﾊﾟﾝ中央小梁"; break;
            case 3: b.MemberName = "ＲＦＧ" + std::to_string(n); break;
            default: b.MemberName = "CG" + std::to_string(n) + "(片持ち)ｷｬﾝﾁﾚﾊﾞｰ"; break;
        }
        const float span = b.Span > 0 ? b.Span : 6.0f;
        b.LoadCount = MaxLoads;
        for (int i = 0; i < MaxLoads; ++i) {
            const auto type = static_cast<int16_t>(1 + i % 6);
            const float a = span * 0.04f * static_cast<float>(i % 5), len = span / 3;
            b.LoadType[i] = type;
            b.LoadValue[i] = 0.3f + 0.05f * static_cast<float>(i);
            b.LoadLengths[i] = type == TrapezoidLoad ? std::array<float, 4>{a, len / 3, len / 3, len / 3}
                                                     : std::array<float, 4>{a, type == PointLoad ? 0 : len, 0, 0};
            b.LoadHeight[i] = type == PointLoad ? 0 : 2.0f;
        }
    }
    p.Settings.BeamCount = MaxBeams;
    return p;
}

// A text of the 65535 bytes a text can hold: Japanese with half-width
// katakana, and a last byte that is not CP932, so that no text is plain.
inline std::string LongestText(int seed) {
    const std::string pattern = Utf8ToCp932("梁断面算定結果 ｽﾊﾟﾝ長(m) G" + std::to_string(seed) + "-Ａ ");
    std::string bytes;
    while (bytes.size() + pattern.size() < MaxTextBytes) bytes += pattern;
    bytes.resize(MaxTextBytes - 1, 'x');
    bytes += '\xFF';
    return Cp932ToUtf8(bytes);
}

// The largest project file the program writes: every text at its longest but
// the version and product texts that the writer sets (78.6 MB of the 78.75 MB
// a file can have), 50 beams of 20 loads.
inline Project LargestProject() {
    Project p;
    p.Settings.BeamCount = MaxBeams;
    p.Settings.UnitMode = 3;
    p.Settings.ReportHeading = LongestText(0);
    for (int n = 1; n <= MaxBeams; ++n) {
        BeamRecord& b = p.Beam(n);
        b.MemberName = b.SectionName = b.SizeText = b.GradeName = LongestText(n);
        b.SectionKind = KindWide;
        b.H = 400, b.B = 200, b.tw = 8, b.tf = 13, b.r = 13;
        ApplySectionProperties(b);
        b.F = 2.4f;
        SetMaterialConstants(b.Material, 1);
        b.Span = 6, b.BucklingLength = 2, b.MomentPos = 3;
        b.IxPercent = b.ZxPercent = b.AsxPercent = 100;
        b.LoadCount = MaxLoads;
        for (int i = 0; i < MaxLoads; ++i) {
            b.LoadType[i] = UniformLoad;
            b.LoadValue[i] = 0.5f;
            b.LoadLengths[i] = {0, 6, 0, 0};
            b.LoadHeight[i] = 1;
        }
        for (std::string& t : p.AuxOf(n).ReservedTexts) t = LongestText(100 + n);
    }
    return p;
}

}  // namespace zolk::bench
