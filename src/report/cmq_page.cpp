/*
 * Lays the CMQ rows out as tables on the report's pages. ComposeCmqPages cuts the rows into runs
 * of CmqRowsPerPage and puts a bold title, a header row and the run's cells on the last page of
 * the document, starting a new page before each run but the first. The row count and the vertical
 * steps rest on the same title, header and row heights, so a height changed in one place has to
 * change in the other. The note follows the last table.
 */
#include "report/cmq_page.h"

#include <algorithm>

#include "common/number_format.h"
#include "report/report_fonts.h"
#include "report/table_writer.h"

namespace zolk::report {
namespace {

// The title line above the table and the note below it, in the body font.
Twips TitleHeight(const ReportContext& report) { return LinePitch(report.canvas.font) + 120; }
// Taken off on each page, although the note stands on the last one, so that the pages all hold the
// same number of rows.
Twips NoteHeight(const ReportContext& report) { return LinePitch(report.canvas.font) + 120; }

// Writes to the last page of the document, so one must exist before the call.
void AddLine(ReportContext& report, Twips y, const std::string& text, const FontSpec& font) {
    ReportCanvas& c = report.canvas;
    TextBox t;
    t.font = font;
    t.linePitch = LinePitch(font);
    t.box = {c.marginLeft, y, CmToTwips(report.printableWidth), t.linePitch};
    t.text = text;
    t.lines = {text};
    t.align = HAlign::Left;
    t.valign = VAlign::Top;
    c.document.pages.back().items.emplace_back(std::move(t));
}

}  // namespace

CmqCells CmqTableHeader(int16_t outputUnit) {
    const std::string m = outputUnit == SiUnits ? "(kN･m)" : "(t･m)";
    const std::string f = outputUnit == SiUnits ? "(kN)" : "(t)";
    return {"No", "部 材 名", "スパン L\n(m)", "CL\n" + m, "CR\n" + m, "M0\n" + m, "QL\n" + f, "QR\n" + f};
}

// One factor scales moments and forces alike; the span stays in metres, as its header says.
CmqCells CmqTableRow(const CmqRow& row, const UnitFactors& factors) {
    // The figures of the CMQ一覧 window, so the two read alike.
    const double k = factors.OutputUnitFactor;
    return {std::to_string(row.number),    row.MemberName,
            FormatFixed(row.Span, 3),      FormatFixed(row.CL * k, 3),
            FormatFixed(row.CR * k, 3),    FormatFixed(row.M0 * k, 3),
            FormatFixed(row.QL * k, 3),    FormatFixed(row.QR * k, 3)};
}

// A row that fits only in part goes to the next page: 9300 twips left at 360 a row give 25. The
// minimum of 1 keeps the page loop of ComposeCmqPages advancing when the page is too low for a
// row.
int CmqRowsPerPage(const ReportContext& report) {
    const Twips body = CmToTwips(report.printableHeight);
    const Twips left = body - TitleHeight(report) - CmqHeaderRowHeight - NoteHeight(report);
    return std::max(1, static_cast<int>(left / CmqRowHeight));
}

void ComposeCmqPages(ReportContext& report, const std::vector<CmqRow>& rows, const ReportUnits& units) {
    if (rows.empty()) return;
    ReportCanvas& canvas = report.canvas;
    if (canvas.document.pages.empty()) StartReportDocument(report);
    const std::vector<TableColumn> columns = ParseTableFormat(CmqTableFormat);
    FontSpec bold = canvas.font;
    bold.bold = true;
    TableStyle style;
    style.font = canvas.font;
    style.maxLines = 1;
    // A long name or a huge figure is set smaller, then clipped: one line a beam.
    style.minPoints = 7;

    const std::size_t perPage = static_cast<std::size_t>(CmqRowsPerPage(report));
    // With 25 rows a page, 60 rows run 0 to 24, 25 to 49 and 50 to 59.
    for (std::size_t first = 0; first < rows.size(); first += perPage) {
        if (first > 0) StartNewReportPage(report);
        Twips y = canvas.marginTop;
        AddLine(report, y, CmqPageTitle, bold);
        y += TitleHeight(report);

        std::vector<TableRow> table;
        TableRow header;
        const CmqCells head = CmqTableHeader(units.outputUnit);
        header.cells.assign(head.begin(), head.end());
        header.height = CmqHeaderRowHeight;
        // The cells with a unit break into two lines, which the style's single line would not
        // hold.
        header.maxLines = 2;
        table.push_back(std::move(header));
        const std::size_t last = std::min(rows.size(), first + perPage);
        for (std::size_t i = first; i < last; ++i) {
            TableRow r;
            const CmqCells cells = CmqTableRow(rows[i], units.factors);
            r.cells.assign(cells.begin(), cells.end());
            r.height = CmqRowHeight;
            // Figures to the right, as the window shows them.
            r.aligns = {std::nullopt, std::nullopt, HAlign::Right, HAlign::Right, HAlign::Right,
                        HAlign::Right, HAlign::Right, HAlign::Right};
            table.push_back(std::move(r));
        }
        y += AddTable(canvas.document.pages.back(), CmqTableTag, canvas.marginLeft, y, columns, table, style);
        if (last == rows.size()) AddLine(report, y + 120, CmqPageNote, canvas.font);
    }
}

}  // namespace zolk::report
