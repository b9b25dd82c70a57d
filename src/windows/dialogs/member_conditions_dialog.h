// 部材条件: the end conditions, end moments and lateral braces of a simple
// beam, edited for the input area (nothing is stored until 変  更 / 梁追加).
#pragma once

#include <QDialog>
#include <optional>

#include "model/member_conditions.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace zolk::ui {

class MemberConditionsDialog : public QDialog {
    Q_OBJECT
public:
    // `siUnits`: the moments are in kN·m (else t·m), as the input unit.
    MemberConditionsDialog(QWidget* parent, const std::optional<MemberConditions>& shown, bool siUnits);

    // The conditions as accepted; none when every field says "a plain beam".
    std::optional<MemberConditions> conditions() const { return accepted_; }

    QComboBox* ends() const { return ends_; }
    QLineEdit* fixity() const { return fixity_; }
    QLineEdit* moment(int index) const { return moments_[index]; }  // 0,1 long L/R; 2,3 seismic L/R
    QLineEdit* braces() const { return braces_; }
    QCheckBox* bracingInVerdict() const { return inVerdict_; }

    void accept() override;

private:
    QComboBox* ends_ = nullptr;
    QLineEdit* fixity_ = nullptr;
    QLineEdit* moments_[4] = {};
    QLineEdit* braces_ = nullptr;
    QCheckBox* inVerdict_ = nullptr;
    std::optional<MemberConditions> accepted_;
};

}  // namespace zolk::ui
