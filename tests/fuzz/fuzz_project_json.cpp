// The JSON loader of `zolktav-cli load` on any text: it refuses or gives a
// project, never throws, and what it gives survives the binary file.
#include <cstdint>
#include <memory>

#include "cli/project_json.h"
#include "fuzz_support.h"
#include "storage/project_file.h"

using namespace zolk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    cli::Json json;
    std::string error;
    if (!cli::ParseProjectJson(fuzz::Bytes(data, size), json, error)) {
        fuzz::Require(!error.empty(), "a refused document has a message");
        return 0;
    }
    auto project = std::make_unique<Project>();
    std::vector<std::string> faults;
    if (!cli::ProjectFromJson(json, *project, faults)) {
        fuzz::Require(!faults.empty(), "a refused project names its faults");
        return 0;
    }
    std::string bytes;
    if (!SerializeProject(*project, bytes)) return 0;  // e.g. a text too long for the file
    auto back = std::make_unique<Project>();
    fuzz::Require(ParseProject(bytes, "fuzz.Tav", *back).ok, "a written project reads");
    std::string again;
    fuzz::Require(SerializeProject(*back, again).ok && again == bytes, "and is written again the same");
    fuzz::Require(cli::JsonText(cli::ProjectToJson(*back)) == cli::JsonText(cli::ProjectToJson(*project)),
                  "and dumps as the loaded project");
    return 0;
}
