/*
 * Draws a beam's moment, shear and deflection diagrams with a cursor that reads their values, and
 * writes them as PNG, PDF or CSV. The view groups the points by position, composes the figure
 * again whenever its size or data change, and paints the cursor over it. Each move of the cursor
 * is signalled to the window, which then rewrites the readout line. For a member a list chooses a
 * case or the envelope, and the choice reaches the view as new data. The three exports share one
 * routine that asks, checks and then writes.
 */
#include "diagram_window/diagram_window.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/number_format.h"
#include "engine/check_service.h"
#include "engine/member_diagram.h"
#include "shared/accessibility.h"
#include "common/path_utils.h"
#include "shared/export_folder.h"
#include "shared/file_dialogs.h"
#include "shared/file_in_use_refusal.h"
#include "shared/message_service.h"
#include "shared/qt_text.h"
#include "shared/window_helpers.h"
#include "engine/result_tables.h"
#include "report/report_font_check.h"
#include "report/report_painter.h"
#include "storage/file_io.h"
#include "storage/file_result.h"

namespace zolk::ui {
namespace {

// The figure is composed in twips at the screen's logical size: 15 to the pixel.
constexpr double TwipsPerPixel = 15;

constexpr QColor CursorColour(60, 60, 60);

}  // namespace

DiagramView::DiagramView(const BeamRecord& beam, const BeamDiagramData& data, const report::DiagramUnits& units,
                         QWidget* parent)
    : QWidget(parent), beam_(beam), data_(data), units_(units) {
    setObjectName(QStringLiteral("DiagramView"));
    // Lets the cursor follow the mouse without a button held down.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(560, 640);
    // Promises Qt that the widget paints its whole area, so the background is not cleared first.
    // paintEvent must therefore go on filling the full rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("応力図"));
    // The places must exist before the cursor can be put on one of them.
    FindPlaces();
    // The cursor starts where the moment is largest.
    for (int p = 0; p < placeCount(); ++p)
        if (places_[static_cast<std::size_t>(p)].x == data_.maxM.x) {
            cursor_ = p;
            break;
        }
    Compose();
}

// Joins neighbouring points with the same x into one place that holds the first and last index.
// Points at x = 0, 2, 2, 4 give three places, the middle one with first 1 and last 2: the two
// sides of a jump. The points must come in ascending x, because MoveTo searches the places by
// halving.
void DiagramView::FindPlaces() {
    places_.clear();
    for (int i = 0; i < static_cast<int>(data_.points.size()); ++i) {
        const double x = data_.points[static_cast<std::size_t>(i)].x;
        if (!places_.empty() && places_.back().x == x) places_.back().last = i;
        else places_.push_back({x, i, i});
    }
}

void DiagramView::SetData(const BeamDiagramData& data, const std::optional<BeamDiagramData>& lower) {
    // Read before the data is replaced, because cursorX looks it up in the old places. The cursor
    // then goes to the new place nearest to it, so that changing the case keeps the position being
    // read.
    const double x = cursorX();
    data_ = data;
    // The lower curve is read with indices found in the upper one. A curve with another number of
    // points would give wrong values or run past its end, so it is dropped.
    lower_ = lower && lower->points.size() == data.points.size() ? lower : std::nullopt;
    FindPlaces();
    cursor_ = 0;
    for (int p = 1; p < placeCount(); ++p)
        if (std::fabs(places_[static_cast<std::size_t>(p)].x - x) <
            std::fabs(places_[static_cast<std::size_t>(cursor_)].x - x))
            cursor_ = p;
    // The figure must be composed anew before painting, since the cursor marks are placed by its
    // scales.
    Compose();
    update();
    // Sent even if the cursor is at the same x, because the values there are new and the readout
    // has to follow.
    emit cursorMoved();
}

// Turns the widget's size into twips, 15 to the pixel, so a width of 760 pixels becomes 11400.
// PixelOf, MoveTo and the painting all read figure_, so this must run after each change of size or
// data.
void DiagramView::Compose() {
    figure_ = report::ComposeDiagramFigure(beam_, data_, units_, static_cast<report::Twips>(width() * TwipsPerPixel),
                                           static_cast<report::Twips>(height() * TwipsPerPixel), lower());
}

double DiagramView::PixelOf(double x) const { return figure_.XOf(x) / TwipsPerPixel; }

// Gives 0 when there are no points, so SetData can call it on an empty view.
double DiagramView::cursorX() const { return places_.empty() ? 0 : places_[static_cast<std::size_t>(cursor_)].x; }

// The point on the left side of the cursor's place. Without points it returns a static default, so
// the reference is valid in that case too; asked for the lower curve when there is none, it
// answers from the main one.
const DiagramPoint& DiagramView::leftAtCursor(bool lower) const {
    static const DiagramPoint none;
    if (places_.empty()) return none;
    const BeamDiagramData& d = lower && lower_ ? *lower_ : data_;
    return d.points[static_cast<std::size_t>(places_[static_cast<std::size_t>(cursor_)].first)];
}

// Like leftAtCursor but with the last point of the place. It is the same point as on the left
// unless the place holds more than one.
const DiagramPoint& DiagramView::rightAtCursor(bool lower) const {
    static const DiagramPoint none;
    if (places_.empty()) return none;
    const BeamDiagramData& d = lower && lower_ ? *lower_ : data_;
    return d.points[static_cast<std::size_t>(places_[static_cast<std::size_t>(cursor_)].last)];
}

void DiagramView::setCursor(int place) {
    if (places_.empty()) return;
    // Clamped here so that the key handler can pass cursor_ - 1 or cursor_ + 1 without looking at
    // the ends.
    place = std::clamp(place, 0, placeCount() - 1);
    // An unchanged place causes no repaint and no signal, which matters as mouse moves arrive in
    // quick succession.
    if (place == cursor_) return;
    cursor_ = place;
    update();
    emit cursorMoved();
}

void DiagramView::resizeEvent(QResizeEvent* event) {
    Compose();
    QWidget::resizeEvent(event);
}

void DiagramView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    report::PaintReportPage(p, figure_.document, 0, QRectF(0, 0, width(), height()));
    // Without points there is nothing to read, so just the composed figure is shown.
    if (places_.empty()) return;

