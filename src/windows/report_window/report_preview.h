// The preview of the calculation report: the pages of the report's display
// list, painted with the same routine as the printer and the PDF, with zoom
// modes, a zoom percentage inside limits, the page shown, the vertical scroll
// position in twips of the sheet, page turns by the user and a right click.
#pragma once

#include <QAbstractScrollArea>
#include <QHash>
#include <QImage>

#include <memory>

#include "report/document.h"
#include "report_window/session_report.h"

namespace zolk::ui {

// The page `pageIndex` (0-based) as an image of `size` device-independent
// pixels at `dpr` device pixels per pixel, on white.
QImage RenderReportPage(const report::ReportDocument& document, int pageIndex, QSize size, qreal dpr = 1.0);

class ReportPreview : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum ZoomMode { ZoomPercent, ZoomWholePage, ZoomPageWidth, ZoomTwoPages, ZoomThumbnails };

    explicit ReportPreview(QWidget* parent = nullptr);

    // The document is not owned; `pageCount` pages of it are shown.
    void setDocument(const report::ReportDocument* document, int pageCount);
    int pageCount() const { return pageCount_; }

    report::Twips pageWidthTwips() const;
    report::Twips pageHeightTwips() const;

    void setZoomMode(ZoomMode mode);
    ZoomMode zoomMode() const { return mode_; }
    // A percentage turns the mode to ZoomPercent; it is kept within the limits.
    void setZoom(double percent);
    // The percentage in effect, also in the fitting modes.
    double zoom() const;
    void setZoomMinimum(double percent) { zoomMin_ = percent; }
    void setZoomMaximum(double percent) { zoomMax_ = percent; }
    void setZoomStep(double percent) { zoomStep_ = percent; }
    double zoomMinimum() const { return zoomMin_; }
    double zoomMaximum() const { return zoomMax_; }
    double zoomStep() const { return zoomStep_; }
    // One step up or down from the percentage in effect.
    void zoomIn();
    void zoomOut();

    // Where the picture of the first page is kept beyond this preview (the
    // same report shown again): taken from it when it was drawn at the size
    // and pixel ratio asked for, else drawn and kept there. Set after the
    // document; a new document drops it.
    void keepFirstPage(std::shared_ptr<KeptPageImage> kept) { keptFirst_ = std::move(kept); }

    // Page shown, 1-based (0 without pages). Setting it emits nothing.
    void setPreviewPage(int page);
    int previewPage() const { return page_; }

    // Vertical scroll position in twips of the sheet (0: the top of the page).
    void setScrollTwips(int twips);
    int scrollTwips() const;

    // The area the pages are shown in, in device-independent pixels (the
    // widget less its frame and vertical scroll bar), valid before it is shown.
    QSize viewSize() const;

    // Where each shown page stands in content coordinates (tests, the click on a thumbnail).
    QList<QPair<int, QRect>> pageRects() const;

signals:
    // The user turned the page inside the preview (keys, wheel, a thumbnail).
    void pageTurned(int before, int after);
    void rightClicked(const QPoint& globalPos);
    void zoomChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    double pixelsPerTwip() const;
    QSize contentSize() const;
    void relayout();
    void turnTo(int page, bool atBottom = false);
    const QImage& pageImage(int pageIndex, QSize size);

    const report::ReportDocument* document_ = nullptr;
    int pageCount_ = 0;
    int page_ = 0;
    ZoomMode mode_ = ZoomPageWidth;
    double percent_ = 100;
    double zoomMin_ = 10, zoomMax_ = 400, zoomStep_ = 10;
    QHash<int, QImage> cache_;
    std::shared_ptr<KeptPageImage> keptFirst_;
    QSize cacheSize_;
    qreal cacheDpr_ = 0;
};

}  // namespace zolk::ui
