/*
 * Builds a small fixed-size dialog from a control table, ticks three boxes from the project's
 * check options and turns the boxes back into options on OK. ShowCheckConditions runs it modally
 * and returns what confirm left in changes_. confirm hands the chosen options to the settings file
 * first and to the project second, and closes the dialog whether or not the file could be written.
 */
#include "dialogs/check_conditions.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "shared/message_service.h"
#include "shared/qt_text.h"
#include "shared/window_helpers.h"
#include "session/check_options_settings.h"
#include "session/project_session.h"

namespace zolk::ui {
namespace {

using K = ControlKind;

// Creation order is the tab order: the three options, OK, ｷｬﾝｾﾙ. The "&" marks
// the access key (Alt+2, Alt+4, Alt+S) without changing the caption shown.
constexpr ControlSpec Table[] = {
    {"Frame1", K::Frame, "計算条件", 60, 120, 5415, 2115},
    {"Label1", K::Label, "従来の算定方法に代えて使う規準を選びます。すべて外すと従来どおりの結果になります。", 180,
     300, 5115, 450, "Frame1"},
    {"Check1_0", K::Check, "横座屈: &2005年版規準式", 240, 840, 5055, 285, "Frame1"},
    {"Check1_1", K::Check, "板厚&40mm超のF値低減", 240, 1170, 5055, 285, "Frame1"},
    {"Check1_2", K::Check, "&SI単位のF値を告示値とする", 240, 1500, 5055, 285, "Frame1"},
    {"Label2", K::Label, "この設定はﾃﾞｰﾀの全梁と新規ﾃﾞｰﾀの既定になります。", 180, 1830, 5115,
     225, "Frame1"},
    {"Command1_0", K::Button, "OK", 3180, 2370, 975, 315},
    {"Command1_1", K::Button, "ｷｬﾝｾﾙ", 4380, 2370, 975, 315},
};

// These names must match entries of Table. The list only drives the accessible names; the
// constructor and confirm address each box by name, so a further option needs a line in both.
constexpr const char* OptionNames[] = {"Check1_0", "Check1_1", "Check1_2"};

}  // namespace

CheckConditions::CheckConditions(QWidget* owner, ProjectSession& session) : QDialog(owner), session_(session) {
    setObjectName(QStringLiteral("CheckConditions"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    setFixedSize(TwipsRect(0, 0, 5535, 2775).size());
    BuildControls(this, Table, controls_);

    QFont bold = font();
    bold.setBold(true);
    controls_.widget(QStringLiteral("Frame1"))->setFont(bold);
    // Qt passes a parent's font on to its children, so the bold caption of Frame1 would make its
    // contents bold too. Setting the plain font on each direct child stops that.
    QFont plain = font();
    plain.setBold(false);
    for (QWidget* w : controls_.all())
        if (w->parentWidget() == controls_.widget(QStringLiteral("Frame1"))) w->setFont(plain);
    controls_.get<QLabel>(QStringLiteral("Label1"))->setWordWrap(true);
    for (const char* name : OptionNames) {
        auto* box = controls_.get<QCheckBox>(QString::fromLatin1(name));
        // text() returns a copy, so removing the "&" leaves the caption and its access key alone:
        // "板厚&40mm超のF値低減" is announced as "板厚40mm超のF値低減".
        box->setAccessibleName(box->text().remove(QLatin1Char('&')));
    }

    const CheckOptions& o = session_.ProjectCheckOptions();
    // The box knows two states only: a rule other than Aij2005 shows as unticked, and OK then
    // writes Classic.
    controls_.get<QCheckBox>(QStringLiteral("Check1_0"))->setChecked(o.fbRule == FbRule::Aij2005);
    controls_.get<QCheckBox>(QStringLiteral("Check1_1"))->setChecked(o.thickPlateF);
    controls_.get<QCheckBox>(QStringLiteral("Check1_2"))->setChecked(o.siCodeF);

    auto* ok = controls_.get<QPushButton>(QStringLiteral("Command1_0"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CheckConditions::confirm);
    connect(controls_.get<QPushButton>(QStringLiteral("Command1_1")), &QPushButton::clicked, this,
            &CheckConditions::reject);
    ApplyWindowConventions(this, AppTitle());
    if (owner) {
        QRect mine(QPoint(0, 0), size());
        mine.moveCenter(owner->geometry().center());
        move(mine.topLeft());
    }
    controls_.widget(QStringLiteral("Check1_0"))->setFocus();
}

void CheckConditions::confirm() {
    // Starting from a copy of the current options lets any field without a box here keep its
    // value.
    CheckOptions chosen = session_.ProjectCheckOptions();
    chosen.fbRule = controls_.get<QCheckBox>(QStringLiteral("Check1_0"))->isChecked() ? FbRule::Aij2005
                                                                                       : FbRule::Classic;
    chosen.thickPlateF = controls_.get<QCheckBox>(QStringLiteral("Check1_1"))->isChecked();
    chosen.siCodeF = controls_.get<QCheckBox>(QStringLiteral("Check1_2"))->isChecked();
    // The settings file keeps the choice for new projects.
    const FileResult stored = session_.SetIniCheckOptions(chosen);
    if (!stored) {
        // The options hold for this run all the same; the old file is kept.
        ShowMessage(QStringLiteral("計算条件を設定ファイルに保存できませんでした。\r\r") + Q(stored.message) +
                        QStringLiteral("\r\rこの設定はプログラムを終了するまで有効です。"),
                    StyleOk, TitleHalf);
    }
    // Must be set before the dialog is closed, because ShowCheckConditions reads it once exec
    // returns.
    changes_ = session_.SetProjectCheckOptions(chosen);
    accept();
}

// The changes are returned by value since the dialog ends with this function. The result of exec
// is not needed: reject never touches changes_.
Changes ShowCheckConditions(QWidget* owner, ProjectSession& session) {
    CheckConditions dialog(owner, session);
    dialog.exec();
    return dialog.changes();
}

}  // namespace zolk::ui
