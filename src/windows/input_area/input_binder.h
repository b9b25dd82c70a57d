// The one bridge between the input area's controls and a BeamDraft: it reads
// the draft from the widgets (texts as shown) and shows a draft in them. It is
// the only code that knows which control holds which field; the panels keep
// the behaviour of their controls, the beam commands see only drafts.
#pragma once

#include <QString>
#include <array>

#include "draft/beam_draft.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QWidget;

namespace zolk::ui {

class InputArea;

class InputBinder {
public:
    // Finds every control of the area once; a missing one stops the program.
    explicit InputBinder(InputArea& area);

    // The choices read when none of their buttons is checked.
    struct Unchosen {
        int loadType = 1;     // 1..6
        int tableType = 0;    // JIS edition
        int sectionKind = 0;
    };
    // The draft as the controls show it, with the boxes of the chosen load type.
    BeamDraft Read(const Unchosen& unchosen) const;
    // The boxes of load type `type` (1..6) in place of the chosen type's.
    void ReadLoadBoxes(int type, BeamDraft& draft) const;

    // Shows a stored beam's draft and the units in use (0 従来, 1 ＳＩ): every
    // text whole, the choices clicked so that their own handlers run (tables,
    // visible rows, pictures), the load list.
    void Show(const BeamDraft& draft, int inputUnit, int outputUnit);
    // Empties the beam's boxes and choices, as for a new beam.
    void Clear();

    QString SpanText() const;
    void FocusMemberName();

    // The note of a stored name that the current list does not hold.
    static QString MissingEntryNote();

private:
    void showInCombo(QComboBox* combo, const std::string& text);
    void setLimitBoxesEnabled(bool on);

    InputArea& area_;
    QLineEdit* memberName_ = nullptr;
    QLineEdit* span_ = nullptr;
    QLineEdit* lb_ = nullptr;
    QLineEdit* momentPos_ = nullptr;
    std::array<QLineEdit*, 3> ratios_{};
    std::array<QLineEdit*, 4> properties_{};
    std::array<QLineEdit*, 5> plates_{};
    std::array<QLineEdit*, 4> limits_{};
    // By load type and index (null past a type's last box).
    std::array<std::array<QLineEdit*, 6>, 6> loadBoxes_{};
    std::array<QAbstractButton*, 6> kinds_{};
    std::array<QAbstractButton*, 6> loadTypes_{};
    std::array<QAbstractButton*, 2> editions_{};
    std::array<QAbstractButton*, 2> outputUnits_{};
    std::array<QAbstractButton*, 2> supports_{};
    std::array<QAbstractButton*, 3> momentModes_{};
    std::array<QAbstractButton*, 2> inputUnits_{};
    QComboBox* designation_ = nullptr;
    QComboBox* grade_ = nullptr;
    std::array<QCheckBox*, 3> flags_{};  // この梁は計算しない, 短期, 自重を考慮しない
    QCheckBox* ownLimits_ = nullptr;
    QListWidget* loads_ = nullptr;
    QWidget* momentPosUnit_ = nullptr;
    QWidget* cantileverNote_ = nullptr;
    QLabel* loadPosition_ = nullptr;
};

}  // namespace zolk::ui
