#include "report/table_writer.h"

#include <algorithm>
#include <charconv>

#include "report/report_fonts.h"

namespace zolk::report {

std::vector<TableColumn> ParseTableFormat(std::string_view format) {
    std::vector<TableColumn> columns;
    if (format.empty() || format.back() != ';') return {};
    format.remove_suffix(1);
    while (true) {
        std::size_t bar = format.find('|');
        std::string_view spec = format.substr(0, bar);
        TableColumn c;
        if (!spec.empty() && spec.front() == '+') {
            c.wrap = true;
            spec.remove_prefix(1);
        }
        if (spec.empty()) return {};
        switch (spec.front()) {
            case '<': c.align = HAlign::Left; break;
            case '^': c.align = HAlign::Centre; break;
            case '>': c.align = HAlign::Right; break;
            default: return {};
        }
        spec.remove_prefix(1);
        auto [end, ec] = std::from_chars(spec.data(), spec.data() + spec.size(), c.width);
        if (ec != std::errc() || end != spec.data() + spec.size() || c.width <= 0) return {};
        columns.push_back(c);
        if (bar == std::string_view::npos) break;
        format.remove_prefix(bar + 1);
    }
    return columns;
}

Twips TableWidth(const std::vector<TableColumn>& columns) {
    Twips w = 0;
    for (const TableColumn& c : columns) w += c.width;
    return w;
}

Twips AddTable(ReportPage& page, int tag, Twips x, Twips y, const std::vector<TableColumn>& columns,
               const std::vector<TableRow>& rows, const TableStyle& style) {
    Twips top = y;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const TableRow& row = rows[r];
        // Lay out every cell first: the tallest decides the row height.
        std::vector<TextBox> boxes;
        Twips needed = 0;
        Twips left = x;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            TextBox t;
            t.text = c < row.cells.size() ? row.cells[c] : std::string();
            t.font = (c < row.fonts.size() && row.fonts[c]) ? *row.fonts[c] : style.font;
            t.align = (c < row.aligns.size() && row.aligns[c]) ? *row.aligns[c] : columns[c].align;
            t.valign = VAlign::Middle;
            t.clip = true;
            Twips inner = std::max<Twips>(0, columns[c].width - 2 * style.paddingX);
            if (style.minPoints > 0) {
                auto widest = [&t] {
                    double w = 0;
                    for (const std::string& line : WrapText(t.font, t.text, 1e12))
                        w = std::max(w, TextWidth(t.font, line));
                    return w;
                };
                // Widths of unhinted outlines are proportional to the size to
                // far better than 1 %: a size whose scaled width is clearly too
                // wide is passed over unmeasured, and only the sizes near the
                // fit are measured, so the size chosen is the one measuring
                // every step gives.
                const double firstPoints = t.font.points;
                const double firstWidth = widest();
                double width = firstWidth;
                while (t.font.points - 0.5 >= style.minPoints && width > inner) {
                    t.font.points -= 0.5;
                    const double scaled = firstWidth * t.font.points / firstPoints;
                    width = scaled > inner * 1.02 ? scaled : widest();
                }
            }
            t.linePitch = LinePitch(t.font);
            if (columns[c].wrap) {
                t.lines = WrapText(t.font, t.text, inner);
            } else {
                t.lines = WrapText(t.font, t.text, 1e12);
            }
            if (t.text.empty()) t.lines.clear();
            const int maxLines = row.maxLines > 0 ? row.maxLines : style.maxLines;
            if (maxLines > 0 && static_cast<int>(t.lines.size()) > maxLines)
                t.lines.resize(static_cast<std::size_t>(maxLines));
            needed = std::max<Twips>(needed, static_cast<Twips>(t.lines.size()) * t.linePitch);
            t.box = {left + style.paddingX, 0, inner, 0};
            left += columns[c].width;
            boxes.push_back(std::move(t));
        }
        Twips height = row.height > 0 ? row.height
                                      : std::max<Twips>(needed, LinePitch(style.font)) + 2 * style.paddingY;
        left = x;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            TableCell cell;
            cell.table = tag;
            cell.row = static_cast<int>(r);
            cell.column = static_cast<int>(c);
            cell.cell = {left, top, columns[c].width, height};
            if (row.borders) cell.borders = {true, true, true, true, style.border};
            cell.text = std::move(boxes[c]);
            Twips padY = std::min(style.paddingY, height / 2);
            cell.text.box.y = top + padY;
            cell.text.box.height = height - 2 * padY;
            page.items.emplace_back(std::move(cell));
            left += columns[c].width;
        }
        top += height;
    }
    return top - y;
}

}  // namespace zolk::report
