/*
 * Carries the two CSV menu commands between the file dialogs and the session. Export turns away a
 * project with no beams, then gives ExportCsvFile a callback that writes the table from the
 * session's project, not from the text in the input area. Import asks for a file, reads it whole
 * and parses it, but changes no beam itself: the result goes to BeamCommands::ImportBeams, which
 * asks the user and adds the beams.
 */
#include "main_window/beam_csv_menu.h"

#include "exports/csv_export.h"
#include "common/path_utils.h"
#include "main_window/beam_commands.h"
#include "model/units.h"
#include "session/beam_csv.h"
#include "session/files_in_use.h"
#include "session/project_session.h"
#include "shared/export_folder.h"
#include "shared/file_dialogs.h"
#include "shared/file_in_use_refusal.h"
#include "shared/message_service.h"
#include "shared/qt_text.h"
#include "storage/file_io.h"
#include "storage/file_result.h"

namespace zolk::ui {
namespace {

const QString CsvFilter = QStringLiteral("CSV(*.csv *.CSV);;すべてのﾌｧｲﾙ(*.*)");

// A table of 50 beams with 20 loads each is some 150 KB.
constexpr std::size_t MaxTableBytes = std::size_t{16} << 20;

// A project still called NewProjectName yields an empty string, so that name is not passed on as
// if it were a path.
std::string ProjectFileOf(const ProjectSession& session) {
    return session.FileName() == NewProjectName ? std::string() : session.FileName();
}

}  // namespace

bool ExportBeamsCsv(QWidget* owner, const ProjectSession& session) {
    if (session.BeamCount() == 0) {
        ShowMessage(QStringLiteral("出力する梁がありません。"), StyleOk, TitleHalf);
        return false;
    }
    return ExportCsvFile(owner, {QStringLiteral("部材データのCSV出力"), QStringLiteral("部材データ.csv"), CsvFilter},
                         ProjectFileOf(session), FilesInUse(session.State(), true), [&] {
                             return WriteBeamCsv(session.Project(), session.InputUnit(),
                                                 CsvEncoding::Utf8WithBom);
                         });
}

BeamCsvContext BeamCsvContextOf(const ProjectSession& session, const std::string& tableFolder) {
    BeamCsvContext context;
    // The type number is both the argument of the load and the index into tables, so the two must
    // stay in step.
    for (int type : {0, 1}) context.tables[static_cast<std::size_t>(type)] = LoadSectionTables(tableFolder, type);
    context.grades = session.Grades();
    context.defaults = session.Defaults();
    return context;
}

bool ImportBeamsCsv(QWidget* owner, ProjectSession& session, BeamCommands& commands, const std::string& tableFolder) {
    FileDialogRequest request;
    request.mode = FileDialogRequest::Open;
    request.title = QStringLiteral("CSVから部材を読込み");
    request.initialPath = ExportFolder(ProjectFileOf(session));
    request.filter = CsvFilter;
    const QString path = AskFileName(owner, request);
    // An empty path ends the command without a message; false tells the caller that no beams were
    // added.
    if (path.isEmpty()) return false;
    std::string bytes, message;
    // The limit works out at 16 x 1,048,576 = 16,777,216 bytes. Any status other than Ok stops
    // here, before the parser sees the bytes.
    if (ReadWholeFile(U8(path), MaxTableBytes, bytes, message) != ReadStatus::Ok) {
        ShowMessage(path + QStringLiteral("\r\rを読み込めませんでした。"), StyleOk, TitleHalf);
        return false;
    }
    return commands.ImportBeams(ReadBeamCsv(bytes, BeamCsvContextOf(session, tableFolder)));
}

}  // namespace zolk::ui
