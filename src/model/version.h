#pragma once

namespace zolk {

constexpr int VersionMajor = 2;
constexpr int VersionMinor = 0;
constexpr int VersionRevision = 2;

}  // namespace zolk
