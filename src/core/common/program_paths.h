// Where the program keeps its files.
//
// Its own read-only files (tables, pictures, help) are in the program folder:
// the folder of the executable when it holds them (the build tree, a portable
// copy), else the installed data folder (share/zolktav beside the bin/ of the
// executable, else the data folder compiled in).
//
// Settings and defaults are the user's own, in $XDG_CONFIG_HOME/zolktav
// (~/.config/zolktav). Only a portable copy keeps them beside the executable:
// its folder holds the marker file "zolktav.portable" or the program was
// started with --portable. A run from the build tree (CMakeCache.txt in the
// parent folder) keeps them beside its programs too, unless the user has his
// own file. System-wide defaults may be put in $XDG_CONFIG_DIRS/zolktav
// (/etc/xdg/zolktav); they are read, never written.
#pragma once

#include <string>
#include <vector>

namespace zolk {

// Folder of the running executable, without a trailing "/".
std::string ExecutableFolder();

// The folder of the program's own read-only files, without a trailing "/".
std::string ProgramFolder();

// The same for an executable in `executableFolder` (for tests).
std::string ProgramFolderFor(const std::string& executableFolder);

// Makes this run portable whatever its folder holds (--portable).
void SetPortable(bool portable);

// Why a portable run may not keep its files in `folder`, empty when it may: a
// folder under /usr, or one that a package of the system (or of a root that
// dpkg --root manages above it) lists as its own, belongs to the package
// manager, and what a program writes there is left behind by a purge.
std::string PortableFolderRefusal(const std::string& folder);

// Whether the settings of an executable in `executableFolder` are kept in that folder.
bool IsPortableFolder(const std::string& executableFolder);

// Whether an executable in `executableFolder` runs from the build tree.
bool IsBuildTreeFolder(const std::string& executableFolder);

// The user's configuration folder for the program (not created here).
std::string UserConfigFolder();

// The read-only folders of system-wide defaults, most important first.
std::vector<std::string> SystemConfigFolders();

// The folder where this run writes its settings and defaults.
std::string SettingsFolder();
std::string SettingsFolderFor(const std::string& executableFolder);

// Path to read a program file (such as "ZolkTav.Def" or "ZOLKTav.INI") from:
// the settings folder when the file is there, else (portable) still there,
// else (build tree) beside the programs, else the first system folder that
// has it, else the settings folder (a file not there yet).
std::string ProgramFileForReading(const std::string& fileName);
std::string ProgramFileForReadingFor(const std::string& executableFolder, const std::string& fileName);

// Path to write it to: where it is read from, but never a system folder; a
// settings folder is created when needed, with its missing parents, readable
// by its user alone (0700).
std::string ProgramFileForWriting(const std::string& fileName);
std::string ProgramFileForWritingFor(const std::string& executableFolder, const std::string& fileName);
// The same place, its folder not created (to compare a path with).
std::string ProgramFileWrittenAt(const std::string& fileName);

inline constexpr const char* SettingsFileName = "ZOLKTav.INI";
inline constexpr const char* DefaultsFileName = "ZolkTav.Def";
// The window sizes and places, beside the settings file.
inline constexpr const char* WindowPlaceFileName = "ZOLKTav-window.ini";
inline constexpr const char* PortableMarkerName = "zolktav.portable";
// A file every program folder holds; its presence tells a program folder.
inline constexpr const char* ProgramFolderProbe = "Ｈ形鋼Ｆ値.TBL";

}  // namespace zolk
