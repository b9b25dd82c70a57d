#include "report/report_frame.h"

#include <QPageSize>
#include <QSizeF>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>
#include <variant>

#include "common/number_format.h"
#include "engine/beam_diagrams.h"
#include "report/beam_block.h"
#include "report/cmq_page.h"
#include "report/member_block.h"
#include "report/table_writer.h"
#include "report/report_fonts.h"

namespace zolk::report {
namespace {

constexpr double TwipsPerTrueCm = 1440.0 / 2.54;

Twips PaperTwips(double millimetres) {
    return static_cast<Twips>(std::nearbyint(millimetres / 10.0 * TwipsPerTrueCm));
}

// Sheet size in twips for a paper code; false for a code that keeps the size.
bool PaperSize(int paperCode, Twips& width, Twips& height) {
    QPageSize::PageSizeId id;
    switch (paperCode) {
        case 2: id = QPageSize::A2; break;
        case 3: id = QPageSize::A3; break;
        case 4: id = QPageSize::A4; break;
        case 5: id = QPageSize::A5; break;
        case 14: id = QPageSize::JisB4; break;
        case 15: id = QPageSize::JisB5; break;
        default: return false;
    }
    QSizeF mm = QPageSize::size(id, QPageSize::Millimeter);
    width = PaperTwips(mm.width());
    height = PaperTwips(mm.height());
    return true;
}

Pen PenOf(int style, int width, Rgb colour) {
    Pen p;
    p.style = style >= 0 && style <= 5 ? static_cast<PenStyle>(style) : PenStyle::Solid;
    p.width = std::max(0, width);
    p.colour = colour;
    return p;
}

Point ToPage(const ReportCanvas& canvas, float x, float y) {
    return {PagePosition(canvas.marginLeft, x), PagePosition(canvas.marginTop, y)};
}

// Centimetres in twips as the single-precision product rounds, without a bound.
double UnboundedTwips(float cm) {
    const float twips = cm * TwipsPerCm;
    if (std::isnan(twips)) return 0;
    // nearbyint follows the rounding mode, which is to nearest, halves to even.
    return std::nearbyint(twips);
}

Twips OnPage(double twips) {
    return static_cast<Twips>(std::clamp(twips, -double(MaxPageTwips), double(MaxPageTwips)));
}

ReportPage& CurrentPage(ReportContext& report) {
    // Drawing before the document was started goes to a first page, as the
    // print component starts one on the first output.
    if (report.canvas.document.pages.empty()) StartReportDocument(report);
    return report.canvas.document.pages.back();
}

void AddFrameText(ReportContext& report, Twips y, const std::string& text, HAlign align) {
    ReportCanvas& c = report.canvas;
    TextBox t;
    t.font = c.headerFont;
    t.linePitch = LinePitch(t.font);
    t.box = {c.marginLeft, y, c.document.pageWidth - c.marginLeft - c.marginRight, t.linePitch};
    t.text = text;
    t.lines = {text};
    t.align = align;
    t.valign = VAlign::Top;
    t.clip = true;
    c.document.pages.back().items.emplace_back(std::move(t));
}

}  // namespace

bool ParseMeasure(std::string_view text, Twips& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || !std::isfinite(value)) return false;
    std::string_view unit(end, static_cast<std::size_t>(text.data() + text.size() - end));
    double twips;
    if (unit.empty() || unit == "tw") twips = value;
    else if (unit == "cm") twips = value * TwipsPerTrueCm;
    else if (unit == "mm") twips = value * TwipsPerTrueCm / 10;
    else if (unit == "in") twips = value * 1440;
    else if (unit == "pt") twips = value * 20;
    else return false;
    if (std::fabs(twips) > 1e9) return false;
    out = static_cast<Twips>(std::nearbyint(twips));
    return true;
}

int32_t CmToTwips(float cm) { return OnPage(UnboundedTwips(cm)); }

Twips PagePosition(Twips margin, float cm) { return OnPage(margin + UnboundedTwips(cm)); }

float TwipsToCm(int32_t twips) { return static_cast<float>(twips / 567.0); }