    // The cursor: a line through the three diagrams and a mark on each curve.
    p.setRenderHint(QPainter::Antialiasing, true);
    const double px = PixelOf(cursorX());
    // The line runs from 6 pixels above the first band to 6 below the third; the bands stand in
    // the order moment, shear, deflection.
    const double top = figure_.bands[0].top / TwipsPerPixel - 6;
    const double bottom = figure_.bands[2].bottom / TwipsPerPixel + 6;
    QPen pen(CursorColour, 1);
    pen.setCosmetic(true);
    p.setPen(pen);
    p.drawLine(QPointF(px, top), QPointF(px, bottom));
    const DiagramPoint& a = leftAtCursor();
    const DiagramPoint& b = rightAtCursor();
    // Both sides of the place are marked. At a smooth point the two circles coincide and look like
    // one, while a jump shows two; an envelope adds the same pair for its lower curve.
    std::vector<const DiagramPoint*> points{&a, &b};
    if (lower_) points.insert(points.end(), {&leftAtCursor(true), &rightAtCursor(true)});
    p.setBrush(Qt::white);
    for (int band = 0; band < 3; ++band) {
        const report::DiagramBand& f = figure_.bands[static_cast<std::size_t>(band)];
        for (const DiagramPoint* point : points) {
            const double v = band == 0 ? point->M : band == 1 ? point->Q : point->delta;
            // A value that is not finite has no height in the band, so it gets no mark.
            if (!std::isfinite(v)) continue;
            p.drawEllipse(QPointF(px, f.YOf(v) / TwipsPerPixel), 3.5, 3.5);
        }
    }
    // The dotted frame shows that the arrow keys now move the cursor.
    if (hasFocus()) {
        QPen focus(CursorColour, 1, Qt::DotLine);
        p.setPen(focus);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
}

void DiagramView::MoveTo(double pixelX) {
    if (places_.empty()) return;
    const double x = figure_.XAt(static_cast<report::Twips>(pixelX * TwipsPerPixel));
    // The nearest place that has a point.
    auto it = std::lower_bound(places_.begin(), places_.end(), x, [](const Place& p, double v) { return p.x < v; });
    // The search gives the first place at or right of x, or the end when x lies beyond the last.
    // The place to its left is taken if it is as near or nearer: with places at 0, 1, 2 and x =
    // 1.4 the search gives index 2, but 0.4 against 0.6 brings it back to 1.
    int index = static_cast<int>(it - places_.begin());
    if (index >= placeCount()) index = placeCount() - 1;
    if (index > 0 && std::fabs(places_[static_cast<std::size_t>(index - 1)].x - x) <=
                         std::fabs(places_[static_cast<std::size_t>(index)].x - x))
        --index;
    setCursor(index);
}

void DiagramView::mouseMoveEvent(QMouseEvent* event) {
    // Converted to twips to compare with the bands; the 300 twips allowed above and below them are
    // 20 pixels.
    const double y = event->position().y() * TwipsPerPixel;
    // Over the diagrams only; the beam picture above them is not a place to read.
    if (y >= figure_.bands[0].top - 300 && y <= figure_.bands[2].bottom + 300) MoveTo(event->position().x());
    QWidget::mouseMoveEvent(event);
}

void DiagramView::mousePressEvent(QMouseEvent* event) {
    // A click also hands the keys to the diagram. Unlike a mere move it sets the cursor at any
    // height, over the beam picture too.
    setFocus(Qt::MouseFocusReason);
    MoveTo(event->position().x());
    QWidget::mousePressEvent(event);
}

// Goes to the next mark right (positive direction) or left of the cursor. False means that there
// are no marks or no points and the caller may pass the key on. At the last mark it returns true
// without moving, so the key still counts as used.
bool DiagramView::JumpToMark(int direction) {
    // The marked places of a member: where the check judges, and the braces.
    std::vector<double> marks = data_.checkedPlaces;
    marks.insert(marks.end(), data_.braces.begin(), data_.braces.end());
    if (marks.empty() || places_.empty()) return false;
    // Two lists were put together, so they are sorted for the first match in either direction to
    // be the nearest mark.
    std::sort(marks.begin(), marks.end());
    // The tolerance keeps a mark the cursor already stands on from being found again through
    // rounding. It grows with the span, for example 1.2e-8 for a span of 12, and is at least 1e-9.
    const double here = cursorX(), tol = 1e-9 * std::max(1.0, data_.span);
    std::optional<double> target;
    if (direction > 0) {
        const auto it = std::find_if(marks.begin(), marks.end(), [&](double x) { return x > here + tol; });
        if (it != marks.end()) target = *it;
    } else {
        const auto it = std::find_if(marks.rbegin(), marks.rend(), [&](double x) { return x < here - tol; });
        if (it != marks.rend()) target = *it;
    }
    if (!target) return true;
    // The cursor can stand only on a place with a point, so it goes to the one nearest to the
    // mark.
    int best = 0;
    for (int p = 1; p < placeCount(); ++p)
        if (std::fabs(places_[static_cast<std::size_t>(p)].x - *target) <
            std::fabs(places_[static_cast<std::size_t>(best)].x - *target))
            best = p;
    setCursor(best);
    return true;
}

// Uses the same tolerance as JumpToMark, so a mark that a jump would pass over as already reached
// is also named in the readout.
bool DiagramView::AtMark(const std::vector<double>& marks) const {
    const double here = cursorX(), tol = 1e-9 * std::max(1.0, data_.span);
    return std::any_of(marks.begin(), marks.end(), [&](double x) { return std::fabs(x - here) <= tol; });
}

void DiagramView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left: setCursor(cursor_ - 1); break;
        case Qt::Key_Right: setCursor(cursor_ + 1); break;
        case Qt::Key_Home: setCursor(0); break;
        case Qt::Key_End: setCursor(placeCount() - 1); break;
        case Qt::Key_PageDown:
        case Qt::Key_PageUp:
            // Page Down goes right and Page Up left. Without marks the key goes to the base class,
            // which leaves it free for a parent widget.
            if (JumpToMark(event->key() == Qt::Key_PageDown ? 1 : -1)) break;
            QWidget::keyPressEvent(event);
            return;
        default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

// An empty proposed name is made up from the member name, and SetProjectFile may later put the
// project's name before it. A name that was given stays as it is, which nameGiven_ records.
DiagramWindow::DiagramWindow(QWidget* owner, const BeamRecord& beam, const CheckResults& results,
                             const report::DiagramUnits& units, const QString& proposedName,
                             const MemberCheck& member)
    : QDialog(owner),
      beam_(beam),
      units_(units),
      results_(results),
      member_(member),
      proposedName_(proposedName.isEmpty() ? Q(beam.MemberName) + QStringLiteral("_応力図") : proposedName),
      nameGiven_(!proposedName.isEmpty()) {
    setObjectName(QStringLiteral("DiagramWindow"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    if (member_.Applied) {
        // The cases the member was checked in, and their envelope where there are several.
        auto* row = new QHBoxLayout;
        caseSelector_ = new CaptionedComboBox(this);
        caseSelector_->setObjectName(QStringLiteral("CaseSelect"));
        caseSelector_->setAccessibleName(QStringLiteral("ケース"));
        // The entries keep the order of MemberCasesOf, with the envelope after the last case.
        // ShowEntry uses the entry's index as an index into that list, so both orders must stay
        // the same.
        for (MemberCase c : MemberCasesOf(member_)) caseSelector_->addItem(Q(MemberCaseCaption(c)));
        if (caseSelector_->count() > 1) caseSelector_->addItem(QStringLiteral("包絡線"));
        caseSelector_->setToolTip(QStringLiteral("表示する荷重ケース（包絡線: 全ケースの最大と最小）"));
        auto* caption = new QLabel(QStringLiteral("ケース(&K)"), this);
        caption->setObjectName(QStringLiteral("CaseCaption"));
        caption->setBuddy(caseSelector_);
        row->addWidget(caption);
        row->addWidget(caseSelector_);
        row->addStretch(1);
        layout->addLayout(row);
    }
    const BeamDiagramData first = member_.Applied
                                      ? MemberCaseDiagrams(beam_, units_.factors, results_, member_, MemberCase::Long)
                                      : BeamDiagrams(beam_, units_.factors, results_);
    view_ = new DiagramView(beam_, first, units_, this);
    layout->addWidget(view_, 1);
    // Connected after the list is filled and the view is made. The first item added already
    // changes the current index, and ShowEntry would then use a view that does not exist yet.
    if (caseSelector_)
        connect(caseSelector_, &QComboBox::currentIndexChanged, this, [this](int entry) { ShowEntry(entry); });

    readout_ = new QLabel(this);
    readout_->setObjectName(QStringLiteral("Readout"));
    readout_->setTextFormat(Qt::PlainText);
    QFont font(QStringLiteral("ＭＳ ゴシック"));
    font.setPointSizeF(10);
    readout_->setFont(font);
    readout_->setFrameShape(QFrame::Panel);
    readout_->setFrameShadow(QFrame::Sunken);
    readout_->setMinimumHeight(24);
    layout->addWidget(readout_);

    auto* buttons = new QHBoxLayout;
    // Each button joins the row in the order of these calls, so the stretch added before the last
    // one pushes it to the right edge.
    auto button = [&](const QString& text, const char* name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        // Keeps Enter from starting an export while the focus is in the diagram or the list.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    QPushButton* png = button(QStringLiteral("PNG 出力(&P)"), "ExportPng");
    QPushButton* pdf = button(QStringLiteral("PDF 出力(&D)"), "ExportPdf");
    QPushButton* csv = button(QStringLiteral("CSV 出力(&C)"), "ExportCsv");
    buttons->addStretch(1);
    QPushButton* close = button(QStringLiteral("閉じる"), "Close");
    layout->addLayout(buttons);
    connect(png, &QPushButton::clicked, this, [this] { ExportPng(); });
    connect(pdf, &QPushButton::clicked, this, [this] { ExportPdf(); });
    connect(csv, &QPushButton::clicked, this, [this] { ExportCsv(); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(view_, &DiagramView::cursorMoved, this, &DiagramWindow::UpdateReadout);

    ApplyWindowConventions(this, QStringLiteral("応力図 - [ ") + Q(beam.MemberName) + QStringLiteral(" ]"));
    resize(760, 900);
    FitWindowToScreen(this, 0.6f, 0.9f);
    // Gives the arrow keys to the diagram as soon as the window opens.
    view_->setFocus();
    // The view was set up before its signal was connected, so the first readout has to be written
    // here.
    UpdateReadout();
}

// Shows one entry of the case list: a case, or the envelope when the index equals the number of
// cases. It can be called directly as well as from the list.
void DiagramWindow::ShowEntry(int entry) {
    if (!member_.Applied) return;
    const std::vector<MemberCase> cases = MemberCasesOf(member_);
    // With three cases the entries 0 to 3 are valid and 3 is the envelope. With one case there is
    // no envelope, so entry 1 is refused.
    if (entry < 0 || entry > static_cast<int>(cases.size()) || (entry == static_cast<int>(cases.size()) && cases.size() < 2))
        return;
    if (caseSelector_->currentIndex() != entry) {
        // Keeps the change of the list from calling this method again and setting the data twice.
        const QSignalBlocker quiet(caseSelector_);
        caseSelector_->setCurrentIndex(entry);
    }
    if (entry == static_cast<int>(cases.size())) {
        const MemberEnvelope e = MemberCaseEnvelope(beam_, units_.factors, results_, member_);
        view_->SetData(e.upper, e.lower);
    } else {
        view_->SetData(MemberCaseDiagrams(beam_, units_.factors, results_, member_,
                                          cases[static_cast<std::size_t>(entry)]),
                       std::nullopt);
    }
}

QString DiagramWindow::ReadoutText() const {
    // Without a valid diagram there are no values to read, so the reason is shown in their place.
    if (!data().valid) return QStringLiteral("スパンがありません");
    const DiagramPoint& a = view_->leftAtCursor();
    const DiagramPoint& b = view_->rightAtCursor();
    const QString gap = QStringLiteral("    ");
    // Maxima come from the upper curve and minima from the lower one. For shear both sides of the
    // place count: with 3 on the left and -2 on the right of the upper curve, the maximum is 3.
    // Moment and deflection are read on the left side.
    if (Envelope()) {
        // The largest and the smallest over the cases; Q over both sides of a point load.
        const DiagramPoint& la = view_->leftAtCursor(true);
        const DiagramPoint& lb = view_->rightAtCursor(true);
        const double k = units_.factors.OutputUnitFactor;
        return QStringLiteral("x = ") + Q(FormatFixed(a.x, 3)) + QStringLiteral(" m") + gap +
               QStringLiteral("M 最大 ") + Q(FormatFixed(a.M * k, 3)) + QStringLiteral(" / 最小 ") +
               Q(report::DiagramMomentText(la.M, units_)) + gap + QStringLiteral("Q 最大 ") +
               Q(FormatFixed(std::max(a.Q, b.Q) * k, 3)) + QStringLiteral(" / 最小 ") +
               Q(report::DiagramForceText(std::min(la.Q, lb.Q), units_)) + gap + QStringLiteral("δ 長期 = ") +
               Q(report::DiagramDeflectionText(a.delta)) + MarkText();
    }
    QString q = Q(report::DiagramForceText(a.Q, units_));
    // An exact comparison is enough: where the place has one point, both references lead to the
    // same value.
    if (b.Q != a.Q) {
        // Both sides of a point load: left / right.
        q = Q(FormatFixed(a.Q * units_.factors.OutputUnitFactor, 3)) + QStringLiteral(" / ") +
            Q(report::DiagramForceText(b.Q, units_));
    }
    // In a single case the moment passes through InCheckSign before it is written; the envelope's
    // moments above are written without that step.
    return QStringLiteral("x = ") + Q(FormatFixed(a.x, 3)) + QStringLiteral(" m") + gap + QStringLiteral("M = ") +
           Q(report::DiagramMomentText(InCheckSign(data(), a.M), units_)) + gap + QStringLiteral("Q = ") + q + gap +
           QStringLiteral("δ = ") + Q(report::DiagramDeflectionText(a.delta)) + MarkText();
}

void DiagramWindow::SetProjectFile(const std::string& currentFile) {
    // Kept even when the name was given, because Export also uses it to find where the file dialog
    // starts.
    projectFile_ = currentFile;
    if (nameGiven_) return;
    const QString stem = ProjectStem(currentFile);
    // For example stem P1 and member G1 give P1_G1_応力図; without a stem the name begins with the
    // member.
    proposedName_ = (stem.isEmpty() ? QString() : stem + QLatin1Char('_')) + Q(beam_.MemberName) + QStringLiteral("_応力図");
}

void DiagramWindow::UpdateReadout() { readout_->setText(ReadoutText()); }

QString DiagramWindow::MarkText() const {
    // Said in words too, for whoever reads the readout rather than the picture.
    QString text;
    // A position can be both a checked place and a brace, and then both words are added. Elsewhere
    // the text stays empty, so the readout can append it as it is.
    if (view_->AtMark(data().checkedPlaces)) text += QStringLiteral("    算定位置");
    if (view_->AtMark(data().braces)) text += QStringLiteral("    横補剛位置");
    return text;
}

QString DiagramWindow::ProposedStem() const {
    // A member's file names its case: "G1_応力図_包絡線".
    if (!caseSelector_ || nameGiven_) return proposedName_;
    return proposedName_ + QLatin1Char('_') + caseSelector_->currentText();
}

bool DiagramWindow::ExportPng() { return Export(Kind::Png); }
bool DiagramWindow::ExportPdf() { return Export(Kind::Pdf); }
bool DiagramWindow::ExportCsv() { return Export(Kind::Csv); }

// Asks for a name, completes it, refuses a file in use, asks before overwriting and then writes.
// Each way out before the end returns false, and true means that the file has been written.
bool DiagramWindow::Export(Kind kind) {
    FileDialogRequest request;
    request.mode = FileDialogRequest::Save;
    switch (kind) {
        case Kind::Png:
            request.title = QStringLiteral("応力図の PNG 出力");
            request.filter = QStringLiteral("PNG 画像(*.png);;すべてのﾌｧｲﾙ(*.*)");
            request.defaultSuffix = QStringLiteral("png");
            break;
        case Kind::Pdf:
            request.title = QStringLiteral("応力図の PDF 出力");
            request.filter = QStringLiteral("PDF(*.pdf);;すべてのﾌｧｲﾙ(*.*)");
            request.defaultSuffix = QStringLiteral("pdf");
            break;
        case Kind::Csv:
            request.title = QStringLiteral("応力図の CSV 出力");
            request.filter = QStringLiteral("CSV(*.csv);;すべてのﾌｧｲﾙ(*.*)");
            request.defaultSuffix = QStringLiteral("csv");
            break;
    }
    request.initialPath = ExportStartPath(projectFile_, ProposedStem() + QLatin1Char('.') + request.defaultSuffix);
    QString path = AskFileName(this, request);
    if (path.isEmpty()) return false;
    // The writer picks the picture format by the name; a name without the chosen
    // kind's gets it, and the questions are about that file.
    if (kind != Kind::Csv &&
        report::PictureFormatOf(U8(path)) != (kind == Kind::Png ? report::PictureFormat::Png : report::PictureFormat::Pdf))
        path += kind == Kind::Png ? QStringLiteral(".png") : QStringLiteral(".pdf");
    const QString kindName = kind == Kind::Png ? QStringLiteral("PNG") : kind == Kind::Pdf ? QStringLiteral("PDF") : QStringLiteral("CSV");
    // Stands after the ending has been completed, since the test must meet the name that will be
    // written, and before the overwrite question, so that nobody confirms a file that is then
    // refused.
    if (RefuseFileInUse(path, filesInUse_, kindName + QStringLiteral(" で上書きすることはできません。"))) return false;
    if (FileExists(U8(path))) {
        const QString ask = path.trimmed() + QStringLiteral("\r\rはすでに存在します。\r\r上書きしてもよろしいですか。");
        if (ShowMessage(ask, StyleOkCancel, TitleHalf) == ResultCancel) return false;
    }
    FileResult written;
    if (kind == Kind::Csv) {
        // With the envelope shown, the CSV holds both curves; otherwise it holds the one on
        // screen.
        written = WriteFileAtomically(
            U8(path), lower() ? EnvelopeCsv(data(), *lower(), units_.factors, units_.outputUnit, CsvEncoding::Utf8WithBom)
                              : DiagramCsv(data(), units_.factors, units_.outputUnit, CsvEncoding::Utf8WithBom));
    } else {
        // Fonts matter to the pictures alone, so CSV does not ask for them. The test comes before
        // writing, so a missing font leaves an existing file as it was.
        const std::string fontFault = report::MissingReportFontText();
        if (!fontFault.empty()) {
            ShowMessage(Q(fontFault), StyleOk, TitleHalf);
            return false;
        }
        // The exported page has a size of its own, whatever the window's.
        const report::DiagramFigure page = report::ComposeDiagramFigureFor(U8(path), beam_, data(), units_, lower());
        // For a member the document's title names the case too, for example G1 応力図 包絡線.
        const std::string caseName = caseSelector_ ? " " + U8(caseSelector_->currentText()) : std::string();
        written = report::WriteDocumentPicture(page.document, U8(path), beam_.MemberName + " 応力図" + caseName);
    }
    if (!written) {
        ShowMessage(path + QStringLiteral("\r\rに書き込めませんでした。\r\r") + Q(FileFaultReason(written)), StyleOk,
                    TitleHalf);
        return false;
    }
    // Done after a successful write, so a folder that could not be written to is not remembered.
    RememberExportFolder(path);
    return true;
}

// Opens the diagrams straight from a trial, without the check window, and returns when they are
// closed. A number outside 1 to MaxBeams opens nothing.
void ShowDiagramWindow(QWidget* owner, ProjectSession& session, const TrialBeam& trial) {
    const ProgramState& s = session.State();
    const int n = trial.number;
    if (n < 1 || n > MaxBeams) return;
    // A copy, so the allowables set below stay out of both the session's project and the trial's.
    BeamRecord beam = trial.stored ? s.project.Beam(n) : trial.project.Beam(n);
    const UnitFactors factors = SetUnitFactors(s.InputUnit, s.OutputUnit);
    // As the check window checks it, options and all.
    const BeamCheck& check = session.CheckOfTrial(trial);
    beam.Allowables = check.allowables;
    // No name is passed, which leaves SetProjectFile below free to build it from the project file.
    // A beam without member conditions gets an empty MemberCheck and so no case list.
    DiagramWindow window(owner, beam, check.results, {s.InputUnit, s.OutputUnit, factors}, QString(),
                         check.member.Applied ? check.member : MemberCheck{});
    // The file and the files in use are set before exec, which does not return until the window
    // closes; the exports made meanwhile depend on them.
    window.SetProjectFile(s.CurrentFile);
    window.SetFilesInUse(FilesInUse(s, true));
    window.exec();
}

}  // namespace zolk::ui
