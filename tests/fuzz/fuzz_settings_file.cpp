// The settings file reader on any bytes; what it reads is written so that it reads
// back the same, and writing what was read of a written file changes nothing.
#include <cstdint>

#include "fuzz_support.h"
#include "storage/settings_file.h"

using namespace zolk;

namespace {

bool Same(const SettingsData& a, const SettingsData& b) {
    return a.DataFolder == b.DataFolder && a.CurrentFile == b.CurrentFile && a.RecentFiles == b.RecentFiles &&
           a.CheckOptions == b.CheckOptions && a.LiveResults == b.LiveResults;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string in = fuzz::FileIn("in.INI"), out = fuzz::FileIn("out.INI");
    fuzz::WriteFile(in, fuzz::Bytes(data, size));
    SplitSettingsFields(fuzz::Bytes(data, size));

    SettingsData read;
    fuzz::Require(ReadSettingsFile(in, read).ok, "a readable file reads");
    const bool whole = WriteSettingsFile(out, read).ok;
    const std::string written = fuzz::ReadFile(out);
    SettingsData back;
    fuzz::Require(ReadSettingsFile(out, back).ok, "a written file reads");
    if (whole) fuzz::Require(Same(back, read), "what was written whole reads back the same");
    WriteSettingsFile(out, back);
    fuzz::Require(fuzz::ReadFile(out) == written, "writing it again changes nothing");
    return 0;
}
