/*
 * Shows how the beam's present section checks, then searches the catalogue for sections on a
 * worker thread and lists what it finds. Each change of a search option leads to StartSearch,
 * which takes a snapshot of the options and lets the worker fill found_; SearchDone, back on the
 * window's thread, moves that into result_ and has the table filled. One worker runs at a time,
 * and a change made meanwhile only sets searchAgain_. Applying a row copies its candidate into
 * chosen_ and closes the dialog, from where ShowSectionSuggest returns it.
 */
#include "section_suggest/section_suggest.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTableWidget>
#include <algorithm>
#include <QThread>

#include "common/number_format.h"
#include "shared/qt_text.h"
#include "shared/window_helpers.h"
#include "engine/check_display.h"

namespace zolk::ui {

namespace {

// Our layout, in twips.
const ControlSpec kControls[] = {
    {"LabelBeam", ControlKind::Label, "", 120, 105, 8460, 270},
    {"LabelCurrent", ControlKind::Label, "", 120, 405, 7800, 270},
    {"LabelCurrentVerdict", ControlKind::Label, "", 7980, 405, 600, 270},
    {"FrameSearch", ControlKind::Frame, "検索条件", 60, 750, 8580, 1230},
    {"LabelSeries", ControlKind::Label, "系列", 120, 330, 540, 240, "FrameSearch"},
    {"CheckSeries_0", ControlKind::Check, "細幅", 660, 300, 780, 285, "FrameSearch"},
    {"CheckSeries_1", ControlKind::Check, "中幅", 1470, 300, 780, 285, "FrameSearch"},
    {"CheckSeries_2", ControlKind::Check, "広幅", 2280, 300, 780, 285, "FrameSearch"},
    {"CheckSeries_3", ControlKind::Check, "外法一定", 3090, 300, 1260, 285, "FrameSearch"},
    {"LabelEdition", ControlKind::Label, "ＪＩＳﾀｲﾌﾟ", 4560, 330, 1140, 240, "FrameSearch"},
    {"OptionEdition_0", ControlKind::Option, "旧ＪＩＳ", 5760, 300, 1110, 285, "FrameSearch"},
    {"OptionEdition_1", ControlKind::Option, "G3192-2000", 6930, 300, 1560, 285, "FrameSearch"},
    {"LabelMaxDepth", ControlKind::Label, "最大せい H", 120, 780, 1080, 240, "FrameSearch"},
    {"TextMaxDepth", ControlKind::TextBox, "最大せい H(mm)", 1200, 750, 840, 300, "FrameSearch"},
    {"LabelMaxDepthUnit", ControlKind::Label, "(mm)", 2070, 780, 480, 240, "FrameSearch"},
    {"LabelMaxWidth", ControlKind::Label, "最大幅 B", 2880, 780, 960, 240, "FrameSearch"},
    {"TextMaxWidth", ControlKind::TextBox, "最大幅 B(mm)", 3840, 750, 840, 300, "FrameSearch"},
    {"LabelMaxWidthUnit", ControlKind::Label, "(mm)", 4710, 780, 480, 240, "FrameSearch"},
    {"LabelNote", ControlKind::Label, "空欄は制限なし", 5400, 780, 3060, 240, "FrameSearch"},
    {"LabelStatus", ControlKind::Label, "", 120, 5610, 5000, 270},
    {"CommandApply", ControlKind::Button, "入力ｴﾘｱに反映", 5340, 5535, 1680, 420},
    {"CommandClose", ControlKind::Button, "閉じる", 7140, 5535, 1500, 420},
};

// The size the control table is laid out for. It is also the smallest size, and resizeEvent
// measures growth against it. The table below ends at 2085 + 3360 = 5445, just above the buttons
// at 5535, so a change to one of these needs a look at the others.
constexpr int kWindowWidthTwips = 8700;
constexpr int kWindowHeightTwips = 6105;
const QRect kTableTwips(60, 2085, 8580, 3360);

// The check window's blue and red.
const QColor kOkColour(0, 0, 255);
const QColor kNgColour(255, 0, 0);

// The header labels, the widths and the texts in FillTable are plain lists in this order, so a new
// column needs an entry in each; ColumnCount has to stay last, as it sizes the arrays.
enum Column { ColSection, ColSeries, ColWeight, ColSigma, ColTau, ColDelta, ColSpanRatio, ColVerdict, ColumnCount };

QString Weight(double kgPerMetre) { return Q(FormatFixed(kgPerMetre, 1)); }

}  // namespace

// The request is copied, but the catalogue is held by reference and must outlive the window. The
// widgets are created and connected first, then given their starting values with signals blocked,
// and the first search comes near the end because StartSearch already uses the options, the status
// label, the table and the apply button.
SectionSuggest::SectionSuggest(QWidget* owner, const SuggestRequest& request, const SectionCatalogue& catalogue)
    : QDialog(owner), request_(request), catalogue_(catalogue) {
    setObjectName(QStringLiteral("SectionSuggest"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::CustomizeWindowHint);
    // Its own size at least; made larger, the table takes the room.
    setMinimumSize(TwipsToPixels(kWindowWidthTwips), TwipsToPixels(kWindowHeightTwips));
    resize(minimumSize());
    BuildControls(this, kControls, controls_);

    QFont font(QStringLiteral("ＭＳ ゴシック"));
    font.setPointSizeF(9.75);
    for (QWidget* control : controls_.all()) control->setFont(font);
    for (QWidget* control : controls_.all()) {
        // Names typed by the user appear in these labels; as plain text, characters such as "<"
        // are shown and not taken for markup.
        if (auto* label = qobject_cast<QLabel*>(control)) label->setTextFormat(Qt::PlainText);
    }
    QFont bold = font;
    bold.setBold(true);
    controls_.widget(QStringLiteral("LabelCurrentVerdict"))->setFont(bold);

    for (int s = 0; s < RolledSeriesCount; ++s) {
        series_[s] = controls_.get<QCheckBox>(QStringLiteral("CheckSeries_%1").arg(s));
        connect(series_[s], &QCheckBox::toggled, this, [this] { StartSearch(); });
    }
    editions_ = new QButtonGroup(this);
    // The ids 0 and 1 are what OptionsOnScreen reads back as the edition.
    for (int e = 0; e < 2; ++e) editions_->addButton(controls_.get<QRadioButton>(QStringLiteral("OptionEdition_%1").arg(e)), e);
    connect(editions_, &QButtonGroup::idToggled, this, [this](int, bool on) {
        // Switching the edition toggles one button off and the other on; reacting only to the one
        // going on starts one search per switch.
        if (on) StartSearch();
    });
    maxDepth_ = controls_.get<QLineEdit>(QStringLiteral("TextMaxDepth"));
    maxWidth_ = controls_.get<QLineEdit>(QStringLiteral("TextMaxWidth"));
    for (QLineEdit* box : {maxDepth_, maxWidth_}) {
        // The validator keeps out letters and numbers above 9999, yet an emptied box still reports
        // textChanged, so clearing a limit searches again without it.
        box->setValidator(new QIntValidator(1, 9999, box));
        box->setMaxLength(4);
        box->setAlignment(Qt::AlignRight);
        box->setAttribute(Qt::WA_InputMethodEnabled, false);
        connect(box, &QLineEdit::textChanged, this, [this] { StartSearch(); });
    }
    controls_.get<QLabel>(QStringLiteral("LabelMaxDepth"))->setBuddy(maxDepth_);
    controls_.get<QLabel>(QStringLiteral("LabelMaxWidth"))->setBuddy(maxWidth_);

    table_ = new QTableWidget(0, ColumnCount, this);
    table_->setObjectName(QStringLiteral("TableCandidates"));
    table_->setAccessibleName(QStringLiteral("候補断面"));
    table_->setGeometry(TwipsRect(kTableTwips.x(), kTableTwips.y(), kTableTwips.width(), kTableTwips.height()));
    table_->setFont(font);
    table_->setHorizontalHeaderLabels({QStringLiteral("断面"), QStringLiteral("系列"), QStringLiteral("重量(kg/m)"),
                                       QStringLiteral("σ/fb"), QStringLiteral("τ/fs"), QStringLiteral("δ(cm)"),
                                       QStringLiteral("L/δ"), QStringLiteral("判定")});
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(TwipsToPixels(300));
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab has to leave the table for the buttons instead of stepping through the cells, or the tab
    // order set below would stall here.
    table_->setTabKeyNavigation(false);
    table_->setWordWrap(false);
    table_->horizontalHeader()->setHighlightSections(false);
    // In twips, together 8280 of the table's 8580; the last column stretches over what is left,
    // also when the window grows.
    const int widths[ColumnCount] = {2250, 1020, 1080, 780, 780, 840, 990, 540};
    for (int c = 0; c < ColumnCount; ++c) table_->setColumnWidth(c, TwipsToPixels(widths[c]));
    table_->horizontalHeader()->setStretchLastSection(true);
    connect(table_, &QTableWidget::itemSelectionChanged, this, [this] { UpdateCommands(); });
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int, int) { ApplyChosen(); });
    controls_.add(table_);

