// 部材条件: the end conditions, end moments and lateral braces of a simple
// beam, edited for the input area (nothing is stored until 変  更 / 梁追加).
// Its boxes behave as the input area's: full-width digits taken, a faulty
// value refused on leaving the box with the focus given back, Esc restoring
// the text the box had; キャンセル or Esc with edits asks before they are dropped.
#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "input_area/input_fill.h"
#include "model/member_conditions.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace zolk::ui {

class FieldBehaviour;

class MemberConditionsDialog : public QDialog {
    Q_OBJECT
public:
    // `siUnits`: the moments are in kN·m (else t·m), as the input unit.
    // `span`: the span the input area holds (m; 0 when none), which braces must lie inside.
    MemberConditionsDialog(QWidget* parent, const std::optional<MemberConditions>& shown, bool siUnits,
                           double span = 0);

    // The conditions as accepted; none when every field says "a plain beam".
    std::optional<MemberConditions> conditions() const { return accepted_; }

    QComboBox* ends() const { return ends_; }
    QLineEdit* fixity() const { return fixity_; }
    QLineEdit* moment(int index) const { return moments_[index]; }  // 0,1 long L/R; 2,3 seismic L/R
    QLineEdit* braces() const { return braces_; }
    QCheckBox* bracingInVerdict() const { return inVerdict_; }

    // Something differs from what the dialog opened with.
    bool edited() const;

    void accept() override;
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* box(int memberBox) const;
    // What the controls show, to tell an edit from none.
    struct Snapshot {
        int ends = 0;
        std::array<QString, 6> texts;
        bool inVerdict = false;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot current() const;

    QComboBox* ends_ = nullptr;
    QLineEdit* fixity_ = nullptr;
    QLineEdit* moments_[4] = {};
    QLineEdit* braces_ = nullptr;
    QCheckBox* inVerdict_ = nullptr;
    double span_ = 0;
    InputFill fill_;
    FieldBehaviour* fields_ = nullptr;
    Snapshot opened_;
    std::optional<MemberConditions> accepted_;
};

}  // namespace zolk::ui
