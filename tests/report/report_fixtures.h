// Beams, projects and look-ups shared by the report tests.
#pragma once

#include <QGuiApplication>
#include <memory>
#include <string>
#include <vector>

#include "engine/beam_section.h"
#include "model/units.h"
#include "report/beam_block.h"
#include "report/document.h"
#include "report/gui_application.h"
#include "report/report_frame.h"
#include "storage/defaults_file.h"

namespace zolk::report::testing {

// Text measurement needs a QGuiApplication; one lives for the whole test run.
inline void EnsureApp() {
    static std::unique_ptr<QGuiApplication> app = EnsureGuiApplication();
}

// A rolled H-shape of SS400 with the properties the section routine gives.
inline BeamRecord RolledBeam(const std::string& name, float h, float b, float tw, float tf, float r, float span) {
    BeamRecord beam;
    beam.MemberName = name;
    beam.SectionKind = KindWide;
    beam.H = h;
    beam.B = b;
    beam.tw = tw;
    beam.tf = tf;
    beam.r = r;
    auto n = [](float v) {
        std::string s = std::to_string(static_cast<int>(v));
        return s;
    };
    beam.SectionName = "H-" + n(h) + "x" + n(b) + "x" + n(tw) + "x" + n(tf) + "x" + n(r);
    beam.Span = span;
    beam.BucklingLength = span;
    beam.MomentPos = span / 2;
    beam.F = 2.4f;
    beam.GradeName = "SS400";
    beam.IxPercent = beam.ZxPercent = beam.AsxPercent = 100;
    SetMaterialConstants(beam.Material, 0);
    ApplySectionProperties(beam);
    return beam;
}

inline void AddLoad(BeamRecord& beam, int16_t type, float value, float l1, float l2 = 0, float l3 = 0,
                    float l4 = 0, float height = 0) {
    const auto i = static_cast<std::size_t>(beam.LoadCount++);
    beam.LoadType[i] = type;
    beam.LoadValue[i] = value;
    beam.LoadLengths[i] = {l1, l2, l3, l4};
    beam.LoadHeight[i] = height;
}

inline BeamRecord LoadedBeam(const std::string& name, float span = 6) {
    BeamRecord beam = RolledBeam(name, 400, 200, 8, 13, 13, span);
    AddLoad(beam, UniformLoad, 0.5f, 0, span, 0, 0, 3);
    AddLoad(beam, PointLoad, 2.0f, span / 2);
    return beam;
}

inline Project ProjectOf(const std::vector<BeamRecord>& beams, int16_t unitMode = 0) {
    Project p;
    p.Settings.BeamCount = static_cast<int16_t>(beams.size());
    p.Settings.UnitMode = unitMode;
    p.Settings.ReportHeading = "梁断面算定結果";
    p.Settings.PageNumbering = 2;
    p.Settings.FirstPageNumber = 1;
    for (std::size_t i = 0; i < beams.size(); ++i) p.Beams[i] = beams[i];
    return p;
}

inline ReportUnits Units(int16_t in, int16_t out) {
    ReportUnits u;
    u.inputUnit = in;
    u.outputUnit = out;
    u.factors.LoadUnitFactor = in == 1 ? 9.80665f : 1.0f;
    u.factors.OutputUnitFactor = out == 1 ? 9.80665f : 1.0f;
    return u;
}

// A set-up report context, as the report window has it before the build.
inline ReportContext SetUpContext() {
    EnsureApp();
    ReportContext c;
    ReportPageSetup(c);
    return c;
}

template <typename T>
std::vector<const T*> ItemsOf(const ReportPage& page) {
    std::vector<const T*> out;
    for (const Primitive& p : page.items)
        if (const T* t = std::get_if<T>(&p)) out.push_back(t);
    return out;
}

// Cells of one table kind on the page, in the order they were written.
inline std::vector<const TableCell*> CellsOf(const ReportPage& page, int tag) {
    std::vector<const TableCell*> out;
    for (const TableCell* c : ItemsOf<TableCell>(page))
        if (c->table == tag) out.push_back(c);
    return out;
}

// The cell of the `index`-th table of that kind on the page (0 upper block, 1 lower).
inline const TableCell* CellAt(const ReportPage& page, int tag, int row, int column, int index = 0) {
    int seen = -1;
    for (const TableCell* c : CellsOf(page, tag)) {
        if (c->row == 0 && c->column == 0) ++seen;
        if (seen == index && c->row == row && c->column == column) return c;
    }
    return nullptr;
}

// Member names of the beams on a page, top block first.
inline std::vector<std::string> MemberNamesOn(const ReportPage& page) {
    std::vector<std::string> names;
    for (const TableCell* c : CellsOf(page, CalculationTableTag))
        if (c->row == 0 && c->column == 1) names.push_back(c->text.text);
    return names;
}

inline std::vector<std::string> FrameTexts(const ReportPage& page) {
    std::vector<std::string> out;
    for (const TextBox* t : ItemsOf<TextBox>(page)) out.push_back(t->text);
    return out;
}

}  // namespace zolk::report::testing
