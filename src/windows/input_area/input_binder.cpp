/*
 * Moves a beam between the controls of the input area and a BeamDraft. The constructor looks the
 * controls up by name once and keeps the pointers, so the panels must have built them before. Read
 * copies the controls into a new draft without changing them; Show writes a draft into them and
 * Clear empties the entries, both under a fill guard so that nothing counts as an edit. Option
 * buttons are clicked so that their own handlers run, while check boxes are set silently and what
 * depends on them is updated by hand.
 */
#include "input_area/input_binder.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVariant>
#include <algorithm>

#include "input_area/beam_diagram.h"
#include "input_area/control_names.h"
#include "input_area/input_area.h"
#include "input_area/load_input.h"
#include "input_area/options_panel.h"
#include "input_area/section_panel.h"
#include "session/project_session.h"
#include "shared/qt_text.h"

namespace zolk::ui {

namespace {

// Both arrays share N, so a table of names that does not match its array of pointers fails to
// compile.
template <class T, std::size_t N>
void Require(const ControlSet& set, std::array<T*, N>& out, const std::array<const char*, N>& names) {
    for (std::size_t i = 0; i < N; ++i) out[i] = set.require<T>(QLatin1String(names[i]));
}

// Gives the index of the first checked button, or `unchosen` as it stands when none is checked;
// that value need not be a valid index.
int CheckedIndex(const auto& buttons, int unchosen) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i]->isChecked()) return static_cast<int>(i);
    }
    return unchosen;
}

// With its signals blocked the button runs no toggled handler, so the caller has to update
// dependent controls itself, as Show and Clear do for the limit boxes.
void SetChecked(QAbstractButton* button, bool on) {
    const QSignalBlocker blocker(button);
    button->setChecked(on);
}

// Accepts null, since a load type need not have a box in every slot; such a slot reads as empty
// text.
std::string Text(const QLineEdit* box) { return box ? U8(box->text()) : std::string(); }

template <std::size_t N>
void ReadTexts(const std::array<QLineEdit*, N>& boxes, std::array<std::string, N>& into) {
    for (std::size_t i = 0; i < N; ++i) into[i] = Text(boxes[i]);
}

// A stored value is shown whole: the box's length limit is for typing only (a
// longer text would be cut by setText, and stored cut at the next 変  更).
void ShowWhole(QLineEdit* box, const std::string& value) {
    // The first call stores the original limit as a property of the box, because maxLength may be
    // raised below. With a limit of 10, a text of 14 characters raises it to 14, and a later text
    // of 4 brings it back to 10.
    const char* const limitKey = "typingLimit";
    QVariant limit = box->property(limitKey);
    if (!limit.isValid()) {
        limit = box->maxLength();
        box->setProperty(limitKey, limit);
    }
    const QString text = Q(value);
    box->setMaxLength(std::max(limit.toInt(), static_cast<int>(text.size())));
    box->setText(text);
}

}  // namespace

InputBinder::InputBinder(InputArea& area) : area_(area) {
    const ControlSet& controls = area.controls();
    memberName_ = controls.require<QLineEdit>(names::MemberNameBox);
    span_ = controls.require<QLineEdit>(names::SpanBox);
    lb_ = controls.require<QLineEdit>(names::LbBox);
    momentPos_ = controls.require<QLineEdit>(names::MomentPosBox);
    Require(controls, ratios_, names::RatioBoxes);
    Require(controls, properties_, names::PropertyBoxes);
    Require(controls, plates_, names::PlateBoxes);
    Require(controls, limits_, names::LimitBoxes);
    for (std::size_t type = 0; type < names::LoadBoxes.size(); ++type) {
        for (std::size_t i = 0; i < names::LoadBoxes[type].size(); ++i) {
            // A null name marks a slot that this load type does not use; no control is looked up
            // for it.
            if (const char* name = names::LoadBoxes[type][i]) loadBoxes_[type][i] = controls.require<QLineEdit>(name);
        }
    }
    Require(controls, kinds_, names::KindOptions);
    Require(controls, loadTypes_, names::LoadTypeOptions);
    Require(controls, editions_, names::EditionOptions);
    Require(controls, outputUnits_, names::OutputUnitOptions);
    Require(controls, supports_, names::SupportOptions);
    Require(controls, momentModes_, names::MomentOptions);
    Require(controls, inputUnits_, names::InputUnitOptions);
    designation_ = controls.require<QComboBox>(names::DesignationCombo);
    grade_ = controls.require<QComboBox>(names::GradeCombo);
    Require(controls, flags_, names::FlagChecks);
    ownLimits_ = controls.require<QCheckBox>(names::OwnLimitsCheck);
    loads_ = controls.require<QListWidget>(names::LoadList);
    momentPosUnit_ = controls.require<QWidget>(names::MomentPosUnit);
    cantileverNote_ = controls.require<QWidget>(names::CantileverNote);
    loadPosition_ = controls.require<QLabel>(names::LoadPosition);
}

