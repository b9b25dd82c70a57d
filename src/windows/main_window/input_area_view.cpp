#include "main_window/input_area_view.h"

#include "input_area/options_panel.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVariant>
#include <algorithm>

#include "shared/qt_text.h"
#include "draft/member_name.h"
#include "input_area/beam_diagram.h"
#include "input_area/command_state.h"
#include "input_area/input_area.h"
#include "input_area/load_input.h"
#include "input_area/section_panel.h"
#include "session/project_session.h"

namespace zolk::ui {

namespace {

// How many boxes each load type has (Text1..Text6).
constexpr std::array<int, 6> kLoadBoxCount{2, 4, 4, 4, 6, 4};

template <class T, std::size_t N>
void Require(const ControlSet& set, std::array<T*, N>& out, const char* prefix) {
    for (std::size_t i = 0; i < N; ++i) out[i] = set.require<T>(QStringLiteral("%1_%2").arg(QLatin1String(prefix)).arg(i));
}

int CheckedIndex(const auto& buttons, int unchanged) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i]->isChecked()) return static_cast<int>(i);
    }
    return unchanged;
}

void SetChecked(QAbstractButton* button, bool on) {
    const QSignalBlocker blocker(button);
    button->setChecked(on);
}

std::string Text(const QLineEdit* box) { return box ? U8(box->text()) : std::string(); }

// A stored value is shown whole: the box's length limit is for typing only (a
// longer text would be cut by setText, and stored cut at the next 変  更).
void ShowWhole(QLineEdit* box, const std::string& value) {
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

InputAreaView::InputAreaView(ProjectSession& session, InputArea& area, const ControlSet& controls,
                             const std::function<QAction*(const QString&)>& actions)
    : session_(session), area_(area) {
    Require(controls, c_.text7, "Text7");
    c_.text8 = controls.require<QLineEdit>(QStringLiteral("Text8"));
    Require(controls, c_.text9, "Text9");
    Require(controls, c_.text10, "Text10");
    Require(controls, c_.text11, "Text11");
    Require(controls, c_.text12, "Text12");
    for (int type = 1; type <= 6; ++type) {
        for (int i = 0; i < kLoadBoxCount[static_cast<std::size_t>(type - 1)]; ++i)
            c_.loadBoxes[static_cast<std::size_t>(type - 1)][static_cast<std::size_t>(i)] =
                controls.require<QLineEdit>(QStringLiteral("Text%1_%2").arg(type).arg(i));
    }
    Require(controls, c_.option1, "Option1");
    Require(controls, c_.option2, "Option2");
    Require(controls, c_.option3, "Option3");
    Require(controls, c_.option4, "Option4");
    Require(controls, c_.option5, "Option5");
    Require(controls, c_.option6, "Option6");
    Require(controls, c_.option7, "Option7");
    c_.combo1 = controls.require<QComboBox>(QStringLiteral("Combo1"));
    c_.combo2 = controls.require<QComboBox>(QStringLiteral("Combo2"));
    Require(controls, c_.check1, "Check1");
    c_.check3 = controls.require<QCheckBox>(QStringLiteral("Check3"));
    c_.list1 = controls.require<QListWidget>(QStringLiteral("List1"));
    c_.list2 = controls.require<QListWidget>(QStringLiteral("List2"));
    c_.label11 = controls.require<QLabel>(QStringLiteral("Label11"));
    c_.label13 = controls.require<QWidget>(QStringLiteral("Label13"));
    c_.label16 = controls.require<QWidget>(QStringLiteral("Label16"));
    c_.label17 = controls.require<QLabel>(QStringLiteral("Label17"));
    c_.moveButtons = {controls.require<QWidget>(QStringLiteral("Command2_0")),
                      controls.require<QWidget>(QStringLiteral("Command2_1"))};
    c_.deleteButton = controls.require<QWidget>(QStringLiteral("Command4_1"));
    c_.changeButton = controls.require<QWidget>(QStringLiteral("Command1_2"));
    c_.overWrite = actions(QStringLiteral("MenuFile_OverWrite"));
    c_.saveAs = actions(QStringLiteral("MenuFile_SaveAs"));
    if (!c_.overWrite) MissingControl(QStringLiteral("MenuFile_OverWrite"));
    if (!c_.saveAs) MissingControl(QStringLiteral("MenuFile_SaveAs"));
}

QString InputAreaView::MissingEntryNote() { return QStringLiteral("現在の一覧にない名称です (保存された値を表示)"); }

void InputAreaView::showInCombo(QComboBox* combo, const std::string& value) {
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
    combo->setToolTip(index >= 0 ? combo->itemData(index, Qt::ToolTipRole).toString() : QString());
}

void InputAreaView::setLimitBoxesEnabled(bool on) {
    for (QLineEdit* box : c_.text12) {
        box->setEnabled(on);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, on ? QColor(Qt::white) : box->palette().color(QPalette::Button));
        box->setPalette(palette);
    }
}

