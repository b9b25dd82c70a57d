/*
 * Shows one beam's check in a dialog: figures against limits, or the reasons it cannot be judged,
 * with notes, the rule line and a member's case table below. Refresh does the work when the dialog
 * is shown and whenever it is activated: it takes the check from the session, fills the labels and
 * then works out the window's height. That height has two parts, visibleHeight_, which scales with
 * the content, and tableHeight_, which does not, and the resize handling reads both. The beam and
 * results of the last Refresh are kept for the diagrams button, and the copied text is read back
 * from the labels.
 */
#include "check_window/result_view_one.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

#include "session/project_session.h"
#include "shared/accessibility.h"
#include "shared/content_scaler.h"
#include "shared/qt_text.h"
#include "shared/window_helpers.h"
#include "engine/beam_diagrams.h"
#include "engine/check_notes.h"
#include "engine/check_service.h"
#include "engine/check_strength.h"
#include "engine/result_tables.h"
#include "engine/unit_factors.h"
#include "check_window/check_view_texts.h"
#include "check_window/member_case_table.h"
#include <QHeaderView>
#include "diagram_window/diagram_window.h"

namespace zolk::ui {

namespace {

// Positions in twips; rows inside Frame1. Heights and the widths the layout
// leaves open are ours: wide enough for the IPA fonts.
const ControlSpec kControls[] = {
    {"Frame1", ControlKind::Frame, "", 60, 60, 5535, 2655},
    {"Label5", ControlKind::Label, "", 120, 300, 5295, 300, "Frame1"},
    {"Label2_0", ControlKind::Label, "曲げ応力度 σ", 315, 780, 1350, 240, "Frame1"},
    {"Label1_0", ControlKind::Label, "", 1680, 750, 1215, 285, "Frame1"},
    {"Label2_4", ControlKind::Label, "応力比   ", 690, 1080, 1200, 240, "Frame1"},
    {"Label1_4", ControlKind::Label, "", 1920, 1050, 975, 285, "Frame1"},
    {"Label2_1", ControlKind::Label, "せん断応力度 τ", 120, 1380, 1545, 240, "Frame1"},
    {"Label1_1", ControlKind::Label, "", 1680, 1350, 1215, 285, "Frame1"},
    {"Label2_6", ControlKind::Label, "応力比   ", 675, 1680, 1215, 240, "Frame1"},
    {"Label1_5", ControlKind::Label, "", 1920, 1650, 975, 285, "Frame1"},
    {"Label2_2", ControlKind::Label, "たわみ量 δ", 510, 1980, 1155, 240, "Frame1"},
    {"Label1_2", ControlKind::Label, "", 1680, 1950, 1215, 285, "Frame1"},
    {"Label2_3", ControlKind::Label, "たわみスパン比", 225, 2280, 1440, 240, "Frame1"},
    {"Label1_3", ControlKind::Label, "", 1680, 2250, 1215, 285, "Frame1"},
    {"Label3_0", ControlKind::Label, "", 3000, 780, 2130, 240, "Frame1"},
    {"Label3_1", ControlKind::Label, "", 3000, 1380, 2130, 240, "Frame1"},
    {"Label3_2", ControlKind::Label, "", 3000, 1980, 2130, 240, "Frame1"},
    {"Label3_3", ControlKind::Label, "", 3000, 2280, 2130, 240, "Frame1"},
    {"Label4_0", ControlKind::Label, "", 5160, 780, 345, 240, "Frame1"},
    {"Label4_1", ControlKind::Label, "", 5160, 1380, 345, 240, "Frame1"},
    {"Label4_2", ControlKind::Label, "", 5160, 1980, 345, 240, "Frame1"},
    {"Label4_3", ControlKind::Label, "", 5160, 2280, 345, 240, "Frame1"},
    // Why the beam cannot be judged, in place of the figures.
    {"LabelFaults", ControlKind::Label, "", 120, 720, 5295, 1860, "Frame1"},
    // The reduced-section line under the frame.
    {"LabelReduced", ControlKind::Label, "", 60, 2790, 3045, 255},
    // Our addition: the diagrams of the beam just checked.
    {"Command1_1", ControlKind::Button, "応力図", 3165, 2760, 1155, 315},
    {"Command1_0", ControlKind::Button, "OK", 4380, 2760, 1155, 315},
    // A largest moment beyond the one the check judged, under all of it; the
    // window grows by its height when it is shown.
    {"LabelMaxMoment", ControlKind::Label, "", 60, 3120, 5535, 480},
    // The rule and F of a check with options, under the rest; it grows the
    // window likewise.
    {"LabelBasis", ControlKind::Label, "", 60, 3660, 5535, 480},
};

// The size at scale 1 without notes: the frame ends at 60 + 5535 = 5595 twips and a margin of 60
// makes 5655; the buttons end at 2760 + 315 = 3075, which leaves 90 below them.
constexpr int kWindowWidthTwips = 5655;
constexpr int kWindowHeightTwips = 3165;
// Each note of the results (largest moment, shear, deflection, a typed-in
// section) takes two lines under the figures.
constexpr int kMaxMomentNoteTwips = 540;
// Sizes the content widget, which is given 3165 + 4 * 540 + 540 = 5865 twips. The notes are its
// children and are clipped at its edge, so more notes at once need a larger number here.
constexpr int kMostNotes = 4;
constexpr int kBasisNoteTwips = 540;

// The basic palette's light blue (9) and light red (12).
const QColor kOkColour(0, 0, 255);
const QColor kNgColour(255, 0, 0);

}  // namespace

ResultView_One::ResultView_One(QWidget* owner, ProjectSession& session, std::optional<TrialBeam> trial)
    : QDialog(owner), session_(session), trial_(std::move(trial)) {
    setObjectName(QStringLiteral("ResultView_One"));
    // It can be enlarged: the figures grow with the window.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    // The content is made tall enough for the notes from the start, while the dialog shows just
    // its upper part. Refresh then has to change the window's height alone to uncover them.
    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("ResultView_One_Content"));
    content_->setGeometry(0, 0, TwipsToPixels(kWindowWidthTwips), TwipsToPixels(kWindowHeightTwips + kMostNotes * kMaxMomentNoteTwips + kBasisNoteTwips));
    // Must not stay 0, since resizeEvent divides by it.
    visibleHeight_ = TwipsToPixels(kWindowHeightTwips);
    setMinimumSize(TwipsToPixels(kWindowWidthTwips), visibleHeight_);
    resize(minimumSize());
    BuildControls(content_, kControls, controls_);

