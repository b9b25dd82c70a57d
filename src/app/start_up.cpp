#include "app/start_up.h"

#include "app/app_context.h"
#include "model/units.h"
#include "storage/defaults_file.h"
#include "storage/program_paths.h"
#include "storage/settings_merge.h"

namespace zolk::ui {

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
    paths.changeWorkingFolder = false;
    return paths;
}

void ReadStartupSettings(AppContext& context, const StartupPaths& paths, SettingsData& out) {
    ProgramState& state = context.state;
    state.IniPath = paths.settingsPath;
    // A missing or unreadable file gives an empty history and an empty folder.
    ReadSettingsFile(paths.settingsRead, out);
    state.DataFolder = out.DataFolder;
    state.CurrentFile = NewProjectName;
}

void ReadStartupDefaults(AppContext& context, const StartupPaths& paths) {
    ProgramState& state = context.state;
    state.DefaultsPath = paths.defaultsPath;
    context.defaultsRead = ReadDefaultsFile(paths.defaultsRead, state.defaults);
    context.defaultsBase = state.defaults;
}

void SetStartValues(AppContext& context) {
    ProgramState& state = context.state;
    state.CurrentBeam = 1;
    state.CurrentLoadType = 1;
    state.project.Settings.BeamCount = 0;
    state.JisTableType = 1;
}

void LoadStartupTables(AppContext& context, const StartupPaths& paths) {
    context.tables = LoadSectionTables(paths.programFolder, context.state.JisTableType);
    context.grades = LoadSteelGradeTable(paths.programFolder);
}

void ResetProjectSettings(AppContext& context) {
    ProgramState& state = context.state;
    const DefaultsRecord& d = state.defaults;
    DecodeUnitMode(d.UnitModeDefault, state.InputUnit, state.OutputUnit);
    state.project.Settings.UnitMode = d.UnitModeDefault;
    state.project.Settings.ReportHeading = d.ReportHeadingDefault;
    state.project.Settings.PageNumbering = d.PageNumberingDefault;
    state.project.Settings.FirstPageNumber = d.FirstPageDefault;
}

void FinishStartUp(AppContext& context) {
    ProgramState& state = context.state;
    state.ModifiedFlag = 0;
    state.InputDirtyFlag = 0;
    SetMaterialConstants(state.project.Beam(1).Material, state.InputUnit);
}

void WriteDefaultsOnUnload(AppContext& context) {
    if (!context.defaultsChanged || context.state.DefaultsPath.empty()) return;
    if (MergeAndWriteDefaultsFile(context.state.DefaultsPath, context.defaultsBase, context.state.defaults))
        context.defaultsBase = context.state.defaults;
}

}  // namespace zolk::ui