PrintableSize SetReportPaper(ReportContext& report, int paperCode, int orientation) {
    ReportCanvas& c = report.canvas;
    const float oldWidth = TwipsToCm(c.document.pageWidth) - TwipsToCm(c.marginLeft + c.marginRight);

    Twips w = c.document.pageWidth, h = c.document.pageHeight;
    if (PaperSize(paperCode, w, h)) {
        c.document.pageWidth = w;
        c.document.pageHeight = h;
    }
    c.font.points = ReportFontSize;
    const int newOrientation = orientation == 1 ? 1 : 0;
    // Sizes are those of the whole sheet, long side down in portrait.
    Twips shortSide = std::min(c.document.pageWidth, c.document.pageHeight);
    Twips longSide = std::max(c.document.pageWidth, c.document.pageHeight);
    c.document.pageWidth = newOrientation == 0 ? shortSide : longSide;
    c.document.pageHeight = newOrientation == 0 ? longSide : shortSide;
    c.orientation = newOrientation;

    PrintableSize size;
    size.width = TwipsToCm(c.document.pageWidth) - TwipsToCm(c.marginLeft + c.marginRight);
    size.height = TwipsToCm(c.document.pageHeight) - TwipsToCm(c.marginTop + c.marginBottom);
    // The printable width keeps its size on the screen.
    if (oldWidth > 0 && size.width > 0) c.zoom /= (size.width / oldWidth);
    return size;
}

void ReportPageSetup(ReportContext& report) {
    ReportCanvas& c = report.canvas;
    c.font = FontSpec{MinchoFamily, ReportFontSize, false};
    c.headerFont = FontSpec{MinchoFamily, HeaderFontSize, false};
    const float left = 2.5f, top = 2.0f;
    ParseMeasure(FormatPattern(left, "#0.0") + "cm", c.marginLeft);
    ParseMeasure(FormatPattern(top, "#0.0") + "cm", c.marginTop);
    ParseMeasure("2.0cm", c.marginRight);
    ParseMeasure("2.5cm", c.marginBottom);
    PrintableSize size = SetReportPaper(report, 4, 0);
    report.printableWidth = size.width;
    report.printableHeight = size.height;
    CharCell cell = MeasureCharCell(report);
    report.charWidth = cell.width;
    report.charHeight = cell.height;
    report.lineHeight = cell.lineHeight;
}

CharCell MeasureCharCell(const ReportContext& report) {
    const FontSpec& f = report.canvas.font;
    CharCell cell;
    cell.width = static_cast<float>(TextWidth(f, "A") / 567.0);
    cell.height = static_cast<float>(FontHeight(f) / 567.0);
    cell.lineHeight = cell.height * 1.3f;
    return cell;
}

void DrawReportLine(ReportContext& report, float x1, float y1, float x2, float y2, int penStyle, int penWidth,
                    Rgb penColour) {
    ReportPage& page = CurrentPage(report);
    ReportCanvas& c = report.canvas;
    const Pen remembered = c.pen;
    c.pen = PenOf(penStyle, penWidth, penColour);
    page.items.emplace_back(Line{ToPage(c, x1, y1), ToPage(c, x2, y2), c.pen});
    c.pen = remembered;
}

void DrawReportPolygon(ReportContext& report, const std::vector<CmPoint>& points, int penStyle, int penWidth,
                       Rgb penColour, Rgb fillColour, int fillCode) {
    ReportPage& page = CurrentPage(report);
    ReportCanvas& c = report.canvas;
    const Pen rememberedPen = c.pen;
    const Fill rememberedFill = c.fill;
    c.pen = PenOf(penStyle, penWidth, penColour);
    if (fillCode != 0) {
        const int style = fillCode - 1;
        c.fill.style = style >= 0 && style <= 7 ? static_cast<FillStyle>(style) : FillStyle::Solid;
        c.fill.colour = fillColour;
    } else {
        c.fill.style = FillStyle::Transparent;
    }
    Polygon polygon;
    polygon.pen = c.pen;
    polygon.fill = c.fill;
    for (const CmPoint& p : points) polygon.points.push_back(ToPage(c, p.x, p.y));
    page.items.emplace_back(std::move(polygon));
    c.pen = rememberedPen;
    c.fill = rememberedFill;
}

void StartReportDocument(ReportContext& report) {
    report.canvas.document.pages.clear();
    report.canvas.open = true;
    report.canvas.document.pages.emplace_back();
    SetPageHeaderFooter(report);
}

void StartNewReportPage(ReportContext& report) {
    if (report.canvas.document.pages.empty()) {
        StartReportDocument(report);
        return;
    }
    report.canvas.document.pages.emplace_back();
    SetPageHeaderFooter(report);
}

void EndReportDocument(ReportContext& report) { report.canvas.open = false; }

