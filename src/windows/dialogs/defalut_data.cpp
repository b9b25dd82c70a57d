/*
 * Edits the default values for new projects on three tab pages and stores them through the
 * session. Static tables describe the controls, and one index from 0 to 10 ties a numeric box to
 * its page, its kind and its field in DefaultsRecord. The constructor builds the window and then
 * fills it from the session's record. A numeric box is checked shortly after the focus leaves it,
 * and confirm checks the boxes again before it asks, collects the values and writes them. A
 * refused value brings its tab page to the front and the focus back to its box.
 */
#include "dialogs/defalut_data.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <cmath>
#include <string>

#include "session/project_session.h"
#include "common/leading_number.h"
#include "common/number_format.h"
#include "shared/message_service.h"
#include "shared/qt_text.h"
#include "shared/window_helpers.h"
#include "dialogs/dialog_numbers.h"
#include "dialogs/page_number_rule.h"
#include "draft/input_check.h"
#include "storage/defaults_file.h"
#include "common/program_paths.h"
#include "storage/settings_merge.h"

namespace zolk::ui {
namespace {

using K = ControlKind;

// Shared by the first two pages; the third has its own wording because it holds choices as well as
// numbers.
constexpr const char* NoteNewData = "ここで設定した数値は、新規データ作成時から有効になります。";

// The controls outside the tab pages.
constexpr ControlSpec RootTable[] = {
    {"Label9", K::Label, "デフォルト値の設定", 180, 60, 4000, 255},
};

// Kept apart from RootTable so that the buttons can be created after the tab pages and follow them
// in the tab order.
constexpr ControlSpec ButtonTable[] = {
    {"Command1_0", K::Button, "デフォルト として設定する", 360, 4560, 4515, 375},
    {"Command1_1", K::Button, "ｷｬﾝｾﾙ", 5220, 4560, 1275, 375},
};

// Tab "有効率".
constexpr ControlSpec RatioPageTable[] = {
    {"Frame2", K::Frame, "有効率", 180, 420, 6015, 1275, "Picture2_0"},
    {"Label2_0", K::Label, "断面二次モーメント(Ix)", 240, 270, 2040, 225, "Frame2"},
    {"Text2_0", K::TextBox, "断面二次モーメント(Ix)", 2340, 240, 465, 285, "Frame2"},
    {"Label3_0", K::Label, "%", 2880, 270, 300, 225, "Frame2"},
    {"Label2_1", K::Label, "断面係数(Zx)", 240, 570, 2040, 225, "Frame2"},
    {"Text2_1", K::TextBox, "断面係数(Zx)", 2340, 540, 465, 285, "Frame2"},
    {"Label3_1", K::Label, "%", 2880, 570, 300, 225, "Frame2"},
    {"Label2_2", K::Label, "せん断断面積(Asx)", 240, 870, 2040, 225, "Frame2"},
    {"Text2_2", K::TextBox, "せん断断面積(Asx)", 2340, 840, 465, 285, "Frame2"},
    {"Label3_2", K::Label, "%", 2880, 870, 300, 225, "Frame2"},
    {"Label1_0", K::Label, NoteNewData, 180, 1860, 6015, 255, "Picture2_0"},
};

// Tab "たわみ許容値": two frames laid out alike.
constexpr ControlSpec DeflectionPageTable[] = {
    {"Frame1", K::Frame, "単純梁", 180, 420, 6015, 1065, "Picture2_1"},
    {"Label4_0", K::Label, "長期たわみ量", 240, 330, 1560, 225, "Frame1"},
    {"Text1_0", K::TextBox, "単純梁 長期たわみ量(cm)", 1860, 300, 450, 285, "Frame1"},
    {"Label5_0", K::Label, "(cm)", 2370, 330, 450, 225, "Frame1"},
    {"Label4_1", K::Label, "短期たわみ量", 2940, 330, 1560, 225, "Frame1"},
    {"Text1_1", K::TextBox, "単純梁 短期たわみ量(cm)", 4560, 300, 450, 285, "Frame1"},
    {"Label5_1", K::Label, "(cm)", 5070, 330, 450, 225, "Frame1"},
    {"Label4_2", K::Label, "長期変形角 L /", 240, 690, 1560, 225, "Frame1"},
    {"Text1_2", K::TextBox, "単純梁 長期変形角 L /", 1860, 660, 450, 285, "Frame1"},
    {"Label4_3", K::Label, "短期変形角 L /", 2940, 690, 1560, 225, "Frame1"},
    {"Text1_3", K::TextBox, "単純梁 短期変形角 L /", 4560, 660, 450, 285, "Frame1"},
    {"Frame7", K::Frame, "片持梁", 180, 1620, 6015, 1065, "Picture2_1"},
    {"Label4_4", K::Label, "長期たわみ量", 240, 330, 1560, 225, "Frame7"},
    {"Text1_4", K::TextBox, "片持梁 長期たわみ量(cm)", 1860, 300, 450, 285, "Frame7"},
    {"Label5_4", K::Label, "(cm)", 2370, 330, 450, 225, "Frame7"},
    {"Label4_5", K::Label, "短期たわみ量", 2940, 330, 1560, 225, "Frame7"},
    {"Text1_5", K::TextBox, "片持梁 短期たわみ量(cm)", 4560, 300, 450, 285, "Frame7"},
    {"Label5_5", K::Label, "(cm)", 5070, 330, 450, 225, "Frame7"},
    {"Label4_6", K::Label, "長期変形角 L /", 240, 690, 1560, 225, "Frame7"},
    {"Text1_6", K::TextBox, "片持梁 長期変形角 L /", 1860, 660, 450, 285, "Frame7"},
    {"Label4_7", K::Label, "短期変形角 L /", 2940, 690, 1560, 225, "Frame7"},
    {"Text1_7", K::TextBox, "片持梁 短期変形角 L /", 4560, 660, 450, 285, "Frame7"},
    {"Label1_1", K::Label, NoteNewData, 180, 2820, 6015, 255, "Picture2_1"},
};

// Tab "入出力設定（単位・見出し）". The note sits above the frames: below them
// the page has no room left.
constexpr ControlSpec UnitPageTable[] = {
    {"Label1_2", K::Label, "ここで設定した項目・数値は、新規データ作成時から有効になります。", 60, 60, 6255, 255,
     "Picture2_2"},
    {"Frame4_1", K::Frame, "入力単位", 60, 360, 3075, 915, "Picture2_2"},
    {"Option4_0", K::Option, "従来工学単位 （ｋｇ，ｔ）", 360, 300, 2640, 255, "Frame4_1"},
    {"Option4_1", K::Option, "ＳＩ単位 （Ｎ，ｋＮ）", 360, 600, 2640, 255, "Frame4_1"},
    {"Frame4_0", K::Frame, "出力単位", 3240, 360, 3075, 915, "Picture2_2"},
    {"Option2_0", K::Option, "従来工学単位 （ｋｇ，ｔ）", 360, 300, 2640, 255, "Frame4_0"},
    {"Option2_1", K::Option, "ＳＩ単位 （Ｎ，ｋＮ）", 360, 600, 2640, 255, "Frame4_0"},
    {"Frame5", K::Frame, "計算書作成時の詳細設定", 60, 1380, 6255, 2235, "Picture2_2"},
    {"Label11_1", K::Label, "計算書の見出し (最大 30文字)", 120, 300, 4000, 225, "Frame5"},
    {"Text4", K::TextBox, "計算書の見出し (最大 30文字)", 120, 540, 6015, 315, "Frame5"},
    {"Label11_0", K::Label, "（不要の場合は、空欄にして下さい。）", 2760, 900, 3375, 225, "Frame5"},
    {"Frame6", K::Frame, "ページ番号 (フッター)", 120, 1320, 6015, 795, "Frame5"},
    {"Option3_1", K::Option, "付ける", 360, 360, 1140, 255, "Frame6"},
    {"Option3_0", K::Option, "付けない", 1620, 360, 1320, 255, "Frame6"},
    {"Label12", K::Label, "開始ページ No.", 3600, 360, 1320, 225, "Frame6"},
    {"Text5", K::TextBox, "開始ページ No.", 4980, 330, 495, 285, "Frame6"},
};

// Caption labels and the boxes they name (keyboard and assistive technology).
constexpr const char* Buddies[][2] = {
    {"Label2_0", "Text2_0"}, {"Label2_1", "Text2_1"}, {"Label2_2", "Text2_2"},
    {"Label4_0", "Text1_0"}, {"Label4_1", "Text1_1"}, {"Label4_2", "Text1_2"},
    {"Label4_3", "Text1_3"}, {"Label4_4", "Text1_4"}, {"Label4_5", "Text1_5"},
    {"Label4_6", "Text1_6"}, {"Label4_7", "Text1_7"}, {"Label11_1", "Text4"},
    {"Label12", "Text5"},
};

// The numeric boxes in checking order with their page and kind.
struct NumericSpec {
    // Object name of the box, as given in the page tables.
    const char* name;
    // Index of the tab page holding the box, brought to the front before the box gets the focus.
    int page;
    // True where the record field is an int32_t, false where it is a float. Must agree with
    // IntField and FloatField.
    bool integer;
};
// The position in this array is the index used by numeric_, FloatField, IntField and storedText,
// so an entry cannot be moved or inserted without changing the switches below. For example, index
// 5 is Text1_2 on page 1, an integer, and IntField maps it to SimpleRatioLong.
constexpr NumericSpec NumericSpecs[DefalutData::NumericBoxCount] = {
    {"Text2_0", 0, true},  {"Text2_1", 0, true},  {"Text2_2", 0, true},  {"Text1_0", 1, false},
    {"Text1_1", 1, false}, {"Text1_2", 1, true},  {"Text1_3", 1, true},  {"Text1_4", 1, false},
    {"Text1_5", 1, false}, {"Text1_6", 1, true},  {"Text1_7", 1, true},
};

// The record field behind numeric box `index` (order above).
float* FloatField(DefaultsRecord& d, int index) {
    // Null means that the index belongs to IntField. Callers rely on this to choose between float
    // and integer handling.
    switch (index) {
    case 3: return &d.SimpleDeflLong;
    case 4: return &d.SimpleDeflShort;
    case 7: return &d.CantDeflLong;
    case 8: return &d.CantDeflShort;
    default: return nullptr;
    }
}
// The counterpart of FloatField: for 0 to 10 exactly one of the two returns a pointer.
// fillFromRecord and storedText dereference this result unchecked once FloatField has returned
// null, so a new index must be added to one of the switches.
int32_t* IntField(DefaultsRecord& d, int index) {
    switch (index) {
    case 0: return &d.IxPercentDefault;
    case 1: return &d.ZxPercentDefault;
    case 2: return &d.AsxPercentDefault;
    case 5: return &d.SimpleRatioLong;
    case 6: return &d.SimpleRatioShort;
    case 9: return &d.CantRatioLong;
    case 10: return &d.CantRatioShort;
    default: return nullptr;
    }
}

// Counts characters, not digits: "2.5" already fills a box.
constexpr int NumericMaxLength = 3;
// The caption of Label11_1 states this limit to the user, so the two must change together.
constexpr int HeadingMaxLength = 30;
const QColor LightRed(255, 0, 0);

void SetTextColour(QLineEdit* box, const QColor& colour) {
    // Works on a copy of the box's own palette, so that its other colours stay as they are.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, colour);
    box->setPalette(palette);
}

// Shows the text without cutting it: a stored value wider than the box (10.5 cm
// in a 3-character box, a longer heading of an older file) widens the limit
// instead of losing characters.
void SetBoxText(QLineEdit* box, const QString& text, int maxLength) {
    // The limit has to be set before the text, because QLineEdit cuts a text longer than its
    // maximum. "10.5" with a limit of 3 gives max(3, 4) = 4. The limit is worked out anew on each
    // call, so a shorter value brings it back to 3.
    box->setMaxLength(std::max(maxLength, static_cast<int>(text.size())));
    box->setText(text);
}

// Tells a move to another control from a loss of focus for other reasons. Qt reports a switch to
// another window as ActiveWindowFocusReason, which is not in the list, so changing programs or
// opening a message box does not start a check of a half-typed value.
bool RealFocusMove(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason ||
           reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason;
}

}  // namespace

DefalutData::DefalutData(QWidget* owner, ProjectSession& session) : QDialog(owner), session_(session) {
    setObjectName(QStringLiteral("DefalutData"));
    // The window must be built first: fillFromRecord writes through numeric_ and the button
    // groups, which buildWindow sets.
    buildWindow();
    fillFromRecord();
    ApplyWindowConventions(this, AppTitle());
    if (owner) {
        // The owner may be a child widget, whose own geometry is relative to its parent. The frame
        // of its top-level window is in screen coordinates, as move needs for a dialog.
        QRect area = owner->window()->frameGeometry();
        QRect mine(QPoint(0, 0), frameGeometry().size());
        mine.moveCenter(area.center());
        move(mine.topLeft());
    }
}

void DefalutData::buildWindow() {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    // The tab widget ends at 360 + 4140 = 4500 twips and the buttons start at 4560, so making the
    // tabs taller means moving the buttons and this height too.
    setFixedSize(TwipsRect(0, 0, 6825, 5025).size());

    BuildControls(this, RootTable, controls_);
    QFont bold = font();
    bold.setBold(true);
    controls_.widget(QStringLiteral("Label9"))->setFont(bold);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("TabStrip2"));
    tabs_->setAccessibleName(QStringLiteral("デフォルト値の設定"));
    // 105 twips taller than the layout: the tab bar is taller with the IPA fonts and
    // would cut the bottom of Frame5.
    tabs_->setGeometry(TwipsRect(180, 360, 6495, 4140));
    const char* tabCaptions[] = {"有効率", "たわみ許容値", "入出力設定（単位・見出し）"};
    // The pages are named Picture2_0 to Picture2_2 and registered in controls_ before the page
    // tables are built, because those tables name them as parents. addTab gives each page its
    // parent, so the tab widget deletes it.
    for (int i = 0; i < 3; ++i) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("Picture2_%1").arg(i));
        tabs_->addTab(page, QString::fromUtf8(tabCaptions[i]));
        controls_.add(page);
    }
    controls_.add(tabs_);
    BuildControls(this, RatioPageTable, controls_);
    BuildControls(this, DeflectionPageTable, controls_);
    BuildControls(this, UnitPageTable, controls_);
    BuildControls(this, ButtonTable, controls_);
    controls_.widget(QStringLiteral("Command1_0"))->setFont(bold);

    // A buddy receives the focus when its label's access key is used, and it links the caption to
    // the box for assistive technology.
    for (const auto& pair : Buddies)
        controls_.get<QLabel>(QString::fromLatin1(pair[0]))->setBuddy(controls_.widget(QString::fromLatin1(pair[1])));
    for (int i = 0; i < 8; ++i) {
        // The row captions sit against their boxes.
        controls_.get<QLabel>(QStringLiteral("Label4_%1").arg(i))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    controls_.get<QLabel>(QStringLiteral("Label11_0"))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Joins the specs to the created widgets. Only these boxes get the event filter; the heading
    // and the first page number are checked in boxesUsable alone.
    for (int i = 0; i < NumericBoxCount; ++i) {
        NumericBox& n = numeric_[i];
        n.box = controls_.get<QLineEdit>(QString::fromLatin1(NumericSpecs[i].name));
        n.page = NumericSpecs[i].page;
        n.integer = NumericSpecs[i].integer;
        n.box->setAlignment(Qt::AlignRight);
        n.box->setMaxLength(NumericMaxLength);
        // With input methods off, keys go straight into the box and no conversion text is composed
        // in it.
        n.box->setAttribute(Qt::WA_InputMethodEnabled, false);
        n.box->installEventFilter(this);
    }
    auto* heading = controls_.get<QLineEdit>(QStringLiteral("Text4"));
    heading->setMaxLength(HeadingMaxLength);
    auto* first = controls_.get<QLineEdit>(QStringLiteral("Text5"));
    first->setMaxLength(2);
    first->setAlignment(Qt::AlignCenter);
    first->setAttribute(Qt::WA_InputMethodEnabled, false);

    // The button ids 0 and 1 follow the suffixes of the control names. The record values are
    // computed from them, so the order of the two arguments matters.
    auto group = [this](const char* a, const char* b) {
        auto* g = new QButtonGroup(this);
        g->addButton(controls_.get<QRadioButton>(QString::fromLatin1(a)), 0);
        g->addButton(controls_.get<QRadioButton>(QString::fromLatin1(b)), 1);
        return g;
    };
    inputUnit_ = group("Option4_0", "Option4_1");
    outputUnit_ = group("Option2_0", "Option2_1");
    numbering_ = group("Option3_0", "Option3_1");
    // The signal comes twice per change, for the button going off and for the one going on. Acting
    // on the second alone runs the rule once, when the new choice is in place.
    connect(numbering_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) applyPageNumberRule();
    });

    connect(controls_.get<QPushButton>(QStringLiteral("Command1_0")), &QPushButton::clicked, this,
            &DefalutData::confirm);
    connect(controls_.get<QPushButton>(QStringLiteral("Command1_1")), &QPushButton::clicked, this,
            &DefalutData::reject);
}

