// The check options as the settings file keeps them, and their storing when
// the 計算条件 dialog changes them.
#pragma once

#include <string>

#include "engine/check_options.h"
#include "storage/file_result.h"
#include "storage/settings_file.h"

namespace zolk {

CheckOptions CheckOptionsFromSettings(const CheckOptionSettings& settings);
CheckOptionSettings SettingsFromCheckOptions(const CheckOptions& options);

// Writes `options` into the settings file at `path`, keeping what else it holds
// (read again first: another window of the program may have written it since).
FileResult StoreCheckOptions(const std::string& path, const CheckOptions& options);

// The same for 入力中に結果を表示.
FileResult StoreLiveResults(const std::string& path, bool on);

}  // namespace zolk
