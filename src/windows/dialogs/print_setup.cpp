/*
 * Builds the print settings dialog from a table of controls, fills it from the project's report
 * settings and writes them back on OK. The constructor needs buildWindow() before
 * fillFromSettings(), which looks the controls up by name in controls_ and uses numbering_. Edits
 * live only in the boxes until confirm() stores them; ｷｬﾝｾﾙ leaves through reject() and stores
 * nothing. Page numbering is stored as 1 or 2 but carried by option ids 0 and 1, so loading and
 * saving each shift it by one.
 */
#include "dialogs/print_setup.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "session/project_session.h"
#include "common/leading_number.h"
#include "common/number_format.h"
#include "draft/input_check.h"
#include "shared/message_service.h"
#include "shared/qt_text.h"
#include "shared/window_helpers.h"
#include "dialogs/dialog_numbers.h"
#include "dialogs/page_number_rule.h"

namespace zolk::ui {
namespace {

using K = ControlKind;

// Frame2 becomes 2835 + 420 = 3255 high and ends at 180 + 3255 = 3435, above the buttons, which
// run from 3540 to 3855 inside the 3915 high window. Check1 takes the room gained, at 2820 to 3075
// within Frame2. The heights and button positions have to move together, or controls overlap or
// are cut off.
constexpr int ExtraHeight = 420;

// Creation order is the tab order: Text1, the options, Text2, Check1, OK,
// ｷｬﾝｾﾙ. Label3 sits 120 twips lower than in the layout: Qt draws a frame's
// border below its caption, not through it, and the border would cross the
// text. Check1 (the CMQ list page) makes Frame2 and the window 420 twips
// taller, the buttons as much lower.
constexpr ControlSpec Table[] = {
    {"Frame2", K::Frame, "計算書作成時の詳細設定", 60, 180, 6495, 2835 + ExtraHeight},
    {"Label3", K::Label, "計算書に付加する見出し、及びページ番号(フッター)の設定を行います。", 240, 480, 5835, 225},
    {"Frame3", K::Frame, "計算書の見出し (最大 全角30文字)", 120, 720, 6255, 1035, "Frame2"},
    {"Text1", K::TextBox, "計算書の見出し (最大 全角30文字)", 120, 300, 6015, 315, "Frame3"},
    {"Label1", K::Label, "（不要の場合は、空欄にして下さい。）", 2760, 660, 3375, 225, "Frame3"},
    {"Frame1", K::Frame, "ページ番号 (フッター)", 120, 1920, 6255, 795, "Frame2"},
    {"Option1_1", K::Option, "付ける", 420, 360, 1140, 255, "Frame1"},
    {"Option1_0", K::Option, "付けない", 1800, 360, 1320, 255, "Frame1"},
    {"Label2", K::Label, "開始ページ No.", 3780, 360, 1320, 225, "Frame1"},
    {"Text2", K::TextBox, "開始ページ No.", 5160, 330, 495, 285, "Frame1"},
    {"Check1", K::Check, "CMQ一覧を印刷する", 240, 2820, 4200, 255, "Frame2",
     "計算書の最後に、単純梁のＣＭＱ一覧のページを付けます"},
    {"Command1_0", K::Button, "OK", 4320, 3120 + ExtraHeight, 975, 315},
    {"Command1_1", K::Button, "ｷｬﾝｾﾙ", 5520, 3120 + ExtraHeight, 975, 315},
};

}  // namespace

PrintSetup::PrintSetup(QWidget* owner, ProjectSession& session) : QDialog(owner), session_(session) {
    setObjectName(QStringLiteral("PrintSetup"));
    buildWindow();
    fillFromSettings();
    ApplyWindowConventions(this, AppTitle());
    // With several monitors the dialog opens on the owner's screen; without an owner it takes the
    // primary one. If there is no screen at all, the position is left to Qt.
    QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        QRect mine(QPoint(0, 0), size());
        mine.moveCenter(screen->availableGeometry().center());
        move(mine.topLeft());
    }
}

void PrintSetup::buildWindow() {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    setFixedSize(TwipsRect(0, 0, 6630, 3495 + ExtraHeight).size());
    BuildControls(this, Table, controls_);

    // The bold caption of Frame2 only, not of what it holds.
    QFont bold = font();
    bold.setBold(true);
    controls_.widget(QStringLiteral("Frame2"))->setFont(bold);
    QFont plain = font();
    plain.setBold(false);
    // Qt hands a widget's font down to its children, so the bold of Frame2 would reach everything
    // inside it. Setting the plain font on these three stops that, and the controls in Frame3 and
    // Frame1 inherit it from there.
    for (const char* inner : {"Frame3", "Frame1", "Check1"}) controls_.widget(QString::fromLatin1(inner))->setFont(plain);
    // Label3 names no parent frame in the table although it lies over Frame2's area, so it has to
    // be in front to stay visible.
    controls_.widget(QStringLiteral("Label3"))->raise();
    controls_.get<QLabel>(QStringLiteral("Label1"))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    const QFont fixed(QStringLiteral("ＭＳ ゴシック"), 9);
    auto* heading = controls_.get<QLineEdit>(QStringLiteral("Text1"));
    // The limit counts characters, not display width: 30 half-width characters fill it just as 30
    // full-width ones do.
    heading->setMaxLength(30);
    heading->setFont(fixed);
    auto* first = controls_.get<QLineEdit>(QStringLiteral("Text2"));
    first->setMaxLength(2);
    first->setAlignment(Qt::AlignCenter);
    first->setFont(fixed);
    first->setAttribute(Qt::WA_InputMethodEnabled, false);
    controls_.get<QLabel>(QStringLiteral("Label2"))->setBuddy(first);

    numbering_ = new QButtonGroup(this);
    numbering_->addButton(controls_.get<QRadioButton>(QStringLiteral("Option1_0")), 0);
    numbering_->addButton(controls_.get<QRadioButton>(QStringLiteral("Option1_1")), 1);
    // A switch between the options signals twice, once for the button going off and once for the
    // one coming on; the rule runs only for the latter.
    connect(numbering_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) applyPageNumberRule();
    });
    connect(controls_.get<QPushButton>(QStringLiteral("Command1_0")), &QPushButton::clicked, this,
            &PrintSetup::confirm);
    connect(controls_.get<QPushButton>(QStringLiteral("Command1_1")), &QPushButton::clicked, this,
            &PrintSetup::reject);
}