    QFont labelFont(QStringLiteral("ＭＳ ゴシック"));
    labelFont.setPointSizeF(9.75);
    for (QWidget* control : controls_.all()) {
        if (qobject_cast<QLabel*>(control)) control->setFont(labelFont);
    }
    QFont sectionFont = labelFont;
    sectionFont.setPointSizeF(11.25);
    controls_.widget(QStringLiteral("Label5"))->setFont(sectionFont);
    for (int i = 0; i < 6; ++i) {
        auto* value = controls_.get<QLabel>(QStringLiteral("Label1_%1").arg(i));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setFrameShape(QFrame::Panel);
        value->setFrameShadow(QFrame::Sunken);
        // Plain text keeps Qt from taking a value that looks like markup for rich text.
        value->setTextFormat(Qt::PlainText);
    }
    for (int i = 0; i < 4; ++i) {
        auto* verdict = controls_.get<QLabel>(QStringLiteral("Label4_%1").arg(i));
        QFont bold = labelFont;
        bold.setBold(true);
        verdict->setFont(bold);
    }
    auto* faults = controls_.get<QLabel>(QStringLiteral("LabelFaults"));
    faults->setWordWrap(true);
    faults->setTextFormat(Qt::PlainText);
    faults->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    faults->hide();
    controls_.get<QLabel>(QStringLiteral("LabelReduced"))->setTextFormat(Qt::PlainText);
    auto* maxMoment = controls_.get<QLabel>(QStringLiteral("LabelMaxMoment"));
    maxMoment->setTextFormat(Qt::PlainText);
    maxMoment->setWordWrap(true);
    maxMoment->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette notePalette = maxMoment->palette();
    notePalette.setColor(QPalette::WindowText, kNgColour);
    maxMoment->setPalette(notePalette);
    maxMoment->hide();
    auto* basisLabel = controls_.get<QLabel>(QStringLiteral("LabelBasis"));
    basisLabel->setTextFormat(Qt::PlainText);
    basisLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    basisLabel->hide();