void DefalutData::fillFromRecord() {
    const DefaultsRecord& d = session_.Defaults();
    // FloatField and IntField take a record they may modify, so the session's constant record is
    // read through a copy.
    DefaultsRecord copy = d;
    for (int i = 0; i < NumericBoxCount; ++i) {
        const float* f = FloatField(copy, i);
        // Limits are shown with one decimal, ratios and percentages as plain integers.
        SetBoxText(numeric_[i].box, f ? Q(FormatPattern(*f, "#0.0")) : QString::number(*IntField(copy, i)),
                   NumericMaxLength);
    }
    // The record counts from 1 and the buttons from 0: 1 selects 付けない, 2 selects 付ける. Another
    // value leaves both clear.
    if (d.PageNumberingDefault == 1 || d.PageNumberingDefault == 2)
        numbering_->button(d.PageNumberingDefault - 1)->setChecked(true);
    // Called directly as well, since no button is toggled when the stored value is outside 1 and 2
    // or its button is already checked.
    applyPageNumberRule();
    SetBoxText(controls_.get<QLineEdit>(QStringLiteral("Text4")), Q(d.ReportHeadingDefault), HeadingMaxLength);
    SetBoxText(controls_.get<QLineEdit>(QStringLiteral("Text5")), Q(FormatPattern(d.FirstPageDefault, "#0")), 2);
    // One number holds both units as 2 × input + output. A stored 2 gives 2 / 2 = 1, SI input, and
    // 2 % 2 = 0, conventional output. Values outside 0 to 3 select nothing.
    if (d.UnitModeDefault >= 0 && d.UnitModeDefault <= 3) {
        inputUnit_->button(d.UnitModeDefault / 2)->setChecked(true);
        outputUnit_->button(d.UnitModeDefault % 2)->setChecked(true);
    }
}