    apply_ = controls_.get<QPushButton>(QStringLiteral("CommandApply"));
    // Enter applies the selected row. The close button gives up autoDefault so that it does not
    // take over Enter when it has the focus.
    apply_->setDefault(true);
    apply_->setAutoDefault(true);
    connect(apply_, &QPushButton::clicked, this, [this] { ApplyChosen(); });
    auto* close = controls_.get<QPushButton>(QStringLiteral("CommandClose"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // Tab runs through the search options, the table and the two commands.
    QWidget* order[] = {series_[0],    series_[1],    series_[2], series_[3],
                        controls_.widget(QStringLiteral("OptionEdition_0")),
                        controls_.widget(QStringLiteral("OptionEdition_1")),
                        maxDepth_,     maxWidth_,     table_,     apply_, close};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    // The beam's own series and edition to start with, without a search per box.
    const std::array<bool, RolledSeriesCount> series = SeriesSearched(request_.beam, SuggestOptions{});
    for (int s = 0; s < RolledSeriesCount; ++s) {
        const QSignalBlocker blocker(series_[s]);
        series_[s]->setChecked(series[static_cast<std::size_t>(s)]);
    }
    {
        // Blocking the group silences idToggled only; the buttons themselves still switch and stay
        // exclusive. Table type 0 selects the first button, any other value the second.
        const QSignalBlocker blocker(editions_);
        editions_->button(request_.tableType == 0 ? 0 : 1)->setChecked(true);
    }
    ShowCurrent();
    ApplyWindowConventions(this, QStringLiteral("断面自動選定"));
    // The blocked signals above started nothing, so the first search is started here, once, with
    // the complete set of options.
    StartSearch();
    table_->setFocus();
}

// Qt holds back the resize event of a hidden window until it is shown, so the resize in the
// constructor does not get here before table_ exists.
void SectionSuggest::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The growth beyond the designed size in pixels, not below zero. A window 100 pixels wider and
    // 50 taller gives the table both, moves the buttons by both, and moves the status line down 50
    // while widening it by 100.
    const int wider = std::max(0, width() - TwipsToPixels(kWindowWidthTwips));
    const int taller = std::max(0, height() - TwipsToPixels(kWindowHeightTwips));
    table_->setGeometry(TwipsRect(kTableTwips.x(), kTableTwips.y(), kTableTwips.width(), kTableTwips.height())
                            .adjusted(0, 0, wider, taller));
    // The status line and the commands stay under the table, the commands at the right.
    for (const ControlSpec& spec : kControls) {
        const QString name = QString::fromLatin1(spec.name);
        const bool command = name == QLatin1String("CommandApply") || name == QLatin1String("CommandClose");
        if (!command && name != QLatin1String("LabelStatus")) continue;
        // Starts from the designed rectangle each time and not from the present one, so that
        // repeated resizing does not add up.
        const QRect base = TwipsRect(spec.left, spec.top, spec.width, spec.height);
        controls_.widget(name)->setGeometry(command ? base.translated(wider, taller) : base.translated(0, taller).adjusted(0, 0, wider, 0));
    }
}

// The worker writes found_ and reads catalogue_ through this object, so the members may not go
// before it has finished. Closing the window during a search therefore waits here for its end.
SectionSuggest::~SectionSuggest() {
    if (worker_) worker_->wait();
}

SuggestOptions SectionSuggest::OptionsOnScreen() const {
    SuggestOptions o;
    std::array<bool, RolledSeriesCount> series{};
    for (int s = 0; s < RolledSeriesCount; ++s) series[static_cast<std::size_t>(s)] = series_[s]->isChecked();
    o.series = series;
    // checkedId is -1 when no button is checked, which counts as edition 1.
    o.edition = editions_->checkedId() == 0 ? 0 : 1;
    o.top = ListedSizes;
    o.check = request_.check;
    // An empty box fails the conversion and leaves the limit as SuggestOptions sets it, while
    // "400" becomes 400.0. The flag is written anew by each toInt, so one variable serves both
    // boxes.
    bool ok = false;
    const int depth = maxDepth_->text().toInt(&ok);
    if (ok && depth > 0) o.maxDepth = static_cast<float>(depth);
    const int width = maxWidth_->text().toInt(&ok);
    if (ok && width > 0) o.maxWidth = static_cast<float>(width);
    return o;
}

// Checks the beam as it stands, on the window's own thread, with the same defaults, unit mode,
// options and extension that the search receives, so its line can be compared with the rows of the
// table.
void SectionSuggest::ShowCurrent() {
    const BeamRecord& b = request_.beam;
    const QString section = b.SectionName.empty() ? QStringLiteral("(断面性能)") : Q(b.SectionName);
    // The three texts go in with one arg call: a "%2" inside a member name stays as typed, where
    // chained calls would replace it. SelfWeight times 1000 is the figure in kg/m, so 0.05 shows
    // as 50.0.
    controls_.get<QLabel>(QStringLiteral("LabelBeam"))
        ->setText(QStringLiteral("部材名  %1      現断面  %2   %3 kg/m")
                      .arg(Q(b.MemberName), section, Weight(b.SelfWeight * 1000)));
    SingleBeamCheck check(request_.defaults, request_.unitMode, request_.check);
    const SingleCheck current = check.Run(b, request_.extension);
    const CheckResults& r = current.results;
    controls_.get<QLabel>(QStringLiteral("LabelCurrent"))
        ->setText(QStringLiteral("σ/fb %1   τ/fs %2   δ %3 cm   %4")
                      .arg(Q(StressRatioText(r.Sigma, r.FbCheck)), Q(StressRatioText(r.Tau, r.FsCheck)),
                           Q(DeflectionText(r.Delta)), Q(SpanRatioText(r.SpanRatio))));
    auto* verdict = controls_.get<QLabel>(QStringLiteral("LabelCurrentVerdict"));
    const bool ng = current.row.DesignNG != 0;
    verdict->setText(ng ? QStringLiteral("NG") : QStringLiteral("OK"));
    // What a screen reader reads keeps the verdict itself.
    verdict->setAccessibleName(QStringLiteral("現断面の判定 ") + verdict->text());
    QPalette palette = verdict->palette();
    palette.setColor(QPalette::WindowText, ng ? kNgColour : kOkColour);
    verdict->setPalette(palette);
}

// Any number of changes during a search collapse into one flag. The follow-up search reads the
// options when it starts, so it uses the latest ones and the states in between are skipped.
void SectionSuggest::StartSearch() {
    if (worker_) {
        searchAgain_ = true;
        return;
    }
    // Read here because widgets may only be touched from the window's thread; the worker gets the
    // copy.
    const SuggestOptions options = OptionsOnScreen();
    controls_.get<QLabel>(QStringLiteral("LabelStatus"))->setText(QStringLiteral("検索中..."));
    setCursor(Qt::BusyCursor);
    // The worker reads only its own copies and the catalogue, which outlives it.
    worker_ = QThread::create([this, options, request = request_] {
        found_ = SuggestSections(request.beam, request.tableType, request.defaults, request.unitMode, catalogue_,
                                 options, request.extension);
    });
    worker_->setParent(this);
    // With this window as the context, the slot runs on the window's thread, after the search
    // function has returned. It is connected before start so that even a very short search is
    // noticed.
    connect(worker_, &QThread::finished, this, [this] { SearchDone(); });
    // Comes after worker_ is set, since busy() goes by that pointer; the apply button is thus
    // disabled while the table still shows the previous result.
    UpdateCommands();
    worker_->start();
}

// The thread object is still the sender of the signal being handled, hence deleteLater. worker_
// must be null before StartSearch is called below, or it would only set the flag again.
void SectionSuggest::SearchDone() {
    worker_->deleteLater();
    worker_ = nullptr;
    // The options changed during the run, so found_ is out of date and is not shown.
    // searchFinished waits for the search whose result reaches the table.
    if (searchAgain_) {
        searchAgain_ = false;
        StartSearch();
        return;
    }
    result_ = std::move(found_);
    unsetCursor();
    FillTable();
    emit searchFinished();
}

void SectionSuggest::FillTable() {
    // Clearing and selecting would each report a selection change; with the signals blocked, the
    // commands are updated once, at the end.
    const QSignalBlocker blocker(table_);
    table_->clearContents();
    // Row n shows candidate n, and ApplyChosen relies on it to go from the row back to the
    // candidate. Sorting the table would break that link.
    table_->setRowCount(static_cast<int>(result_.candidates.size()));
    int row = 0;
    for (const SectionCandidate& c : result_.candidates) {
        const CheckResults& r = c.results;
        const QString texts[ColumnCount] = {Q(c.beam.SectionName),
                                            QString::fromUtf8(SeriesName(c.size.series)),
                                            Weight(c.size.weight),
                                            Q(StressRatioText(r.Sigma, r.FbCheck)),
                                            Q(StressRatioText(r.Tau, r.FsCheck)),
                                            Q(DeflectionText(r.Delta)),
                                            Q(SpanRatioText(r.SpanRatio)),
                                            QStringLiteral("OK")};
        for (int col = 0; col < ColumnCount; ++col) {
            auto* item = new QTableWidgetItem(texts[col]);
            item->setTextAlignment(col <= ColSeries ? Qt::AlignLeft | Qt::AlignVCenter
                                                    : Qt::AlignRight | Qt::AlignVCenter);
            if (col == ColVerdict) item->setForeground(kOkColour);
            table_->setItem(row, col, item);
        }
        ++row;
    }
    // With the first row selected, Enter applies the first candidate straight away.
    if (row > 0) table_->selectRow(0);
    QString status;
    bool anySeries = false;
    for (QCheckBox* box : series_) anySeries = anySeries || box->isChecked();
    // Tested before the empty list, because without any series the useful message is to pick one,
    // not that no section fits.
    if (!anySeries) {
        status = QStringLiteral("系列を選んでください");
    } else if (result_.candidates.empty()) {
        status = QStringLiteral("適合する断面なし");
    } else {
        status = QStringLiteral("軽い順に %1 断面").arg(result_.candidates.size());
    }
    controls_.get<QLabel>(QStringLiteral("LabelStatus"))->setText(status);
    UpdateCommands();
}

void SectionSuggest::UpdateCommands() {
    // A table can keep a current row with nothing selected, so both are asked for.
    apply_->setEnabled(!busy() && table_->currentRow() >= 0 && !table_->selectedItems().isEmpty());
}

// A double click gets here without passing the apply button, so its being disabled is not enough:
// a running search or a row outside the list is turned away again.
void SectionSuggest::ApplyChosen() {
    const int row = table_->currentRow();
    if (busy() || row < 0 || row >= static_cast<int>(result_.candidates.size())) return;
    chosen_ = result_.candidates[static_cast<std::size_t>(row)];
    accept();
}

std::optional<SectionCandidate> ShowSectionSuggest(QWidget* owner, const SuggestRequest& request,
                                                   const SectionCatalogue& catalogue) {
    SectionSuggest window(owner, request, catalogue);
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    // Copied out before the window is destroyed, so the caller holds its own candidate. Leaving
    // either way runs the destructor, which waits for a search still going on.
    return window.chosen();
}

}  // namespace zolk::ui
