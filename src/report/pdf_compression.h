// The level at which the PDF writer compresses its pages. QPdfWriter always
// compresses at zlib's default level and offers no setting; for a long report
// that costs more than painting it. Within a DeflateLevelScope the writer's
// deflateInit (the call zlib's deflateInit macro makes) gets the level of the
// scope; outside one, and on other threads, every caller gets what it asks.
#pragma once

namespace zolk::report {

// A report's pages are stored while they are painted (level 0 costs no more
// than a copy) and compressed afterwards, several at once (pdf_streams.h), at
// zlib's fastest level: the file is a tenth larger than at the default level,
// the pages the same.
inline constexpr int ReportPdfPaintingLevel = 0;
inline constexpr int ReportPdfDeflateLevel = 1;

class DeflateLevelScope {
public:
    explicit DeflateLevelScope(int level);
    ~DeflateLevelScope();
    DeflateLevelScope(const DeflateLevelScope&) = delete;
    DeflateLevelScope& operator=(const DeflateLevelScope&) = delete;

private:
    int outer_;
};

// The level a deflateInit on this thread is given now: the scope's, or
// `asked` outside any scope.
int DeflateLevelFor(int asked);

}  // namespace zolk::report