// "付けない" greys the first page number, "付ける" brings it back.
void DefalutData::applyPageNumberRule() {
    ApplyPageNumberRule(numbering_, controls_.widget(QStringLiteral("Label12")),
                        controls_.get<QLineEdit>(QStringLiteral("Text5")));
}

QString DefalutData::storedText(int index) const {
    // Reads the session's record, which does not change before confirm, so a refused box returns
    // to the value in force and not to an earlier entry of this dialog.
    DefaultsRecord copy = session_.Defaults();
    if (const float* f = FloatField(copy, index)) return Q(FormatGeneral(*f));
    return QString::number(*IntField(copy, index));
}

// A ratio or limit must be a finite number above 0; a ratio stored as an
// integer must stay above 0 after rounding (0.4 would store 0).
bool DefalutData::usable(int index) const {
    const double value = BoxNumber(numeric_[index].box->text());
    // Written as !(value > 0) so that zero and negative numbers fail in one test; infinity and NaN
    // have already been turned away.
    if (!std::isfinite(value) || !(value > 0)) return false;
    if (numeric_[index].integer) return RoundToInt32(value) > 0;
    // The field is a float, so the test is repeated in that type: 1e-50 is above 0 as a double but
    // becomes 0 as a float.
    return std::isfinite(static_cast<float>(value)) && static_cast<float>(value) > 0;
}

