// The project reader on any bytes, in memory; what it accepts is written back
// byte for byte. One input in 32 (chosen by its bytes, so a finding repeats)
// also makes the round trip through the JSON of dump and load, which takes a
// hundred times as long as the read.
#include <cstdint>
#include <memory>

#include "cli/json_text.h"
#include "cli/project_json.h"
#include "fuzz_support.h"
#include "storage/project_file.h"

using namespace zolk;

namespace {

bool InSample(std::string_view bytes) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h % 32 == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);
    static auto project = std::make_unique<Project>();
    if (!ParseProject(bytes, "fuzz.Tav", *project)) return 0;

    std::string written;
    fuzz::Require(SerializeProject(*project, written).ok, "a project that reads can be written");
    fuzz::Require(bytes.substr(0, written.size()) == written, "the project is written back byte for byte");
    if (!InSample(bytes)) return 0;

    const std::string text = cli::JsonText(cli::ProjectToJson(*project));
    cli::Json json;
    std::string error;
    fuzz::Require(cli::ParseProjectJson(text, json, error), "its JSON reads: " + error);
    auto back = std::make_unique<Project>();
    std::vector<std::string> faults;
    fuzz::Require(cli::ProjectFromJson(json, *back, faults), "its JSON is a project");
    std::string again;
    fuzz::Require(SerializeProject(*back, again).ok, "the project of its JSON can be written");
    fuzz::Require(again == written, "dump and load give the same bytes");
    return 0;
}
