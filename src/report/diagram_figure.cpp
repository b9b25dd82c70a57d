#include "report/diagram_figure.h"

#include "engine/check_display.h"

#include <algorithm>
#include <cmath>

#include "common/number_format.h"
#include "engine/result_tables.h"
#include "report/beam_block.h"
#include "report/report_fonts.h"
#include "report/report_frame.h"

namespace zolk::report {
namespace {

constexpr Rgb Black = 0x000000;
constexpr Rgb Grey = 0x808080;

struct BandStyle {
    const char* title;
    Rgb line, fill;
};
// Moment red, shear blue, deflection green; light fills under the curves.
constexpr BandStyle Styles[3] = {
    {"曲げモーメント M", 0xC00000, 0xF8D8D8},
    {"せん断力 Q", 0x0040C0, 0xD8E4F8},
    {"たわみ δ", 0x007000, 0xD8F0D8},
};

Twips Cm(double cm) { return static_cast<Twips>(std::lround(cm * TwipsPerCm)); }

FontSpec Font(double points, bool bold = false) { return FontSpec{GothicFamily, points, bold}; }

class Composer {
public:
    Composer(DiagramFigure& f) : figure_(f) { figure_.document.pages.emplace_back(); }

    ReportPage& Page() { return figure_.document.pages.back(); }

    void AddLine(double x1, double y1, double x2, double y2, Rgb colour, Twips width = 0,
                 PenStyle style = PenStyle::Solid) {
        Page().items.emplace_back(Line{{Round(x1), Round(y1)}, {Round(x2), Round(y2)}, Pen{style, width, colour}});
    }

    void AddFill(const std::vector<Point>& points, Rgb colour) {
        Polygon p;
        p.points = points;
        p.pen = Pen{PenStyle::None, 0, colour};
        p.fill = Fill{FillStyle::Solid, colour};
        Page().items.emplace_back(std::move(p));
    }

    // Text with its left, centre or right at x and its top at y; kept on the page.
    void AddText(const std::string& text, double x, double y, HAlign align, const FontSpec& font,
                 Rgb colour = Black) {
        const double w = TextWidth(font, text), h = FontHeight(font);
        double left = align == HAlign::Left ? x : align == HAlign::Centre ? x - w / 2 : x - w;
        left = std::clamp(left, 0.0, std::max(0.0, figure_.document.pageWidth - w));
        TextBox t;
        t.box = Rect{Round(left), Round(y), Round(w) + 2, Round(h) + 2};
        t.text = text;
        t.lines = {text};
        t.font = font;
        t.clip = false;
        t.colour = colour;
        Page().items.emplace_back(std::move(t));
    }

