/*
 * Runs the part of the input area that holds a beam's name, span, support type, ratios, deflection
 * limits, flags, moment position and units. build() makes the controls from the tables, groups the
 * radio buttons, registers the checks for leaving a box and connects the signals. The handlers
 * serve clicks and direct calls alike: checking a button from code emits no idClicked, so such
 * code calls the handler itself. Edits go out through NoteEdit, units and message options go to
 * the session, and area_.filling() separates the program's changes from the user's. supportType_
 * and momentMode_ carry choices from one handler to the next.
 */
#include "input_area/options_panel.h"

#include <cmath>

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <string_view>

#include "session/project_session.h"
#include "common/ascii_digits.h"
#include "common/leading_number.h"
#include "common/number_format.h"
#include "shared/message_service.h"
#include "shared/qt_text.h"
#include "draft/box_values.h"
#include "draft/input_check.h"
#include "shared/window_helpers.h"
#include "draft/member_name.h"
#include "draft/span_check.h"
#include "input_area/control_names.h"
#include "input_area/field_behaviour.h"
#include "input_area/input_area.h"
#include "dialogs/member_conditions_dialog.h"
#include "model/units.h"

namespace zolk::ui {

namespace {

// Both tips belong to the same button: the control table starts it with the first, and
// SupportTypeChosen swaps them as the support type changes.
constexpr const char* MemberButtonTip = "端部条件・端部M・横補剛を入力します";
constexpr const char* MemberCantileverTip = "片持梁には部材条件を設定できません";

// Twips, relative to the named parent.
const ControlSpec kMemberControls[] = {
    {names::MemberNameLabel, ControlKind::Label, "部 材 名", 90, 210, 1500, 210, names::MemberFrame},
    {names::MemberNameBox, ControlKind::TextBox, "部 材 名", 90, 420, 1500, 300, names::MemberFrame, "最大文字数： 18文字 (必ず半角)"},
    {names::SpanLabel, ControlKind::Label, "ｽﾊﾟﾝ長(m)", 1680, 210, 840, 210, names::MemberFrame},
    {names::SpanBox, ControlKind::TextBox, "ｽﾊﾟﾝ長(m)", 1680, 420, 780, 300, names::MemberFrame, "最大スパン長： 50(m)"},
    {names::LbLabel, ControlKind::Label, "Lb(m)", 2550, 210, 780, 210, names::MemberFrame},
    {names::LbBox, ControlKind::TextBox, "Lb(m)", 2550, 420, 780, 300, names::MemberFrame, "指定がない場合: Lb = スパン長"},
    {names::SupportFrame, ControlKind::Frame, "梁ﾀｲﾌﾟ", 3480, 210, 1065, 885, names::MemberFrame},
    {names::SupportOptions[0], ControlKind::Option, "単純梁", 120, 270, 885, 270, names::SupportFrame},
    {names::SupportOptions[1], ControlKind::Option, "片持梁", 120, 570, 885, 270, names::SupportFrame},
};

// The parents named here are the tab pages, so buildTabStrip has to make them before this table is
// built. The limit indices run long δ, short δ, long L/, short L/, while the rows go by screen
// line, which is why they appear as 0, 2, 1, 3.
const ControlSpec kTabPageControls[] = {
    {names::RatioCaptions[0], ControlKind::Label, "断面二次モーメント(Ix)", 120, 30, 2400, 240, names::RatioPage},
    {names::RatioBoxes[0], ControlKind::TextBox, "断面二次モーメント(Ix)", 2580, 0, 600, 285, names::RatioPage},
    {names::RatioUnits[0], ControlKind::Label, "%", 3240, 30, 300, 240, names::RatioPage},
    {names::RatioCaptions[1], ControlKind::Label, "断面係数(Zx)", 120, 330, 2400, 240, names::RatioPage},
    {names::RatioBoxes[1], ControlKind::TextBox, "断面係数(Zx)", 2580, 300, 600, 285, names::RatioPage},
    {names::RatioUnits[1], ControlKind::Label, "%", 3240, 330, 300, 240, names::RatioPage},
    {names::RatioCaptions[2], ControlKind::Label, "せん断断面積(Asx)", 120, 630, 2400, 240, names::RatioPage},
    {names::RatioBoxes[2], ControlKind::TextBox, "せん断断面積(Asx)", 2580, 600, 600, 285, names::RatioPage},
    {names::RatioUnits[2], ControlKind::Label, "%", 3240, 630, 300, 240, names::RatioPage},

    {names::OwnLimitsCheck, ControlKind::Check, "たわみﾁｪｯｸに以下の判定値を使う", 60, 0, 3855, 270, names::LimitPage,
     "たわみチェック時の判定値を個別指定する場合、チェックを付け数値を指定して下さい"},
    {names::LimitCaptions[0], ControlKind::Label, "長期δ=", 120, 330, 720, 240, names::LimitPage},
    {names::LimitBoxes[0], ControlKind::TextBox, "長期δ=", 840, 300, 480, 285, names::LimitPage},
    {names::LimitUnits[0], ControlKind::Label, "(cm)", 1350, 330, 450, 240, names::LimitPage},
    {names::LimitCaptions[2], ControlKind::Label, "長期変形角 L/", 1860, 330, 1260, 240, names::LimitPage},
    {names::LimitBoxes[2], ControlKind::TextBox, "長期変形角 L/", 3120, 300, 480, 285, names::LimitPage},
    {names::LimitCaptions[1], ControlKind::Label, "短期δ=", 120, 630, 720, 240, names::LimitPage},
    {names::LimitBoxes[1], ControlKind::TextBox, "短期δ=", 840, 600, 480, 285, names::LimitPage},
    {names::LimitUnits[1], ControlKind::Label, "(cm)", 1350, 630, 450, 240, names::LimitPage},
    {names::LimitCaptions[3], ControlKind::Label, "短期変形角 L/", 1860, 630, 1260, 240, names::LimitPage},
    {names::LimitBoxes[3], ControlKind::TextBox, "短期変形角 L/", 3120, 600, 480, 285, names::LimitPage},

    {names::FlagChecks[0], ControlKind::Check, "この梁は計算しない", 60, 0, 1900, 270, names::FlagPage,
     "２次小梁等で最終的に計算が必要でない場合にチェックして下さい"},
    {names::FlagChecks[1], ControlKind::Check, "短期荷重として計算", 1980, 0, 1900, 270, names::FlagPage,
     "入力荷重を短期荷重として検討します(許容応力度は、長期の 1.5倍)"},
    {names::FlagChecks[2], ControlKind::Check, "梁自重を考慮しない", 60, 285, 1900, 270, names::FlagPage,
     "チェックをつけると断面検討時に梁自重を考慮しません"},
    {names::MemberConditionsButton, ControlKind::Button, "部材条件", 1980, 270, 1300, 315, names::FlagPage, MemberButtonTip},

    {names::MomentOptions[0], ControlKind::Option, "梁中央", 60, 0, 900, 270, names::MomentPage,
     "設計用曲げモーメントの算定位置を指定してください."},
    {names::MomentOptions[1], ControlKind::Option, "任意位置(梁左端から)", 60, 285, 2280, 270, names::MomentPage,
     "設計用曲げモーメントの算定位置を指定してください"},
    // Judged where |M| is largest; a cantilever has no choice, so its note takes this place.
    {names::MomentOptions[2], ControlKind::Option, "最大モーメント位置", 1000, 0, 2800, 270, names::MomentPage,
     "曲げモーメントの絶対値が最大となる位置で断面を検討します"},
    {names::CantileverNote, ControlKind::Label, "片持梁では指定できません", 1000, 30, 2280, 240, names::MomentPage},
    {names::MomentPosBox, ControlKind::TextBox, "任意位置(梁左端から)", 2400, 270, 720, 285, names::MomentPage},
    {names::MomentPosUnit, ControlKind::Label, "(m)", 3180, 300, 400, 240, names::MomentPage},

    {names::MessageChecks[0], ControlKind::Check, "ﾃﾞｰﾀ変更時のﾒｯｾｰｼﾞを表示しない", 60, 0, 3800, 270, names::MessagePage,
     "ﾁｪｯｸ付けると 確認無しにデータを変更します"},
    {names::MessageChecks[1], ControlKind::Check, "ﾌﾟﾚﾋﾞｭｰ終了時のﾒｯｾｰｼﾞを表示しない", 60, 285, 3800, 270, names::MessagePage,
     "ﾁｪｯｸ付けると 確認無しにﾌﾟﾚﾋﾞｭｰを終了します"},
};

// The index in each pair is the unit code handed to the session: 0 for 従来, 1 for ＳＩ. Both pairs
// have the same coordinates because each is placed relative to its own frame.
const ControlSpec kUnitControls[] = {
    {names::InputUnitOptions[0], ControlKind::Option, "従来", 120, 240, 780, 255, names::InputUnitFrame},
    {names::InputUnitOptions[1], ControlKind::Option, "ＳＩ", 1020, 240, 780, 255, names::InputUnitFrame},
    {names::OutputUnitOptions[0], ControlKind::Option, "従来", 120, 240, 780, 255, names::OutputUnitFrame, "出力時の単位を [ｋｇ，ｔ ] で行います"},
    {names::OutputUnitOptions[1], ControlKind::Option, "ＳＩ", 1020, 240, 780, 255, names::OutputUnitFrame, "出力時の単位を [Ｎ，ｋＮ] で行います"},
};

// Applied by ReviewNameEdit while the user types. The tip of the name box states the same 18, so
// the two change together.
constexpr int kMemberNameLength = 18;

const QColor kLightGrey(192, 192, 192);

// Colours the disabled group along with the others, because Qt paints a disabled box from that
// group and the boxes coloured here spend much of their time disabled.
void SetBase(QWidget* widget, const QColor& base) {
    QPalette palette = widget->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, base);
    }
    widget->setPalette(palette);
}

