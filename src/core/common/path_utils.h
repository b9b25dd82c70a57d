// Small path, file and text helpers shared by the windows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zolk {

// The part after the last "\" or "/"; the whole path when there is none.
// No result for an empty path, so the caller keeps what it had.
std::optional<std::string> FileNameOfPath(std::string_view path);

// The file name without its extension: the text before the last "." of the
// whole path, passed through FileNameOfPath. No result for an empty path or a
// path without "." (the caller keeps what it had).
std::optional<std::string> BaseNameOfPath(std::string_view path);

// 1 when the file can be opened for reading, else 0. An empty path gives 0
// without touching the file system; the file is never created.
int FileExists(std::string_view path);

}  // namespace zolk