    static Twips Round(double v) { return static_cast<Twips>(std::lround(v)); }

private:
    DiagramFigure& figure_;
};

double Value(const DiagramPoint& p, int band) { return band == 0 ? p.M : band == 1 ? p.Q : p.delta; }

// Down the page is positive for M (sagging, drawn under the axis on the
// tension side) and δ; Q is drawn upward positive.
double DownSign(int band) { return band == 1 ? -1.0 : 1.0; }

std::string ValueText(int band, double v, const DiagramUnits& u) {
    return band == 0 ? DiagramMomentText(v, u) : band == 1 ? DiagramForceText(v, u) : DiagramDeflectionText(v);
}

std::string UnitText(int band, const DiagramUnits& u) {
    return band == 0 ? MomentUnit(u.outputUnit) : band == 1 ? ForceUnit(u.outputUnit) : std::string("cm");
}

// A round step between the ticks of the span axis.
double TickStep(double span) {
    const double raw = span / 8;
    const double p = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (raw <= m * p) return m * p;
    return 10 * p;
}

}  // namespace

Twips DiagramFigure::XOf(double x) const {
    if (!(span > 0)) return plotLeft;
    return static_cast<Twips>(std::lround(plotLeft + (plotRight - plotLeft) * x / span));
}

double DiagramFigure::XAt(Twips x) const {
    if (plotRight <= plotLeft) return 0;
    return std::clamp(span * (x - plotLeft) / static_cast<double>(plotRight - plotLeft), 0.0, span);
}

std::string DiagramMomentText(double tm, const DiagramUnits& u) {
    return FormatFixed(tm * u.factors.OutputUnitFactor, 3) + " " + MomentUnit(u.outputUnit);
}
std::string DiagramForceText(double t, const DiagramUnits& u) {
    return FormatFixed(t * u.factors.OutputUnitFactor, 3) + " " + ForceUnit(u.outputUnit);
}
std::string DiagramDeflectionText(double cm) {
    // Rounded as the check window and the report round δ, so one place shows one number.
    return std::isfinite(cm) ? DeflectionText(static_cast<float>(cm)) + " cm" : std::string("-");
}

DiagramFigure ComposeDiagramFigure(const BeamRecord& beam, const BeamDiagramData& d, const DiagramUnits& units,
                                   Twips width, Twips height, const BeamDiagramData* lower) {
    // An envelope's lower line holds the same points as its upper one.
    if (lower && lower->points.size() != d.points.size()) lower = nullptr;
    DiagramFigure f;
    f.document.pageWidth = std::max<Twips>(width, Cm(8));
    f.document.pageHeight = std::max<Twips>(height, Cm(10));
    f.span = d.span;
    Composer c(f);
    const double W = f.document.pageWidth, H = f.document.pageHeight;
    const FontSpec title = Font(10, true), label = Font(8.5), small = Font(7.5);
    const double lineH = FontHeight(label);

    // Room at the left for the band titles' values, at the right for labels.
    f.plotLeft = Cm(1.6);
    f.plotRight = static_cast<Twips>(W - Cm(1.2));
    const double x0 = f.plotLeft, x1 = f.plotRight;

    const std::string support = d.supportType == CantileverSupport ? "片持梁" : "単純梁";
    c.AddText("[ " + beam.MemberName + " ]  " + support + (d.endsCaption.empty() ? "" : " " + d.endsCaption) +
                  "  L = " + FormatFixed(d.span, 3) + " m" +
                  (d.caseCaption.empty() ? std::string() : "  " + d.caseCaption),
              x0, Cm(0.3), HAlign::Left, title);

    // The beam and its loads as the report draws them, scaled to the plot width.
    const double beamY = Cm(0.5) + FontHeight(title) + Cm(1.9);
    {
        ReportContext beamPicture;
        beamPicture.canvas.document = std::move(f.document);
        const float bx0 = static_cast<float>(x0 / TwipsPerCm), bx1 = static_cast<float>(x1 / TwipsPerCm);
        const float by0 = static_cast<float>(beamY / TwipsPerCm), by1 = by0 + 0.18f;
        DrawReportPolygon(beamPicture, {{bx0, by0}, {bx1, by0}, {bx1, by1}, {bx0, by1}}, 0, 10, Black, Black, 0);
        if (d.supportType == CantileverSupport) {
            DrawReportPolygon(beamPicture, {{bx0 - 0.4f, by0 - 0.9f}, {bx0, by0 - 0.9f}, {bx0, by1 + 0.7f},
                                            {bx0 - 0.4f, by1 + 0.7f}},
                              0, 10, 0xFFFFFF, Black, 1 + static_cast<int>(FillStyle::UpwardDiagonal));
            DrawReportLine(beamPicture, bx0, by0 - 0.9f, bx0, by1 + 0.7f, 0, 10, Black);
        } else {
            for (int end = 0; end < 2; ++end) {
                const float x = end == 0 ? bx0 : bx1;
                if (EndFixed(d.ends, end)) {
                    // A fixed end: a short hatched wall outside the beam's end.
                    const float out = end == 0 ? -0.3f : 0.3f;
                    DrawReportPolygon(beamPicture, {{x + out, by0 - 0.45f}, {x, by0 - 0.45f}, {x, by1 + 0.45f},
                                                    {x + out, by1 + 0.45f}},
                                      0, 10, 0xFFFFFF, Black, 1 + static_cast<int>(FillStyle::UpwardDiagonal));
                    DrawReportLine(beamPicture, x, by0 - 0.45f, x, by1 + 0.45f, 0, 10, Black);
                } else {
                    DrawReportPolygon(beamPicture, {{x, by1}, {x - 0.14f, by0 + 0.45f}, {x + 0.14f, by0 + 0.45f}},
                                      0, 10, Black, Black, 1 + static_cast<int>(FillStyle::Solid));
                }
            }
        }
        if (d.span > 0) DrawBeamLoads(beamPicture, beam, bx0, by0, (bx1 - bx0) / static_cast<float>(d.span));
        f.document = std::move(beamPicture.canvas.document);
    }
    // Lateral braces: a cross under the beam, as a brace is drawn on a plan.
    const double crossY = beamY + Cm(0.18 + 0.22), crossR = Cm(0.11);
    for (double x : d.braces) {
        if (!(d.span > 0) || !(x > 0 && x < d.span)) continue;
        const double px = f.XOf(x);
        c.AddLine(px - crossR, crossY - crossR, px + crossR, crossY + crossR, Black, 15);
        c.AddLine(px - crossR, crossY + crossR, px + crossR, crossY - crossR, Black, 15);
    }

    // The span axis with its ticks, under the beam.
    const double axisY = beamY + Cm(0.85);
    c.AddLine(x0, axisY, x1, axisY, Grey);
    if (d.span > 0) {
        const double step = TickStep(d.span);
        for (int i = 0;; ++i) {
            const double x = i * step;
            if (x > d.span * (1 + 1e-9)) break;
            const double px = f.XOf(x);
            c.AddLine(px, axisY - Cm(0.08), px, axisY + Cm(0.08), Grey);
            c.AddText(FormatGeneral(x), px, axisY + Cm(0.1), HAlign::Centre, small, Grey);
        }
        c.AddText("x (m)", x1 + Cm(0.4), axisY - FontHeight(small) / 2, HAlign::Left, small, Grey);
    }

    const std::string note = MaxMomentNote(d, units.factors, units.outputUnit);
    const double noteH = note.empty() ? 0 : lineH + Cm(0.2);
    const bool marks = !d.braces.empty() || !d.checkedPlaces.empty();
    const double legendH = marks ? lineH + Cm(0.2) : 0;
    const double bandsTop = axisY + Cm(0.6), bandsBottom = H - Cm(0.3) - noteH - legendH;
    // A checked place: a small black triangle standing on the moment axis, tip down.
    const double markW = Cm(0.12), markH = Cm(0.22);
    auto checkMark = [&](double px, double bottomY) {
        c.AddFill({{Composer::Round(px - markW), Composer::Round(bottomY - markH)},
                   {Composer::Round(px + markW), Composer::Round(bottomY - markH)},
                   {Composer::Round(px), Composer::Round(bottomY)}},
                  Black);
    };
    const double bandH = (bandsBottom - bandsTop) / 3;

    const DiagramExtreme* maxima[3] = {&d.maxM, &d.maxQ, &d.maxDelta};
    for (int b = 0; b < 3; ++b) {
        const double top = bandsTop + b * bandH;
        const double plotTop = top + lineH + Cm(0.45), plotBottom = top + bandH - Cm(0.45);
        // The deflection of an envelope is the long-term one, the only one judged.
        c.AddText(std::string(Styles[b].title) + " (" + UnitText(b, units) + ")" +
                      (lower && b == 2 ? "  " + d.maxDelta.ofCase : std::string()),
                  x0 - Cm(1.2), top, HAlign::Left, label, Styles[b].line);

        double lo = 0, hi = 0;
        bool finite = !d.points.empty();
        for (const BeamDiagramData* line : {&d, lower}) {
            if (!line) continue;
            for (const DiagramPoint& p : line->points) {
                const double v = DownSign(b) * Value(p, b);
                if (!std::isfinite(v)) finite = false;
                else lo = std::min(lo, v), hi = std::max(hi, v);
            }
        }
        const double range = hi - lo;
        const double scale = range > 0 ? (plotBottom - plotTop) / range : 0;
        const double zeroY = range > 0 ? plotTop - lo * scale : (plotTop + plotBottom) / 2;
        f.bands[static_cast<std::size_t>(b)] = {static_cast<Twips>(plotTop), static_cast<Twips>(plotBottom),
                                                Composer::Round(zeroY), DownSign(b) * scale};
        auto yOf = [&](const DiagramPoint& p) { return zeroY + DownSign(b) * Value(p, b) * scale; };

        if (finite) {
            for (const BeamDiagramData* line : {&d, lower}) {
                if (!line) continue;
                std::vector<Point> area;
                area.reserve(line->points.size() + 2);
                area.push_back({Composer::Round(x0), Composer::Round(zeroY)});
                for (const DiagramPoint& p : line->points) area.push_back({f.XOf(p.x), Composer::Round(yOf(p))});
                area.push_back({Composer::Round(x1), Composer::Round(zeroY)});
                c.AddFill(area, Styles[b].fill);
            }
        }
        // The ends of the beam, then the axis over the fill.
        c.AddLine(x0, plotTop - Cm(0.2), x0, plotBottom + Cm(0.2), Grey, 0, PenStyle::Dot);
        c.AddLine(x1, plotTop - Cm(0.2), x1, plotBottom + Cm(0.2), Grey, 0, PenStyle::Dot);
        if (b == 0) {
            // The braces bound the unbraced lengths of the moment.
            for (double x : d.braces)
                if (d.span > 0 && x > 0 && x < d.span)
                    c.AddLine(f.XOf(x), plotTop - Cm(0.2), f.XOf(x), plotBottom + Cm(0.2), Grey, 0, PenStyle::DashDot);
        }
        c.AddLine(x0, zeroY, x1, zeroY, Black);
        if (!finite) {
            c.AddText("算定できません", (x0 + x1) / 2, zeroY - lineH - Cm(0.1), HAlign::Centre, label, Grey);
            continue;
        }
        for (const BeamDiagramData* line : {&d, lower}) {
            if (!line) continue;
            const std::vector<DiagramPoint>& points = line->points;
            for (std::size_t i = 1; i < points.size(); ++i)
                c.AddLine(f.XOf(points[i - 1].x), yOf(points[i - 1]), f.XOf(points[i].x), yOf(points[i]),
                          Styles[b].line, 15);
        }
        // Over the curves, so that a curve crossing the axis there does not hide one.
        if (b == 0)
            for (double x : d.checkedPlaces)
                if (d.span > 0 && x >= 0 && x <= d.span) checkMark(f.XOf(x), zeroY);

        // The largest magnitude: a mark, a thin line to the axis and its value.
        // Of an envelope the largest of the upper line and the smallest of the
        // lower (once where they are one), with their cases.
        std::vector<std::pair<const DiagramExtreme*, std::string>> labelled;
        const char* names[3] = {"Mmax", "Qmax", "δmax"};
        if (!lower) {
            labelled.push_back({maxima[b], names[b]});
        } else {
            const DiagramExtreme* lowest[3] = {&lower->maxM, &lower->maxQ, &lower->maxDelta};
            const DiagramExtreme& u = *maxima[b];
            const DiagramExtreme& l = *lowest[b];
            if (u.x == l.x && u.value == l.value) {
                labelled.push_back({&u, names[b]});
            } else {
                if (u.value > 0) labelled.push_back({&u, names[b]});
                if (l.value < 0) labelled.push_back({&l, b == 0 ? "Mmin" : b == 1 ? "Qmin" : "δmin"});
            }
        }
        for (const auto& [extreme, name] : labelled) {
            const DiagramExtreme& e = *extreme;
            if (!(range > 0 && e.value != 0)) continue;
            const double px = f.XOf(e.x), py = zeroY + DownSign(b) * e.value * scale;
            c.AddLine(px, zeroY, px, py, Styles[b].line, 0, PenStyle::Dash);
            const double r = Cm(0.07);
            c.AddFill({{Composer::Round(px - r), Composer::Round(py)}, {Composer::Round(px), Composer::Round(py - r)},
                       {Composer::Round(px + r), Composer::Round(py)}, {Composer::Round(px), Composer::Round(py + r)}},
                      Styles[b].line);
            const std::string text = name + " = " + ValueText(b, b == 0 ? InCheckSign(d, e.value) : e.value, units) +
                                     " (x = " + FormatFixed(e.x, 3) + " m" +
                                     (lower && !e.ofCase.empty() && b != 2 ? ", " + e.ofCase : std::string()) + ")";
            const bool below = py > zeroY;
            const double ty = below ? py + Cm(0.1) : py - lineH - Cm(0.1);
            const HAlign align = px < (x0 + x1) / 2 ? HAlign::Left : HAlign::Right;
            c.AddText(text, align == HAlign::Left ? px + Cm(0.15) : px - Cm(0.15), ty, align, label,
                      Styles[b].line);
        }
        // Where the check took its moment, when that is not the largest.
        if (b == 0 && !note.empty()) {
            const double px = f.XOf(d.xM);
            c.AddLine(px, plotTop - Cm(0.2), px, plotBottom + Cm(0.2), Black, 0, PenStyle::DashDot);
            c.AddText("算定位置", px, plotTop - Cm(0.2) - FontHeight(small), HAlign::Centre, small);
        }
    }
    if (!note.empty()) c.AddText(note, x0, bandsBottom + Cm(0.1), HAlign::Left, label, 0xC00000);
    if (marks) {
        // The legend of the marks, in black, so that a print in grey reads it.
        const double y = bandsBottom + noteH + Cm(0.1);
        double x = x0;
        checkMark(x + markW, y + lineH / 2 + markH / 2);
        x += 2 * markW + Cm(0.15);
        c.AddText("算定位置", x, y, HAlign::Left, label);
        x += TextWidth(label, "算定位置") + Cm(0.6);
        if (!d.braces.empty()) {
            const double cy = y + lineH / 2;
            c.AddLine(x, cy - crossR, x + 2 * crossR, cy + crossR, Black, 15);
            c.AddLine(x, cy + crossR, x + 2 * crossR, cy - crossR, Black, 15);
            x += 2 * crossR + Cm(0.15);
            c.AddText("横補剛位置", x, y, HAlign::Left, label);
        }
    }
    return f;
}

}  // namespace zolk::report