    auto* copy = new QAction(this);
    copy->setObjectName(QStringLiteral("CopyFigures"));
    copy->setShortcut(QKeySequence::Copy);
    // The action belongs to the dialog, so the shortcut works whichever button has the focus. The
    // text is composed at the moment of copying and follows the last Refresh.
    connect(copy, &QAction::triggered, this, [this] { QGuiApplication::clipboard()->setText(CopyText()); });
    addAction(copy);

    scaler_ = new ContentScaler(content_);
    // A child of the dialog and not of content_, so it stays outside the scaled layout;
    // placeMemberTable gives it its place.
    memberTable_ = new MemberCaseTable(this);
    memberTable_->hide();

    auto* ok = controls_.get<QPushButton>(QStringLiteral("Command1_0"));
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* diagrams = controls_.get<QPushButton>(QStringLiteral("Command1_1"));
    // Without this the button would become the default one while it has the focus, and Enter would
    // open the diagrams instead of pressing OK.
    diagrams->setAutoDefault(false);
    connect(diagrams, &QPushButton::clicked, this, [this] {
        if (openDiagrams) {
            openDiagrams(shownBeam_, results_);
            return;
        }
        // The units and the file are read at the click, while the beam and its results are those
        // of the last Refresh, so the diagrams agree with the figures on screen.
        const ProgramState& s = session_.State();
        DiagramWindow window(this, shownBeam_, results_,
                             {s.InputUnit, s.OutputUnit, SetUnitFactors(s.InputUnit, s.OutputUnit)});
        window.SetProjectFile(s.CurrentFile);
        window.SetFilesInUse(FilesInUse(s, true));
        window.exec();
    });
    ApplyWindowConventions(this, AppTitle());
}

// The caption of figure row 0..5 (σ, τ, δ, L/δ, σ/fb, τ/fs) for assistive
// technology and the copied text.
QString ResultView_One::caption(int row) const {
    // The ratios need words of their own: both are captioned 応力比 on screen, which would not tell
    // bending from shear, and their caption labels are numbered 4 and 6, so row 5 would find no
    // Label2_5.
    switch (row) {
    case 4: return QStringLiteral("曲げ応力比");
    case 5: return QStringLiteral("せん断応力比");
    default: return controls_.get<QLabel>(QStringLiteral("Label2_%1").arg(row))->text().trimmed();
    }
}