void DefalutData::refuse(int index) {
    QLineEdit* box = numeric_[index].box;
    // The page comes first, because a box on a hidden page cannot take the focus. The entry stays
    // red while the message is up, then the stored value replaces it in black. The focus is set
    // again at the end, after the message window has had it.
    tabs_->setCurrentIndex(numeric_[index].page);
    SetTextColour(box, LightRed);
    box->setFocus(Qt::OtherFocusReason);
    // A box that cannot take the focus (the dialog is closing) gets its value
    // back without a message.
    if (box->isVisible()) ShowMessage(Q(InputMessageText(MsgDefaultRestored)), StyleOk, TitleHalf);
    SetBoxText(box, storedText(index), NumericMaxLength);
    SetTextColour(box, Qt::black);
    box->setFocus(Qt::OtherFocusReason);
}

// A text that is more than a number is refused as typed: the user corrects it
// instead of losing it to the stored value.
bool DefalutData::refuseUnlessNumber(QLineEdit* box, int page) {
    // Returns true when the text was refused, the opposite sense of checkNumericBox. The text is
    // left in place and selected, so typing replaces it.
    if (IsPlainNumberText(U8(box->text()))) return false;
    tabs_->setCurrentIndex(page);
    box->setFocus(Qt::OtherFocusReason);
    if (box->isVisible()) ShowMessage(Q(NumberTextMessage(U8(box->accessibleName()))), StyleOk, TitleHalf);
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    return true;
}

