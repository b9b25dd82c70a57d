// A page of a display list as SVG: the same primitives the painter draws.
#include <cstdio>
#include <map>
#include <string>

#include "report/diagram_figure.h"
#include "report/report_fonts.h"

namespace zolk::report {
namespace {

std::string Colour(Rgb rgb) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFF));
    return buf;
}

std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string Stroke(const Pen& pen) {
    if (pen.style == PenStyle::None) return " stroke=\"none\"";
    const int width = pen.width > 0 ? pen.width : 6;
    std::string s = " stroke=\"" + Colour(pen.colour) + "\" stroke-width=\"" + std::to_string(width) + "\"";
    switch (pen.style) {
        case PenStyle::Dash: s += " stroke-dasharray=\"60 30\""; break;
        case PenStyle::Dot: s += " stroke-dasharray=\"15 25\""; break;
        case PenStyle::DashDot: s += " stroke-dasharray=\"60 25 15 25\""; break;
        case PenStyle::DashDotDot: s += " stroke-dasharray=\"60 25 15 25 15 25\""; break;
        default: break;
    }
    return s;
}

std::string FontFamily(const FontSpec& f) {
    const bool gothic = f.family.find("ゴシック") != std::string::npos;
    return gothic ? "IPAGothic, IPAexGothic, sans-serif" : "IPAMincho, IPAexMincho, serif";
}

class Writer {
public:
    std::string body, defs;

    std::string Pattern(const Fill& fill) {
        const auto key = std::make_pair(static_cast<int>(fill.style), fill.colour);
        auto it = patterns_.find(key);
        if (it != patterns_.end()) return it->second;
        const std::string id = "hatch" + std::to_string(patterns_.size());
        std::string lines;
        const std::string pen = " stroke=\"" + Colour(fill.colour) + "\" stroke-width=\"6\"";
        auto line = [&](int x1, int y1, int x2, int y2) {
            lines += "<line x1=\"" + std::to_string(x1) + "\" y1=\"" + std::to_string(y1) + "\" x2=\"" +
                     std::to_string(x2) + "\" y2=\"" + std::to_string(y2) + "\"" + pen + "/>";
        };
        switch (fill.style) {
            case FillStyle::Horizontal: line(0, 0, 55, 0); break;
            case FillStyle::Vertical: line(0, 0, 0, 55); break;
            case FillStyle::UpwardDiagonal: line(0, 55, 55, 0); break;
            case FillStyle::DownwardDiagonal: line(0, 0, 55, 55); break;
            case FillStyle::Cross: line(0, 0, 55, 0); line(0, 0, 0, 55); break;
            default: line(0, 55, 55, 0); line(0, 0, 55, 55); break;
        }
        defs += "<pattern id=\"" + id + "\" width=\"55\" height=\"55\" patternUnits=\"userSpaceOnUse\">" + lines +
                "</pattern>\n";
        patterns_[key] = id;
        return id;
    }

    void Text(const TextBox& t) {
        if (t.lines.empty()) return;
        const double pitch = t.linePitch > 0 ? t.linePitch : FontHeight(t.font);
        const double total = pitch * static_cast<double>(t.lines.size());
        double top = t.box.y;
        if (t.valign == VAlign::Middle) top += (t.box.height - total) / 2;
        if (t.valign == VAlign::Bottom) top += t.box.height - total;
        const double lead = (pitch - FontHeight(t.font)) / 2;
        const char* anchor = t.align == HAlign::Centre ? "middle" : t.align == HAlign::Right ? "end" : "start";
        const double x = t.align == HAlign::Centre ? t.box.x + t.box.width / 2.0
                         : t.align == HAlign::Right ? static_cast<double>(t.box.Right())
                                                    : static_cast<double>(t.box.x);
        for (std::size_t i = 0; i < t.lines.size(); ++i) {
            const double baseline = top + pitch * static_cast<double>(i) + lead + FontAscent(t.font);
            char pos[96];
            std::snprintf(pos, sizeof pos, "x=\"%.0f\" y=\"%.0f\"", x, baseline);
            body += std::string("<text ") + pos + " font-family=\"" + FontFamily(t.font) + "\" font-size=\"" +
                    std::to_string(static_cast<int>(t.font.points * 20)) + "\"" +
                    (t.font.bold ? " font-weight=\"bold\"" : "") + " fill=\"" + Colour(t.colour) +
                    "\" text-anchor=\"" + anchor + "\" xml:space=\"preserve\">" + Escaped(t.lines[i]) + "</text>\n";
        }
    }

    void LineOf(const Point& a, const Point& b, const Pen& pen) {
        if (pen.style == PenStyle::None) return;
        body += "<line x1=\"" + std::to_string(a.x) + "\" y1=\"" + std::to_string(a.y) + "\" x2=\"" +
                std::to_string(b.x) + "\" y2=\"" + std::to_string(b.y) + "\"" + Stroke(pen) + "/>\n";
    }

    void PolygonOf(const Polygon& p) {
        if (p.points.size() < 2) return;
        std::string points;
        for (const Point& q : p.points) points += std::to_string(q.x) + "," + std::to_string(q.y) + " ";
        std::string fill = "none";
        if (p.fill.style == FillStyle::Solid) fill = Colour(p.fill.colour);
        else if (p.fill.style != FillStyle::Transparent) fill = "url(#" + Pattern(p.fill) + ")";
        body += "<polygon points=\"" + points + "\" fill=\"" + fill + "\"" + Stroke(p.pen) + "/>\n";
    }

private:
    std::map<std::pair<int, Rgb>, std::string> patterns_;
};

}  // namespace

std::string DocumentPageSvg(const ReportDocument& document, int pageIndex) {
    Writer w;
    if (pageIndex >= 0 && pageIndex < static_cast<int>(document.pages.size())) {
        for (const Primitive& item : document.pages[static_cast<std::size_t>(pageIndex)].items) {
            if (const auto* t = std::get_if<TextBox>(&item)) {
                w.Text(*t);
            } else if (const auto* c = std::get_if<TableCell>(&item)) {
                const Borders& b = c->borders;
                const Rect& r = c->cell;
                if (b.top) w.LineOf({r.x, r.y}, {r.Right(), r.y}, b.pen);
                if (b.bottom) w.LineOf({r.x, r.Bottom()}, {r.Right(), r.Bottom()}, b.pen);
                if (b.left) w.LineOf({r.x, r.y}, {r.x, r.Bottom()}, b.pen);
                if (b.right) w.LineOf({r.Right(), r.y}, {r.Right(), r.Bottom()}, b.pen);
                w.Text(c->text);
            } else if (const auto* l = std::get_if<Line>(&item)) {
                w.LineOf(l->from, l->to, l->pen);
            } else if (const auto* p = std::get_if<Polygon>(&item)) {
                w.PolygonOf(*p);
            }
        }
    }
    char head[256];
    std::snprintf(head, sizeof head,
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.2fcm\" height=\"%.2fcm\" "
                  "viewBox=\"0 0 %d %d\">\n",
                  document.pageWidth / 567.0, document.pageHeight / 567.0, document.pageWidth, document.pageHeight);
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + head + "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n" +
           (w.defs.empty() ? "" : "<defs>\n" + w.defs + "</defs>\n") + w.body + "</svg>\n";
}

}  // namespace zolk::report
