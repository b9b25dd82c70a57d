// Where the program keeps its files: the program folder (the folder of the
// executable) when it is writable, otherwise the user's configuration folder
// (~/.config/zolktav/), where a file once written is read from next time.
#pragma once

#include <string>

namespace zolk {

// Folder of the running executable, without a trailing "/".
std::string ProgramFolder();

// The user's configuration folder for the program (not created here).
std::string UserConfigFolder();

// Path to read a program file (such as "ZolkTav.Def" or "ZOLKTav.INI") from: the
// user's configuration folder when the file is there, else the program folder.
std::string ProgramFileForReading(const std::string& fileName);

// Path to write it to: the user's configuration folder when the file is already
// there (it is read from there), else the program folder when it is writable, else
// the user's configuration folder (created when needed).
std::string ProgramFileForWriting(const std::string& fileName);

inline constexpr const char* SettingsFileName = "ZOLKTav.INI";
inline constexpr const char* DefaultsFileName = "ZolkTav.Def";

}  // namespace zolk
