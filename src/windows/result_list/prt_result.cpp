/*
 * Lists the verdict and report page of each calculated beam and lets the user pick one to jump to.
 * ResultListEntries makes one entry per beam that is not excluded from calculation, with its text
 * line already laid out, and the dialog shows these lines in the same order. A row of the list is
 * therefore also an index into entries_, which the jump and the preselection rely on. A jump
 * stores the chosen row, page and half and accepts the dialog; rejecting it resets row and page to
 * 0.
 */
#include "result_list/prt_result.h"

#include <QAction>
#include <QClipboard>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "common/cp932.h"
#include "shared/qt_text.h"
#include "shared/window_helpers.h"

namespace zolk::ui {
namespace {

// Widths count CP932 bytes, where a full-width character takes two and a half-width one takes one,
// matching the columns of a fixed-pitch Japanese font.
constexpr std::size_t NameColumnBytes = 18;
constexpr std::size_t NameCutBytes = 16;

// The constructor looks the controls up by these names, so a name changed here must be changed
// there as well.
const ControlSpec PrtResultControls[] = {
    {"Label2", ControlKind::Label, "断面算定結果 一覧表", 120, 240, 3780, 225},
    {"Command1_1", ControlKind::Button, "ｼﾞｬﾝﾌﾟ", 120, 600, 1860, 390, "",
     "現在選択している梁の算定結果を表示します"},
    {"Command1_0", ControlKind::Button, "ｷｬﾝｾﾙ", 2040, 600, 1860, 390},
    {"Label1_0", ControlKind::Label, "部材名", 225, 1185, 1200, 225},
    {"Label1_1", ControlKind::Label, "判   定", 2040, 1200, 900, 225},
    {"Label1_2", ControlKind::Label, "ﾍﾟｰｼﾞ", 3360, 1200, 600, 225},
    {"List1", ControlKind::List, "断面算定結果 一覧表", 60, 1440, 3975, 4350},
};

// Strips only the ASCII space; full-width spaces and tabs stay. A text of nothing but spaces
// becomes empty.
std::string TrimSpaces(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The longest head of the text within `bytes` CP932 bytes.
std::string CutToBytes(const std::string& text, std::size_t bytes) {
    // Works by whole characters, so a two-byte one is never split. With a limit of 16, one
    // half-width and eight full-width characters give 1 + 7 × 2 = 15 bytes, since the next would
    // make 17.
    std::string out;
    std::size_t used = 0;
    for (char32_t c : Utf8ToUtf32(text)) {
        const std::string one = Utf32ToUtf8(std::u32string(1, c));
        const std::size_t n = Cp932ByteLength(one);
        if (used + n > bytes) break;
        used += n;
        out += one;
    }
    return out;
}

}  // namespace

std::string MemberVerdictNote(bool designNG, const std::string& memberCase) {
    return std::string("部材条件: 全ケースで ") + (designNG ? "NG" : "OK") + " (支配ケース " + memberCase + ")";
}

std::string ResultListLine(const std::string& memberName, bool designNG, int page, bool momentElsewhere,
                           const std::string& memberCase) {
    std::string name = TrimSpaces(memberName);
    std::size_t n = Cp932ByteLength(name);
    // A name of 18 bytes fits as it is; a longer one is cut to 16 at most. Ten full-width
    // characters (20 bytes) become eight, and two spaces fill the column. The length is measured
    // again because the cut may end at 15, and the padding below needs n to be at most 18.
    if (n > NameColumnBytes) {
        name = CutToBytes(name, NameCutBytes);
        n = Cp932ByteLength(name);
    }
    // A failed design outranks the moment remark. The full-width spaces after ＯＫ make it as wide
    // as 設計不可, which keeps the page column straight.
    const std::string judgement = designNG ? "設計不可" : momentElsewhere ? MomentElsewhereJudgement : "ＯＫ　　";
    const std::string pageText = std::to_string(page);
    // Right-aligns the page in three places: 7 gets two spaces, 1234 none. The test keeps the
    // unsigned subtraction from wrapping.
    const std::size_t pagePad = pageText.size() < 3 ? 3 - pageText.size() : 0;
    std::string line = " " + name + std::string(NameColumnBytes - n, ' ') + judgement + "   " +
                       std::string(pagePad, ' ') + pageText;
    // Added at the end, so the columns before it do not shift.
    if (!memberCase.empty()) line += " " + memberCase;
    return line;
}

std::vector<ResultListEntry> ResultListEntries(const Project& project, const BeamJudgementTable& judgements,
                                               const std::array<int32_t, MaxBeams>& beamPages,
                                               const std::array<bool, MaxBeams>* momentElsewhere,
                                               const std::array<bool, MaxBeams>* lowerHalf,
                                               const std::array<std::string, MaxBeams>* memberCases) {
    std::vector<ResultListEntry> out;
    // The count comes from the project, and the clamp keeps the index inside the MaxBeams arrays.
    const int count = std::clamp<int>(project.Settings.BeamCount, 0, MaxBeams);
    for (int a = 1; a <= count; ++a) {
        const BeamRecord& beam = project.Beam(a);
        // Skipped beams leave no row, so row and beam number can differ; the entry carries its own
        // beamNumber for that reason.
        if (beam.NoCalc != 0) continue;
        const std::size_t i = static_cast<std::size_t>(a - 1);
        ResultListEntry e;
        e.beamNumber = a;
        e.page = beamPages[i];
        e.designNG = judgements[i].DesignNG != 0;
        e.memberName = TrimSpaces(beam.MemberName);
        e.momentElsewhere = !e.designNG && momentElsewhere && (*momentElsewhere)[i];
        // Without a table the halves alternate by place in the list, not by beam number: with beam
        // 2 skipped, beams 1, 3 and 4 get upper, lower, upper.
        e.lowerHalf = lowerHalf ? (*lowerHalf)[i] : out.size() % 2 == 1;
        if (memberCases) e.memberCase = (*memberCases)[i];
        e.line = ResultListLine(beam.MemberName, e.designNG, e.page, e.momentElsewhere, e.memberCase);
        out.push_back(std::move(e));
    }
    return out;
}

PrtResult::PrtResult(QWidget* owner, std::vector<ResultListEntry> entries, int preselectRow)
    : QDialog(owner), entries_(std::move(entries)) {
    setObjectName(QStringLiteral("PrtResult"));
    BuildControls(this, PrtResultControls, controls_);
    setFixedSize(TwipsToPixels(4095), TwipsToPixels(5910));
    QLabel* heading = controls_.get<QLabel>("Label2");
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    list_ = controls_.get<QListWidget>("List1");
    // The lines are aligned with spaces, so the columns only stand straight in a fixed-pitch font.
    list_->setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 9));
    controls_.get<QLabel>("Label1_0")->setBuddy(list_);
    for (const ResultListEntry& e : entries_) {
        // Constructing the item with the list as parent appends it and makes the list its owner.
        auto* item = new QListWidgetItem(Q(e.line), list_);
        // A beam that fails stands out at a glance.
        if (e.designNG) item->setForeground(QColor(255, 0, 0));
        QStringList notes;
        if (!e.memberCase.empty()) notes << Q(MemberVerdictNote(e.designNG, e.memberCase));
        if (e.momentElsewhere) notes << Q(MomentElsewhereNote);
        if (!notes.isEmpty()) {
            item->setToolTip(notes.join(QLatin1Char('\n')));
            item->setData(Qt::AccessibleDescriptionRole, notes.join(QLatin1Char('\n')));
        }
    }
    auto* copy = new QAction(this);
    copy->setObjectName(QStringLiteral("CopyList"));
    copy->setShortcut(QKeySequence::Copy);
    // Window-wide, so the shortcut also works while a button has the focus.
    copy->setShortcutContext(Qt::WindowShortcut);
    connect(copy, &QAction::triggered, this, [this] { QGuiApplication::clipboard()->setText(CopyText()); });
    addAction(copy);

