// The one set of program-wide records of a running program, owned by the
// application and handed to every window (tests make their own).
#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "model/program_state.h"
#include "storage/file_result.h"
#include "storage/grade_table.h"
#include "storage/section_tables.h"

class QPrinter;

namespace zolk::ui {

struct AppContext {
    ProgramState state;
    SectionTables tables;    // rolled-section tables of state.JisTableType
    SteelGradeTable grades;  // steel grades with F in t/cm2
    // The three-way question of the report command.
    QString BeamCommitPrompt;
    int16_t BeamCommitChoice = 0;
    // Set when this run changed the defaults: only then is the defaults file written on exit.
    bool defaultsChanged = false;
    // How reading the defaults file at start-up went (a failure is noted once).
    FileResult defaultsRead;
    // The defaults as last read from or written to the file: a field that still
    // holds this value was not changed here, and a write takes the file's value
    // for it (another running copy may have changed it).
    DefaultsRecord defaultsBase;
    // The program's printer for the run (owned by the main window).
    QPrinter* printer = nullptr;
    // 1 while the input area belongs to no stored beam (cleared, being deleted,
    // edits dropped): the next beam switch applies nothing from it.
    int16_t DetachedInputFlag = 0;
    // 1 after a file read: the next beam switch stores no load list.
    int16_t SkipLoadStoreFlag = 0;
};

}  // namespace zolk::ui
