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

void ReadStartupSettings(ProjectSession& context, const StartupPaths& paths, SettingsData& out) {
    ProgramState& state = context.state;
    state.IniPath = paths.settingsPath;
    // A missing or unreadable file gives an empty history and an empty folder.
    ReadSettingsFile(paths.settingsRead, out);
    // A damaged file of the run's own (not a system one) is kept aside and a
    // sound one written with what could be read, before another write loses it.
    if (paths.settingsRead == paths.settingsPath && SettingsFileDamaged(paths.settingsPath)) {
        context.settingsDamaged.found = true;
        context.settingsDamaged.copy = SetDamagedFileAside(paths.settingsPath);
        if (!context.settingsDamaged.copy.empty()) {
            WriteSettingsFile(paths.settingsPath, out);  // what it cannot hold is lost either way
            context.settingsDamaged.rewritten = FileStampOf(paths.settingsPath).present;
        }
    }
    context.checkOptions = CheckOptionsFromSettings(out.CheckOptions);
    context.iniCheckOptions = context.checkOptions;
    state.DataFolder = out.DataFolder;
    state.CurrentFile = NewProjectName;
}

void ReadStartupDefaults(ProjectSession& context, const StartupPaths& paths) {
    ProgramState& state = context.state;
    state.DefaultsPath = paths.defaultsPath;
    context.defaultsRead = ReadDefaultsFile(paths.defaultsRead, state.defaults);
    // A file that is there but is no defaults record (a permission fault is
    // none): kept aside, and the built-in values written in its place.
    const FileFault fault = context.defaultsRead.fault;
    if (paths.defaultsRead == paths.defaultsPath &&
        (fault == FileFault::Damaged || fault == FileFault::NotProjectFile || fault == FileFault::NotAFile)) {
        context.defaultsDamaged.found = true;
        context.defaultsDamaged.copy = SetDamagedFileAside(paths.defaultsPath);
        if (!context.defaultsDamaged.copy.empty())
            context.defaultsDamaged.rewritten = WriteDefaultsFile(paths.defaultsPath, state.defaults).ok;
    }
    context.defaultsBase = state.defaults;
}

void LoadStartupTables(ProjectSession& context, const StartupPaths& paths) {
    context.tables = LoadSectionTables(paths.programFolder, context.state.JisTableType);
    context.grades = LoadSteelGradeTable(paths.programFolder);
    context.plateStrengths = LoadPlateStrengthTable(paths.programFolder);
}

void WriteDefaultsOnUnload(ProjectSession& context) {
    if (!context.defaultsChanged || context.state.DefaultsPath.empty()) return;
    if (MergeAndWriteDefaultsFile(context.state.DefaultsPath, context.defaultsBase, context.state.defaults))
        context.defaultsBase = context.state.defaults;
}

}  // namespace zolk
