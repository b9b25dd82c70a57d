#include "dialogs/member_conditions_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

#include "common/number_format.h"
#include "shared/accessibility.h"
#include "shared/message_service.h"
#include "shared/qt_text.h"

namespace zolk::ui {
namespace {

QString Shown(double v) { return Q(FormatGeneral(v)); }

// A box's number; empty is "not given". False when the text is not a number.
bool ReadNumber(const QLineEdit* box, std::optional<double>& out) {
    const QString text = box->text().trimmed();
    out.reset();
    if (text.isEmpty()) return true;
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace

MemberConditionsDialog::MemberConditionsDialog(QWidget* parent, const std::optional<MemberConditions>& shown,
                                               bool siUnits)
    : QDialog(parent) {
    setObjectName(QStringLiteral("MemberConditions"));
    setWindowTitle(QStringLiteral("部材条件"));
    const MemberConditions m = shown.value_or(MemberConditions{});
    const QString unit = siUnits ? QStringLiteral("(kN･m)") : QStringLiteral("(t･m)");
    auto* form = new QFormLayout(this);
    auto add = [&](const QString& caption, QWidget* w, const QString& suffix = QString()) {
        w->setAccessibleName(caption);
        auto* label = new QLabel(suffix.isEmpty() ? caption : caption + suffix, this);
        label->setBuddy(w);
        form->addRow(label, w);
    };
    ends_ = new CaptionedComboBox(this);
    ends_->setObjectName(QStringLiteral("MemberEnds"));
    ends_->addItems({QStringLiteral("ピン－ピン"), QStringLiteral("固定－固定"), QStringLiteral("固定－ピン"),
                     QStringLiteral("ピン－固定")});
    ends_->setCurrentIndex(static_cast<int>(m.Ends));
    add(QStringLiteral("端部条件"), ends_);
    fixity_ = new QLineEdit(Shown(m.Fixity * 100), this);
    fixity_->setObjectName(QStringLiteral("MemberFixity"));
    add(QStringLiteral("固定度(%)"), fixity_);
    const QString captions[4] = {QStringLiteral("長期端部M 左"), QStringLiteral("長期端部M 右"),
                                 QStringLiteral("地震時端部M 左"), QStringLiteral("地震時端部M 右")};
    for (int i = 0; i < 4; ++i) {
        const auto& pair = i < 2 ? m.LongEndMoments : m.SeismicEndMoments;
        moments_[i] = new QLineEdit(pair ? Shown((*pair)[static_cast<std::size_t>(i % 2)]) : QString(), this);
        moments_[i]->setObjectName(QStringLiteral("MemberMoment%1").arg(i));
        moments_[i]->setToolTip(i < 2 ? QStringLiteral("空欄: 荷重から計算します") : QStringLiteral("空欄: 地震時の検討をしません"));
        add(captions[i], moments_[i], unit);
    }
    QStringList braces;
    for (double x : m.Braces) braces << Shown(x);
    braces_ = new QLineEdit(braces.join(QStringLiteral(",")), this);
    braces_->setObjectName(QStringLiteral("MemberBraces"));
    braces_->setToolTip(QStringLiteral("左端からの距離をカンマで区切って入力します"));
    add(QStringLiteral("横補剛位置(m)"), braces_);
    inVerdict_ = new QCheckBox(QStringLiteral("横補剛を判定に含める"), this);
    inVerdict_->setObjectName(QStringLiteral("MemberBracingInVerdict"));
    inVerdict_->setAccessibleName(inVerdict_->text());
    inVerdict_->setChecked(m.BracingInVerdict);
    form->addRow(inVerdict_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

void MemberConditionsDialog::accept() {
    MemberConditions m;
    m.Ends = static_cast<MemberEnds>(std::clamp(ends_->currentIndex(), 0, 3));
    auto refuse = [](QLineEdit* box, const QString& what) {
        ShowMessage(what, StyleOk, TitleHalf);
        box->setFocus();
        box->selectAll();
    };
    std::optional<double> fixity;
    if (!ReadNumber(fixity_, fixity) || (fixity && !(*fixity >= 0 && *fixity <= 100)))
        return refuse(fixity_, QStringLiteral("固定度は0～100%で入力してください"));
    m.Fixity = fixity.value_or(100) / 100;
    std::optional<double> v[4];
    for (int i = 0; i < 4; ++i) {
        if (!ReadNumber(moments_[i], v[i])) return refuse(moments_[i], QStringLiteral("数値を入力してください"));
    }
    // A pair is given when either box is; the empty one is 0.
    if (v[0] || v[1]) m.LongEndMoments = std::array<double, 2>{v[0].value_or(0), v[1].value_or(0)};
    if (v[2] || v[3]) m.SeismicEndMoments = std::array<double, 2>{v[2].value_or(0), v[3].value_or(0)};
    for (const QString& part : braces_->text().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const double x = part.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(x)) return refuse(braces_, QStringLiteral("横補剛位置は数値をカンマで区切って入力してください"));
        m.Braces.push_back(x);
    }
    std::sort(m.Braces.begin(), m.Braces.end());
    m.BracingInVerdict = inVerdict_->isChecked();
    // Nothing set says the plain simple beam.
    if (m == MemberConditions{})
        accepted_.reset();
    else
        accepted_ = m;
    QDialog::accept();
}

}  // namespace zolk::ui