bool DefalutData::checkNumericBox(int index) {
    if (index < 0 || index >= NumericBoxCount) return true;
    // The text test comes before the range test because the two refusals differ: this one keeps
    // what was typed, while refuse overwrites it with the stored value.
    if (refuseUnlessNumber(numeric_[index].box, numeric_[index].page)) return false;
    if (usable(index)) return true;
    refuse(index);
    return false;
}

bool DefalutData::eventFilter(QObject* watched, QEvent* event) {
    // The event type is tested first, which makes the cast to QFocusEvent valid.
    if (event->type() == QEvent::FocusOut && RealFocusMove(static_cast<QFocusEvent*>(event)->reason())) {
        for (int i = 0; i < NumericBoxCount; ++i) {
            if (numeric_[i].box == watched) {
                // After the focus has settled, so that giving it back is not undone.
                QTimer::singleShot(0, this, [this, i] {
                    // By the time the timer fires the dialog may have been closed, for instance by
                    // ｷｬﾝｾﾙ, and then no message should appear. Passing this as the timer's
                    // context drops the call if the dialog is gone.
                    if (isVisible()) checkNumericBox(i);
                });
                break;
            }
        }
    }
    // The filter only observes: the event goes on to the box, which still needs it to handle its
    // own loss of focus.
    return QDialog::eventFilter(watched, event);
}

