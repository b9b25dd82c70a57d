// The project reader on any bytes; what it accepts is written back byte for byte,
// directly and by way of the JSON of dump and load.
#include <cstdint>
#include <memory>

#include "cli/project_json.h"
#include "fuzz_support.h"
#include "storage/project_file.h"

using namespace zolk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);
    auto project = std::make_unique<Project>();
    if (!ParseProject(bytes, "fuzz.Tav", *project)) return 0;

    std::string written;
    fuzz::Require(SerializeProject(*project, written).ok, "a project that reads can be written");
    fuzz::Require(bytes.substr(0, written.size()) == written, "the project is written back byte for byte");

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