QString InputBinder::MissingEntryNote() { return QStringLiteral("現在の一覧にない名称です (保存された値を表示)"); }

BeamDraft InputBinder::Read(const Unchosen& unchosen) const {
    BeamDraft d;
    d.MemberName = Text(memberName_);
    d.Span = Text(span_);
    d.Lb = Text(lb_);
    d.MomentPos = Text(momentPos_);
    ReadTexts(ratios_, d.Ratios);
    ReadTexts(properties_, d.Properties);
    ReadTexts(plates_, d.Plates);
    ReadTexts(limits_, d.Limits);
    // Load types count from 1 and button indices from 0, hence the shift both ways: the second
    // button gives type 2, and with none checked unchosen.loadType comes back unchanged.
    ReadLoadBoxes(CheckedIndex(loadTypes_, unchosen.loadType - 1) + 1, d);
    d.OwnLimits = ownLimits_->isChecked();
    d.TableType = CheckedIndex(editions_, unchosen.tableType);
    d.SectionKind = CheckedIndex(kinds_, unchosen.sectionKind);
    d.Designation = U8(designation_->currentText());
    d.DesignationIndex = designation_->currentIndex();
    d.Grade = U8(grade_->currentText());
    d.GradeIndex = grade_->currentIndex();
    d.NoCalc = flags_[0]->isChecked();
    d.ShortTerm = flags_[1]->isChecked();
    d.IgnoreSelfWeight = flags_[2]->isChecked();
    d.SupportType = CheckedIndex(supports_, 0);
    d.MomentPosMode = CheckedIndex(momentModes_, 0);
    for (int i = 0; i < loads_->count(); ++i) d.Loads.push_back(U8(loads_->item(i)->text()));
    // The member conditions have no control to read, so they come from the area itself.
    d.Member = area_.member();
    return d;
}

// `type` counts from 1, so type 3 reads row 2. The boxes of the draft are emptied first; a type
// outside 1 to 6 is still stored, but leaves them empty.
void InputBinder::ReadLoadBoxes(int type, BeamDraft& d) const {
    d.LoadType = type;
    d.LoadBoxes = {};
    if (type < 1 || type > 6) return;
    for (std::size_t i = 0; i < d.LoadBoxes.size(); ++i) d.LoadBoxes[i] = Text(loadBoxes_[static_cast<std::size_t>(type - 1)][i]);
}

// Selects `value` by its exact text. A name added once is found again by the next call, so it is
// not listed twice; an empty value without an entry of its own gives index -1, which clears the
// selection.
void InputBinder::showInCombo(QComboBox* combo, const std::string& value) {
    const QString wanted = Q(value);
    int index = combo->findText(wanted);
    if (index < 0 && !wanted.isEmpty()) {
        // Never replaced by the previous beam's entry: the stored name is shown
        // as an extra entry with a note.
        combo->addItem(wanted);
        index = combo->count() - 1;
        combo->setItemData(index, MissingEntryNote(), Qt::ToolTipRole);
    }
    combo->setCurrentIndex(index);
    // An entry without a note gives an empty string, which also removes the note of the entry
    // shown before.
    combo->setToolTip(index >= 0 ? combo->itemData(index, Qt::ToolTipRole).toString() : QString());
}

void InputBinder::setLimitBoxesEnabled(bool on) {
    for (QLineEdit* box : limits_) {
        // Comes before the palette is read: palette().color() takes the colour group of the box's
        // current state, so the grey is that of a disabled box.
        box->setEnabled(on);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, on ? QColor(Qt::white) : box->palette().color(QPalette::Button));
        box->setPalette(palette);
    }
}

