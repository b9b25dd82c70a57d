/*
 * Turns the results of a member check into rows of text and lays them out as tables on the report.
 * MemberBlockRows makes the texts, with values in the output unit; LayMemberBlock has TablesOf
 * give them columns and fonts, then measures and places them row by row. The texts hold no
 * positions or sizes, so one set can be measured with measureOnly and later laid out at another
 * width or font size. Numbers that are not finite are printed as dashes.
 */
#include "report/member_block.h"

#include <algorithm>
#include <cmath>

#include "common/number_format.h"
#include "report/report_fonts.h"

namespace zolk::report {
namespace {

constexpr const char* NoValue = "-----";

std::string Fixed(double v, int decimals) { return std::isfinite(v) ? FormatFixed(v, decimals) : NoValue; }
// Stresses, ratios and deflections are rounded up, as the calculation table prints them.
std::string Up(double v, int decimals) { return std::isfinite(v) ? FormatFixed(RoundedUp(v, decimals), decimals) : NoValue; }

std::string Verdict(bool ok) { return ok ? "OK" : "NG"; }

const char* EndsName(MemberEnds e) {
    switch (e) {
        case MemberEnds::FixedFixed: return "固定－固定";
        case MemberEnds::FixedPin: return "固定－ピン";
        case MemberEnds::PinFixed: return "ピン－固定";
        default: return "ピン－ピン";
    }
}

const char* WhereName(const std::string& where) {
    if (where == "left") return "左端";
    if (where == "right") return "右端";
    if (where == "span") return "スパン内";
    if (where == "segment") return "補剛区間";
    return "";
}

// The largest ratio of a case: bending at any position, or shear.
double CaseRatio(const MemberCaseCheck& c) {
    // Ratios that are not finite are left out, so a case with no finite ratio counts as 0.
    // GoverningMemberCase therefore looks at CaseFails before it compares ratios.
    double r = std::isfinite(c.TauRatio) ? c.TauRatio : 0;
    for (const MemberPosition& p : c.Positions)
        if (std::isfinite(p.SigmaRatio)) r = std::max(r, p.SigmaRatio);
    return r;
}

bool CaseFails(const MemberCaseCheck& c) {
    // Written as a negated comparison so that a NaN stress or limit counts as a failure; Tau > Fs
    // would let it pass.
    if (!(std::fabs(c.Tau) <= c.Fs)) return true;
    return std::any_of(c.Positions.begin(), c.Positions.end(), [](const MemberPosition& p) { return !p.OK; });
}

std::vector<TableColumn> Stretched(const char* format, double scale) {
    // The widths are rounded column by column, so a stretched table can differ from the wanted
    // width by a few twips. At a scale of 2 a column of 540 becomes 1080.
    std::vector<TableColumn> columns = ParseTableFormat(format);
    for (TableColumn& c : columns) c.width = static_cast<Twips>(std::lround(c.width * scale));
    return columns;
}

// One table of the member part: its columns, rows and how many of them head it.
struct MemberTable {
    int tag = 0;
    std::vector<TableColumn> columns;
    std::vector<TableRow> rows;
    std::size_t headerRows = 0;
};

template <std::size_t N>
TableRow RowOf(const std::array<std::string, N>& cells) {
    TableRow row;
    row.cells.assign(cells.begin(), cells.end());
    return row;
}

// A table whose first row, its header of up to two lines, repeats on every page it runs onto.
template <std::size_t N>
MemberTable HeadedTable(int tag, std::vector<TableColumn> columns, const std::array<std::string, N>& header,
                        const std::vector<std::array<std::string, N>>& rows) {
    MemberTable table{tag, std::move(columns), {}, 1};
    // Two lines are allowed because the header texts put the unit on a second line after "\n".
    TableRow head = RowOf(header);
    head.maxLines = 2;
    table.rows.push_back(head);
    for (const auto& r : rows) table.rows.push_back(RowOf(r));
    return table;
}

// The order of the tables here is their order on the page. Cells are tagged by table, so a new
// table needs a tag of its own.
std::vector<MemberTable> TablesOf(const MemberBlockTexts& texts, double scale, const FontSpec& font) {
    FontSpec bold = font;
    bold.bold = true;
    std::vector<MemberTable> tables;

    MemberTable conditions{MemberConditionsTag, Stretched(MemberConditionsFormat, scale), {}, 0};
    for (const auto& c : texts.conditions) {
        TableRow row = RowOf(c);
        // A heading with a value, as the calculation table has them.
        if (c[0].rfind("●", 0) == 0) row.fonts = {bold, std::nullopt};
        conditions.rows.push_back(row);
    }
    tables.push_back(std::move(conditions));

    tables.push_back(HeadedTable(MemberCaseTableTag, Stretched(MemberCaseTableFormat, scale), texts.caseHeader,
                                 texts.caseRows));

    if (!texts.caseLegend.empty()) {
        const std::vector<TableColumn> all = Stretched(MemberConditionsFormat, scale);
        // A single column as wide as the conditions table, measured after stretching so that
        // rounding leaves both equally wide.
        MemberTable legend{MemberLegendTag, {TableColumn{TableWidth(all), HAlign::Left, true}}, {}, 0};
        TableRow line;
        line.cells = {texts.caseLegend};
        line.borders = false;
        legend.rows.push_back(line);
        tables.push_back(std::move(legend));
    }

    tables.push_back(HeadedTable(MemberShearTableTag, Stretched(MemberShearTableFormat, scale), texts.shearHeader,
                                 texts.shearRows));

    MemberTable summary{MemberSummaryTag, Stretched(MemberSummaryFormat, scale), {}, 0};
    for (const auto& s : texts.summary) {
        TableRow row = RowOf(s);
        if (s[0] == "総合判定") row.fonts = {bold, bold};
        summary.rows.push_back(row);
    }
    tables.push_back(std::move(summary));
    return tables;
}

}  // namespace

std::string MemberCaseShortName(MemberCase c) {
    switch (c) {
        case MemberCase::SeismicPlus: return "地震(正)";
        case MemberCase::SeismicMinus: return "地震(負)";
        default: return "長期";
    }
}

// A failing case beats a passing one whatever their ratios: a failure at 0.80 governs over a pass
// at 0.95. Between two that both fail or both pass, the larger ratio wins, and on a tie the
// earlier case stays because the comparison is strict.
std::string GoverningMemberCase(const MemberCheck& check) {
    const MemberCaseCheck* best = nullptr;
    bool bestFails = false;
    for (const MemberCaseCheck& c : check.Cases) {
        const bool fails = CaseFails(c);
        if (!best || (fails && !bestFails) || (fails == bestFails && CaseRatio(c) > CaseRatio(*best))) {
            best = &c;
            bestFails = fails;
        }
    }
    return best ? MemberCaseShortName(best->Case) : std::string();
}

MemberBlockTexts MemberBlockRows(const MemberCheck& check, const MemberConditions& member, const BeamRecord& /*beam*/,
                                 const DeflectionLimits& limits, const ReportUnits& units) {
    const bool si = units.outputUnit == SiUnits;
    // The unit names follow outputUnit while the numbers are scaled by this factor, so the caller
    // must pass the two in agreement. Moments, forces and stresses take the factor; lengths,
    // ratios, C and the deflection do not.
    const double k = units.factors.OutputUnitFactor;
    const std::string U = si ? "kN" : "t";
    const std::string moment = U + "･m";
    const std::string stress = U + "/cm2";
    MemberBlockTexts t;

    t.conditions.push_back({"●部 材 条 件", std::string("端部条件 ") + EndsName(member.Ends) + "   固定度(%) " +
                                              Fixed(member.Fixity * 100, 0)});
    {
        const auto& m = check.LongEndMoments;
        std::string value = "左 " + Fixed(m[0] * k, 3) + "  右 " + Fixed(m[1] * k, 3) + " (" + moment + ")";
        // Without long-term end moments among the conditions, the value says where the printed
        // ones come from: a pinned end, or the loads.
        if (!member.LongEndMoments) value += member.Ends == MemberEnds::PinPin ? "  ピン端" : "  荷重から算定";
        t.conditions.push_back({"長期端部M", value});
    }
    if (check.SeismicEndMoments) {
        const auto& m = *check.SeismicEndMoments;
        // The typed direction; the other case takes them with the opposite sign.
        t.conditions.push_back({"地震時端部M", "±(左 " + Fixed(m[0] * k, 3) + "  右 " + Fixed(m[1] * k, 3) + ") (" + moment + ")"});
    } else {
        t.conditions.push_back({"地震時端部M", "なし"});
    }
    {
        std::string braces;
        for (double x : member.Braces) braces += (braces.empty() ? "" : ", ") + Fixed(x, 3);
        t.conditions.push_back({"横補剛位置(m)", braces.empty() ? std::string("なし") : braces});
    }
    t.conditions.push_back({"横補剛を判定に含める", member.BracingInVerdict ? "含める" : "含めない"});

    t.caseHeader = {"ケース", "位置", "x\n(m)", "M\n(" + moment + ")", "σ\n(" + stress + ")", "fb\n(" + stress + ")",
                    "Lb\n(m)", "C", "σ/fb", "判定"};
    for (const MemberCaseCheck& c : check.Cases) {
        // The case name stands in the first row of its group and is blank in the rows below it.
        bool first = true;
        for (const MemberPosition& p : c.Positions) {
            // Sigma and the ratio are rounded up but fb is rounded normally, so the printed stress
            // is not shown lower than it is. The verdict is the stored one, not a comparison of
            // the printed figures.
            t.caseRows.push_back({first ? MemberCaseShortName(c.Case) : std::string(), WhereName(p.Where), Fixed(p.x, 3),
                                  Fixed(p.M * k, 3), Up(p.Sigma * k, 3), Fixed(p.Fb * k, 3), Fixed(p.Lb, 3),
                                  Fixed(p.C, 2), Up(p.SigmaRatio, 3), Verdict(p.OK)});
            first = false;
        }
        // A case without positions still gets a row, judged NG, so that it does not drop out of
        // the table unnoticed.
        if (c.Positions.empty())
            t.caseRows.push_back({MemberCaseShortName(c.Case), NoValue, NoValue, NoValue, NoValue, NoValue, NoValue,
                                  NoValue, NoValue, "NG"});
    }
    if (check.SeismicEndMoments)
        t.caseLegend = "地震(正): 長期＋地震時端部M   地震(負): 長期－地震時端部M";

    t.shearHeader = {"ケース", "QL\n(" + U + ")", "QR\n(" + U + ")", "Qmax\n(" + U + ")", "x\n(m)", "τ\n(" + stress + ")",
                     "fs\n(" + stress + ")", "τ/fs", "判定"};
    for (const MemberCaseCheck& c : check.Cases) {
        // The same test as in CaseFails: the sign of the stress does not matter, and a NaN gives
        // NG.
        const bool ok = std::fabs(c.Tau) <= c.Fs;
        t.shearRows.push_back({MemberCaseShortName(c.Case), Fixed(c.QL * k, 3), Fixed(c.QR * k, 3),
                               Fixed(c.Qmax * k, 3), Fixed(c.xQ, 3), Up(c.Tau * k, 3), Fixed(c.Fs * k, 3),
                               Up(c.TauRatio, 3), Verdict(ok)});
    }

    {
        const MemberDeflection& d = check.Delta;
        const double span = std::fabs(d.SpanRatio);
        // Taking off 0.05 before printing one decimal cuts the ratio down instead of rounding it:
        // 512.37 becomes 512.32 and prints as 512.3, not 512.4. The deflection is thus not shown
        // smaller than it is. Ratios of 0.05 or less are left alone so that they cannot turn
        // negative.
        const double n = span > 0.05 ? span - 0.05 : span;
        // The signs come from the stored verdicts, so they agree with the OK or NG beside them
        // even when the rounded numbers look equal.
        const std::string s3 = d.DeltaOK ? " ≦" : " ＞", s4 = d.RatioOK ? " ≦" : " ＞";
        // A ratio above a million, infinity included, is printed as 999999.9 to keep the text
        // short; a NaN fails that test and becomes dashes.
        t.summary.push_back({"長期たわみ δ", Up(d.Value, 3) + " (cm)" + s3 + Fixed(limits.Delta, 1) + "  " +
                                                 Verdict(d.DeltaOK) + "   L/ " + Fixed(span > 1e6 ? 999999.9 : n, 1) +
                                                 s4 + "L/" + Fixed(limits.SpanRatio, 0) + "  " + Verdict(d.RatioOK)});
    }
    {
        const BracingCheck& b = check.Bracing;
        std::string value;
        if (!b.Applies) {
            value = "対象外";
        } else {
            value = "均等配置 必要 " + std::to_string(b.EvenRequired) + " / 配置 " + std::to_string(b.Given) +
                    " 箇所  " + Verdict(b.EvenOK) + "\n端部配置 補剛間隔 ≦" + Fixed(b.EndLbMax, 3) + " m  " +
                    Verdict(b.EndOK) + "  → " + Verdict(b.OK);
        }
        t.summary.push_back({member.BracingInVerdict ? "横補剛" : "横補剛\n(判定に含めない)", value});
    }
    // Faults come before notes, and the overall verdict is added after both so that it closes the
    // table.
    for (const MemberNote& n : check.Faults) t.summary.push_back({"NG", n.japanese});
    for (const MemberNote& n : check.Notes) t.summary.push_back({"注", n.japanese});
    const std::string governing = GoverningMemberCase(check);
    t.summary.push_back({"総合判定", Verdict(check.OK) + (governing.empty() ? "" : "   支配ケース " + governing)});
    return t;
}

// Handles the rows one at a time: heightOf measures a row, the page break is decided, then place
// adds it. The y coordinate runs down the current page and pageTop marks where this part begins on
// it, so their difference is the height on that page.
Twips LayMemberBlock(ReportContext& report, const MemberBlockTexts& texts, Twips x, Twips y, Twips width,
                     double points, Twips bottom, bool measureOnly, double* smallest) {
    ReportCanvas& canvas = report.canvas;
    const Twips base = TableWidth(ParseTableFormat(MemberCaseTableFormat));
    // The scale comes from the case table and is applied to the other tables too, so their
    // proportions to one another stay the same. A width of twice the base doubles the column
    // widths.
    const double scale = base > 0 ? static_cast<double>(width) / base : 1;
    const FontSpec font{canvas.font.family, points, false};
    TableStyle style;
    style.font = font;
    // The padding grows with the scale only up to 2, that is from 20 to at most 40 twips, leaving
    // more of a wide cell to its text.
    style.paddingX = static_cast<Twips>(std::lround(20 * std::min(scale, 2.0)));
    style.paddingY = 10;
    // Set smaller to fit a cell, as the load table, but no further.
    style.minPoints = std::max(5.0, points - 2);

    Twips gap = 0;
    ParseMeasure("1.0mm", gap);
    const Twips top = y;
    if (smallest) *smallest = points;
    ReportPage scratch;
    // Lays the row out on a scratch page, which is emptied before each use, so the report itself
    // is not touched. The font sizes found there update `smallest`, which therefore also works
    // with measureOnly.
    auto heightOf = [&](const MemberTable& table, const TableRow& row) {
        scratch.items.clear();
        const Twips h = AddTable(scratch, table.tag, x, 0, table.columns, {row}, style);
        if (smallest)
            for (const Primitive& item : scratch.items)
                if (const auto* cell = std::get_if<TableCell>(&item); cell && !cell->text.lines.empty())
                    *smallest = std::min(*smallest, cell->text.font.points);
        return h;
    };
    // AddTable gets one row at a time, so the row number is set here to the index within the whole
    // table; a header repeated on a new page keeps its own number. The page is looked up at each
    // call because a break may have added one, and a reference kept from before could dangle.
    auto place = [&](const MemberTable& table, std::size_t r, Twips at) {
        ReportPage& page = canvas.document.pages.back();
        const std::size_t before = page.items.size();
        const Twips h = AddTable(page, table.tag, x, at, table.columns, {table.rows[r]}, style);
        for (std::size_t i = before; i < page.items.size(); ++i)
            if (auto* cell = std::get_if<TableCell>(&page.items[i])) cell->row = static_cast<int>(r);
        return h;
    };

    Twips pageTop = top;
    const std::vector<MemberTable> tables = TablesOf(texts, scale, font);
    for (std::size_t n = 0; n < tables.size(); ++n) {
        const MemberTable& table = tables[n];
        if (n > 0) y += gap;
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            const Twips h = heightOf(table, table.rows[r]);
            // The test against pageTop stops a break when nothing of this part is on the page yet;
            // a row taller than the page would otherwise leave an empty page behind. With bottom
            // at 1000 and y at 950, a row of 80 moves to the next page unless y is still pageTop.
            if (!measureOnly && bottom > 0 && y + h > bottom && y > pageTop) {
                // On to a page of its own, under the table's header again.
                StartNewReportPage(report);
                // Resetting y also drops the gap that was added before the table.
                y = pageTop = canvas.marginTop;
                // A header row that caused the break itself is placed below as usual, so it is not
                // printed twice.
                if (r >= table.headerRows)
                    for (std::size_t hr = 0; hr < table.headerRows; ++hr) y += place(table, hr, y);
            }
            y += measureOnly ? h : place(table, r, y);
        }
    }
    // While measuring, pageTop stays at the starting y, so this is the full height without breaks.
    return y - pageTop;
}

}  // namespace zolk::report
