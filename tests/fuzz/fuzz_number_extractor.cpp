// The number extractor and the leading-number conversion on any text. The first
// byte gives the number of places the extractor may fill.
#include <cmath>
#include <cstdint>

#include "common/leading_number.h"
#include "draft/number_extractor.h"
#include "fuzz_support.h"

using namespace zolk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int places = data[0] % 12;
    const std::string_view text = fuzz::Bytes(data + 1, size - 1);
    float numbers[12];
    for (float& n : numbers) n = -1234.5f;
    const int found = ExtractNumbers(text, numbers, places);
    fuzz::Require(found >= 0 && found <= places, "the extractor fills at most its places");
    for (int i = places; i < 12; ++i) fuzz::Require(numbers[i] == -1234.5f, "nothing beyond its places");
    LeadingNumber(text);
    LeadingSingle(text);
    return 0;
}
