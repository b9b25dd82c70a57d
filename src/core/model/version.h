// The program's version. Its one source is the version of the CMake project,
// which the build writes into the generated header.
#pragma once

#include <string>

#include "zolk_version.h"

namespace zolk {

constexpr int VersionMajor = ZOLK_VERSION_MAJOR;
constexpr int VersionMinor = ZOLK_VERSION_MINOR;
constexpr int VersionRevision = ZOLK_VERSION_PATCH;

// "2.0.2"
constexpr const char* VersionText() { return ZOLK_VERSION_TEXT; }

// "Ver.2.0.2": as the project files store it and the About window shows it.
inline std::string VersionLabel() { return std::string("Ver.") + VersionText(); }

}  // namespace zolk
