// A project that uses every part of the layout: full-width texts, all 50 beams,
// 20 loads, reserved bytes and texts, a text with bytes that are not CP932, and
// values that differ from field to field so that a field out of place shows.
#pragma once

#include <cmath>
#include <limits>
#include <string>

#include "common/cp932.h"
#include "model/records.h"

namespace zolk::testing {

inline Project SampleProject() {
    Project p;
    p.Header.VersionText = "Ver.2.0.2";
    p.Header.ProductText = ProductTextValue;
    p.Settings.BeamCount = 50;
    p.Settings.UnitMode = 2;
    p.Settings.ReportHeading = "梁断面算定結果";
    p.Settings.PageNumbering = 2;
    p.Settings.FirstPageNumber = 7;
    for (int n = 1; n <= MaxBeams; ++n) {
        BeamRecord& b = p.Beam(n);
        float k = static_cast<float>(n);
        b.MemberName = std::to_string(n);
        b.MemberName.insert(0, n == 1 ? "大梁Ｇ" : "G");
        b.SectionName = "H-400x200x8x13x13";
        b.SizeText = "400x200x8x13";
        b.B = 200 + k;
        b.H = 400 + k;
        b.tw = 8.5f;
        b.tf = 13.25f;
        b.r = 13;
        b.Span = 6.1f + k;
        b.BucklingLength = 3.05f;
        b.Allowables = {1.6f, 1.55f, 0.9237604f};
        b.Material = {2090.418212890625f, 804.007f, 0.3f, 7.85e-3f};
        b.F = 2.4f;
        b.GradeName = "SS400";
        b.Ix = 23500.123456789 + n;
        b.Zx = 1170.5;
        b.A = 84.12;
        b.Asx = 29.92;
        b.iy = 5.38;
        b.SectionConstant = 1.0 / 3.0;
        b.SelfWeight = 0.066;
        b.DeflLimitLong = 2;
        b.DeflLimitShort = 3;
        b.SpanRatioLong = 300;
        b.SpanRatioShort = -200;
        b.IxPercent = 100;
        b.ZxPercent = 95.5f;
        b.AsxPercent = 80;
        b.NoCalc = n % 2;
        b.ShortTerm = 1;
        b.IgnoreSelfWeight = 0;
        b.OwnDeflLimits = 1;
        b.SectionKind = static_cast<int16_t>(n % 6);
        b.SizeIndex = -99;
        b.SupportType = 1;
        b.MomentPosMode = 1;
        b.MomentPos = 2.5f;
        b.LoadCount = MaxLoads;
        for (int i = 0; i < MaxLoads; ++i) {
            b.LoadType[i] = static_cast<int16_t>(1 + i % 6);
            b.LoadValue[i] = 0.1f * static_cast<float>(i + 1) + k;
            for (int j = 0; j < 4; ++j) b.LoadLengths[i][j] = static_cast<float>(i + j) * 0.25f;
            b.LoadHeight[i] = 3.3f + static_cast<float>(i);
        }
        BeamAuxRecord& a = p.AuxOf(n);
        a.TableType = n % 2;
        for (std::size_t i = 0; i < a.Reserved.size(); ++i)
            a.Reserved[i] = static_cast<uint8_t>((i * 7 + static_cast<std::size_t>(n)) & 0xFF);
        a.ReservedTexts[3] = "予備";
        a.ReservedTexts[19].assign(1, 'x');
    }
    // Bytes that are not CP932 (a lone lead byte, an unassigned code) survive.
    p.Beam(2).GradeName = Cp932ToUtf8(std::string("SN\x81\xFF", 4) + "\x85");
    // Odd floats and doubles are kept bit for bit.
    p.Beam(3).LoadValue[0] = std::numeric_limits<float>::denorm_min();
    p.Beam(3).LoadValue[1] = -0.0f;
    p.Beam(3).LoadValue[2] = std::numeric_limits<float>::infinity();
    p.Beam(3).LoadValue[3] = std::numeric_limits<float>::max();
    p.Beam(3).Ix = std::numeric_limits<double>::denorm_min();
    return p;
}

}  // namespace zolk::testing