BeamDraft InputAreaView::ReadInput() {
    const ProgramState& s = session_.State();
    BeamDraft in;
    BeamDraft& t = in;
    t.MemberName = Text(c_.text7[0]);
    t.Span = Text(c_.text7[1]);
    t.Lb = Text(c_.text7[2]);
    t.MomentPos = Text(c_.text8);
    for (std::size_t i = 0; i < 3; ++i) t.Ratios[i] = Text(c_.text9[i]);
    for (std::size_t i = 0; i < 4; ++i) t.Properties[i] = Text(c_.text10[i]);
    for (std::size_t i = 0; i < 5; ++i) t.Plates[i] = Text(c_.text11[i]);
    for (std::size_t i = 0; i < 4; ++i) t.Limits[i] = Text(c_.text12[i]);
    t.LoadType = CheckedIndex(c_.option2, s.CurrentLoadType - 1) + 1;
    if (t.LoadType >= 1 && t.LoadType <= 6) {
        for (std::size_t i = 0; i < 6; ++i) t.LoadBoxes[i] = Text(c_.loadBoxes[static_cast<std::size_t>(t.LoadType - 1)][i]);
    }
    t.OwnLimits = c_.check3->isChecked();
    in.TableType = CheckedIndex(c_.option3, s.JisTableType);
    in.SectionKind = CheckedIndex(c_.option1, s.CurrentSectionKind);
    in.Designation = U8(c_.combo1->currentText());
    in.DesignationIndex = c_.combo1->currentIndex();
    in.Grade = U8(c_.combo2->currentText());
    in.GradeIndex = c_.combo2->currentIndex();
    in.NoCalc = c_.check1[0]->isChecked();
    in.ShortTerm = c_.check1[1]->isChecked();
    in.IgnoreSelfWeight = c_.check1[2]->isChecked();
    in.SupportType = CheckedIndex(c_.option5, 0);
    in.MomentPosMode = CheckedIndex(c_.option6, 0);
    for (int i = 0; i < c_.list2->count(); ++i) in.Loads.push_back(U8(c_.list2->item(i)->text()));
    in.Member = area_.member();
    return in;
}

