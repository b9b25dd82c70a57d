// A PDF's streams compressed anew: the same contents, a table that points at
// every object, and the file left alone when it is not laid out as expected.
#include <gtest/gtest.h>
#include <zlib.h>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <string>
#include <vector>

#include "report/pdf_compression.h"
#include "report/pdf_streams.h"
#include "report/report_frame.h"
#include "report/report_painter.h"
#include "report_fixtures.h"
#include "storage/project_file.h"

namespace zolk::report {
namespace {

// The office example's report as QPdfWriter writes it, its pages stored.
std::string StoredReportPdf() {
    testing::EnsureApp();
    Project office;
    EXPECT_TRUE(ReadProjectFile(ZOLK_SOURCE_DIR "/examples/office-floor.Tav", office).ok);
    ProjectReport built;
    BuildProjectReport(office, BuiltInDefaults(), built);
    const ReportDocument& doc = built.context.canvas.document;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        const DeflateLevelScope stored(0);
        QPdfWriter writer(&buffer);
        writer.setResolution(1440);
        QPainter painter(&writer);
        for (std::size_t i = 0; i < doc.pages.size(); ++i) {
            if (i > 0) writer.newPage();
            PaintReportPage(painter, doc, static_cast<int>(i), QRectF(0, 0, writer.width(), writer.height()));
        }
    }
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::string Inflate(const std::string& data) {
    std::string out(data.size() * 20 + 1024, '\0');
    uLongf size = out.size();
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
                         data.size()),
              Z_OK);
    out.resize(size);
    return out;
}

struct Streams {
    std::vector<std::string> contents;  // inflated, in the order of the file
    bool lengthsRight = true;
};

// Every "stream ... endstream" of the file, and whether each stated length,
// direct or in the object it names, is the length of the data.
Streams ReadStreams(const std::string& pdf) {
    Streams s;
    for (std::size_t at = pdf.find(">>\nstream\n"); at != std::string::npos; at = pdf.find(">>\nstream\n", at + 1)) {
        const std::size_t begin = at + 10, end = pdf.find("\nendstream\nendobj\n", begin);
        const std::size_t dict = pdf.rfind(" 0 obj\n", at), length = pdf.find("/Length ", dict);
        std::size_t stated = std::stoul(pdf.substr(length + 8));
        const std::string rest = pdf.substr(length + 8, 20);
        if (rest.find(" 0 R") < rest.find('\n')) {
            const std::size_t object = pdf.find("\n" + std::to_string(stated) + " 0 obj\n");
            stated = std::stoul(pdf.substr(pdf.find('\n', object + 1) + 1));
        }
        // Ten or more scattered lookups of the same kind would hide a fault,
        // so the worst case is kept: any wrong length makes the whole false.
        s.lengthsRight = s.lengthsRight && stated == end - begin;
        const std::string data = pdf.substr(begin, end - begin);
        s.contents.push_back(pdf.substr(dict, at - dict).find("FlateDecode") != std::string::npos ? Inflate(data)
                                                                                                  : data);
    }
    return s;
}

// Whether startxref names the table and each entry in use the start of its object.
bool TablePointsAtEveryObject(const std::string& pdf) {
    const std::size_t start = pdf.rfind("startxref\n");
    const std::size_t xref = std::stoul(pdf.substr(start + 10));
    if (pdf.compare(xref, 5, "xref\n") != 0) return false;
    const std::size_t count = std::stoul(pdf.substr(xref + 7));
    const std::size_t entries = pdf.find('\n', xref + 5) + 1;
    int used = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string entry = pdf.substr(entries + 20 * i, 20);
        if (entry[17] != 'n') continue;
        ++used;
        const std::string head = std::to_string(i) + " 0 obj\n";
        if (pdf.compare(std::stoul(entry.substr(0, 10)), head.size(), head) != 0) return false;
    }
    return used > 10;
}

TEST(PdfStreams, CompressedAnewTheFileHoldsTheSameStreamsAndATableThatFitsIt) {
    const std::string stored = StoredReportPdf();
    ASSERT_TRUE(TablePointsAtEveryObject(stored));
    const Streams before = ReadStreams(stored);
    ASSERT_TRUE(before.lengthsRight);
    ASSERT_GE(before.contents.size(), 5u);
    for (int level : {1, 6}) {
        SCOPED_TRACE(level);
        std::string pdf = stored;
        ASSERT_TRUE(RecompressPdfStreams(pdf, level));
        EXPECT_LT(pdf.size() * 3, stored.size());
        EXPECT_TRUE(TablePointsAtEveryObject(pdf));
        const Streams after = ReadStreams(pdf);
        EXPECT_TRUE(after.lengthsRight);
        EXPECT_TRUE(after.contents == before.contents);
        // Everything but the streams, their lengths and the table is as it was.
        EXPECT_EQ(pdf.substr(0, 200), stored.substr(0, 200));
        auto trailer = [](const std::string& f) {
            const std::size_t at = f.rfind("trailer");
            return f.substr(at, f.rfind("startxref") - at);
        };
        EXPECT_EQ(trailer(pdf), trailer(stored));
    }
}

TEST(PdfStreams, AFileNotLaidOutAsTheWriterLaysItOutIsLeftAsItWas) {
    const std::string stored = StoredReportPdf();
    const std::size_t firstStream = stored.find(">>\nstream\n") + 10;
    struct Case {
        const char* what;
        std::string pdf;
    } cases[] = {
        {"no startxref", stored.substr(0, stored.rfind("startxref"))},
        {"startxref beside the table", std::string(stored).replace(stored.rfind("startxref\n") + 10, 1, "9")},
        {"a table cut short", stored.substr(0, stored.rfind("xref\n0 ") + 40) + stored.substr(stored.rfind("trailer"))},
        {"a stream that is not zlib", std::string(stored).replace(firstStream, 2, "ZZ")},
        {"an object not where the table says", std::string(stored).replace(stored.find("2 0 obj\n"), 1, "7")},
    };
    for (Case& c : cases) {
        const std::string given = c.pdf;
        EXPECT_FALSE(RecompressPdfStreams(c.pdf, 6)) << c.what;
        EXPECT_TRUE(c.pdf == given) << c.what;
    }
    // Any entry of the table one byte off.
    const std::size_t entries = stored.find('\n', stored.rfind("xref\n0 ") + 5) + 1;
    for (std::size_t i = 1; stored.compare(entries + 20 * i, 7, "trailer") != 0; ++i) {
        std::string pdf = stored;
        char& last = pdf[entries + 20 * i + 9];
        last = last == '9' ? '0' : static_cast<char>(last + 1);
        const std::string given = pdf;
        EXPECT_FALSE(RecompressPdfStreams(pdf, 6)) << "entry " << i;
        EXPECT_TRUE(pdf == given) << "entry " << i;
    }
}

}  // namespace
}  // namespace zolk::report
