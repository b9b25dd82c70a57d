// The page frame of the calculation report: paper, margins and fonts, two beam
// blocks per page, header and footer, the page of each beam, and the drawing
// helpers with which the beam blocks place lines and polygons in centimetres
// from the top-left corner of the printable area.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/check_options.h"
#include "engine/member_check.h"
#include "engine/unit_factors.h"
#include "model/check_records.h"
#include "model/records.h"
#include "report/document.h"

namespace zolk::report {

// 567 twips to the centimetre, both ways.
constexpr float TwipsPerCm = 567.0f;

constexpr double ReportFontSize = 10;
constexpr double HeaderFontSize = 12;

// The document being composed and the drawing state that the routines below
// set and restore (current font, pen and fill), as a print component keeps it.
struct ReportCanvas {
    ReportDocument document;
    bool open = false;  // between StartReportDocument and EndReportDocument
    Twips marginLeft = 0, marginTop = 0, marginRight = 0, marginBottom = 0;
    int orientation = 0;  // 0 portrait, 1 landscape
    FontSpec font;
    FontSpec headerFont;
    Pen pen{PenStyle::Solid, 0, 0x000000};
    Fill fill{FillStyle::Transparent, 0x000000};
    double zoom = 100;  // percent, kept for the preview
};

// Where the header sits above the top margin and the footer below the bottom
// margin of the body.
constexpr Twips HeaderSpacing = 200;
constexpr Twips FooterSpacing = 400;

// Everything the report keeps while it is composed and shown.
struct ReportContext {
    ReportCanvas canvas;
    float printableWidth = 0;   // cm
    float printableHeight = 0;  // cm
    float charWidth = 0;        // cm, of "A" in the body font
    float charHeight = 0;       // cm
    float lineHeight = 0;       // cm, 1.3 x charHeight
    int32_t totalPages = 0;
    std::string heading;
    int16_t pageNumbering = 1;  // 2: page numbers in the footer
    int16_t firstPageNumber = 1;
    // Beam n (element n - 1) has a larger |M| than the judged one elsewhere
    // (the result list marks it); entries of beams not printed are false.
    std::array<bool, MaxBeams> largestMomentElsewhere{};
    // Beam n's block starts in the lower half of its page (the preview's jump
    // scrolls there); a beam with member conditions may take a whole page.
    std::array<bool, MaxBeams> lowerHalf{};
    std::array<bool, MaxBeams> fullPage{};
    // For a beam with member conditions, the case that decides its verdict
    // ("長期", "地震(正)", "地震(負)"); empty for a plain beam.
    std::array<std::string, MaxBeams> memberCase{};
};

// Page of each beam (beam n is element n - 1); entries of beams that are not
// printed keep what they held.
using BeamPageTable = std::array<int32_t, MaxBeams>;

struct CmPoint {
    float x = 0, y = 0;
};

struct PrintableSize {
    float width = 0, height = 0;  // cm
};

struct CharCell {
    float width = 0;       // cm
    float height = 0;      // cm
    float lineHeight = 0;  // cm
};

// A length such as "2.5cm", "1.0mm", "1in" or "12pt" in twips (true
// centimetres here: 1440 twips to the inch); a plain number is twips.
// Returns false for a text it cannot read.
bool ParseMeasure(std::string_view text, Twips& out);

// Positions and lengths on a page stay within ±MaxPageTwips (some 4.7 km), so
// that sums and differences of them never overflow.
constexpr Twips MaxPageTwips = Twips{1} << 28;

int32_t CmToTwips(float cm);  // nearest integer, halves to even; NaN is 0
// The position `margin` + `cm` on the page, computed without overflow and
// clamped once, at the end.
Twips PagePosition(Twips margin, float cm);
float TwipsToCm(int32_t twips);

// Paper codes: 2 A2, 3 A3, 4 A4, 5 A5, 14 B4, 15 B5; 0, 1, 12 and 13 keep the
// current (user-defined) size. Orientation 0 portrait, 1 landscape.
PrintableSize SetReportPaper(ReportContext& report, int paperCode, int orientation);

// A4 portrait, margins 2.5/2.0/2.0/2.5 cm, "ＭＳ 明朝" 10 point; sets the
// printable size and the character cell.
void ReportPageSetup(ReportContext& report);

CharCell MeasureCharCell(const ReportContext& report);

void DrawReportLine(ReportContext& report, float x1, float y1, float x2, float y2, int penStyle,
                    int penWidth, Rgb penColour);

// Fill code 0: not filled; else fill style code - 1 (see FillStyle) in the fill colour.
void DrawReportPolygon(ReportContext& report, const std::vector<CmPoint>& points, int penStyle,
                       int penWidth, Rgb penColour, Rgb fillColour, int fillCode);

// Starts the document with its first page; the next page; the end.
void StartReportDocument(ReportContext& report);
void StartNewReportPage(ReportContext& report);
void EndReportDocument(ReportContext& report);

// Header and footer of the page that starts: the heading on the first page,
// "- n -" centred in the footer when page numbers are on.
void SetPageHeaderFooter(ReportContext& report);

// The output units of the report and the factors of the check.
struct ReportUnits {
    int16_t inputUnit = 0;
    int16_t outputUnit = 0;
    UnitFactors factors;
};

// What the report reads besides its own state. `check` runs the check of one
// beam (1-based) into `results` and `judgements`.
struct ReportSources {
    const Project& project;
    const DefaultsRecord& defaults;
    ReportUnits units;
    CheckResults& results;
    BeamJudgementTable& judgements;
    std::function<void(int beamNumber)> check;
    // The member check of the beam last checked (Applied for a beam with
    // member conditions); none: every beam prints as a plain beam.
    std::shared_ptr<MemberCheck> member = nullptr;
};

// The allowable stresses each checked beam's check found (the project is not written).
struct CheckedAllowables {
    int beamNumber = 0;
    AllowableSet allowables;
};

// Sources whose check is the beam check of the engine (report_engine.cpp).
ReportSources EngineReportSources(const Project& project, const DefaultsRecord& defaults,
                                  const ReportUnits& units, CheckResults& results,
                                  BeamJudgementTable& judgements);
// The same under the check options (their table must outlive the sources);
// `checked`, when given, gets the allowables of every beam checked.
ReportSources EngineReportSources(const Project& project, const DefaultsRecord& defaults,
                                  const ReportUnits& units, const CheckOptions& options,
                                  CheckResults& results, BeamJudgementTable& judgements,
                                  std::vector<CheckedAllowables>* checked = nullptr);

// Units and factors of a project's unit mode.
ReportUnits ReportUnitsForMode(int16_t unitMode);

// A project's whole report with the engine's check, in the project's units: what
// the PDF export and the preview show.
struct ProjectReport {
    ReportContext context;
    BeamPageTable beamPages{};
    CheckResults results;
    BeamJudgementTable judgements{};
    std::vector<CheckedAllowables> allowables;  // of the beams printed, in order
};
void BuildProjectReport(const Project& project, const DefaultsRecord& defaults, ProjectReport& out);
void BuildProjectReport(const Project& project, const DefaultsRecord& defaults, const CheckOptions& options,
                        ProjectReport& out);

// Draws the blocks of beam `beamNumber` (its check already run) at `y` cm from
// the top margin and records the page. A beam with member conditions adds its
// member part: under the load table, or with `fullPage` across the lower half
// of the page (and further pages where that is too small).
void PlaceBeamOnPage(ReportContext& report, ReportSources& sources, int beamNumber, float y,
                     BeamPageTable& beamPages, bool fullPage = false);

// Whether beam `beamNumber` (its check already run) needs a page of its own:
// its member part does not fit under its load table in half a page.
bool NeedsFullPage(ReportContext& report, ReportSources& sources, int beamNumber);

// The whole report: every beam without "この梁は計算しない", in beam order,
// checked right before its block is placed, two to a page; a beam that needs
// a page of its own starts on a new page, and the next beam after it too.
void BuildReport(ReportContext& report, ReportSources& sources, BeamPageTable& beamPages);

}  // namespace zolk::report
