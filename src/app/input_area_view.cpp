#include "app/input_area_view.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

#include "editor/member_name.h"
#include "app/app_context.h"
#include "common/ui/qt_text.h"

namespace zolk::ui {

namespace {

// The text boxes of load type `type` (Text1..Text6), by box index.
QString LoadBoxName(int type, int index) { return QStringLiteral("Text%1_%2").arg(type).arg(index); }

void SetBoxesEnabled(ControlSet& controls, bool on) {
    for (int i = 0; i < 4; ++i) {
        auto* box = controls.get<QLineEdit>(QStringLiteral("Text12_%1").arg(i));
        if (!box) continue;
        box->setEnabled(on);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, on ? QColor(Qt::white) : box->palette().color(QPalette::Button));
        box->setPalette(palette);
    }
}

}  // namespace

InputAreaView::InputAreaView(AppContext& context, ControlSet& controls,
                             std::function<QAction*(const QString&)> actions)
    : context_(context), controls_(controls), actions_(std::move(actions)) {}

QString InputAreaView::MissingEntryNote() { return QStringLiteral("現在の一覧にない名称です (保存された値を表示)"); }

QString InputAreaView::text(const QString& name) const {
    if (auto* box = controls_.get<QLineEdit>(name)) return box->text();
    return QString();
}

void InputAreaView::setText(const QString& name, const std::string& value) {
    if (auto* box = controls_.get<QLineEdit>(name)) box->setText(Q(value));
}

bool InputAreaView::checked(const QString& name) const {
    auto* button = qobject_cast<QAbstractButton*>(controls_.widget(name));
    return button && button->isChecked();
}

void InputAreaView::setChecked(const QString& name, bool on) {
    if (auto* button = qobject_cast<QAbstractButton*>(controls_.widget(name))) {
        const QSignalBlocker blocker(button);
        button->setChecked(on);
    }
}

int InputAreaView::checkedIndex(const char* prefix, int count, int unchanged) const {
    for (int i = 0; i < count; ++i) {
        if (checked(QStringLiteral("%1_%2").arg(QLatin1String(prefix)).arg(i))) return i;
    }
    return unchanged;
}

void InputAreaView::clickOption(const char* prefix, int index) {
    // A click runs the option's own handler (tables, visible rows, pictures);
    // the loading flag keeps it from marking the input edited.
    if (auto* button = qobject_cast<QAbstractButton*>(
            controls_.widget(QStringLiteral("%1_%2").arg(QLatin1String(prefix)).arg(index)))) {
        button->click();
    }
}

