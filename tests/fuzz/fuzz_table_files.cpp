// The readers of the section tables and the steel-grade table on any bytes.
#include <cstdint>

#include "common/cp932.h"
#include "fuzz_support.h"
#include "storage/grade_table.h"
#include "storage/section_tables.h"

using namespace zolk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);
    for (const std::string& field : ReadTableFields(bytes)) {
        const std::string raw = Utf8ToCp932(field);
        fuzz::Require(raw.find_first_of("\r\n") == std::string::npos, "a field never holds a line end");
        fuzz::Require(raw.size() <= bytes.size(), "a field is no longer than the file");
    }
    ParseSteelGradeTable(bytes);
    return 0;
}
