// The header test made when the user picks a file to open, and its note.
#pragma once

#include <string>


namespace zolk {

// True when the file's header carries the product text "ZOLK-Tav" (only the header
// is read; the version text is not tested).
bool HasProjectProductText(const std::string& path);

// The note shown when a chosen file is not a project file of this program.
std::string NotProjectFileMessage(const std::string& path);

// The message for a file chosen to be opened whose header is not a project's:
// NotProjectFileMessage, or what keeps it from being read (missing, a folder or a
// FIFO, no permission), as FileResultText. Empty when the header is a project's.
std::string ProjectHeaderRefusal(const std::string& path);

}  // namespace zolk
