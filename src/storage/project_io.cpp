#include "storage/project_io.h"

#include <filesystem>
#include <memory>

#include "model/units.h"
#include "storage/project_file.h"

namespace zolk {
namespace {

std::string WorkingFolder() {
    std::error_code ec;
    std::filesystem::path cwd = std::filesystem::current_path(ec);
    return ec ? std::string() : cwd.string();
}

// The part after the last separator; "\" counts as one as well as "/".
std::string FileNamePart(const std::string& path) {
    std::string::size_type sep = path.find_last_of("/\\");
    return sep == std::string::npos ? path : path.substr(sep + 1);
}

}  // namespace

FileResult ReadWriteProjectFile(ProgramState& state, ProjectFileMode mode) {
    if (state.CurrentFile == NewProjectName) return FileResult::Ok();

    FileResult result;
    if (mode == ProjectFileMode::Read) {
        auto read = std::make_unique<Project>();
        result = ReadProjectFile(state.CurrentFile, *read);
        if (result) {
            state.project = std::move(*read);
            DecodeUnitMode(state.project.Settings.UnitMode, state.InputUnit, state.OutputUnit);
        }
    } else {
        result = WriteProjectFile(state.CurrentFile, state.project);
    }
    if (result) {
        state.ModifiedFlag = 0;
        state.InputDirtyFlag = 0;
    }
    std::string folder = WorkingFolder();
    if (!folder.empty()) state.DataFolder = folder;
    return result;
}

bool HasProjectProductText(const std::string& path) {
    ProjectHeader header;
    return ReadProjectHeader(path, header) && header.ProductText == ProductTextValue;
}

std::string ProjectHeaderRefusal(const std::string& path) {
    ProjectHeader header;
    const FileResult read = ReadProjectHeader(path, header);
    if (read && header.ProductText == ProductTextValue) return {};
    if (!read && read.fault != FileFault::NotProjectFile) return FileResultText(read);
    return NotProjectFileMessage(path);
}

std::string NotProjectFileMessage(const std::string& path) {
    return std::string("このファイルは、[ ") + ApplicationTitle + " ] のデータではありません。" +
           "\r\r" + "ファイル名: " + FileNamePart(path);
}

}  // namespace zolk
