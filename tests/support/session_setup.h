// Setting a session up for a test through its commands: a project built in
// the test, an edit of the open project, the grades and defaults it is checked with.
#pragma once

#include <string>
#include <utility>

#include "model/records.h"
#include "session/project_session.h"
#include "session/record_transfer.h"

namespace zolk::test {

// `project` becomes the open project, as if read from `file`.
inline void SetProject(ProjectSession& session, Project project, const std::string& file = NewProjectName) {
    session.OpenProject(std::move(project), file);
}

// The open project changed by `edit` (a beam the window could not have typed,
// a count beyond the slots): opened again as it then stands, the current beam
// shown again, the units and the file name kept.
template <class Edit>
void EditProject(ProjectSession& session, Edit&& edit) {
    Project project = session.Project();
    edit(project);
    const int current = session.CurrentBeam();
    const int input = session.InputUnit();
    const int output = session.OutputUnit();
    session.OpenProject(std::move(project), session.FileName());
    if (session.InputUnit() != input) session.TakeInputUnit(input);
    if (session.OutputUnit() != output) session.SetOutputUnit(output, false);
    if (current != 1) session.ShowBeam(current);
}

// `draft` stored as beam `number` of the open project in a fresh slot, the
// project counting at least that many beams; false when the store refused it.
inline bool StoreDraft(ProjectSession& session, const BeamDraft& draft, int number = 1) {
    ProgramState state = session.State();
    if (!StoreInputInBeam(state, session.Grades(), draft, number, false, true).ok) return false;
    if (state.project.Settings.BeamCount < number) state.project.Settings.BeamCount = static_cast<int16_t>(number);
    EditProject(session, [&](Project& p) { p = state.project; });
    return true;
}

// The grades SS400 and SM490 (F 2.4 and 3.3 t/cm2).
inline SteelGradeTable TwoGrades() {
    SteelGradeTable grades;
    grades.Names = {"SS400", "SM490"};
    grades.F = {2.4f, 3.3f};
    return grades;
}

}  // namespace zolk::test