// Every box again: Enter or a click can come before the deferred check of the
// box that was being left.
bool DefalutData::boxesUsable() {
    for (int i = 0; i < NumericBoxCount; ++i) {
        // Stops at the first refusal, so the user sees one message at a time and the focus stays
        // on the box it concerns.
        if (!checkNumericBox(i)) return false;
    }
    auto* first = controls_.get<QLineEdit>(QStringLiteral("Text5"));
    // The first page number matters only with 付ける; while the box is greyed its text is not
    // checked.
    if (first->isEnabled() && refuseUnlessNumber(first, 2)) return false;
    auto* heading = controls_.get<QLineEdit>(QStringLiteral("Text4"));
    // The heading is tested in the form InCp932Forms gives it, the same conversion confirm applies
    // before storing, so a heading passed here can be written in code page 932.
    if (!FitsCp932(InCp932Forms(heading->text()))) {
        tabs_->setCurrentIndex(2);
        heading->setFocus(Qt::OtherFocusReason);
        ShowMessage(Cp932RefusalText(QStringLiteral("計算書の見出し")), StyleOk, TitleHalf);
        heading->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

void DefalutData::confirm() {
    // The checks come before the question, so the user is not asked to confirm values that would
    // then be refused. Answering no leaves the dialog open with the entries intact.
    if (!boxesUsable()) return;
    if (ShowMessage(QStringLiteral("デフォルト値を変更しますか？"), StyleYesNo, TitleHalf) != ResultYes) return;

    // Starts from the session's record, so any field without a control here goes back unchanged.
    DefaultsRecord d = session_.Defaults();
    for (int i = 0; i < NumericBoxCount; ++i) {
        const double value = BoxNumber(numeric_[i].box->text());
        // For a given index just one of the two pointers is set, so each value lands in one field,
        // as a float or rounded to an integer.
        if (float* f = FloatField(d, i)) *f = static_cast<float>(value);
        if (int32_t* n = IntField(d, i)) *n = RoundToInt32(value);
    }
    // The reverse of the split in fillFromRecord: SI input with conventional output gives 2 × 1 +
    // 0 = 2.
    d.UnitModeDefault = static_cast<int16_t>(2 * SelectedOptionIndex(inputUnit_, 0) + SelectedOptionIndex(outputUnit_, 0));
    d.ReportHeadingDefault = U8(InCp932Forms(controls_.get<QLineEdit>(QStringLiteral("Text4"))->text().trimmed()));
    // Moves between the record's 1 and 2 and the button ids 0 and 1: 付ける has id 1 and is stored as
    // 2.
    d.PageNumberingDefault = static_cast<int16_t>(SelectedOptionIndex(numbering_, d.PageNumberingDefault - 1) + 1);
    d.FirstPageDefault = RoundToInt16(BoxNumber(controls_.get<QLineEdit>(QStringLiteral("Text5"))->text()));

    // A session that has no defaults path yet gets the program's standard file name in a place
    // meant for writing. The path is kept in a variable because the failure message shows it.
    const std::string path = session_.DefaultsPath().empty() ? ProgramFileForWriting(DefaultsFileName)
                                                             : session_.DefaultsPath();
    // Only the fields changed in this run replace those of the file.
    const FileResult written = session_.SetDefaults(d, path);
    if (!written) {
        // The values hold for this run; leaving the program tries the file again.
        ShowMessage(QStringLiteral("デフォルト値をファイルに保存できませんでした。") + QStringLiteral("\r\r") + Q(path) +
                        QStringLiteral("\r\r") + QStringLiteral("設定した値は、このまま使用されます。"),
                    StyleOk, TitleHalf);
    }
    // Reached after a failed write too, so the dialog closes in either case.
    accept();
}

// Returns nothing: the outcome reaches the caller through the session's defaults, which a
// cancelled dialog leaves as they were.
void ShowDefalutData(QWidget* owner, ProjectSession& session) {
    DefalutData dialog(owner, session);
    dialog.exec();
}

}  // namespace zolk::ui