// A button's place in the name array becomes its id, and that id is the number the handlers,
// momentMode_ and the session work with. Reordering an array of names would therefore change what
// a choice means. The owner becomes the group's parent and destroys it.
template <std::size_t N>
QButtonGroup* Group(QObject* owner, ControlSet& set, const std::array<const char*, N>& buttons) {
    auto* group = new QButtonGroup(owner);
    for (std::size_t i = 0; i < N; ++i) group->addButton(set.get<QRadioButton>(buttons[i]), static_cast<int>(i));
    return group;
}

// Blocks the group, so no handler runs; the caller invokes the handler itself where the rest of
// the panel has to follow. The other buttons are still released, since an exclusive group does
// that without signals. An id that no button has changes nothing.
void CheckUnderBlocker(QButtonGroup* group, int id) {
    QAbstractButton* button = group->button(id);
    if (!button) return;
    const QSignalBlocker blocker(group);
    button->setChecked(true);
}

FieldCheckResult Failed(const std::string& text) { return FieldCheckResult::Failed(Q(text)); }

}  // namespace

// The area must already be able to give its host, control set, field behaviour and session here,
// because build() uses them at once. The panel is a child of the area and is destroyed with it.
OptionsPanel::OptionsPanel(InputArea& area) : QObject(&area), area_(area), session_(area.session()) { build(); }