void InputBinder::Show(const BeamDraft& d, int inputUnit, int outputUnit) {
    // The program writes: the option handlers run, nothing counts as edited.
    const InputFill::Guard filling(area_.fill());
    // Edition and kind are chosen before the combo boxes are filled in, because showInCombo
    // searches the lists as they stand at that moment.
    area_.section().SelectJisType(d.TableType);
    ShowWhole(memberName_, d.MemberName);
    ShowWhole(span_, d.Span);
    ShowWhole(lb_, d.Lb);
    for (std::size_t i = 0; i < ratios_.size(); ++i) ShowWhole(ratios_[i], d.Ratios[i]);
    area_.section().SelectKind(d.SectionKind);
    if (d.SectionKind == KindBuiltUp || d.SectionKind == KindDirect) {
        for (std::size_t i = 0; i < plates_.size(); ++i) ShowWhole(plates_[i], d.Plates[i]);
    } else {
        showInCombo(designation_, d.Designation);
    }
    showInCombo(grade_, d.Grade);
    for (std::size_t i = 0; i < limits_.size(); ++i) ShowWhole(limits_[i], d.Limits[i]);
    // Written after the section choices, so the stored properties replace anything those may have
    // put into the boxes.
    for (std::size_t i = 0; i < properties_.size(); ++i) ShowWhole(properties_[i], d.Properties[i]);
    // A click runs the option's own handler (tables, visible rows, pictures).
    supports_[static_cast<std::size_t>(d.SupportType == 1)]->click();
    // A mode outside the range is clamped, so -1 picks button 0 and 5 picks button 2. click() does
    // nothing on a disabled button, so in that case the mode is handed to the options panel
    // instead.
    QAbstractButton* mode = momentModes_[static_cast<std::size_t>(std::clamp(d.MomentPosMode, 0, 2))];
    if (mode->isEnabled()) mode->click();
    else area_.options().KeepMomentMode(std::clamp(d.MomentPosMode, 0, 2));
    // Clamping never turns another value into 1, so this test on the stored mode agrees with the
    // button chosen above.
    if (d.MomentPosMode == 1) {
        ShowWhole(momentPos_, d.MomentPos);
        momentPos_->setEnabled(true);
        momentPosUnit_->setVisible(true);
    }
    cantileverNote_->setVisible(d.SupportType == 1);
    SetChecked(flags_[0], d.NoCalc);
    SetChecked(flags_[1], d.ShortTerm);
    SetChecked(flags_[2], d.IgnoreSelfWeight);
    SetChecked(ownLimits_, d.OwnLimits);
    setLimitBoxesEnabled(d.OwnLimits);
    // The comparison gives index 0 or 1: unit 1 picks the second button and any other value the
    // first, so the index stays in range.
    inputUnits_[static_cast<std::size_t>(inputUnit == 1)]->click();
    outputUnits_[static_cast<std::size_t>(outputUnit == 1)]->click();

    // The list is emptied first, so no load is ever listed twice.
    area_.loads()->SetLoadLines(d.Loads);
    // ShowMember only stores the conditions; EditMember is the way for changes made by the user.
    area_.ShowMember(d.Member);
    loadPosition_->clear();
    // Draws from the session's state and not from `d`, so the session must already hold the beam
    // being shown.
    area_.diagram()->RedrawStoredBeam(area_.session().State());
    area_.loads()->ClearLoadFields();
}

// Leaves the ratios, the limit texts, the combo boxes and the unit options unwritten; the limit
// boxes are only disabled.
void InputBinder::Clear() {
    const InputFill::Guard filling(area_.fill());
    area_.loads()->ClearLoadFields();
    memberName_->clear();
    span_->clear();
    lb_->clear();
    for (QLineEdit* box : plates_) box->clear();
    // The properties computed from the plates go with the plates.
    if (kinds_[KindBuiltUp]->isChecked()) {
        for (QLineEdit* box : properties_) box->clear();
    }
    for (QCheckBox* box : flags_) SetChecked(box, false);
    SetChecked(ownLimits_, false);
    setLimitBoxesEnabled(false);
    momentModes_[2]->click();  // as for a new beam
    momentPos_->clear();
    area_.loads()->ClearLoadList();
    area_.ShowMember(std::nullopt);
    area_.diagram()->ClearDrawing();
    loadPosition_->clear();
}

QString InputBinder::SpanText() const { return span_->text(); }

// setFocus() without a reason counts as OtherFocusReason, which the field behaviour takes as a
// real move, so a registered box that loses the focus here is checked as after Tab.
void InputBinder::FocusMemberName() { memberName_->setFocus(); }

}  // namespace zolk::ui
