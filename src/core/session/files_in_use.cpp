/*
 * Gathers the paths the running program writes itself, each with a Japanese name to show, and
 * finds whether a target is one of them.
 */
#include "session/files_in_use.h"

#include "common/program_paths.h"
#include "model/records.h"
#include "storage/file_io.h"

namespace zolk {

std::vector<FileInUse> FilesInUse(const ProgramState& state, bool withOpenProject) {
    std::vector<FileInUse> files;
    // A project not saved yet carries NewProjectName in place of a path, so it has no file to
    // protect.
    if (withOpenProject && state.CurrentFile != NewProjectName && !state.CurrentFile.empty())
        files.push_back({state.CurrentFile, "開いているデータファイル"});
    if (!state.IniPath.empty()) {
        files.push_back({state.IniPath, "設定ファイル"});
        const std::string::size_type slash = state.IniPath.find_last_of('/');
        // A bare file name lies in the current folder, so the window-place file is then looked for
        // under "./".
        const std::string folder = slash == std::string::npos ? "." : state.IniPath.substr(0, slash);
        files.push_back({folder + "/" + WindowPlaceFileName, "ウィンドウの位置を記録するファイル"});
    }
    if (!state.DefaultsPath.empty()) files.push_back({state.DefaultsPath, "デフォルト値のファイル"});
    return files;
}

const FileInUse* FileInUseAt(const std::string& target, const std::vector<FileInUse>& files) {
    for (const FileInUse& f : files)
        if (SameFileOrPlace(target, f.path)) return &f;
    return nullptr;
}

}  // namespace zolk
