#include "report/beam_block.h"

#include "engine/beam_diagrams.h"
#include "engine/result_tables.h"

#include <algorithm>
#include <cmath>

#include "common/number_format.h"
#include "engine/beam_data_faults.h"
#include "engine/check_display.h"
#include "engine/check_notes.h"
#include "engine/check_strength.h"
#include "engine/width_thickness.h"
#include "report/report_fonts.h"
#include "report/table_writer.h"

namespace zolk::report {
namespace {

std::string Trimmed(const std::string& s) {
    std::size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    std::size_t e = s.find_last_not_of(' ');
    return s.substr(b, e - b + 1);
}

std::string F0(double v) { return FormatPattern(v, "#0"); }
std::string F1(double v) { return FormatPattern(v, "#0.0"); }
std::string F2(double v) { return FormatPattern(v, "#0.00"); }
std::string F3(double v) { return FormatPattern(v, "#0.000"); }

// Caps a printed magnitude, keeping the sign.
double Capped(double v, double limit, double shown) {
    if (std::fabs(v) > limit) return v < 0 ? -shown : shown;
    return v;
}

// Lengths and heights of the load table: three decimals below 10, two above.
std::string LoadLength(float v) { return v < 10 ? F3(v) : F2(v); }

constexpr const char* NoEntry = "-----";

}  // namespace

std::array<CalculationRow, CalculationTableRowCount> CalculationTableRows(const BeamBlockData& data) {
    const BeamRecord& b = data.beam;
    const CheckResults& c = data.results;
    const BeamJudgementRow& j = data.judgement;
    const bool si = data.units.outputUnit == SiUnits;
    const float k = data.units.factors.OutputUnitFactor;
    const std::string U = si ? "kN" : "t";
    // "t" is narrower than "kN": conventional values get one more space so the
    // centred columns line up alike.
    const std::string pad = si ? "" : " ";
    const bool simple = b.SupportType != CantileverSupport;
    const bool direct = b.SectionKind == KindDirect;

    std::array<CalculationRow, CalculationTableRowCount> rows;
    auto row = [&rows](int n) -> CalculationRow& { return rows[static_cast<std::size_t>(n - 1)]; };
    for (int n : {5, 10, 16, 21, 27}) row(n).spacer = true;

    row(1) = {" 部 材 名", Trimmed(b.MemberName)};
    row(2) = {" 断 面 寸 法", direct ? std::string("[断面性能 直接入力]") : Trimmed(b.SectionName)};
    row(3) = {" スパン長 L [lb]", F3(b.Span) + " [" + F3(b.BucklingLength) + "] (m)   " + " "};
    if (b.IgnoreSelfWeight == 0)
        row(4) = {" 梁自重 Wself", F3(b.SelfWeight * k) + " (" + U + "/m) " + pad};

    row(6).label = "●設 計 応 力";
    // A member's M is that of its governing case and position, wherever that is.
    const MemberPosition* governing = nullptr;
    if (data.member && data.member->Applied)
        for (const MemberCaseCheck& mc : data.member->Cases)
            for (const MemberPosition& p : mc.Positions)
                if (!governing || !(p.SigmaRatio <= governing->SigmaRatio)) governing = &p;
    if (governing) row(6).value = "Ｍ算定位置:左端から " + F3(governing->x) + "m";
    else if (simple && b.MomentPosMode == 1) row(6).value = "Ｍ算定位置:左端から " + F3(b.MomentPos) + "m";
    const bool atMiddle = simple && b.MomentPosMode == 0 && !(data.member && data.member->Applied);

    const float m = c.M * k;
    const double mShown = si ? Capped(m, 1e9, 999999999.999) : Capped(m, 1e11, 99999999999.9);
    row(7) = {atMiddle ? std::string(" (中央)") + "   曲げ Ｍ" : std::string("   曲げ Ｍ"),
              F3(mShown) + " (" + U + "･m)  " + pad};
    auto shear = [&](float q) {
        const float v = q * k;
        const double shown = si ? Capped(v, 1e4, 9999.999) : Capped(v, 1e6, 999999.9);
        return F3(shown) + " (" + U + ")    " + pad;
    };
    row(8) = {"   せん断(左) QL", shear(c.QL)};
    row(9) = {"         (右) QR", shear(c.QR)};

    row(11) = {"●断 面 性 能", "ﾔﾝｸﾞ率 E=" + F1(c.E * k) + " (" + U + "/cm2)" + " "};
    row(12) = {"  断面2次ﾓｰﾒﾝﾄ Ix", F1(c.IxEff) + " (cm4)  " + " "};
    row(13) = {"  断面係数 Zx", F1(c.ZxEff) + " (cm3)  " + " "};
    row(14) = {"  断面積  Ao  Asx", F1(c.Ao) + "   " + F1(c.AsxEff) + " (cm2)  " + " "};
    row(15) = {"  弱軸2次半径 iy", F2(c.iy) + " (cm)   " + " "};

    // The F of the check: the grade's, unless a check option gave another.
    const float F = c.Basis.Stated ? c.Basis.F : b.F;
    const float fk = F * k;
    row(17) = {"●許 容 応 力 度",
               "F=" + F1(fk) + "(" + U + "/cm2)" + " " + "[" + Trimmed(b.GradeName) + "]"};
    auto allowable = [&](float f) { return F3(f * k) + " (" + U + "/cm2)" + " "; };
    row(18) = {"  引張応力度 ft", allowable(c.FtCheck)};
    row(19) = {"  曲げ応力度 fb", allowable(c.FbCheck)};
    row(20) = {"  せん断応力度 fs", allowable(c.FsCheck)};

    row(22).label = "●判     定";
    if (!direct) {
        const double flange = RoundedUp(c.FlangeRatio, 1);
        const double web = RoundedUp(c.WebRatio, 1);
        row(23) = {"  幅厚比(b/tf,d/tw)", F1(flange) + (j.FlangeRatioNG ? "＞" : "≦") + F1(FlangeRatioLimit(F)) +
                                               "  " + F1(web) + (j.WebRatioNG ? "＞" : "≦") +
                                               F1(WebRatioLimit(F))};
    }

    // Stress and its ratio to the allowable, rounded up in the third decimal.
    auto stressRow = [&](float stress, float allowableStress, const char* name, bool ng) {
        const float sk = stress * k;
        double shown = RoundedUp(sk, 3);
        if (std::fabs(sk) > 1e7) shown = 9999999.9;
        // The magnitude over the allowable, rounded up, as the check window shows it.
        const double ratioShown = StressRatioShown(stress, allowableStress);
        const std::string s = ng ? " ＞" : " ≦";
        return F3(shown) + " (" + U + "/cm2)" + s + name + (ng ? "  NG" : "  OK") + "\n" + "[" +
               F3(ratioShown) + s + "1.0]" + "      ";
    };
    row(24) = {"  曲げ応力度 σ\n     [応力比]", stressRow(c.Sigma, c.FbCheck, "fb", j.BendingNG != 0)};
    row(25) = {"  せん断応力度 τ\n     [応力比]", stressRow(c.Tau, c.FsCheck, "fs", j.ShearNG != 0)};

    {
        // With its sign, as the check window shows it: an upward δ reads negative.
        const float delta = std::fabs(c.Delta);
        double shown = delta >= 1000 ? RoundedUp(c.Delta, 1) : RoundedUp(c.Delta, 3);
        if (delta > 1e8f) shown = c.Delta < 0 ? -99999999.9 : 99999999.9;
        const std::string deltaText = std::fabs(shown) >= 1000 ? F1(shown) : F3(shown);
        const float span = std::fabs(c.SpanRatio);
        double n = span > 0.05f ? span - 0.05 : span;
        if (span > 1e6f) n = 999999.9;
        const bool dNg = j.DeflectionNG != 0, rNg = j.SpanRatioNG != 0;
        row(26) = {"  たわみ量 δ", deltaText + " (cm)" + (dNg ? " ＞" : " ≦") + F1(data.limits.Delta) +
                                        (dNg ? "  NG " : "  OK ") + "\n" + "L/ " + F1(n) +
                                        (rNg ? " ＞" : " ≦") + "L/" + F0(data.limits.SpanRatio) +
                                        (rNg ? "  NG" : "  OK")};
    }

    std::string notes = " 有効率 I:" + F0(b.IxPercent) + "%," + " Z:" + F0(b.ZxPercent) + "%," + " As:" +
                        F0(b.AsxPercent) + "%";
    if (j.FlangeRatioNG || j.WebRatioNG) notes += "\n 幅厚比 NG のため断面性能低減";
    if (b.ShortTerm) notes += "\n 短期荷重として算定";
    if (data.units.inputUnit != data.units.outputUnit) notes += "\n １(N)=1/9.80665 ≒ 0.102(kg)";
    // A project holds no check option: the report says which rule and F it used.
    for (const std::string& line : CheckBasisNotes(c.Basis, data.units.factors)) notes += "\n" + line;
    // The check judges M at one place; say so when the beam has a larger one elsewhere.
    const std::string maxMoment =
        MaxMomentNote(BeamDiagrams(b, data.units.factors, c, LargestValuesOnly), data.units.factors, data.units.outputUnit);
    if (!maxMoment.empty()) notes += "\n " + maxMoment;
    for (const std::string& line : ResultNotes(b, c, data.units.factors, data.units.outputUnit)) notes += "\n " + line;
    // A beam the check cannot judge is NG whatever its rows show: say why.
    const std::vector<BeamDataFault> faults = BeamCheckFaults(b, c);
    for (const BeamDataFault& fault : faults) notes += "\n NG: " + fault.japanese;
    if (faults.empty() && !CheckResultsFinite(c)) notes += "\n NG: 計算結果が数値になりません";
    row(28) = {"  備       考", notes};
    return rows;
}

std::array<std::string, 8> LoadTableHeader(int16_t outputUnit) {
    return {"No",
            "荷  重\nタイプ",
            outputUnit == SiUnits ? "荷  重\n(kN)\n(kN/m2)" : "荷  重\n(t)\n(t/m2)",
            "Ｈ\n(m)",
            "Ｌ1\n(m)",
            "Ｌ2\n(m)",
            "Ｌ3\n(m)",
            "Ｌ4\n(m)"};
}

double LoadDisplayFactor(const ReportUnits& units) {
    if (units.inputUnit == units.outputUnit) return 1.0;
    return units.inputUnit == ConventionalUnits ? 9.80665 : 1.0 / 9.80665;
}

std::vector<std::array<std::string, 8>> LoadTableRows(const BeamRecord& beam, const ReportUnits& units) {
    static const char* const typeNames[] = {"集 中", "右 上", "左 上", "等分布", "台 形", "三 角"};
    const double factor = LoadDisplayFactor(units);
    std::vector<std::array<std::string, 8>> rows;
    const int count = std::clamp<int>(beam.LoadCount, 0, MaxLoads);
    for (int i = 0; i < count; ++i) {
        const int type = beam.LoadType[static_cast<std::size_t>(i)];
        const auto& len = beam.LoadLengths[static_cast<std::size_t>(i)];
        std::array<std::string, 8> r;
        r[0] = F0(i + 1);
        r[1] = type >= 1 && type <= 6 ? typeNames[type - 1] : "";
        r[2] = F3(beam.LoadValue[static_cast<std::size_t>(i)] * factor);
        const bool point = type == PointLoad;
        const bool twoLengths = type == TriangleRisingRight || type == TriangleRisingLeft || type == UniformLoad;
        r[3] = point ? NoEntry : LoadLength(beam.LoadHeight[static_cast<std::size_t>(i)]);
        r[4] = LoadLength(len[0]);
        r[5] = point ? NoEntry : LoadLength(len[1]);
        r[6] = point || twoLengths ? NoEntry : LoadLength(len[2]);
        r[7] = point || twoLengths ? NoEntry : LoadLength(len[3]);
        rows.push_back(std::move(r));
    }
    return rows;
}

void ComposeCalculationTable(ReportContext& report, const BeamBlockData& data, float top) {
    const auto rows = CalculationTableRows(data);
    ReportCanvas& canvas = report.canvas;
    Twips spacer = 0;
    ParseMeasure("1.0mm", spacer);
    const FontSpec body = canvas.font;
    FontSpec heading = body;
    heading.bold = true;
    FontSpec notes = body;
    notes.points = body.points - 2;  // four lines of notes keep within the cell width

    std::vector<TableRow> table;
    for (int n = 1; n <= CalculationTableRowCount; ++n) {
        const CalculationRow& r = rows[static_cast<std::size_t>(n - 1)];
        TableRow t;
        t.cells = {r.label, r.value};
        if (r.spacer) {
            t.height = spacer;
            t.borders = false;
        }
        if (r.label.rfind("●", 0) == 0) t.fonts = {heading, std::nullopt};
        if (n >= 24 && n <= 26) t.maxLines = 2;
        if (n == 28) {
            t.fonts = {std::nullopt, notes};
            t.aligns = {std::nullopt, HAlign::Left};
            // Two more for the rule and F of a check with options.
            t.maxLines = data.results.Basis.Stated ? 7 : 5;
        }
        table.push_back(std::move(t));
    }
    TableStyle style;
    style.font = body;
    // What is too wide for its cell (a long name, a huge value) is set smaller
    // and, if still too wide, clipped: a cell keeps the lines it is made of, so
    // that the table always keeps within its half of the page.
    style.minPoints = 7;
    style.maxLines = 1;
    AddTable(canvas.document.pages.back(), CalculationTableTag, canvas.marginLeft,
             PagePosition(canvas.marginTop, top), ParseTableFormat(CalculationTableFormat), table, style);
}

void DrawBeamDiagram(ReportContext& report, const BeamBlockData& data, float left, float top) {
    const BeamRecord& b = data.beam;
    const Rgb black = BasicPaletteColour(0);
    const Rgb white = BasicPaletteColour(15);
    const float x0 = left + 9 * report.charWidth;
    const float x1 = x0 + 5.5f;
    const float y0 = top + 1.5f + report.charHeight;
    const float y1 = y0 + 0.18f;

    DrawReportPolygon(report, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, 0, 10, black, black, 0);
    float tableTop = y0 + 0.8f;
    if (b.SupportType == CantileverSupport) {
        const float wallTop = y0 - 1.4f, wallBottom = y0 + 2.08f;
        DrawReportPolygon(report, {{x0 - 0.4f, wallTop}, {x0, wallTop}, {x0, wallBottom}, {x0 - 0.4f, wallBottom}},
                          0, 10, white, black, 1 + static_cast<int>(FillStyle::UpwardDiagonal));
        DrawReportLine(report, x0, wallTop, x0, wallBottom, 0, 10, black);
        // The wall reaches below the place of the load table: the table goes
        // under the wall instead of across it.
        tableTop = wallBottom + 0.25f;
    } else {
        const MemberEnds ends = data.member ? data.member->Ends : MemberEnds::PinPin;
        for (int end = 0; end < 2; ++end) {
            const float x = end == 0 ? x0 : x1;
            if (EndFixed(ends, end)) {
                // A fixed end of a member: a short hatched wall outside the beam's
                // end, clear of the load table below.
                const float out = end == 0 ? -0.25f : 0.25f;
                DrawReportPolygon(report, {{x + out, y0 - 0.4f}, {x, y0 - 0.4f}, {x, y1 + 0.4f}, {x + out, y1 + 0.4f}},
                                  0, 10, white, black, 1 + static_cast<int>(FillStyle::UpwardDiagonal));
                DrawReportLine(report, x, y0 - 0.4f, x, y1 + 0.4f, 0, 10, black);
            } else {
                DrawReportPolygon(report, {{x, y1}, {x - 0.11f, y0 + 0.40f}, {x + 0.11f, y0 + 0.40f}}, 0, 10, black,
                                  black, 1 + static_cast<int>(FillStyle::Solid));
            }
        }
    }
    if (b.Span > 0 && std::isfinite(b.Span)) DrawBeamLoads(report, b, x0, y0, 5.5f / b.Span);
    ComposeLoadTable(report, b, data.units, x0, x1, tableTop);
}

void DrawBeamLoads(ReportContext& report, const BeamRecord& beam, float x0, float y0, float scale) {
    const Rgb black = BasicPaletteColour(0);
    const int hatch = 1 + static_cast<int>(FillStyle::Vertical);
    const int solid = 1 + static_cast<int>(FillStyle::Solid);
    const int count = std::clamp<int>(beam.LoadCount, 0, MaxLoads);
    // Point loads go last and heavier, so the hatch of a distributed load
    // never hides them.
    for (int k = 0; k < 2 * count; ++k) {
        const int i = k % count;
        const std::size_t n = static_cast<std::size_t>(i);
        const int type = beam.LoadType[n];
        if ((type == PointLoad) != (k >= count)) continue;
        const float value = beam.LoadValue[n];
        const auto& L = beam.LoadLengths[n];
        float h = type == PointLoad ? std::fabs(value) * 0.8f : std::fabs(value) * beam.LoadHeight[n] * 0.8f;
        h = std::clamp(h, 0.14f, 1.5f);
        if (!std::isfinite(h)) h = 0.14f;
        const bool upward = value < 0;
        const int style = upward ? static_cast<int>(PenStyle::Dot) : static_cast<int>(PenStyle::Solid);
        const int width = type == PointLoad ? (upward ? 10 : 20) : (upward ? 0 : 10);
        const float xa = x0 + L[0] * scale;
        const float top = y0 - h;
        auto at = [&](float metres) { return x0 + metres * scale; };
        switch (type) {
            case PointLoad:
                DrawReportLine(report, xa, y0, xa, top, style, width, black);
                if (value > 0)
                    DrawReportPolygon(report, {{xa, y0}, {xa - 0.1f / 3, y0 - 0.1f}, {xa + 0.1f / 3, y0 - 0.1f}},
                                      style, width, black, black, solid);
                else
                    DrawReportPolygon(report, {{xa, top}, {xa - 0.05f, top + 0.1f}, {xa + 0.05f, top + 0.1f}},
                                      style, width, black, black, solid);
                break;
            case TriangleRisingRight: {
                const float xb = at(L[0] + L[1]);
                DrawReportPolygon(report, {{xa, y0}, {xb, top}, {xb, y0}}, style, width, black, black, hatch);
                break;
            }
            case TriangleRisingLeft: {
                const float xb = at(L[0] + L[1]);
                DrawReportPolygon(report, {{xa, y0}, {xa, top}, {xb, y0}}, style, width, black, black, hatch);
                break;
            }
            case UniformLoad: {
                const float xb = at(L[0] + L[1]);
                DrawReportPolygon(report, {{xa, y0}, {xa, top}, {xb, top}, {xb, y0}}, style, width, black, black,
                                  hatch);
                break;
            }
            case TrapezoidLoad:
                DrawReportPolygon(report,
                                  {{xa, y0},
                                   {at(L[0] + L[1]), top},
                                   {at(L[0] + L[1] + L[2]), top},
                                   {at(L[0] + L[1] + L[2] + L[3]), y0}},
                                  style, width, black, black, hatch);
                break;
            case SymmetricTriangle:
                DrawReportPolygon(report, {{xa, y0}, {at(L[0] + L[1] / 2), top}, {at(L[0] + L[1] + L[2]), y0}},
                                  style, width, black, black, hatch);
                break;
            default:
                break;  // an unknown type has no shape
        }
    }
}

void ComposeLoadTable(ReportContext& report, const BeamRecord& beam, const ReportUnits& units, float beamLeft,
                      float beamRight, float top) {
    if (beam.LoadCount <= 0) return;
    ReportCanvas& canvas = report.canvas;
    canvas.font.points = 7;
    const std::vector<TableColumn> columns = ParseTableFormat(LoadTableFormat);
    const float width = TwipsToCm(TableWidth(columns));
    // Centred under the beam, kept inside the right margin.
    float left = (beamLeft + beamRight) / 2 - width / 2;
    left = std::min(left, report.printableWidth - width);

    std::vector<TableRow> rows;
    TableRow header;
    header.maxLines = 3;
    for (const std::string& h : LoadTableHeader(units.outputUnit)) header.cells.push_back(h);
    rows.push_back(std::move(header));
    for (const auto& r : LoadTableRows(beam, units)) {
        TableRow row;
        row.cells.assign(r.begin(), r.end());
        rows.push_back(std::move(row));
    }

    TableStyle style;
    style.font = canvas.font;
    style.paddingX = 20;
    style.paddingY = 10;
    style.maxLines = 1;  // one line a load, however large its numbers
    style.minPoints = 5;
    AddTable(canvas.document.pages.back(), LoadTableTag, PagePosition(canvas.marginLeft, left),
             PagePosition(canvas.marginTop, top), columns, rows, style);
    canvas.font.points = ReportFontSize;
    canvas.font.bold = false;
}

}  // namespace zolk::report
