#include "app/project_files.h"

#include "common/ui/qt_text.h"
#include "storage/project_io.h"

namespace zolk::ui {

namespace {

// The project routine keeps DataFolder at the process's working folder; the
// windows keep it at the folder of the last file chosen in a dialog instead.
FileResult RunProjectFile(ProgramState& state, const std::string& path, ProjectFileMode mode) {
    const std::string oldFile = state.CurrentFile;
    const std::string oldFolder = state.DataFolder;
    state.CurrentFile = path;
    FileResult result = ReadWriteProjectFile(state, mode);
    state.DataFolder = oldFolder;
    if (!result) state.CurrentFile = oldFile;
    return result;
}

}  // namespace

FileResult ReadProjectAs(ProgramState& state, const std::string& path) {
    return RunProjectFile(state, path, ProjectFileMode::Read);
}

FileResult SaveProjectAs(ProgramState& state, const std::string& path) {
    FileResult result = RunProjectFile(state, path, ProjectFileMode::Save);
    if (!result) state.ModifiedFlag = 1;
    return result;
}

QString FileFailureText(const FileResult& result) { return Q(FileResultText(result)); }

}  // namespace zolk::ui
