#include "session/start_up.h"

#include "session/check_options_settings.h"
#include "session/project_session.h"
#include "storage/plate_strength_file.h"
#include "storage/defaults_file.h"
#include "common/program_paths.h"
#include "storage/file_io.h"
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
    ProgramState& state = session.state_;
    state.IniPath = paths.settingsPath;
    // A missing or unreadable file gives an empty history and an empty folder.
    ReadSettingsFile(paths.settingsRead, out);
    // A damaged file of the run's own (not a system one) is kept aside and a
    // sound one written with what could be read, before another write loses it.
    if (paths.settingsRead == paths.settingsPath && SettingsFileDamaged(paths.settingsPath)) {
        session.settingsDamaged_.found = true;
        session.settingsDamaged_.copy = SetDamagedFileAside(paths.settingsPath);
        if (!session.settingsDamaged_.copy.empty()) {
            WriteSettingsFile(paths.settingsPath, out);  // what it cannot hold is lost either way
            session.settingsDamaged_.rewritten = FileStampOf(paths.settingsPath).present;
        }
    }
    session.checkOptions_ = CheckOptionsFromSettings(out.CheckOptions);
    session.iniCheckOptions_ = session.checkOptions_;
    state.DataFolder = out.DataFolder;
    state.CurrentFile = NewProjectName;
}

void ReadStartupDefaults(ProjectSession& session, const StartupPaths& paths) {
    ProgramState& state = session.state_;
    state.DefaultsPath = paths.defaultsPath;
    session.defaultsRead_ = ReadDefaultsFile(paths.defaultsRead, state.defaults);
    // A file that is there but is no defaults record (a permission fault is
    // none): kept aside, and the built-in values written in its place.
    const FileFault fault = session.defaultsRead_.fault;
    if (paths.defaultsRead == paths.defaultsPath &&
        (fault == FileFault::Damaged || fault == FileFault::NotProjectFile || fault == FileFault::NotAFile)) {
        session.defaultsDamaged_.found = true;
        session.defaultsDamaged_.copy = SetDamagedFileAside(paths.defaultsPath);
        if (!session.defaultsDamaged_.copy.empty())
            session.defaultsDamaged_.rewritten = WriteDefaultsFile(paths.defaultsPath, state.defaults).ok;
    }
    session.defaultsBase_ = state.defaults;
}

void LoadStartupTables(ProjectSession& session, const StartupPaths& paths) {
    session.tables_ = LoadSectionTables(paths.programFolder, session.state_.JisTableType);
    session.grades_ = LoadSteelGradeTable(paths.programFolder);
    session.plateStrengths_ = LoadPlateStrengthTable(paths.programFolder);
}

void WriteDefaultsOnUnload(ProjectSession& session) {
    if (!session.defaultsChanged_ || session.state_.DefaultsPath.empty()) return;
    if (MergeAndWriteDefaultsFile(session.state_.DefaultsPath, session.defaultsBase_, session.state_.defaults))
        session.defaultsBase_ = session.state_.defaults;
}

}  // namespace zolk
