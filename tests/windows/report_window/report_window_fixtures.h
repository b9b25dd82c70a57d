// Projects and contexts shared by the report window tests.
#pragma once

#include <QString>
#include <QtTest>

#include "session/project_session.h"
#include "engine/beam_section.h"
#include "model/units.h"
#include "storage/project_file.h"
#include "support/session_setup.h"

namespace zolk::test {

// Reads a project from the examples directory of the source tree into the session, along with its
// path. A failed QVERIFY2 returns from this function only: the test counts as failed, but the
// caller's next lines still run.
inline void LoadExample(ProjectSession& context, const char* name = "office-floor.Tav") {
    const QString file = QStringLiteral(ZOLK_SOURCE_DIR "/examples/") + QString::fromUtf8(name);
    const std::string path = file.toStdString();
    Project project;
    const FileResult read = ReadProjectFile(path, project);
    QVERIFY2(read.ok, read.message.c_str());
    SetProject(context, std::move(project), path);
}

// A complete beam under one uniform load over the whole span, so that a test need only change what
// it is about. The judged position is half the span, 3 for the default 6.
inline BeamRecord SimpleBeam(const std::string& name, float span = 6) {
    BeamRecord beam;
    beam.MemberName = name;
    beam.SectionKind = KindWide;
    beam.H = 400;
    beam.B = 200;
    beam.tw = 8;
    beam.tf = 13;
    beam.r = 13;
    beam.SectionName = "H-400x200x8x13x13";
    beam.Span = span;
    beam.BucklingLength = span;
    beam.MomentPos = span / 2;
    beam.F = 2.4f;
    beam.GradeName = "SS400";
    beam.IxPercent = beam.ZxPercent = beam.AsxPercent = 100;
    SetMaterialConstants(beam.Material, 0);
    ApplySectionProperties(beam);
    beam.LoadCount = 1;
    beam.LoadType[0] = UniformLoad;
    beam.LoadValue[0] = 0.5f;
    beam.LoadLengths[0] = {0, span, 0, 0};
    beam.LoadHeight[0] = 3;
    return beam;
}

// Beams named B1, B2, ...; `noCalc` lists the 1-based numbers marked "この梁は計算しない".
inline void SetBeams(ProjectSession& context, int count, std::initializer_list<int> noCalc = {}) {
    // Starts from an empty project, so nothing of the session's former beams remains; only its
    // file name is kept.
    Project p;
    p.Settings.BeamCount = static_cast<int16_t>(count);
    p.Settings.ReportHeading = "梁断面算定結果";
    p.Settings.PageNumbering = 2;
    p.Settings.FirstPageNumber = 1;
    for (int i = 1; i <= count; ++i) p.Beam(i) = SimpleBeam(QStringLiteral("B%1").arg(i).toStdString());
    // Counts from 1 like the beam names: {2} marks B2. Numbers should lie within 1 to count.
    for (int n : noCalc) p.Beam(n).NoCalc = 1;
    SetProject(context, std::move(p), context.FileName());
}

}  // namespace zolk::test
