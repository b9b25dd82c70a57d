#include "session/start_up.h"

#include "session/check_options_settings.h"
#include "session/project_session.h"
#include "storage/plate_strength_file.h"
#include "storage/defaults_file.h"
#include "common/program_paths.h"
#include "storage/settings_merge.h"

namespace zolk {

StartupPaths StartupPaths::ForProgram() {
    StartupPaths paths;
    paths.programFolder = ProgramFolder();
    paths.settingsRead = ProgramFileForReading(SettingsFileName);
    paths.settingsPath = ProgramFileForWriting(SettingsFileName);
    paths.defaultsRead = ProgramFileForReading(DefaultsFileName);
    paths.defaultsPath = ProgramFileForWriting(DefaultsFileName);
    return paths;
}

StartupPaths StartupPaths::InFolder(const std::string& folder, const std::string& programFolder) {
    StartupPaths paths;
    paths.programFolder = programFolder;
    paths.settingsRead = paths.settingsPath = folder + "/" + SettingsFileName;
    paths.defaultsRead = paths.defaultsPath = folder + "/" + DefaultsFileName;
    return paths;
}

void ReadStartupSettings(ProjectSession& session, const StartupPaths& paths, SettingsData& out) {
    ProgramState& state = session.state;
    state.IniPath = paths.settingsPath;
    // A missing or unreadable file gives an empty history and an empty folder.
    ReadSettingsFile(paths.settingsRead, out);
    session.checkOptions = CheckOptionsFromSettings(out.CheckOptions);
    state.DataFolder = out.DataFolder;
    state.CurrentFile = NewProjectName;
}

void ReadStartupDefaults(ProjectSession& session, const StartupPaths& paths) {
    ProgramState& state = session.state;
    state.DefaultsPath = paths.defaultsPath;
    session.defaultsRead = ReadDefaultsFile(paths.defaultsRead, state.defaults);
    session.defaultsBase = state.defaults;
}

void LoadStartupTables(ProjectSession& session, const StartupPaths& paths) {
    session.tables = LoadSectionTables(paths.programFolder, session.state.JisTableType);
    session.grades = LoadSteelGradeTable(paths.programFolder);
    session.plateStrengths = LoadPlateStrengthTable(paths.programFolder);
}

void WriteDefaultsOnUnload(ProjectSession& session) {
    if (!session.defaultsChanged || session.state.DefaultsPath.empty()) return;
    if (MergeAndWriteDefaultsFile(session.state.DefaultsPath, session.defaultsBase, session.state.defaults))
        session.defaultsBase = session.state.defaults;
}

}  // namespace zolk
