// The program-wide records: one instance, owned by the session. Engine and
// storage functions take what they work on as arguments; this only bundles it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/check_records.h"
#include "model/records.h"

namespace zolk {

struct ProgramState {
    Project project;
    DefaultsRecord defaults;
    int16_t CurrentBeam = 1;
    int16_t InputUnit = 0;
    int16_t OutputUnit = 0;
    std::string CurrentFile = NewProjectName;
    std::string DataFolder;
    std::string IniPath;
    std::string DefaultsPath;
    int16_t CurrentLoadType = 1;
    int16_t JisTableType = 0;
    int16_t CurrentSectionKind = 0;
    std::array<int16_t, 2> MessageSuppression{};
};

}  // namespace zolk
