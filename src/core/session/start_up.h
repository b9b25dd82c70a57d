// The start-up steps that need no window: the files the program reads at start
// (settings, defaults, tables) and the start values of the program state.
#pragma once

#include <string>

#include "storage/settings_file.h"

namespace zolk {

class ProjectSession;


// Where the program's own files are. The installed program reads its tables,
// pictures and help from the program folder and keeps its settings and
// defaults there when the folder is writable (else in ~/.config/zolktav);
// tests point every path into a folder of their own.
struct StartupPaths {
    std::string programFolder;  // tables, pictures, help
    std::string settingsRead;   // ZOLKTav.INI as read at start-up
    std::string settingsPath;   // IniPath: where it is written
    std::string defaultsRead;   // ZolkTav.Def as read at start-up
    std::string defaultsPath;   // DefaultsPath: where it is written

    static StartupPaths ForProgram();
    // Settings and defaults in `folder`, tables from `programFolder`.
    static StartupPaths InFolder(const std::string& folder, const std::string& programFolder);
};

// Reads the settings file: DataFolder and the recent files (returned in `out`).
// CurrentFile becomes "新規データ" right after, as at every start.
void ReadStartupSettings(ProjectSession& session, const StartupPaths& paths, SettingsData& out);

// Reads the defaults file (built-in values on a first start).
void ReadStartupDefaults(ProjectSession& session, const StartupPaths& paths);

// The rolled-section tables of the current JIS table type and the steel grades.
void LoadStartupTables(ProjectSession& session, const StartupPaths& paths);

// Writes the defaults file when this run changed the defaults; another running
// copy of the program then never sees its change undone by an unchanged record.
void WriteDefaultsOnUnload(ProjectSession& session);

}  // namespace zolk