// Fills an empty strip widget with a tab bar above a stack of pages. Both take their size from the
// strip as it is now, so the strip needs its final layout size before this call. The bar, the
// stack and the pages go into the control set, where TabChosen looks up the first two by name.
// Without the strip widget nothing is built.
void OptionsPanel::buildTabStrip(const TabStripNames& name, const QStringList& tabs, const QStringList& pages) {
    ControlSet& set = area_.controls();
    QWidget* strip = set.widget(name.strip);
    if (!strip) return;
    auto* bar = new QTabBar(strip);
    bar->setObjectName(name.tabs);
    bar->setAccessibleName(tabs.join(QLatin1Char('/')));
    bar->setDrawBase(false);
    bar->setExpanding(false);
    for (const QString& tab : tabs) bar->addTab(tab);
    bar->setGeometry(0, 0, strip->width(), TwipsToPixels(345));
    auto* stack = new QStackedWidget(strip);
    stack->setObjectName(name.pages);
    stack->setFrameShape(QFrame::StyledPanel);
    // The bar is 345 twips high and the pages start at 330, so they overlap by 15 twips and no gap
    // shows between the tabs and the frame.
    const int top = TwipsToPixels(330);
    stack->setGeometry(0, top, strip->width(), strip->height() - top);
    set.add(bar);
    set.add(stack);
    for (const QString& pageName : pages) {
        auto* page = new QWidget(stack);
        page->setObjectName(pageName);
        stack->addWidget(page);
        set.add(page);
    }
    // Goes through string_view to compare the text; two plain char pointers would compare
    // addresses. A name other than the upper strip's gives 2.
    const int strip_ = std::string_view(name.strip) == names::UpperTabStrip ? 1 : 2;
    // Connected after the tabs are added: the first addTab makes tab 0 current and emits
    // currentChanged, which would otherwise run TabChosen in the middle of building. The stack
    // shows its first page without help.
    connect(bar, &QTabBar::currentChanged, this, [this, strip_](int tab) { TabChosen(strip_, tab); });
}