void InputAreaView::ShowStoredBeam(const ShownBeam& shown, const BeamRecord&) {
    // The program writes: the option handlers run, nothing counts as edited.
    const InputFill::Guard filling(area_.fill());
    const BeamDraft& in = shown.input;
    const BeamDraft& t = in;
    area_.section().SelectJisType(in.TableType);
    ShowWhole(c_.text7[0], t.MemberName);
    ShowWhole(c_.text7[1], t.Span);
    ShowWhole(c_.text7[2], t.Lb);
    for (std::size_t i = 0; i < 3; ++i) ShowWhole(c_.text9[i], t.Ratios[i]);
    area_.section().SelectKind(in.SectionKind);
    if (in.SectionKind == KindBuiltUp || in.SectionKind == KindDirect) {
        for (std::size_t i = 0; i < 5; ++i) ShowWhole(c_.text11[i], t.Plates[i]);
    } else {
        showInCombo(c_.combo1, in.Designation);
    }
    showInCombo(c_.combo2, in.Grade);
    for (std::size_t i = 0; i < 4; ++i) ShowWhole(c_.text12[i], t.Limits[i]);
    for (std::size_t i = 0; i < 4; ++i) ShowWhole(c_.text10[i], t.Properties[i]);
    // A click runs the option's own handler (tables, visible rows, pictures).
    c_.option5[static_cast<std::size_t>(in.SupportType == 1)]->click();
    c_.option6[static_cast<std::size_t>(std::clamp(in.MomentPosMode, 0, 2))]->click();
    if (in.MomentPosMode == 1) {
        ShowWhole(c_.text8, t.MomentPos);
        c_.text8->setEnabled(true);
        c_.label13->setVisible(true);
    }
    c_.label16->setVisible(in.SupportType == 1);
    SetChecked(c_.check1[0], in.NoCalc);
    SetChecked(c_.check1[1], in.ShortTerm);
    SetChecked(c_.check1[2], in.IgnoreSelfWeight);
    SetChecked(c_.check3, t.OwnLimits);
    setLimitBoxesEnabled(t.OwnLimits);
    c_.option7[static_cast<std::size_t>(session_.InputUnit() == 1)]->click();
    c_.option4[static_cast<std::size_t>(session_.OutputUnit() == 1)]->click();

    // The list is emptied first, so no load is ever listed twice.
    area_.loads()->SetLoadLines(in.Loads);
    area_.ShowMember(in.Member);
    c_.label17->clear();
    area_.diagram()->RedrawStoredBeam(session_.State());
    area_.loads()->ClearLoadFields();
}

bool InputAreaView::AddTypedLoad() { return area_.loads()->AddLoad(); }

void InputAreaView::DropTypedLoad() { area_.loads()->CancelLoad(); }

void InputAreaView::ShowInputUnit() { area_.options().ShowInputUnit(); }

void InputAreaView::ClearInputControls() {
    const InputFill::Guard filling(area_.fill());
    area_.loads()->ClearLoadFields();
    for (QLineEdit* box : c_.text7) box->clear();
    for (QLineEdit* box : c_.text11) box->clear();
    // The properties computed from the plates go with the plates.
    if (c_.option1[KindBuiltUp]->isChecked()) {
        for (QLineEdit* box : c_.text10) box->clear();
    }
    for (QCheckBox* box : c_.check1) SetChecked(box, false);
    SetChecked(c_.check3, false);
    setLimitBoxesEnabled(false);
    c_.option6[2]->click();  // as for a new beam
    c_.text8->clear();
    area_.loads()->ClearLoadList();
    area_.ShowMember(std::nullopt);
    area_.diagram()->ClearDrawing();
    c_.label17->clear();
}

void InputAreaView::ShowBeamList(const std::vector<std::string>& names, int selected) {
    const QSignalBlocker blocker(c_.list1);
    bool same = c_.list1->count() == static_cast<int>(names.size());
    // The list shows the start of a long name: laying out names of thousands
    // of characters would make opening such a file take seconds.
    for (int i = 0; same && i < c_.list1->count(); ++i)
        same = c_.list1->item(i)->text() == Q(BeamListName(names[static_cast<std::size_t>(i)]));
    if (!same) {
        c_.list1->clear();
        for (const std::string& name : names) c_.list1->addItem(Q(BeamListName(name)));
    }
    c_.list1->setCurrentRow(selected);
    if (selected < 0) c_.list1->clearSelection();
}

void InputAreaView::SetCounter(const QString& value) { c_.label11->setText(value); }

void InputAreaView::SetCommandState(int state) { area_.loads()->SetCommandState(state); }

void InputAreaView::SetBeamCommandsEnabled(bool enabled) {
    for (QWidget* w : c_.moveButtons) w->setEnabled(enabled);
    c_.deleteButton->setEnabled(enabled);
    c_.overWrite->setEnabled(enabled);
    c_.saveAs->setEnabled(enabled);
}

void InputAreaView::FocusBeamList() { c_.list1->setFocus(); }

bool InputAreaView::FieldCheckRefused() const { return area_.fields().busy(); }

void InputAreaView::FocusMemberName() { c_.text7[0]->setFocus(); }

void InputAreaView::SetChangeEnabled(bool enabled) { c_.changeButton->setEnabled(enabled); }

void InputAreaView::RefreshTitle() {
    if (refreshTitle) refreshTitle();
}

}  // namespace zolk::ui
