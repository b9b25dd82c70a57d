/*
 * Shows the pages of a report in a scrollable view with zoom, page turning and a thumbnail grid.
 * pixelsPerTwip gives the scale, pageRects turns it into page positions, and the scroll ranges,
 * the painting and the mouse hits all work from those rectangles. A change of document, zoom or
 * widget size therefore has to go through relayout. Page images are rendered when first painted
 * and cached for one size and pixel ratio at a time. The document is held by pointer, so it must
 * stay alive while it is set here.
 */
#include "report_window/report_preview.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "shared/window_helpers.h"
#include "report/report_painter.h"

namespace zolk::ui {
namespace {

// The sheet of A4 when there is no document yet.
constexpr report::Twips A4Width = 11906;
constexpr report::Twips A4Height = 16838;
// Around the pages, in whole pixels (about 175 twips at the sides and 180
// above and below), so that a page at the width zoom leaves the 350 twips of
// the preview free that the zoom entries count with, and fitted pages never
// need a scroll bar for a rounded pixel.
constexpr double SideGap = 12;
constexpr double TopGap = 12;
// With 1440 twips to the inch, 100 percent means 96 pixels per inch: an A4 sheet 11906 twips wide
// becomes 793 pixels after rounding down.
constexpr double TwipsPerPixel = 15.0;

QColor Backdrop() { return QColor(128, 128, 128); }

}  // namespace

// The image has size times dpr device pixels while the painter works in logical ones: 400 x 600 at
// a ratio of 1.5 gives 600 x 900 pixels, painted with coordinates up to 400 x 600. The minimum of
// one pixel each way avoids a null image, on which QPainter cannot start.
QImage RenderReportPage(const report::ReportDocument& document, int pageIndex, QSize size, qreal dpr) {
    QImage image(QSize(std::max(1, qRound(size.width() * dpr)), std::max(1, qRound(size.height() * dpr))),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::white);
    QPainter painter(&image);
    report::PaintReportPage(painter, document, pageIndex, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

ReportPreview::ReportPreview(QWidget* parent) : QAbstractScrollArea(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
}

void ReportPreview::setDocument(const report::ReportDocument* document, int pageCount) {
    // The kept image shows page 1 of the old document, so it goes with it. Setting the same
    // pointer again keeps that image, although cache_ is emptied in either case.
    if (document != document_) keptFirst_.reset();
    document_ = document;
    const int available = document ? static_cast<int>(document->pages.size()) : 0;
    // Limits the count to the pages the document really has, because page indexes are later
    // derived from it. With no page left, page_ is 0.
    pageCount_ = std::clamp(pageCount, 0, available);
    page_ = pageCount_ > 0 ? 1 : 0;
    cache_.clear();
    relayout();
}

report::Twips ReportPreview::pageWidthTwips() const {
    return document_ && document_->pageWidth > 0 ? document_->pageWidth : A4Width;
}

report::Twips ReportPreview::pageHeightTwips() const {
    return document_ && document_->pageHeight > 0 ? document_->pageHeight : A4Height;
}

// Measured from the widget and with the vertical bar taken off, not from the viewport. The
// horizontal bar coming or going thus cannot change a fitted zoom, which would in turn change the
// scroll ranges.
QSize ReportPreview::viewSize() const {
    const int frame = 2 * frameWidth();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return QSize(std::max(0, width() - frame - bar), std::max(0, height() - frame));
}

// The fitted modes work the scale out anew from the view: 1000 pixels of width leave 976 between
// the gaps, and 976 / 11906 is about 0.082 pixels per twip, which zoom() gives as about 123
// percent. The floor of 1.0 keeps a fitted scale above zero in a tiny view.
double ReportPreview::pixelsPerTwip() const {
    const QSize view = viewSize();
    const double pw = pageWidthTwips(), ph = pageHeightTwips();
    const double byWidth = std::max(1.0, view.width() - 2 * SideGap) / pw;
    const double byHeight = std::max(1.0, view.height() - 2 * TopGap) / ph;
    switch (mode_) {
        case ZoomPageWidth: return byWidth;
        case ZoomWholePage: return std::min(byWidth, byHeight);
        case ZoomTwoPages:
            return std::min(std::max(1.0, view.width() - 3 * SideGap) / (2 * pw), byHeight);
        case ZoomThumbnails:
            // Two rows of pages in the height, at least four pages across.
            return std::min(std::max(1.0, view.height() - 3 * TopGap) / (2 * ph),
                            std::max(1.0, view.width() - 5 * SideGap) / (4 * pw));
        case ZoomPercent: break;
    }
    return percent_ / 100.0 / TwipsPerPixel;
}

double ReportPreview::zoom() const { return pixelsPerTwip() * TwipsPerPixel * 100.0; }

void ReportPreview::setZoomMode(ZoomMode mode) {
    mode_ = mode;
    relayout();
    emit zoomChanged();
}

void ReportPreview::setZoom(double percent) {
    if (!std::isfinite(percent)) return;
    // std::clamp needs its lower limit first, so the two limits are put in order here. NaN would
    // pass through it unchanged, hence the check above.
    percent_ = std::clamp(percent, std::min(zoomMin_, zoomMax_), std::max(zoomMin_, zoomMax_));
    mode_ = ZoomPercent;
    relayout();
    emit zoomChanged();
}

// Steps start from the zoom on screen, also in a fitted mode: from a page width of 123 percent, a
// step of 10 asks for 133 and leaves that mode.
void ReportPreview::zoomIn() { setZoom(zoom() + zoomStep_); }
void ReportPreview::zoomOut() { setZoom(zoom() - zoomStep_); }

// Page numbers are 1-based and the rectangles are in content coordinates, before scrolling;
// callers apply the scroll bar values themselves.
QList<QPair<int, QRect>> ReportPreview::pageRects() const {
    QList<QPair<int, QRect>> out;
    if (pageCount_ <= 0) return out;
    const double ppt = pixelsPerTwip();
    // Rounded down: fitted pages stay inside the view.
    const QSize page(std::max(1, static_cast<int>(pageWidthTwips() * ppt)),
                     std::max(1, static_cast<int>(pageHeightTwips() * ppt)));
    const QSize view = viewSize();
    const int side = qRound(SideGap), top = qRound(TopGap);
    if (mode_ == ZoomThumbnails) {
        // Each column takes a page and a gap, after one gap for the left edge. A view of 1000 with
        // pages of 180 gives 988 / 192, so 5 columns; they use 948 pixels and start at 26.
        const int columns = std::max(1, (view.width() - side) / (page.width() + side));
        const int used = columns * page.width() + (columns - 1) * side;
        const int left = std::max(side, (view.width() - used) / 2);
        for (int i = 0; i < pageCount_; ++i) {
            const int r = i / columns, c = i % columns;
            out.append({i + 1, QRect(QPoint(left + c * (page.width() + side), top + r * (page.height() + top)), page)});
        }
        return out;
    }
    // The last page has no partner, so it stands alone and centred even in the two-page mode.
    const int shown = (mode_ == ZoomTwoPages && page_ < pageCount_) ? 2 : 1;
    const int used = shown * page.width() + (shown - 1) * side;
    const int left = std::max(side, (view.width() - used) / 2);
    for (int k = 0; k < shown; ++k)
        out.append({page_ + k, QRect(QPoint(left + k * (page.width() + side), top), page)});
    return out;
}

QSize ReportPreview::contentSize() const {
    QRect all;
    for (const auto& [page, rect] : pageRects()) all |= rect;
    if (all.isNull()) return QSize(0, 0);
    // QRect::right() and bottom() are the last pixel inside the rectangle, hence the 1 before the
    // closing gap.
    return QSize(all.right() + 1 + qRound(SideGap), all.bottom() + 1 + qRound(TopGap));
}

void ReportPreview::relayout() {
    const QSize content = contentSize();
    const QSize view = viewSize();
    // When a range shrinks, the bar pulls its value back inside, so the view cannot stay scrolled
    // past the content.
    horizontalScrollBar()->setRange(0, std::max(0, content.width() - view.width()));
    horizontalScrollBar()->setPageStep(std::max(1, view.width()));
    verticalScrollBar()->setRange(0, std::max(0, content.height() - view.height()));
    verticalScrollBar()->setPageStep(std::max(1, view.height()));
    viewport()->update();
}

// Unlike turnTo, this neither beeps nor emits pageTurned, and it does not reset the scroll
// position.
void ReportPreview::setPreviewPage(int page) {
    page_ = pageCount_ > 0 ? std::clamp(page, 1, pageCount_) : 0;
    relayout();
}

void ReportPreview::setScrollTwips(int twips) {
    // Twips keep the position independent of the zoom: 300 twips are 20 pixels at 100 percent and
    // 40 at 200. The bar cuts the value to its range, so the layout must be current.
    verticalScrollBar()->setValue(qRound(twips * pixelsPerTwip()));
}

int ReportPreview::scrollTwips() const {
    return qRound(verticalScrollBar()->value() / pixelsPerTwip());
}

void ReportPreview::turnTo(int page, bool atBottom) {
    if (pageCount_ <= 0) return;
    const int before = page_;
    const int after = std::clamp(page, 1, pageCount_);
    if (after == before) {
        Beep();  // nothing before the first or after the last page
        return;
    }
    page_ = after;
    // The layout comes before the scroll value, so that maximum() belongs to the new page. The
    // signal goes last, when page and position are both settled.
    relayout();
    verticalScrollBar()->setValue(atBottom ? verticalScrollBar()->maximum() : 0);
    emit pageTurned(before, after);
}

// The reference points into cache_, which a later call may empty, so it has to be used before the
// next page is asked for.
const QImage& ReportPreview::pageImage(int pageIndex, QSize size) {
    const qreal dpr = devicePixelRatioF();
    if (size != cacheSize_ || dpr != cacheDpr_) {
        cache_.clear();
        cacheSize_ = size;
        cacheDpr_ = dpr;
    }
    auto it = cache_.find(pageIndex);
    if (it == cache_.end()) {
        // A few pages are enough: the thumbnails of a report of 25 pages.
        if (cache_.size() > 40) cache_.clear();
        // The kept image of page 1 saves a rendering when size and pixel ratio match. Otherwise
        // the page is rendered and, if an image is being kept, takes its place.
        if (pageIndex == 0 && keptFirst_ && keptFirst_->size == size && keptFirst_->dpr == dpr &&
            !keptFirst_->image.isNull()) {
            it = cache_.insert(pageIndex, keptFirst_->image);
        } else {
            it = cache_.insert(pageIndex, RenderReportPage(*document_, pageIndex, size, dpr));
            if (pageIndex == 0 && keptFirst_) *keptFirst_ = KeptPageImage{size, dpr, it.value()};
        }
    }
    return it.value();
}

void ReportPreview::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Backdrop());
    if (!document_ || pageCount_ <= 0) return;
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    const QRect visible = viewport()->rect().translated(horizontalScrollBar()->value(), verticalScrollBar()->value());
    for (const auto& [page, rect] : pageRects()) {
        // Pages out of view are skipped before pageImage would render them. The margin of 4 pixels
        // covers the shadow and the selection frame, which reach past the page.
        if (!rect.intersects(visible.adjusted(-4, -4, 4, 4))) continue;
        painter.fillRect(rect.translated(3, 3), QColor(64, 64, 64));
        painter.drawImage(rect.topLeft(), pageImage(page - 1, rect.size()));
        if (mode_ == ZoomThumbnails && page == page_) {
            painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
            painter.drawRect(rect.adjusted(-2, -2, 1, 1));
        }
    }
}

void ReportPreview::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    relayout();
}