// The order of steps matters. The pages must exist before kTabPageControls names them as parents,
// the controls before their pointers are fetched, and the pointers before registerFields captures
// them.
void OptionsPanel::build() {
    ControlSet& set = area_.controls();
    QWidget* host = area_.host();
    BuildControls(host, kMemberControls, set);
    buildTabStrip({names::UpperTabStrip, names::UpperTabs, names::UpperPages}, {QStringLiteral("有効率"), QStringLiteral("たわみ許容値")},
                  {names::RatioPage, names::LimitPage});
    buildTabStrip({names::LowerTabStrip, names::LowerTabs, names::LowerPages},
                  {QStringLiteral("計算フラグ"), QStringLiteral("曲げＭ算定位置"), QStringLiteral("確認ﾒｯｾｰｼﾞ")},
                  {names::FlagPage, names::MomentPage, names::MessagePage});
    BuildControls(host, kTabPageControls, set);
    BuildControls(host, kUnitControls, set);

    support_ = Group(this, set, names::SupportOptions);
    moment_ = Group(this, set, names::MomentOptions);
    inputUnit_ = Group(this, set, names::InputUnitOptions);
    outputUnit_ = Group(this, set, names::OutputUnitOptions);
    // The order is name, span, Lb, and the rest of the class uses these positions as plain indices
    // 0, 1 and 2.
    memberBoxes_ = {set.get<QLineEdit>(names::MemberNameBox), set.get<QLineEdit>(names::SpanBox), set.get<QLineEdit>(names::LbBox)};
    momentPos_ = set.get<QLineEdit>(names::MomentPosBox);
    for (int i = 0; i < 3; ++i) ratios_[i] = set.get<QLineEdit>(names::RatioBoxes[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 4; ++i) limits_[i] = set.get<QLineEdit>(names::LimitBoxes[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 3; ++i) flags_[i] = set.get<QCheckBox>(names::FlagChecks[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 2; ++i) messageChecks_[i] = set.get<QCheckBox>(names::MessageChecks[static_cast<std::size_t>(i)]);
    ownLimits_ = set.get<QCheckBox>(names::OwnLimitsCheck);
    memberButton_ = set.get<QPushButton>(names::MemberConditionsButton);
    connect(memberButton_, &QPushButton::clicked, this, [this] { EditMemberConditions(); });
    cantileverNote_ = set.get<QLabel>(names::CantileverNote);

    set.get<QLabel>(names::MemberNameLabel)->setBuddy(memberBoxes_[0]);
    set.get<QLabel>(names::SpanLabel)->setBuddy(memberBoxes_[1]);
    set.get<QLabel>(names::LbLabel)->setBuddy(memberBoxes_[2]);
    for (int i = 0; i < 3; ++i) set.get<QLabel>(names::RatioCaptions[static_cast<std::size_t>(i)])->setBuddy(ratios_[i]);
    for (int i = 0; i < 4; ++i) set.get<QLabel>(names::LimitCaptions[static_cast<std::size_t>(i)])->setBuddy(limits_[i]);

    // Numbers only: right-aligned, no input method, the lengths of the boxes.
    const auto numeric = [](QLineEdit* box, int length) {
        box->setMaxLength(length);
        box->setAlignment(Qt::AlignRight);
        box->setAttribute(Qt::WA_InputMethodEnabled, false);
    };
    // The lengths bind text set by the program as well as typing, so what ResetInputArea writes
    // into a ratio or limit box has to fit three characters, as 100 or 2.0 does.
    numeric(memberBoxes_[1], 6);
    numeric(memberBoxes_[2], 6);
    numeric(momentPos_, 6);
    for (QLineEdit* box : ratios_) numeric(box, 3);
    for (QLineEdit* box : limits_) numeric(box, 3);
    // No maximum length on the name: it would cut a longer stored name on display.
    connect(memberBoxes_[0], &QLineEdit::textEdited, this, [this](const QString& text) { memberNameEdited(text); });
    // For one keystroke QLineEdit emits textEdited before textChanged, so memberNameEdited still
    // finds the earlier text in memberNameBefore_, and only then is it brought up to date here.
    // setText emits textChanged but not textEdited: a name written by the program is recorded
    // without being reviewed, and a correction does not call the review again.
    connect(memberBoxes_[0], &QLineEdit::textChanged, this, [this] {
        // The box's text, not the signal's: a refused keystroke has been undone by then.
        memberNameBefore_ = memberBoxes_[0]->text();
    });

    registerFields();

    connect(support_, &QButtonGroup::idClicked, this, [this](int id) { SupportTypeChosen(id); });
    connect(moment_, &QButtonGroup::idClicked, this, [this](int id) { MomentPositionChosen(id); });
    connect(inputUnit_, &QButtonGroup::idClicked, this, [this](int id) { InputUnitChosen(id); });
    connect(outputUnit_, &QButtonGroup::idClicked, this, [this](int id) { OutputUnitChosen(id); });
    // These boxes use clicked, which setChecked does not emit. Code that sets a check box calls
    // the handler afterwards if the effect is wanted.
    for (int i = 0; i < 3; ++i) connect(flags_[i], &QCheckBox::clicked, this, [this, i] { FlagClicked(i); });
    for (int i = 0; i < 2; ++i) connect(messageChecks_[i], &QCheckBox::clicked, this, [this, i] { MessageCheckClicked(i); });
    connect(ownLimits_, &QCheckBox::clicked, this, [this] { OwnLimitsClicked(); });
}

// Gives each box the check that runs when it is left, and the span and Lb boxes a further step
// that passes the span on. The checks read the boxes at that moment, so they judge what is on
// screen and not what the session has stored.
void OptionsPanel::registerFields() {
    FieldBehaviour& fields = area_.fields();
    QLineEdit* span = memberBoxes_[1];
    QLineEdit* lb = memberBoxes_[2];
    const auto spanAndLb = [this, span, lb](const FocusMove& move) {
        // Span and Lb share one check because they are judged as a pair. With the code
        // LbBeyondSpan, a move from span to Lb or back passes, while a move to any other box fails
        // with the message; other faults fail wherever the focus goes.
        const int code = CheckSpanAndLb(U8(span->text()), U8(lb->text()));
        if (code == LbBeyondSpan && (move.next == span || move.next == lb)) {
            // Moving between the two boxes: the user is about to correct one of them.
            return FieldCheckResult::Passed();
        }
        if (code != SpanOk) return Failed(SpanCheckMessage(code));
        return FieldCheckResult::Passed();
    };
    const auto redraw = [this, span](const FocusMove& move) {
        const float value = SpanValue(U8(span->text()));
        // The order counts: spanChanged lets the loads be stretched first, spanAccepted then has
        // the diagram redrawn, and loadExtentsNote last names the loads that still reach too far.
        // Texts are compared trimmed, so added blanks are no change. Leaving Lb only emits
        // spanAccepted.
        if (move.box == span && spanChanged) {
            const QString before = area_.fields().savedText();
            if (before.trimmed() != span->text().trimmed()) spanChanged(before, span->text());
        }
        emit spanAccepted(value);
        // Loads that now reach past the span are named; the focus stays (a load may be shortened next).
        if (move.box == span && loadExtentsNote && value > 0) {
            const QString note = loadExtentsNote(value);
            if (!note.isEmpty()) ShowMessage(note, StyleOk, TitleHalf);
        }
    };
    fields.addField(memberBoxes_[0], {.caretAtStart = true});
    const auto number = [](int box) { return Q(BeamNumberBoxName(box)); };
    fields.addField(span, {.numberName = number(BoxSpan)}, spanAndLb, redraw);
    fields.addField(lb, {.caretAtStart = true, .numberName = number(BoxLb)}, spanAndLb, redraw);
    fields.addField(momentPos_, {.numberName = number(BoxMomentPos)}, [this](const FocusMove& move) {
        const std::string message = CheckMomentPosition(U8(move.box->text()), U8(memberBoxes_[1]->text()));
        return message.empty() ? FieldCheckResult::Passed() : Failed(message);
    });
    for (int i = 0; i < 3; ++i) {
        // Adding i relies on the box numbers for Ix, Zx and Asx being consecutive and in the order
        // of ratios_. The limits below rely on the same for their four numbers.
        fields.addField(ratios_[i], {.numberName = number(BoxRatioIx + i)}, [](const FocusMove& move) {
            return EffectiveRatioFaulty(U8(move.box->text())) ? Failed(std::string(EffectiveRatioMessage))
                                                              : FieldCheckResult::Passed();
        });
    }
    for (int i = 0; i < 4; ++i) {
        // The index goes along because one function judges both sorts of limit: 0 and 1 are δ in
        // cm, 2 and 3 the figure after L/.
        fields.addField(limits_[i], {.numberName = number(BoxDeflLong + i)}, [i](const FocusMove& move) {
            return DeflectionLimitFaulty(i, U8(move.box->text())) ? Failed(std::string(DeflectionLimitMessage))
                                                                  : FieldCheckResult::Passed();
        });
    }
}

// Reviews a keystroke after the box has taken it, by comparing the text before and after.
// ReviewNameEdit puts the text the box should hold into accepted. An accepted edit leaves the box
// alone, a substituted one replaces the text and keeps the caret, and any other verdict takes the
// keystroke back with a message or a beep.
void OptionsPanel::memberNameEdited(const QString& text) {
    std::string accepted;
    const NameEditVerdict verdict = ReviewNameEdit(U8(memberNameBefore_), U8(text), kMemberNameLength, accepted);
    if (verdict == NameEditVerdict::Accepted) return;
    QLineEdit* box = memberBoxes_[0];
    // Read before setText, which moves the caret to the end.
    const int cursor = box->cursorPosition();
    // How many characters the edit added. Typing X into ABC with the caret after B gives ABXC,
    // caret 3 and grown 1, so a refusal puts the caret back at 2. A deletion makes it negative and
    // counts as 0 below.
    const int grown = static_cast<int>(text.size() - memberNameBefore_.size());
    box->setText(Q(accepted));
    if (verdict == NameEditVerdict::Substituted) {
        box->setCursorPosition(cursor);
        return;
    }
    // Refused: the text and the caret as they were before the keystroke.
    box->setCursorPosition(std::max(0, cursor - std::max(grown, 0)));
    if (verdict == NameEditVerdict::NotStorable) {
        ShowMessage(Q(NotStorableNote), StyleOk, TitleHalf);
    } else {
        Beep();
    }
}

void OptionsPanel::markChanged() {
    area_.NoteEdit();
}

// State and colour are set together, because the base colour is written into the palette by hand
// and would not follow the enabled state.
void OptionsPanel::setMomentPosEnabled(bool enabled) {
    momentPos_->setEnabled(enabled);
    SetBase(momentPos_, enabled ? QColor(Qt::white) : kLightGrey);
}

// Type 0 is the simple beam, 1 the cantilever. A cantilever switches the moment controls off but
// leaves momentMode_ as it was, so going back to a simple beam checks the same position again.
// With mode 1 chosen, then cantilever, then simple beam, the position box is open once more.
void OptionsPanel::SupportTypeChosen(int type) {
    if (type < 0 || type > 1) return;
    markChanged();
    QAbstractButton* midSpan = moment_->button(0);
    QAbstractButton* given = moment_->button(1);
    QAbstractButton* atMax = moment_->button(2);
    // Has to be set before MomentPositionChosen is called below: that method reads it, and with
    // the old value of a cantilever it would leave the position box closed for mode 1.
    supportType_ = type;
    // Member conditions belong to a simple beam; a cantilever keeps them unused.
    memberButton_->setEnabled(type == 0);
    memberButton_->setToolTip(Q(type == 0 ? MemberButtonTip : MemberCantileverTip));
    atMax->setVisible(type == 0);
    atMax->setEnabled(type == 0);
    if (type == 0) {
        midSpan->setEnabled(true);
        given->setEnabled(true);
        cantileverNote_->hide();
        CheckUnderBlocker(moment_, momentMode_);
        MomentPositionChosen(momentMode_);
    } else {
        midSpan->setEnabled(false);
        given->setEnabled(false);
        cantileverNote_->show();
        setMomentPosEnabled(false);
    }
    // The picture follows; unless the program fills the area, the diagram is
    // redrawn from the load list on screen (the beam record is not written).
    emit supportTypeChanged(type, !area_.filling());
}

// Records and checks the mode but, unlike MomentPositionChosen, reports no edit, opens no box and
// moves no focus. SupportTypeChosen(0) later applies the recorded mode.
void OptionsPanel::KeepMomentMode(int mode) {
    if (mode < 0 || mode > 2) return;
    momentMode_ = mode;
    CheckUnderBlocker(moment_, mode);
}

// Mode 0 is the middle of the beam, 1 a given distance from the left end, 2 the largest moment.
// Only mode 1 needs the position box; the others close it and leave its text in place.
void OptionsPanel::MomentPositionChosen(int mode) {
    if (mode < 0 || mode > 2) return;
    markChanged();
    momentMode_ = mode;
    if (mode != 1) {
        setMomentPosEnabled(false);
        cantileverNote_->setEnabled(false);
        return;
    }
    // On a cantilever the mode is remembered above, but the box stays closed.
    if (supportType_ != 0) return;
    setMomentPosEnabled(true);
    cantileverNote_->setEnabled(true);
    // The focus moves only for the user's own choice; while the area is being filled it would jump
    // away from where the user is.
    if (!area_.filling()) momentPos_->setFocus(Qt::OtherFocusReason);
}

void OptionsPanel::FlagClicked(int index) {
    if (index == 1 || index == 2) {
        markChanged();
        return;
    }
    // "この梁は計算しない" alone does not mark the input as edited; it goes into
    // the beam at once, and only into the beam the area shows.
    if (index == 0 && !area_.filling()) {
        session_.SetNoCalc(flags_[0]->isChecked());
    }
}

// Index 0 is the message on changing data, 1 the one on closing the preview. A checked box means
// suppressed, so the state is passed on as it is, and it does not mark the beam as edited.
void OptionsPanel::MessageCheckClicked(int index) {
    if (index < 0 || index > 1) return;
    session_.SetMessageSuppression(index, messageChecks_[index]->isChecked());
}

void OptionsPanel::OwnLimitsClicked() {
    markChanged();
    const bool on = ownLimits_->isChecked();
    // SetBase writes only the Base role, so the Button colour read here is unaffected by earlier
    // calls. The limits keep their figures while they are switched off.
    const QColor face = limits_[0]->palette().color(QPalette::Active, QPalette::Button);
    for (QLineEdit* box : limits_) {
        box->setEnabled(on);
        SetBase(box, on ? QColor(Qt::white) : face);
    }
}

// While the area is being filled the session takes the unit with no question asked. For the user,
// stored beams bring up a choice first, and each way of backing out has to put the radio button
// back, since the click has already moved it.
void OptionsPanel::InputUnitChosen(int unit) {
    if (unit < 0 || unit > 1) return;
    if (unit == session_.InputUnit()) return;
    if (area_.filling()) {
        session_.TakeInputUnit(unit);
        emit inputUnitChanged(unit);
        return;
    }
    // With beams stored, their loads are converted (the default: the beams
    // keep their meaning) or read in the new unit as typed.
    bool convert = false;
    if (session_.Project().Settings.BeamCount > 0) {
        const int answer = AskChoice(
            QStringLiteral("入力単位を変更します。\r\r入力済みの全部材の荷重値と端部モーメントを新しい単位に換算しますか。\r"
                           "換算しない場合、荷重値は換算されず、新しい単位で読み替えられます。"),
            TitleHalf, {QStringLiteral("荷重を換算する"), QStringLiteral("換算しない"), QStringLiteral("キャンセル")}, 0, 2);
        // Answer 0 converts the loads and 1 keeps the figures and reads them in the new unit; any
        // other answer counts as cancel.
        if (answer != 0 && answer != 1) {
            CheckUnderBlocker(inputUnit_, session_.InputUnit());
            return;
        }
        convert = answer == 0;
        // Edits not yet stored would keep their figures and be read in the new
        // unit: they become a stored beam first (or are dropped) and are converted with the rest.
        if (convert && session_.InputEdited() && settleBeforeConversion && !settleBeforeConversion()) {
            CheckUnderBlocker(inputUnit_, session_.InputUnit());
            return;
        }
    }
    // The session changes before the signal goes out, so a listener that asks it finds the new
    // unit. With no beams stored, convert is still false here.
    session_.SetInputUnit(unit, convert);
    emit inputUnitChanged(unit);
}

// Going through InputUnitChosen would not do: it returns at once when the unit equals the
// session's. The button is therefore set silently and the signal emitted here, so that the labels
// follow.
void OptionsPanel::ShowInputUnit() {
    CheckUnderBlocker(inputUnit_, session_.InputUnit());
    emit inputUnitChanged(session_.InputUnit());
}

void OptionsPanel::OutputUnitChosen(int unit) {
    if (unit < 0 || unit > 1) return;
    // A choice of the user's marks the project; the program filling the area does not.
    session_.SetOutputUnit(unit, !area_.filling());
}

// Serves a click on a tab and a direct call. After a click the bar is already right and only the
// page changes; after a direct call the bar is moved too, under a blocker so that it does not call
// back here. Strip 1 is the upper one, any other number the lower.
void OptionsPanel::TabChosen(int strip, int tab) {
    ControlSet& set = area_.controls();
    auto* stack = set.get<QStackedWidget>(strip == 1 ? names::UpperPages : names::LowerPages);
    auto* bar = set.get<QTabBar>(strip == 1 ? names::UpperTabs : names::LowerTabs);
    if (!stack || tab < 0 || tab >= stack->count()) return;
    stack->setCurrentIndex(tab);
    if (bar && bar->currentIndex() != tab) {
        const QSignalBlocker blocker(bar);
        bar->setCurrentIndex(tab);
    }
}

// Sets the controls silently and then calls the same handlers a click would, so enabled states and
// colours follow the defaults.
void OptionsPanel::ResetInputArea() {
    const DefaultsRecord& d = session_.Defaults();
    for (QLineEdit* box : memberBoxes_) box->clear();
    ratios_[0]->setText(Q(FormatGeneral(static_cast<double>(d.IxPercentDefault))));
    ratios_[1]->setText(Q(FormatGeneral(static_cast<double>(d.ZxPercentDefault))));
    ratios_[2]->setText(Q(FormatGeneral(static_cast<double>(d.AsxPercentDefault))));
    // setChecked does not run FlagClicked, so clearing 計算しない here does not reach the stored beam.
    for (QCheckBox* box : flags_) box->setChecked(false);
    ownLimits_->setChecked(false);
    // The support type comes before the moment position: SupportTypeChosen applies the previous
    // momentMode_, which may be 1 and open the position box, and choosing mode 2 afterwards closes
    // it again.
    CheckUnderBlocker(support_, 0);
    SupportTypeChosen(0);
    // New simple beams are judged where their moment is largest.
    CheckUnderBlocker(moment_, 2);
    MomentPositionChosen(2);
    momentPos_->clear();
    // The δ defaults are written with one decimal, so 2 becomes 2.0, and the L/ figures in general
    // format. They are the values for a simple beam, matching the support type set above.
    limits_[0]->setText(Q(FormatFixed(d.SimpleDeflLong, 1)));
    limits_[1]->setText(Q(FormatFixed(d.SimpleDeflShort, 1)));
    limits_[2]->setText(Q(FormatGeneral(static_cast<double>(d.SimpleRatioLong))));
    limits_[3]->setText(Q(FormatGeneral(static_cast<double>(d.SimpleRatioShort))));
    OwnLimitsClicked();
    // The session takes its default units first, and the buttons are then read back from it. As
    // they are set silently, the signal at the end is what updates the unit labels.
    session_.TakeDefaultUnits();
    CheckUnderBlocker(inputUnit_, session_.InputUnit());
    CheckUnderBlocker(outputUnit_, session_.OutputUnit());
    emit inputUnitChanged(session_.InputUnit());
}

}  // namespace zolk::ui

namespace zolk::ui {

void OptionsPanel::EditMemberConditions() {
    if (supportType_ != 0) return;
    // Window-modal and not waited on: the answer arrives through accepted().
    // Braces are checked against the span the area holds, when it holds one.
    const std::string spanText = AsciiDigits(U8(memberBoxes_[1]->text()));
    // 0 stands for no usable span. Text that is not a plain number gives it here, and a value that
    // is not finite is turned into it in the call below.
    const double span = IsPlainNumberText(spanText) ? LeadingNumber(spanText) : 0;
    auto* dialog = new MemberConditionsDialog(area_.host()->window(), area_.member(), area_.session().InputUnit() == 1,
                                              std::isfinite(span) ? span : 0);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog is still alive when accepted() arrives, because deletion on close is deferred to
    // the event loop. On cancel the signal does not come and the member stays as it was.
    connect(dialog, &QDialog::accepted, this, [this, dialog] { area_.EditMember(dialog->conditions()); });
    dialog->open();
}

}  // namespace zolk::ui
