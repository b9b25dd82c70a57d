// ﾌｧｲﾙ → 部材データのCSV出力 and CSVから部材を読込み: the beams of the project to
// and from the table for spreadsheets (docs/beams-csv.md).
#pragma once

#include <string>

class QWidget;

namespace zolk {
class ProjectSession;
struct BeamCsvContext;
}

namespace zolk::ui {

class BeamCommands;

// Asks for the file ("<project name>_部材データ.csv") and writes the stored beams.
bool ExportBeamsCsv(QWidget* owner, const ProjectSession& session);

// What reading a table needs: the section tables of both JIS editions from
// `tableFolder`, the session's grades and defaults.
BeamCsvContext BeamCsvContextOf(const ProjectSession& session, const std::string& tableFolder);

// Asks for a table, reads it and hands it to the beam commands, which list its
// faults or ask before adding its beams. True when beams were added.
bool ImportBeamsCsv(QWidget* owner, ProjectSession& session, BeamCommands& commands, const std::string& tableFolder);

}  // namespace zolk::ui
