// The display list of a report as plain text, one primitive a line, every
// number exact: two reports that give the same text draw the same pages.
#pragma once

#include <cstdio>
#include <string>
#include <variant>

#include "report/document.h"

namespace zolk::report::testing {

inline std::string DisplayListText(const ReportDocument& doc) {
    std::string out;
    auto add = [&out](const char* format, auto... values) {
        char buffer[160];
        std::snprintf(buffer, sizeof buffer, format, values...);
        out += buffer;
    };
    auto rect = [&](const Rect& r) { add(" [%d %d %d %d]", r.x, r.y, r.width, r.height); };
    auto pen = [&](const Pen& p) { add(" pen(%d %d %06x)", int(p.style), p.width, p.colour); };
    auto text = [&](const TextBox& t) {
        rect(t.box);
        add(" font(%s %.17g %d) pitch %d align %d/%d clip %d colour %06x", t.font.family.c_str(),
            t.font.points, int(t.font.bold), t.linePitch, int(t.align), int(t.valign), int(t.clip), t.colour);
        out += " text \"" + t.text + "\"";
        for (const std::string& line : t.lines) out += " | " + line;
    };
    add("document %d x %d, %zu pages\n", doc.pageWidth, doc.pageHeight, doc.pages.size());
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
        add("page %zu\n", p + 1);
        for (const Primitive& item : doc.pages[p].items) {
            if (const auto* t = std::get_if<TextBox>(&item)) {
                out += "text";
                text(*t);
            } else if (const auto* c = std::get_if<TableCell>(&item)) {
                add("cell %d %d %d", c->table, c->row, c->column);
                rect(c->cell);
                const Borders& b = c->borders;
                add(" borders %d%d%d%d", int(b.left), int(b.top), int(b.right), int(b.bottom));
                pen(b.pen);
                text(c->text);
            } else if (const auto* l = std::get_if<Line>(&item)) {
                add("line %d %d %d %d", l->from.x, l->from.y, l->to.x, l->to.y);
                pen(l->pen);
            } else if (const auto* g = std::get_if<Polygon>(&item)) {
                out += "polygon";
                for (const Point& pt : g->points) add(" %d,%d", pt.x, pt.y);
                pen(g->pen);
                add(" fill(%d %06x)", int(g->fill.style), g->fill.colour);
            }
            out += '\n';
        }
    }
    return out;
}

}  // namespace zolk::report::testing
