// The defaults file reader on any bytes; what it reads is written and read back
// the same.
#include <cstdint>

#include "fuzz_support.h"
#include "storage/defaults_file.h"

using namespace zolk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string in = fuzz::FileIn("in.Def"), out = fuzz::FileIn("out.Def");
    fuzz::WriteFile(in, fuzz::Bytes(data, size));
    DefaultsRecord read;
    ReadDefaultsFile(in, read);
    if (!WriteDefaultsFile(out, read)) return 0;  // a heading CP932 cannot hold
    const std::string written = fuzz::ReadFile(out);
    DefaultsRecord back;
    fuzz::Require(ReadDefaultsFile(out, back).ok, "a written defaults file reads");
    fuzz::Require(WriteDefaultsFile(out, back).ok && fuzz::ReadFile(out) == written,
                  "and is written again the same");
    return 0;
}
