// The level the PDF writer's zlib streams are made at.
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

#include "report/pdf_compression.h"

namespace zolk::report {
namespace {

// What zlib makes of the data with deflateInit at `level` (the call the PDF
// writer makes), or with deflateInit2 at `level` when `direct`.
std::string Deflated(const std::string& data, int level, bool direct = false) {
    z_stream z{};
    const int started = direct ? deflateInit2(&z, level, Z_DEFLATED, MAX_WBITS, 8, Z_DEFAULT_STRATEGY)
                               : deflateInit(&z, level);
    EXPECT_EQ(started, Z_OK);
    std::string out(deflateBound(&z, data.size()), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

TEST(PdfCompression, TheScopeSetsTheLevelOfDeflateInitAndGivesItBack) {
    std::string page;
    for (int i = 0; i < 20000; ++i) page += std::to_string(i * 7919 % 10007) + " 0 Td <00" + std::to_string(i % 97) + "> Tj\n";
    const std::string fast = Deflated(page, 1, true), best = Deflated(page, 9, true);
    ASSERT_NE(fast, best);
    EXPECT_EQ(Deflated(page, 9), best);
    {
        const DeflateLevelScope scope(1);
        EXPECT_EQ(Deflated(page, 9), fast);
        EXPECT_EQ(Deflated(page, Z_DEFAULT_COMPRESSION), fast);
        {
            const DeflateLevelScope inner(9);
            EXPECT_EQ(Deflated(page, 1), best);
        }
        EXPECT_EQ(Deflated(page, 9), fast);
        // Only deflateInit is taken over: a caller that sets its own window does as it asks.
        EXPECT_EQ(Deflated(page, 9, true), best);
    }
    EXPECT_EQ(Deflated(page, 9), best);
}

}  // namespace
}  // namespace zolk::report