void SetPageHeaderFooter(ReportContext& report) {
    ReportCanvas& c = report.canvas;
    const int32_t pageCount = static_cast<int32_t>(c.document.pages.size());
    const int64_t n = static_cast<int64_t>(pageCount) + report.firstPageNumber - 1;
    c.headerFont = FontSpec{MinchoFamily, HeaderFontSize, false};
    const Twips pitch = LinePitch(c.headerFont);
    // The heading is printed as typed, on the first page only.
    if (pageCount == 1 && !report.heading.empty())
        AddFrameText(report, c.marginTop - HeaderSpacing - pitch, report.heading, HAlign::Left);
    if (report.pageNumbering == 2) {
        const std::string footer = "|- " + FormatPattern(static_cast<double>(n), "#0") + " -";
        // Left | centre | right parts, as page footers are given.
        std::size_t bar = footer.find('|');
        std::string centre = footer.substr(bar + 1);
        AddFrameText(report, c.document.pageHeight - c.marginBottom + FooterSpacing, centre, HAlign::Centre);
    }
}

namespace {

// The lowest point drawn by items[from..] of the page.
Twips ItemsBottom(const ReportPage& page, std::size_t from, Twips none) {
    Twips bottom = none;
    for (std::size_t i = from; i < page.items.size(); ++i) {
        std::visit(
            [&bottom](const auto& item) {
                using T = std::decay_t<decltype(item)>;
                if constexpr (std::is_same_v<T, TableCell>) bottom = std::max(bottom, item.cell.Bottom());
                else if constexpr (std::is_same_v<T, TextBox>) bottom = std::max(bottom, item.box.Bottom());
                else if constexpr (std::is_same_v<T, Line>) bottom = std::max({bottom, item.from.y, item.to.y});
                else
                    for (const Point& p : item.points) bottom = std::max(bottom, p.y);
            },
            page.items[i]);
    }
    return bottom;
}

// The member part of a beam in the right half of its block: from the right of
// the calculation table to the right margin, under the drawing and load table.
struct HalfPlace {
    Twips x = 0, width = 0, bottom = 0;
};

HalfPlace HalfBlockPlace(const ReportContext& report, float blockTop) {
    const ReportCanvas& c = report.canvas;
    HalfPlace h;
    h.x = c.marginLeft + TableWidth(ParseTableFormat(CalculationTableFormat)) + 60;
    h.width = PagePosition(c.marginLeft, report.printableWidth) - h.x;
    h.bottom = PagePosition(c.marginTop, blockTop + report.printableHeight / 2);
    return h;
}

// Space between the load table (or the drawing) and the member part.
constexpr Twips MemberGap = 113;  // 2 mm

const MemberConditions* AppliedMember(const ReportSources& sources, int beamNumber) {
    if (!sources.member || !sources.member->Applied) return nullptr;
    const auto& member = sources.project.AuxOf(beamNumber).Extension.Member;
    return member ? &*member : nullptr;
}

MemberBlockTexts MemberTextsOf(const ReportSources& sources, int beamNumber, const MemberConditions& member) {
    const BeamRecord& beam = sources.project.Beam(beamNumber);
    return MemberBlockRows(*sources.member, member, beam, DeflectionLimitsOf(beam, sources.defaults), sources.units);
}

}  // namespace

bool NeedsFullPage(ReportContext& report, ReportSources& sources, int beamNumber) {
    const MemberConditions* member = AppliedMember(sources, beamNumber);
    if (!member) return false;
    const BeamRecord& beam = sources.project.Beam(beamNumber);
    BeamBlockData data{beam, sources.results, sources.judgements.at(static_cast<std::size_t>(beamNumber - 1)),
                       DeflectionLimitsOf(beam, sources.defaults), sources.units};
    // The drawing on a page of its own, to see where it ends.
    std::vector<ReportPage> pages;
    std::swap(pages, report.canvas.document.pages);
    report.canvas.document.pages.emplace_back();
    DrawBeamDiagram(report, data, report.printableWidth / 2, 0);
    const HalfPlace place = HalfBlockPlace(report, 0);
    const Twips top = ItemsBottom(report.canvas.document.pages.back(), 0, report.canvas.marginTop) + MemberGap;
    double smallest = MemberHalfPoints;
    const Twips height = LayMemberBlock(report, MemberTextsOf(sources, beamNumber, *member), place.x, top,
                                        place.width, MemberHalfPoints, 0, true, &smallest);
    std::swap(pages, report.canvas.document.pages);
    return top + height > place.bottom || smallest < MemberLegiblePoints;
}

