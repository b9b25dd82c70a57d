// The settings file (ZOLKTav.INI): the data folder of the file dialogs, the last
// project file and the recently used project files, as CP932 text lines ended
// by CR LF, read strictly in order:
//   [DataDir] / folder / [DataName] / file / [DataHistory] / n / n paths,
// then the UTF-8 companion (see WriteSettingsFile) and, only when a check option
// is on, [CheckOptions] / fb rule (0 classic,
// 1 the 2005 rule) / F by plate thickness (0, 1) / the code's F in SI (0, 1),
// and, only when the results strip is switched off, [LiveResults] / 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "storage/file_result.h"

namespace zolk {

constexpr int MaxRecentFiles = 10;

// The check options as the settings keep them (all off: the block is not written).
struct CheckOptionSettings {
    int16_t FbRule = 0;  // 0 classic, 1 the 2005 rule
    bool ThickPlateF = false;
    bool SiCodeF = false;
    bool AllOff() const { return FbRule == 0 && !ThickPlateF && !SiCodeF; }
    bool operator==(const CheckOptionSettings&) const = default;
};

struct SettingsData {
    std::string DataFolder;
    std::string CurrentFile;
    std::vector<std::string> RecentFiles;  // full paths, the most recent first
    CheckOptionSettings CheckOptions;
    // 設定 → 入力中に結果を表示 (kept only when off: [LiveResults] / 0).
    bool LiveResults = true;
};

// Reads the file into `out`, which is emptied first. A missing file (first start)
// is no fault and gives empty settings; an unreadable one gives empty settings and
// a failure. As many entries as the file lists are taken (a hand-edited file may
// list more than ten), up to the end of the file; empty entries are skipped.
FileResult ReadSettingsFile(const std::string& path, SettingsData& out);

// True when the file at `path` is there but is no settings file of this
// program as it writes them: not a file, far too large, or lines that are not
// "[DataDir]" / folder / "[DataName]" / file / "[DataHistory]" / a count that
// the lines after it hold. A missing file, or one that cannot be read (no
// permission), is not damaged.
bool SettingsFileDamaged(const std::string& path);

// Rewrites the whole file atomically. A value holding a comma, a leading double
// quote or leading or trailing blanks is written in double quotes so that it reads
// back whole. A data folder or recent path the CP932 lines cannot hold (a
// character outside CP932, a double quote in a value that needs quotes) is kept
// in a UTF-8 companion after them ([DataDirUTF8], [DataHistoryUTF8] with the
// whole list), which older programs do not read; the CP932 part stays as they
// read it. Only a value with a line break (or an unholdable last file name) is
// left out, the rest is written, and the result names it.
FileResult WriteSettingsFile(const std::string& path, const SettingsData& data);

// Puts `currentFile` (trimmed) at the top of `entries`: an entry equal to it moves
// up, a new file is added, and with ten or more entries the last one falls off.
// A new project ("新規データ") or an empty name never enters the list.
void UpdateRecentFiles(std::vector<std::string>& entries, const std::string& currentFile);

// The values of the file's CP932 bytes, decoded, one per comma-separated field as
// the settings file is read: text up to the next comma or line end with blanks
// trimmed, a field that begins with a double quote running to the closing quote.
std::vector<std::string> SplitSettingsFields(std::string_view bytes);

}  // namespace zolk