void PrintSetup::fillFromSettings() {
    const ReportSettings s = session_.ReportSettingsOfProject();
    // A heading longer than the box (older files) is shown whole, not cut.
    auto* heading = controls_.get<QLineEdit>(QStringLiteral("Text1"));
    const QString text = Q(s.heading);
    // The limit has to be widened before setText(), which would otherwise cut the text at 30. A
    // heading of 42 characters sets the limit to 42, and it stays there while the dialog is open.
    heading->setMaxLength(std::max(30, static_cast<int>(text.size())));
    heading->setText(text);
    // Stored 1 checks id 0 (付けない) and stored 2 checks id 1 (付ける). With another value neither is
    // checked, and button() is not asked for an id it lacks.
    if (s.pageNumbering == 1 || s.pageNumbering == 2) numbering_->button(s.pageNumbering - 1)->setChecked(true);
    applyPageNumberRule();
    auto* first = controls_.get<QLineEdit>(QStringLiteral("Text2"));
    const QString number = Q(FormatPattern(s.firstPageNumber, "#0"));
    // A stored number wider than the box ("-12") is shown whole, not cut.
    first->setMaxLength(std::max(2, static_cast<int>(number.size())));
    first->setText(number);
    controls_.get<QCheckBox>(QStringLiteral("Check1"))->setChecked(s.printCmqPage);
}

// "付けない" greys the start number, "付ける" brings it back.
void PrintSetup::applyPageNumberRule() {
    ApplyPageNumberRule(numbering_, controls_.widget(QStringLiteral("Label2")),
                        controls_.get<QLineEdit>(QStringLiteral("Text2")));
}

void PrintSetup::confirm() {
    auto* heading = controls_.get<QLineEdit>(QStringLiteral("Text1"));
    // The trimmed and converted text is the one tested and later stored, so the check holds for
    // exactly what goes into the settings.
    const QString headingText = InCp932Forms(heading->text().trimmed());
    if (!FitsCp932(headingText)) {
        heading->setFocus(Qt::OtherFocusReason);
        ShowMessage(Cp932RefusalText(QStringLiteral("計算書の見出し")), StyleOk, TitleHalf);
        // Focus is set again because the message box took it; the user returns to the box that was
        // refused.
        heading->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The start number as typed: "1," would otherwise be read as 1.
    auto* first = controls_.get<QLineEdit>(QStringLiteral("Text2"));
    // A greyed start number is not tested, so it cannot hold up OK when no page numbers are
    // wanted.
    if (first->isEnabled() && !IsPlainNumberText(U8(first->text()))) {
        first->setFocus(Qt::OtherFocusReason);
        ShowMessage(Q(NumberTextMessage(U8(first->accessibleName()))), StyleOk, TitleHalf);
        first->setFocus(Qt::OtherFocusReason);
        first->selectAll();
        return;
    }
    // Any answer but yes returns to the open dialog with the entries kept and nothing stored.
    if (ShowMessage(QStringLiteral("設定項目を有効にしますか？"), StyleYesNo, TitleHalf) != ResultYes) return;

    // Starts from the current settings, so a field not assigned below goes back unchanged.
    ReportSettings s = session_.ReportSettingsOfProject();
    s.heading = U8(headingText);
    // The option id plus 1 is the stored value: id 1 (付ける) is stored as 2. The stored value passed
    // in is shifted the other way, 2 becoming 1.
    s.pageNumbering = static_cast<int16_t>(SelectedOptionIndex(numbering_, s.pageNumbering - 1) + 1);
    // Read also when no page numbers are printed: the number is kept for later.
    s.firstPageNumber = RoundToInt16(BoxNumber(controls_.get<QLineEdit>(QStringLiteral("Text2"))->text()));
    s.printCmqPage = controls_.get<QCheckBox>(QStringLiteral("Check1"))->isChecked();
    session_.SetReportSettings(s);
    accept();
}

// The result of exec() can be dropped, since confirm() has stored the settings before the dialog
// closes.
void ShowPrintSetup(QWidget* owner, ProjectSession& session) {
    PrintSetup dialog(owner, session);
    dialog.exec();
}

}  // namespace zolk::ui
