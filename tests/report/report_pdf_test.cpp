#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "report/report_pdf.h"
#include "report_fixtures.h"

namespace zolk::report {
namespace {

using testing::LoadedBeam;
using testing::ProjectOf;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool HaveTool(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

std::string CommandOutput(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        pclose(p);
    }
    return out;
}

struct Report {
    ReportContext context = testing::SetUpContext();
    Project project;
    DefaultsRecord defaults = BuiltInDefaults();
    CheckResults results;
    BeamJudgementTable judgements{};
    BeamPageTable pages{};

    explicit Report(Project p) : project(std::move(p)) {
        ReportSources sources = EngineReportSources(project, defaults, ReportUnitsForMode(project.Settings.UnitMode),
                                                    results, judgements);
        BuildReport(context, sources, pages);
    }
};

Project ThreeBeams() {
    auto a = LoadedBeam("G1"), b = LoadedBeam("G2", 7), c = LoadedBeam("CG3", 2);
    c.SupportType = 1;
    return ProjectOf({a, b, c}, 3);
}

TEST(ReportPdf, WritesSearchablePagesOfTheReport) {
    Report r(ThreeBeams());
    QTemporaryDir dir;
    const std::string path = dir.filePath("report.pdf").toStdString();
    FileResult result = WriteReportPdf(r.context.canvas.document, r.context.totalPages, path, {"梁断面算定結果"});
    ASSERT_TRUE(result.ok) << result.message;
    const std::string bytes = ReadAll(path);
    EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u);
    EXPECT_NE(bytes.find("%%EOF"), std::string::npos);
    // Nothing but the PDF is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"report.pdf"});

    if (!HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
    const std::string text = CommandOutput("pdftotext -enc UTF-8 '" + path + "' -");
    // Two pages, separated by a form feed.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 2);
    for (const char* expected : {"梁断面算定結果", "部 材 名", "G1", "G2", "CG3", "H-400x200x8x13x13", "曲げ応力度",
                                 "[応力比]", "たわみ量", "備", "有効率", "等分布", "集 中", "- 1 -", "- 2 -",
                                 "(kN/cm2)", "[SS400]"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    // The values of the table are text too: the span of each beam.
    for (const char* span : {"6.000 [6.000] (m)", "7.000 [7.000] (m)", "2.000 [2.000] (m)"})
        EXPECT_NE(text.find(span), std::string::npos) << span;
}

TEST(ReportPdf, EmbedsTheMinchoFont) {
    if (!HaveTool("pdffonts")) GTEST_SKIP() << "pdffonts is not installed";
    Report r(ThreeBeams());
    QTemporaryDir dir;
    const std::string path = dir.filePath("fonts.pdf").toStdString();
    ASSERT_TRUE(WriteReportPdf(r.context.canvas.document, r.context.totalPages, path).ok);
    const std::string fonts = CommandOutput("pdffonts '" + path + "'");
    EXPECT_NE(fonts.find("IPAMincho"), std::string::npos) << fonts;
    EXPECT_NE(fonts.find(" yes "), std::string::npos) << fonts;  // embedded
}

TEST(ReportPdf, ReplacesAnExistingFileWhole) {
    Report r(ProjectOf({LoadedBeam("G1")}));
    QTemporaryDir dir;
    const std::string path = dir.filePath("out.pdf").toStdString();
    { std::ofstream(path) << std::string(500000, 'x'); }
    ASSERT_TRUE(WriteReportPdf(r.context.canvas.document, r.context.totalPages, path).ok);
    const std::string bytes = ReadAll(path);
    EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u);
    EXPECT_EQ(bytes.find("xxxx"), std::string::npos);
}

TEST(ReportPdf, FailureNamesTheFileAndWritesNothing) {
    Report r(ProjectOf({LoadedBeam("G1")}));
    QTemporaryDir dir;
    const std::string path = dir.filePath("missing/folder/out.pdf").toStdString();
    FileResult result = WriteReportPdf(r.context.canvas.document, r.context.totalPages, path);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find(path), std::string::npos) << result.message;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
}

TEST(ReportPdf, ReportWithoutBeamsGivesOneSheetWithItsFrame) {
    auto beam = LoadedBeam("G1");
    beam.NoCalc = 1;
    Report r(ProjectOf({beam}));
    ASSERT_EQ(r.context.totalPages, 0);
    QTemporaryDir dir;
    const std::string path = dir.filePath("empty.pdf").toStdString();
    ASSERT_TRUE(WriteReportPdf(r.context.canvas.document, r.context.totalPages, path).ok);
    if (!HaveTool("pdfinfo")) GTEST_SKIP() << "pdfinfo is not installed";
    const std::string info = CommandOutput("pdfinfo '" + path + "'");
    EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
    EXPECT_NE(info.find("A4"), std::string::npos) << info;
}

TEST(ReportPdf, DocumentWithoutAnyPageStillGivesAValidFile) {
    testing::EnsureApp();
    ReportDocument empty;
    QTemporaryDir dir;
    const std::string path = dir.filePath("blank.pdf").toStdString();
    ASSERT_TRUE(WriteReportPdf(empty, 0, path).ok);
    EXPECT_EQ(ReadAll(path).rfind("%PDF-", 0), 0u);
}

}  // namespace
}  // namespace zolk::report