    ApplyWindowConventions(this, AppTitle());
    auto* jumpButton = controls_.get<QPushButton>("Command1_1");
    auto* cancel = controls_.get<QPushButton>("Command1_0");
    jumpButton->setEnabled(!entries_.empty());
    jumpButton->setDefault(true);
    if (!entries_.empty()) {
        // preselectRow counts from 1; anything outside the list falls back to the first row. The
        // widget counts from 0, so 5 selects its row 4.
        const int row = (preselectRow >= 1 && preselectRow <= static_cast<int>(entries_.size())) ? preselectRow : 1;
        list_->setCurrentRow(row - 1);
    }
    connect(jumpButton, &QPushButton::clicked, this, &PrtResult::jump);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this, jumpButton] {
        jumpButton->setEnabled(true);
        jump();
    });
    // Cancel, Esc and the close box all end in this signal, so row 0 and page 0 mean that nothing
    // was chosen.
    connect(this, &QDialog::rejected, this, [this] {
        chosenRow_ = 0;
        chosenPage_ = 0;
    });
    list_->setFocus();
}

// Builds tab-separated text with a heading line, which pastes into a spreadsheet as columns. It
// uses the trimmed but uncut member name, unlike the lines in the list.
QString PrtResult::CopyText() const {
    QStringList lines{QStringLiteral("部材名\t判定\tﾍﾟｰｼﾞ")};
    for (const ResultListEntry& e : entries_) {
        QString judgement = e.designNG ? QStringLiteral("設計不可")
                            : e.momentElsewhere ? QStringLiteral("ＯＫ※")
                                                : QStringLiteral("ＯＫ");
        if (!e.memberCase.empty()) judgement += QLatin1Char(' ') + Q(e.memberCase);
        lines << Q(e.memberName) + QLatin1Char('\t') + judgement + QLatin1Char('\t') + QString::number(e.page);
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void PrtResult::jump() {
    const int index = list_->currentRow();
    // With no current row the index is -1; the dialog then stays open and the earlier choice is
    // unchanged.
    if (index < 0 || index >= static_cast<int>(entries_.size())) return;
    chosenRow_ = index + 1;
    chosenPage_ = entries_[static_cast<std::size_t>(index)].page;
    chosenLowerHalf_ = entries_[static_cast<std::size_t>(index)].lowerHalf;
    // Comes last, so the choice is complete by the time the dialog reports that it was accepted.
    accept();
}

}  // namespace zolk::ui
