// The creation date a reproducible PDF gets: the given time in UTC, written in
// the place and the length of the writer's own, so no offset of the file moves.
#include <gtest/gtest.h>

#include <string>

#include "report/report_pdf.h"

namespace zolk::report {
namespace {

TEST(PdfCreationDate, TakesTheGivenTimeInTheWritersOwnLength) {
    struct Case {
        std::string before, after;
    } cases[] = {
        {"<< /CreationDate (D:20270103225531Z) >> 1234", "<< /CreationDate (D:20231114221320Z) >> 1234"},
        {"/CreationDate (D:20270104075531+09'00')\nxref", "/CreationDate (D:20231114221320+00'00')\nxref"},
        {"/CreationDate (D:20270103225531)", "/CreationDate (D:20231114221320)"},
    };
    for (const Case& c : cases) {
        std::string pdf = c.before;
        EXPECT_TRUE(SetPdfCreationDate(pdf, 1700000000));
        EXPECT_EQ(pdf, c.after);
    }
    for (std::string odd : {std::string("no date here"), std::string("/CreationDate (D:2027"),
                            std::string("/CreationDate (D:2027010322)")}) {
        const std::string before = odd;
        EXPECT_FALSE(SetPdfCreationDate(odd, 1700000000));
        EXPECT_EQ(odd, before);
    }
}

}  // namespace
}  // namespace zolk::report