void InputAreaView::showInCombo(const char* name, const std::string& value) {
    auto* combo = controls_.get<QComboBox>(QString::fromLatin1(name));
    if (!combo) return;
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

InputAreaSnapshot InputAreaView::ReadInput() {
    InputAreaSnapshot in;
    BeamInputSnapshot& t = in.texts;
    for (int i = 0; i < 3; ++i) t.Text7[i] = U8(text(QStringLiteral("Text7_%1").arg(i)));
    t.Text8 = U8(text(QStringLiteral("Text8")));
    for (int i = 0; i < 3; ++i) t.Text9[i] = U8(text(QStringLiteral("Text9_%1").arg(i)));
    for (int i = 0; i < 4; ++i) t.Text10[i] = U8(text(QStringLiteral("Text10_%1").arg(i)));
    for (int i = 0; i < 5; ++i) t.Text11[i] = U8(text(QStringLiteral("Text11_%1").arg(i)));
    for (int i = 0; i < 4; ++i) t.Text12[i] = U8(text(QStringLiteral("Text12_%1").arg(i)));
    t.LoadType = checkedIndex("Option2", 6, context_.state.CurrentLoadType - 1) + 1;
    for (int i = 0; i < 6; ++i) t.LoadBoxes[i] = U8(text(LoadBoxName(t.LoadType, i)));
    t.Check3 = checked(QStringLiteral("Check3"));
    in.TableType = checkedIndex("Option3", 2, context_.state.JisTableType);
    in.SectionKind = checkedIndex("Option1", 6, context_.state.CurrentSectionKind);
    t.BuiltUp = in.SectionKind == KindBuiltUp;
    if (auto* combo = controls_.get<QComboBox>(QStringLiteral("Combo1"))) {
        in.Combo1Text = U8(combo->currentText());
        in.Combo1Index = combo->currentIndex();
    }
    if (auto* combo = controls_.get<QComboBox>(QStringLiteral("Combo2"))) {
        in.Combo2Text = U8(combo->currentText());
        in.Combo2Index = combo->currentIndex();
    }
    for (int i = 0; i < 3; ++i) in.Check1[i] = checked(QStringLiteral("Check1_%1").arg(i));
    in.SupportType = checkedIndex("Option5", 2, 0);
    in.MomentPosMode = checkedIndex("Option6", 2, 0);
    // The whole-input check tests the moment position only where it is used.
    t.SupportType = in.SupportType;
    t.MomentPosMode = in.MomentPosMode;
    if (auto* list = controls_.get<QListWidget>(QStringLiteral("List2"))) {
        for (int i = 0; i < list->count(); ++i) in.LoadLines.push_back(U8(list->item(i)->text()));
    }
    return in;
}

void InputAreaView::ShowStoredBeam(const ShownBeam& shown, const BeamRecord& beam) {
    const InputAreaSnapshot& in = shown.input;
    const BeamInputSnapshot& t = in.texts;
    if (selectJisType) selectJisType(in.TableType);
    else clickOption("Option3", in.TableType);
    for (int i = 0; i < 3; ++i) setText(QStringLiteral("Text7_%1").arg(i), t.Text7[i]);
    for (int i = 0; i < 3; ++i) setText(QStringLiteral("Text9_%1").arg(i), t.Text9[i]);
    if (selectKind) selectKind(in.SectionKind);
    else clickOption("Option1", in.SectionKind);
    if (in.SectionKind == KindBuiltUp || in.SectionKind == KindDirect) {
        for (int i = 0; i < 5; ++i) setText(QStringLiteral("Text11_%1").arg(i), t.Text11[i]);
    } else {
        showInCombo("Combo1", in.Combo1Text);
    }
    showInCombo("Combo2", in.Combo2Text);
    for (int i = 0; i < 4; ++i) setText(QStringLiteral("Text12_%1").arg(i), t.Text12[i]);
    for (int i = 0; i < 4; ++i) setText(QStringLiteral("Text10_%1").arg(i), t.Text10[i]);
    clickOption("Option5", in.SupportType);
    clickOption("Option6", in.MomentPosMode);
    if (in.MomentPosMode == 1) {
        setText(QStringLiteral("Text8"), t.Text8);
        if (auto* box = controls_.get<QLineEdit>(QStringLiteral("Text8"))) box->setEnabled(true);
        if (QWidget* unit = controls_.widget(QStringLiteral("Label13"))) unit->setVisible(true);
    }
    if (QWidget* note = controls_.widget(QStringLiteral("Label16"))) note->setVisible(in.SupportType == 1);
    for (int i = 0; i < 3; ++i) setChecked(QStringLiteral("Check1_%1").arg(i), in.Check1[i]);
    setChecked(QStringLiteral("Check3"), t.Check3);
    SetBoxesEnabled(controls_, t.Check3);
    clickOption("Option7", context_.state.InputUnit);
    clickOption("Option4", context_.state.OutputUnit);

    // FillLoadList clears the list first, so no load is ever listed twice.
    if (setLoadLines) {
        setLoadLines(in.LoadLines);
    } else {
        if (auto* list = controls_.get<QListWidget>(QStringLiteral("List2"))) {
            const QSignalBlocker blocker(list);
            list->clear();
            for (const std::string& line : in.LoadLines) list->addItem(Q(line));
        }
        if (shown.lastLoadType >= 1 && shown.lastLoadType <= 6) clickOption("Option2", shown.lastLoadType - 1);
    }
    if (auto* label = controls_.get<QLabel>(QStringLiteral("Label17"))) label->clear();
    if (redrawStoredBeam) redrawStoredBeam(beam);
    if (clearLoadFields) clearLoadFields();
}

void InputAreaView::ClearInputControls() {
    if (clearLoadFields) clearLoadFields();
    for (int i = 0; i < 3; ++i) setText(QStringLiteral("Text7_%1").arg(i), {});
    for (int i = 0; i < 5; ++i) setText(QStringLiteral("Text11_%1").arg(i), {});
    if (checked(QStringLiteral("Option1_4"))) {
        for (int i = 0; i < 4; ++i) setText(QStringLiteral("Text10_%1").arg(i), {});
    }
    for (int i = 0; i < 3; ++i) setChecked(QStringLiteral("Check1_%1").arg(i), false);
    setChecked(QStringLiteral("Check3"), false);
    SetBoxesEnabled(controls_, false);
    clickOption("Option6", 0);
    setText(QStringLiteral("Text8"), {});
    if (clearLoadList) {
        clearLoadList();
    } else if (auto* list = controls_.get<QListWidget>(QStringLiteral("List2"))) {
        const QSignalBlocker blocker(list);
        list->clear();
    }
    if (clearDiagram) clearDiagram();
    if (auto* label = controls_.get<QLabel>(QStringLiteral("Label17"))) label->clear();
}

void InputAreaView::ShowBeamList(const std::vector<std::string>& names, int selected) {
    auto* list = controls_.get<QListWidget>(QStringLiteral("List1"));
    if (!list) return;
    const QSignalBlocker blocker(list);
    bool same = list->count() == static_cast<int>(names.size());
    // The list shows the start of a long name: laying out names of thousands
    // of characters would make opening such a file take seconds.
    for (int i = 0; same && i < list->count(); ++i)
        same = list->item(i)->text() == Q(BeamListName(names[static_cast<std::size_t>(i)]));
    if (!same) {
        list->clear();
        for (const std::string& name : names) list->addItem(Q(BeamListName(name)));
    }
    list->setCurrentRow(selected);
    if (selected < 0) list->clearSelection();
}

void InputAreaView::SetCounter(const QString& value) {
    if (auto* label = controls_.get<QLabel>(QStringLiteral("Label11"))) label->setText(value);
}

void InputAreaView::SetCommandState(int state) {
    if (setCommandState) {
        setCommandState(state);
        return;
    }
    auto* list = controls_.get<QListWidget>(QStringLiteral("List2"));
    const bool loads = list && list->count() > 0;
    for (const char* name : {"Command5_1", "Command5_3", "Label18"}) {
        if (QWidget* w = controls_.widget(QString::fromLatin1(name))) w->setEnabled(state == 0 && loads);
    }
    for (const char* name : {"Command1_1", "Command1_2", "Command1_3"}) {
        if (QWidget* w = controls_.widget(QString::fromLatin1(name))) w->setEnabled(state == 1);
    }
    for (const char* name : {"MenuJob_Go", "MenuJob_BuzaiCheck"}) {
        if (QAction* a = actions_ ? actions_(QString::fromLatin1(name)) : nullptr) a->setEnabled(state == 1);
    }
}

void InputAreaView::SetBeamCommandsEnabled(bool enabled) {
    for (const char* name : {"Command2_0", "Command2_1", "Command4_1"}) {
        if (QWidget* w = controls_.widget(QString::fromLatin1(name))) w->setEnabled(enabled);
    }
    for (const char* name : {"MenuFile_OverWrite", "MenuFile_SaveAs"}) {
        if (QAction* a = actions_ ? actions_(QString::fromLatin1(name)) : nullptr) a->setEnabled(enabled);
    }
}

void InputAreaView::FocusBeamList() {
    if (QWidget* list = controls_.widget(QStringLiteral("List1"))) list->setFocus();
}

void InputAreaView::FocusMemberName() {
    if (QWidget* box = controls_.widget(QStringLiteral("Text7_0"))) box->setFocus();
}

}  // namespace zolk::ui
