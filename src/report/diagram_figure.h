// The diagrams of one beam as a picture: the beam and its loads on top, then
// bending moment (drawn on the tension side), shear and deflection over the
// same span axis, their maxima marked. One display list for the window, PNG,
// PDF and SVG, drawn by the report's painter (or written as SVG).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/beam_diagrams.h"
#include "engine/unit_factors.h"
#include "model/records.h"
#include "report/document.h"

namespace zolk::report {

struct DiagramBand {
    Twips top = 0, bottom = 0;  // the plotting area of the band
    Twips zeroY = 0;            // the axis
    double down = 0;            // twips down the page per unit of the value
    double YOf(double value) const { return zeroY + down * value; }
};

struct DiagramFigure {
    ReportDocument document;  // one page, `width` × `height` twips
    Twips plotLeft = 0, plotRight = 0;  // x = 0 and x = span
    std::array<DiagramBand, 3> bands;   // M, Q, δ
    double span = 0;
    Twips XOf(double x) const;
    double XAt(Twips x) const;  // the place along the beam under a page x, clamped to the span
};

struct DiagramUnits {
    int16_t inputUnit = ConventionalUnits;
    int16_t outputUnit = ConventionalUnits;
    UnitFactors factors;
};

// Default page of the exported pictures: 18 × 24 cm.
constexpr Twips DiagramPageWidth = 10206;
constexpr Twips DiagramPageHeight = 13608;

// A PDF of the diagrams is an A4 page (portrait), to be printed as it is.
constexpr Twips DiagramPdfWidth = 11906;
constexpr Twips DiagramPdfHeight = 16838;

// Needs a QGuiApplication (text is measured for its place). With `lower` the
// figure is an envelope: `d` the upper line and `lower` the lower on the same
// points, both drawn, the largest of `d` and the smallest of `lower` labelled
// with their cases. A member's case, braces and checked places are marked.
DiagramFigure ComposeDiagramFigure(const BeamRecord& beam, const BeamDiagramData& d, const DiagramUnits& units,
                                   Twips width = DiagramPageWidth, Twips height = DiagramPageHeight,
                                   const BeamDiagramData* lower = nullptr);

// Values in the output unit, as the figure and the window show them.
std::string DiagramMomentText(double tm, const DiagramUnits& units);  // "12.345 kN･m"
std::string DiagramForceText(double t, const DiagramUnits& units);    // "6.789 kN"
std::string DiagramDeflectionText(double cm);                         // "1.234 cm"

// The picture of a page as an SVG document (text as text, in the report's fonts).
std::string DocumentPageSvg(const ReportDocument& document, int pageIndex);

}  // namespace zolk::report

#include "storage/file_result.h"

namespace zolk::report {

enum class PictureFormat { Unknown, Svg, Png, Pdf };

// By the file name's ending, in any case.
PictureFormat PictureFormatOf(const std::string& path);

// The figure for a file of the format its name gives: A4 for a PDF, the
// default page for the pictures.
DiagramFigure ComposeDiagramFigureFor(const std::string& path, const BeamRecord& beam, const BeamDiagramData& d,
                                      const DiagramUnits& units, const BeamDiagramData* lower = nullptr);

// Page 1 of the document as SVG, PNG (200 dpi) or vector PDF, written whole or
// not at all (an earlier file stays as it was). Needs a QGuiApplication.
FileResult WriteDocumentPicture(const ReportDocument& document, const std::string& path, const std::string& title);

}  // namespace zolk::report