// paintEvent reads the bar values itself, so scrolling needs no more than a repaint.
void ReportPreview::scrollContentsBy(int, int) { viewport()->update(); }

void ReportPreview::keyPressEvent(QKeyEvent* event) {
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
        case Qt::Key_PageDown: turnTo(page_ + 1); return;
        case Qt::Key_PageUp: turnTo(page_ - 1); return;
        case Qt::Key_Home:
            // Compared first because turnTo beeps when the page stays the same; Page Up and Page
            // Down do beep at the ends.
            if (page_ != 1) turnTo(1);
            return;
        case Qt::Key_End:
            if (page_ != pageCount_) turnTo(pageCount_);
            return;
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            if (ctrl) {
                zoomIn();
                return;
            }
            break;
        case Qt::Key_Minus:
            if (ctrl) {
                zoomOut();
                return;
            }
            break;
        default: break;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void ReportPreview::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    if (event->modifiers() & Qt::ControlModifier) {
        if (delta > 0) zoomIn();
        if (delta < 0) zoomOut();
        event->accept();
        return;
    }
    // Rolling on past the end of a page goes on to the next one.
    QScrollBar* bar = verticalScrollBar();
    // A page that fits has a maximum of 0, so each roll down turns it at once. Thumbnails are left
    // out because the grid already holds all the pages.
    if (mode_ != ZoomThumbnails && delta < 0 && bar->value() >= bar->maximum() && page_ < pageCount_) {
        turnTo(page_ + 1);
        event->accept();
        return;
    }
    if (mode_ != ZoomThumbnails && delta > 0 && bar->value() <= bar->minimum() && page_ > 1) {
        // Going back lands at the bottom of the earlier page, so that rolling up continues from
        // there.
        turnTo(page_ - 1, true);
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

void ReportPreview::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        emit rightClicked(event->globalPosition().toPoint());
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton && mode_ == ZoomThumbnails) {
        const QPoint at = event->position().toPoint() + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
        for (const auto& [page, rect] : pageRects()) {
            if (rect.contains(at) && page != page_) {
                const int before = page_;
                // Set directly instead of through turnTo, which would scroll the grid back to the
                // top. The grid does not depend on page_, so a repaint is enough to move the
                // frame.
                page_ = page;
                viewport()->update();
                emit pageTurned(before, page);
                break;
            }
        }
    }
    QAbstractScrollArea::mousePressEvent(event);
}

}  // namespace zolk::ui