void PlaceBeamOnPage(ReportContext& report, ReportSources& sources, int beamNumber, float y,
                     BeamPageTable& beamPages, bool fullPage) {
    const BeamRecord& beam = sources.project.Beam(beamNumber);
    BeamBlockData data{beam, sources.results, sources.judgements.at(static_cast<std::size_t>(beamNumber - 1)),
                       DeflectionLimitsOf(beam, sources.defaults), sources.units,
                       AppliedMember(sources, beamNumber) ? sources.member.get() : nullptr};
    CurrentPage(report);
    const int32_t pages = static_cast<int32_t>(report.canvas.document.pages.size());
    ComposeCalculationTable(report, data, y);
    const std::size_t drawingFrom = report.canvas.document.pages.back().items.size();
    DrawBeamDiagram(report, data, report.printableWidth / 2, y);
    const std::size_t i = static_cast<std::size_t>(beamNumber - 1);
    report.memberCase[i].clear();
    if (const MemberConditions* member = AppliedMember(sources, beamNumber)) {
        const MemberBlockTexts texts = MemberTextsOf(sources, beamNumber, *member);
        ReportCanvas& c = report.canvas;
        if (fullPage) {
            // Across the lower half, as large as it fits; what even the
            // smallest size cannot hold goes on to further pages.
            const Twips top = PagePosition(c.marginTop, report.printableHeight / 2);
            const Twips bottom = PagePosition(c.marginTop, report.printableHeight);
            const Twips width = PagePosition(c.marginLeft, report.printableWidth) - c.marginLeft;
            double points = MemberFullPoints;
            while (points > MemberHalfPoints &&
                   top + LayMemberBlock(report, texts, c.marginLeft, top, width, points, 0, true) > bottom)
                points -= 1;
            LayMemberBlock(report, texts, c.marginLeft, top, width, points, bottom, false);
        } else {
            const HalfPlace place = HalfBlockPlace(report, y);
            const Twips top = ItemsBottom(c.document.pages.back(), drawingFrom, PagePosition(c.marginTop, y)) + MemberGap;
            LayMemberBlock(report, texts, place.x, top, place.width, MemberHalfPoints, 0, false);
        }
        report.memberCase[i] = GoverningMemberCase(*sources.member);
    }
    beamPages[i] = pages;
    report.lowerHalf[i] = !fullPage && y > 0;
    report.fullPage[i] = fullPage;
    report.largestMomentElsewhere[i] = LargestMomentBeyondJudged(beam, sources.units.factors, sources.results);
    report.totalPages = static_cast<int32_t>(report.canvas.document.pages.size());
}

void BuildReport(ReportContext& report, ReportSources& sources, BeamPageTable& beamPages) {
    const ProjectSettings& settings = sources.project.Settings;
    report.heading = settings.ReportHeading;
    report.pageNumbering = settings.PageNumbering;
    report.firstPageNumber = settings.FirstPageNumber;
    StartReportDocument(report);
    // What of the current page is taken: nothing, its upper half, all of it.
    enum class Taken { None, Upper, Whole } taken = Taken::None;
    const int count = std::clamp<int>(settings.BeamCount, 0, MaxBeams);
    for (int a = 1; a <= count; ++a) {
        if (sources.project.Beam(a).NoCalc != 0) continue;
        if (sources.check) sources.check(a);
        const bool whole = NeedsFullPage(report, sources, a);
        if (taken == Taken::Whole || (whole && taken == Taken::Upper)) {
            StartNewReportPage(report);
            taken = Taken::None;
        }
        const float y = taken == Taken::Upper ? report.printableHeight / 2 : 0;
        PlaceBeamOnPage(report, sources, a, y, beamPages, whole);
        taken = whole || taken == Taken::Upper ? Taken::Whole : Taken::Upper;
    }
    if (settings.PrintCmqPage) {
        const std::vector<CmqRow> cmq = ProjectCmq(sources.project, sources.units.factors);
        if (!cmq.empty()) {
            // After the beams, on pages of its own.
            if (taken != Taken::None) StartNewReportPage(report);
            ComposeCmqPages(report, cmq, sources.units);
            report.totalPages = static_cast<int32_t>(report.canvas.document.pages.size());
        }
    }
    EndReportDocument(report);
}

}  // namespace zolk::report