// Reads the labels and not the check, so the text has the same rounding and wording as the screen.
// It ends with a line break in each case.
QString ResultView_One::CopyText() const {
    const auto text = [this](const QString& name) { return controls_.get<QLabel>(name)->text().trimmed(); };
    QStringList lines;
    lines << controls_.get<QGroupBox>(QStringLiteral("Frame1"))->title().trimmed() << text(QStringLiteral("Label5"));
    // isVisibleTo asks whether the label itself is hidden inside the dialog. isVisible would be
    // false for all labels until the dialog is on screen, and a copy made before that would miss
    // the faults and notes.
    if (controls_.widget(QStringLiteral("LabelFaults"))->isVisibleTo(this)) {
        lines << text(QStringLiteral("LabelFaults")).split(QLatin1Char('\n'));
        return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
    lines << QStringLiteral("項目\t数値\t許容値\t判定");
    // On screen the ratios sit under their stresses.
    for (int row : {0, 4, 1, 5, 2, 3}) {
        QStringList cells{caption(row), text(QStringLiteral("Label1_%1").arg(row))};
        // Limits and verdicts exist for rows 0 to 3; the ratio rows 4 and 5 end after their value,
        // so those lines have two cells instead of four.
        if (row < 4) cells << text(QStringLiteral("Label3_%1").arg(row)) << text(QStringLiteral("Label4_%1").arg(row));
        lines << cells.join(QLatin1Char('\t'));
    }
    const QString reduced = text(QStringLiteral("LabelReduced"));
    if (!reduced.isEmpty()) lines << reduced;
    // The notes under the figures belong to them: the largest moment beyond
    // the judged one, the rules the check used.
    for (const char* note : {"LabelMaxMoment", "LabelBasis"}) {
        if (controls_.widget(QLatin1String(note))->isVisibleTo(this)) lines << text(QLatin1String(note)).split(QLatin1Char('\n'));
    }
    // A member's cases after its verdict, as the table shows them.
    if (memberTable_ && memberTable_->isVisibleTo(this)) return lines.join(QLatin1Char('\n')) + QLatin1Char('\n') + memberTable_->CopyText();
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool ResultView_One::event(QEvent* event) {
    // Coming back from another window checks again, so a beam edited there does not leave old
    // figures here. The refresh runs before the base class handles the event.
    if (event->type() == QEvent::WindowActivate) Refresh();
    return QDialog::event(event);
}

void ResultView_One::showEvent(QShowEvent* event) {
    // Platforms that never activate a window (offscreen) still get figures.
    Refresh();
    QDialog::showEvent(event);
}

// Fills the whole window from one check. The labels come first, then the heights of the notes, the
// rule line and the table, because the window's size is the sum of those heights.
void ResultView_One::Refresh() {
    const ProgramState& s = session_.State();
    // Only a trial that is not stored brings its own project. A stored trial is read from the
    // session's project like the current beam, but under the trial's number.
    const bool tried = trial_ && !trial_->stored;
    const Project& project = tried ? trial_->project : s.project;
    const int n = trial_ ? trial_->number : s.CurrentBeam;
    // With no valid beam number the labels, results_ and shownBeam_ stay as they were.
    if (n < 1 || n > MaxBeams) return;
    const UnitFactors factors = SetUnitFactors(s.InputUnit, s.OutputUnit);
    const BeamCheck& check = tried ? session_.CheckOfTrial(*trial_) : session_.CheckOfBeam(n);
    // A copy of its own, which the diagrams button uses after this call has returned.
    results_ = check.results;
    // Left out for a tried beam, whose allowables must not be kept under the number of the stored
    // beam.
    if (!tried) session_.KeepCheckedAllowables(n, check.allowables);
    const CheckViewTexts t = ComposeCheckView(project.Beam(n), results_, check.row, s.defaults);

    controls_.get<QGroupBox>(QStringLiteral("Frame1"))->setTitle(Q(t.frame));
    controls_.get<QLabel>(QStringLiteral("Label5"))->setText(Q(t.section));
    // The one test for everything below: either the figures are shown or the faults, never both.
    const bool judged = t.faults.empty();
    auto* faults = controls_.get<QLabel>(QStringLiteral("LabelFaults"));
    faults->setVisible(!judged);
    QString why = QStringLiteral("この梁は算定できません。");
    for (const std::string& fault : t.faults) why += QStringLiteral("\n") + Q(fault);
    faults->setText(judged ? QString() : why);
    // Each figure is read as its caption and its value, not the caption alone.
    for (int i = 0; i < 6; ++i) {
        auto* value = controls_.get<QLabel>(QStringLiteral("Label1_%1").arg(i));
        // The text is set even when the beam cannot be judged, and the label is then hidden.
        // CopyText returns before it reads these labels in that case.
        SetValueLabelText(value, caption(i), Q(t.values[static_cast<std::size_t>(i)]));
        value->setVisible(judged);
    }
    for (const char* name : {"Label2_0", "Label2_1", "Label2_2", "Label2_3", "Label2_4", "Label2_6"})
        controls_.widget(QString::fromLatin1(name))->setVisible(judged);
    for (int i = 0; i < 4; ++i) {
        auto* limit = controls_.get<QLabel>(QStringLiteral("Label3_%1").arg(i));
        SetValueLabelText(limit, caption(i) + QStringLiteral(" 許容値"), Q(t.limits[static_cast<std::size_t>(i)]));
        limit->setVisible(judged);
        auto* verdict = controls_.get<QLabel>(QStringLiteral("Label4_%1").arg(i));
        const bool ng = t.ng[static_cast<std::size_t>(i)];
        SetValueLabelText(verdict, caption(i) + QStringLiteral(" 判定"), ng ? QStringLiteral("NG") : QStringLiteral("OK"));
        QPalette palette = verdict->palette();
        palette.setColor(QPalette::WindowText, ng ? kNgColour : kOkColour);
        verdict->setPalette(palette);
        verdict->setVisible(judged);
    }
    controls_.get<QLabel>(QStringLiteral("LabelReduced"))
        ->setText(judged && t.reduced ? QString::fromUtf8(ReducedSectionNote) : QString());

    // Collected as a list because the count sets the height: each entry is given two lines,
    // whatever its length.
    std::vector<std::string> notes;
    if (judged) {
        const std::string moment =
            MaxMomentNote(BeamDiagrams(project.Beam(n), factors, results_, LargestValuesOnly), factors, s.OutputUnit);
        if (!moment.empty()) notes.push_back(moment);
        for (const std::string& line : ResultNotes(project.Beam(n), results_, factors, s.OutputUnit))
            notes.push_back(line);
    }
    std::string note;
    for (const std::string& line : notes) note += (note.empty() ? "" : "\n") + line;
    // The diagrams get the beam with the allowables this check used, which may differ from those
    // stored with it. The change is made to the copy, so the project is not touched.
    shownBeam_ = project.Beam(n);
    shownBeam_.Allowables = check.allowables;
    // Diagrams need a beam the check could judge, with a span to draw along.
    controls_.widget(QStringLiteral("Command1_1"))->setEnabled(judged && shownBeam_.Span > 0);
    auto* maxMoment = controls_.get<QLabel>(QStringLiteral("LabelMaxMoment"));
    maxMoment->setText(Q(note));
    maxMoment->setVisible(!note.empty());
    // Two notes take 2 * 540 = 1080 twips. The label gets 1080 - 60 = 1020 of them and the rest is
    // the gap to the rule line; one note gives 480, the height in the control table.
    const int noteTwips = static_cast<int>(notes.size()) * kMaxMomentNoteTwips;
    if (!notes.empty()) {
        // The label already has the size of the present scale, so a height worked out from twips
        // must be multiplied by that scale too.
        const int noteHeight =
            static_cast<int>(std::lround(TwipsToPixels(noteTwips - 60) * ContentScale(maxMoment)));
        if (maxMoment->height() != noteHeight) maxMoment->resize(maxMoment->width(), noteHeight);
    }

    // The window shows stresses in t/cm2 whatever the output unit: F likewise.
    QString basis;
    // A beam edited elsewhere may carry options other than the project's: it is checked with its own.
    if (session_.BeamHasOwnCheckOptions(n)) basis = QString::fromUtf8(OwnCheckOptionsNote);
    if (judged) {
        for (const std::string& line : CheckBasisNotes(results_.Basis, UnitFactors{}))
            basis += (basis.isEmpty() ? QString() : QStringLiteral("\n")) + Q(line).trimmed();
    }
    auto* basisLabel = controls_.get<QLabel>(QStringLiteral("LabelBasis"));
    basisLabel->setText(basis);
    basisLabel->setAccessibleName(QStringLiteral("計算条件"));
    // Under the moment note when there is one; moved in the content's present scale.
    const int basisTop = static_cast<int>(std::lround(TwipsToPixels(3120 + noteTwips) * ContentScale(basisLabel)));
    if (basisLabel->y() != basisTop) basisLabel->move(basisLabel->x(), basisTop);
    basisLabel->setVisible(!basis.isEmpty());
    const int basisTwips = basis.isEmpty() ? 0 : kBasisNoteTwips;

    // A member shows every case under the figures, which are its verdict.
    int table = 0;
    if (judged && check.member.Applied) {
        memberTable_->Show(check.member, factors.OutputUnitFactor, Q(MomentUnit(s.OutputUnit)), Q(ForceUnit(s.OutputUnit)));
        memberTable_->show();
        // The table asks for the height of its header and all its rows, so the cases can be read
        // without scrolling. This has to follow Show, which fills the rows measured here.
        table = memberTable_->horizontalHeader()->height() + 4;
        for (int r = 0; r < memberTable_->rowCount(); ++r) table += memberTable_->rowHeight(r);
    } else {
        memberTable_->hide();
    }

    // The notes' lines make the window taller, at the window's present scale.
    const int visible = TwipsToPixels(kWindowHeightTwips + noteTwips + basisTwips);
    // The window is resized only when one of the two heights has changed. Otherwise each
    // activation would undo a size the user has chosen.
    if (visible != visibleHeight_ || table != tableHeight_) {
        // Both members are set before the window is resized, because resizeEvent works out the
        // scale from them. With the old values the added height would be taken for an enlargement
        // and the figures would grow.
        visibleHeight_ = visible;
        tableHeight_ = table;
        // Wide enough for all columns of the table where there is one, and never narrower than the
        // plain window.
        const int width0 = std::max(TwipsToPixels(kWindowWidthTwips), table ? memberTable_->horizontalHeader()->length() +
                                                                                   memberTable_->verticalHeader()->width() + 4
                                                                             : 0);
        setMinimumSize(width0, visibleHeight_ + tableHeight_);
        // A wider window keeps its width. The height is the scaled content plus the unscaled
        // table, so the figures keep about their present size.
        resize(std::max(width(), width0), static_cast<int>(std::lround(visibleHeight_ * scaler_->scale())) + tableHeight_);
    }
    // Needed here as well, since no resize event comes to place the table when the window's size
    // has not changed.
    placeMemberTable();
}

// Puts the table directly under the scaled content and gives it what is left of the window, down
// to a height of 0. Both resizeEvent and Refresh call it, and it does nothing while the table is
// hidden.
void ResultView_One::placeMemberTable() {
    if (!memberTable_ || !memberTable_->isVisibleTo(this)) return;
    const int top = static_cast<int>(std::lround(visibleHeight_ * scaler_->scale()));
    memberTable_->setGeometry(0, top, width(), std::max(0, height() - top));
}

void ResultView_One::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Nothing can be scaled until the constructor has made the scaler.
    if (!scaler_) return;
    const double byWidth = width() / double(TwipsToPixels(kWindowWidthTwips));
    // The table's height is taken off first, because the scale belongs to the content above it.
    const double byHeight = (height() - tableHeight_) / double(visibleHeight_);
    // The smaller ratio wins, so the content fits both ways. It is rounded down to steps of 1/400,
    // so the content does not outgrow the window: 1.3579 * 400 = 543.16 becomes 543 / 400 =
    // 1.3575. Below 1 the layout is not shrunk.
    scaler_->SetScale(std::max(1.0, std::floor(std::min(byWidth, byHeight) * 400.0) / 400.0));
    placeMemberTable();
}

// Returns when the window is closed. The window holds its own copy of the trial, but it refers to
// the session, which must outlive it.
void ShowResultViewOne(QWidget* owner, ProjectSession& session, const TrialBeam& trial) {
    ResultView_One window(owner, session, trial);
    window.exec();
}

}  // namespace zolk::ui
