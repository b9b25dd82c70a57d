/*
 * Lets the user give a beam's section as a rolled size from a list, as the plates of a built-up ＢＨ
 * or as typed properties, and shows Io, Zo, Aso and Ao. A choice of kind or edition goes to the
 * session first, and SectionKindChosen then shows the row that fits. Rolled and built-up sections
 * both become a designation text, which ShowSectionProperties turns into sizes and properties.
 * rememberedIndex_ and rememberedText_ hold the last choice for each kind and edition, so
 * switching back finds it again and unchanged text is not handled twice.
 */
#include "input_area/section_panel.h"

#include <QAbstractItemView>
#include <algorithm>
#include <QButtonGroup>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "session/project_session.h"
#include "common/leading_number.h"
#include "common/number_format.h"
#include "shared/message_service.h"
#include "shared/content_scaler.h"
#include "shared/qt_text.h"
#include "draft/box_values.h"
#include "draft/input_check.h"
#include "shared/window_helpers.h"
#include "draft/designation_match.h"
#include "draft/section_check.h"
#include "input_area/control_names.h"
#include "input_area/field_behaviour.h"
#include "input_area/input_area.h"
#include "engine/calclib/vf_hsprps.h"
#include "common/program_paths.h"

namespace zolk::ui {

namespace {

// Twips inside the member frame. On screen "断面性能" comes first; the control index is
// the section kind code.
const ControlSpec kSectionControls[] = {
    {names::EditionLabel, ControlKind::Label, "ＪＩＳﾀｲﾌﾟ", 90, 810, 900, 210, names::MemberFrame},
    {names::EditionOptions[0], ControlKind::Option, "旧ＪＩＳ", 990, 780, 900, 270, names::MemberFrame},
    {names::EditionOptions[1], ControlKind::Option, "G3192-2000", 1890, 780, 1560, 270, names::MemberFrame},
    {names::KindOptions[5], ControlKind::Option, "断面性能", 90, 1110, 1110, 270, names::MemberFrame},
    {names::KindOptions[0], ControlKind::Option, "細幅", 1230, 1110, 1110, 270, names::MemberFrame},
    {names::KindOptions[1], ControlKind::Option, "中幅", 2370, 1110, 900, 270, names::MemberFrame},
    {names::KindOptions[2], ControlKind::Option, "広幅", 90, 1380, 1110, 270, names::MemberFrame},
    {names::KindOptions[3], ControlKind::Option, "外法一定", 1230, 1380, 1110, 270, names::MemberFrame},
    {names::KindOptions[4], ControlKind::Option, "ＢＨ", 2370, 1380, 900, 270, names::MemberFrame},
    // Reaches further left than the layout's 3480 (the two-character kinds need
    // less room): the IPA fonts clip the longer grades such as SM490YA there.
    {names::GradeCombo, ControlKind::Combo, "材質", 3300, 1140, 1245, 315, names::MemberFrame},
    {names::DesignationCombo, ControlKind::Combo, "断面", 90, 1740, 3315, 345, names::MemberFrame},
    // The built-up row; its places are set when the kind is switched to ＢＨ.
    {names::PlateSeparators[0], ControlKind::Label, "BH-", 90, 1890, 375, 210, names::MemberFrame},
    {names::PlateCaptions[0], ControlKind::Label, "H", 0, 0, 300, 210, names::MemberFrame},
    {names::PlateBoxes[0], ControlKind::TextBox, "H", 0, 0, 465, 285, names::MemberFrame},
    {names::PlateSeparators[1], ControlKind::Label, "x", 0, 0, 120, 210, names::MemberFrame},
    {names::PlateCaptions[1], ControlKind::Label, "B", 0, 0, 300, 210, names::MemberFrame},
    {names::PlateBoxes[1], ControlKind::TextBox, "B", 0, 0, 465, 285, names::MemberFrame},
    {names::PlateSeparators[2], ControlKind::Label, "x", 0, 0, 120, 210, names::MemberFrame},
    {names::PlateCaptions[2], ControlKind::Label, "tw", 0, 0, 300, 210, names::MemberFrame},
    {names::PlateBoxes[2], ControlKind::TextBox, "tw", 0, 0, 465, 285, names::MemberFrame},
    {names::PlateSeparators[3], ControlKind::Label, "x", 0, 0, 120, 210, names::MemberFrame},
    {names::PlateCaptions[3], ControlKind::Label, "tf", 0, 0, 300, 210, names::MemberFrame},
    {names::PlateBoxes[3], ControlKind::TextBox, "tf", 0, 0, 465, 285, names::MemberFrame},
    {names::PlateSeparators[4], ControlKind::Label, "x", 0, 0, 120, 210, names::MemberFrame},
    {names::PlateCaptions[4], ControlKind::Label, "r", 0, 0, 300, 210, names::MemberFrame},
    {names::PlateBoxes[4], ControlKind::TextBox, "r", 0, 0, 465, 285, names::MemberFrame},
    // Wider than the layout's 615 twips: the IPA fonts clip "I,Z,A表示" there.
    {names::PropertiesButton, ControlKind::Button, "I,Z,A表示", 3480, 1560, 1065, 525, names::MemberFrame,
     "入力したＢＨ材の断面性能を算定します"},
    {names::PropertyCaptions[0], ControlKind::Label, "Io", 90, 2190, 390, 240, names::MemberFrame},
    {names::PropertyBoxes[0], ControlKind::TextBox, "Io", 480, 2160, 1200, 285, names::MemberFrame},
    {names::PropertyUnits[0], ControlKind::Label, "(cm4)", 1710, 2190, 600, 240, names::MemberFrame},
    {names::PropertyCaptions[1], ControlKind::Label, "Zo", 2340, 2190, 390, 240, names::MemberFrame},
    {names::PropertyBoxes[1], ControlKind::TextBox, "Zo", 2730, 2160, 1200, 285, names::MemberFrame},
    {names::PropertyUnits[1], ControlKind::Label, "(cm3)", 3960, 2190, 600, 240, names::MemberFrame},
    {names::PropertyCaptions[2], ControlKind::Label, "Aso", 90, 2490, 390, 240, names::MemberFrame},
    {names::PropertyBoxes[2], ControlKind::TextBox, "Aso", 480, 2460, 1200, 285, names::MemberFrame},
    {names::PropertyUnits[2], ControlKind::Label, "(cm2)", 1710, 2490, 600, 240, names::MemberFrame},
    {names::PropertyCaptions[3], ControlKind::Label, "Ao", 2340, 2490, 390, 240, names::MemberFrame},
    {names::PropertyBoxes[3], ControlKind::TextBox, "Ao", 2730, 2460, 1200, 285, names::MemberFrame},
    {names::PropertyUnits[3], ControlKind::Label, "(cm2)", 3960, 2490, 600, 240, names::MemberFrame},
};

// Used for line edits, the combo box and its popup list, which paint from different palette roles.
// That is why text and background are written to all three pairs of roles, in each colour group.
void SetColours(QWidget* widget, const QColor& text, const QColor& base) {
    QPalette palette = widget->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::Button, base);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Window, base);
    }
    widget->setPalette(palette);
}

QString Fixed(double value, int decimals) { return Q(FormatFixed(value, decimals)); }

// The upper bound for the Io and Zo shown, applied at the end of ShowSectionProperties.
constexpr float kPropertyCap = 1e10f;

}  // namespace

// Only the controls are made here. No table is read yet, so the size and grade lists stay empty
// until the loading methods and StartUp have run.
SectionPanel::SectionPanel(InputArea& area)
    : QObject(&area), area_(area), session_(area.session()), tableFolder_(ProgramFolder()) {
    build();
}

void SectionPanel::build() {
    ControlSet& set = area_.controls();
    BuildControls(area_.host(), kSectionControls, set);

    kinds_ = new QButtonGroup(this);
    // The ids are the kind codes the session takes: 0 to 3 are the rolled series, 4 is ＢＨ and 5 is
    // 断面性能. The tests for kind <= 2 and kind <= 3 in this class depend on that order.
    for (int i = 0; i < 6; ++i) kinds_->addButton(set.get<QRadioButton>(names::KindOptions[static_cast<std::size_t>(i)]), i);
    editions_ = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) editions_->addButton(set.get<QRadioButton>(names::EditionOptions[static_cast<std::size_t>(i)]), i);
    designation_ = set.get<QComboBox>(names::DesignationCombo);
    grade_ = set.get<QComboBox>(names::GradeCombo);
    propertiesButton_ = set.get<QPushButton>(names::PropertiesButton);
    for (int i = 0; i < 4; ++i) properties_[i] = set.get<QLineEdit>(names::PropertyBoxes[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 5; ++i) {
        plates_[i] = set.get<QLineEdit>(names::PlateBoxes[static_cast<std::size_t>(i)]);
        plateSeparators_[i] = set.get<QLabel>(names::PlateSeparators[static_cast<std::size_t>(i)]);
        plateCaptions_[i] = set.get<QLabel>(names::PlateCaptions[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < 4; ++i) set.get<QLabel>(names::PropertyCaptions[static_cast<std::size_t>(i)])->setBuddy(properties_[i]);
    // Tab order as on screen: "断面性能" first.
    QWidget::setTabOrder(set.widget(names::EditionOptions[1]), set.widget(names::KindOptions[5]));
    QWidget::setTabOrder(set.widget(names::KindOptions[5]), set.widget(names::KindOptions[0]));

    // The list is editable: a typed designation is read like a table entry, and
    // typing filters the list ("588" finds H-588x300x12x20x13).
    designation_->setEditable(true);
    // Its typing box is read by the list's caption too.
    designation_->lineEdit()->setAccessibleName(designation_->accessibleName());
    // Without this, Enter would add the typed text to the list. The list positions have to stay
    // those of the session's table, because rememberedIndex_ and ChooseRolledSize count by them.
    designation_->setInsertPolicy(QComboBox::NoInsert);
    designation_->setMaxVisibleItems(20);
    // Works on the combo box's own model, so a list refilled for another kind is searched without
    // a new completer.
    auto* completer = new QCompleter(designation_->model(), designation_);
    // List entries begin with a space, so matching from the start of the entry would find nothing
    // for a typed H.
    completer->setFilterMode(Qt::MatchContains);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    designation_->setCompleter(completer);
    designation_->lineEdit()->setAttribute(Qt::WA_InputMethodEnabled, false);

    for (QLineEdit* box : plates_) {
        box->setMaxLength(4);
        box->setAlignment(Qt::AlignRight);
        box->setAttribute(Qt::WA_InputMethodEnabled, false);
    }
    for (QLineEdit* box : properties_) box->setAlignment(Qt::AlignRight);
    for (QLabel* label : plateCaptions_) label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);

    FieldBehaviour& fields = area_.fields();
    for (int i = 0; i < 5; ++i) {
        fields.addField(plates_[i], {.numberName = Q(BeamNumberBoxName(BoxBuiltUpH + i))}, [this, i](const FocusMove& move) {
            const QString text = move.box->text();
            if (text.trimmed().isEmpty()) return FieldCheckResult::Passed();
            // The two comparisons on this value are written negated so that a NaN, for which every
            // comparison is false, counts as faulty too. An empty box has already passed, which
            // lets the user move through a row that is only partly filled.
            const float value = PlateValue(U8(text));
            // The weld size r may be 0 (the store-time check accepts it); every other size must be positive.
            const bool faulty = i == 4 ? !(value >= 0) : !(value > 0);
            if (faulty) return FieldCheckResult::Failed(QStringLiteral("断面サイズの数値に誤りがあります。"));
            // The project's thickness F option lets plates in up to the code's 100 mm.
            const bool thickF = session_.ProjectCheckOptions().thickPlateF;
            // Only tw and tf, indices 2 and 3, have a thickness limit; H, B and r do not. The
            // limit itself still passes: where it is 40 mm, 40 is taken and 40.5 refused.
            if ((i == 2 || i == 3) && value > PlateLimit(thickF)) {
                return FieldCheckResult::Failed(Q(PlateLimitMessage(thickF)));
            }
            return FieldCheckResult::Passed();
        });
    }
    // The property boxes only track changes and take numbers: no got-focus step, no check of their own.
    for (int i = 0; i < 4; ++i) {
        fields.addField(properties_[i], {.focusSteps = false, .numberName = Q(BeamNumberBoxName(BoxIo + i))});
    }

    // Leaving the box with a part of a size that names several or none gives
    // the focus back with the matches; the click that left it does not happen.
    fields.addField(designation_->lineEdit(), {.focusSteps = false, .trackChanges = false, .focusOwner = designation_},
                    [this](const FocusMove&) {
        const QString fault = PartialDesignationFault();
        return fault.isEmpty() ? FieldCheckResult::Passed() : FieldCheckResult::Failed(fault);
    });

    // The id is dropped because SectionKindChosen asks the group for the checked button, which
    // lets SelectKind call it without a click.
    connect(kinds_, &QButtonGroup::idClicked, this, [this](int) { SectionKindChosen(); });
    connect(editions_, &QButtonGroup::idClicked, this, [this](int id) { JisTypeChosen(id); });
    connect(designation_, &QComboBox::activated, this, [this](int) { DesignationChosen(true); });
    connect(designation_, &QComboBox::editTextChanged, this, [this] {
        if (!filling_) markChanged();
    });
    connect(designation_->lineEdit(), &QLineEdit::editingFinished, this, [this] { typedDesignation(); });
    // Any typing forgets the refused text, so entering the same part again brings the message
    // again.
    connect(designation_->lineEdit(), &QLineEdit::textEdited, this, [this] { refusedText_.clear(); });
    connect(designation_->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        const QString fault = PartialDesignationFault();
        const QString typed = designation_->currentText().trimmed();
        // The list's completer may pass the same Enter on twice: one message.
        if (fault.isEmpty() || refusedText_ == typed) return;
        refusedText_ = typed;
        // The matches the completer offers do not stay open behind the message.
        if (designation_->completer()) designation_->completer()->popup()->hide();
        ShowMessage(fault, StyleOk, TitleHalf);
        designation_->lineEdit()->selectAll();
    });
    connect(grade_, &QComboBox::activated, this, [this](int) { markChanged(); });
    connect(propertiesButton_, &QPushButton::clicked, this, [this] { PropertiesClicked(); });
}

void SectionPanel::markChanged() {
    area_.NoteEdit();
}

// Fills only the session's tables. The list on screen follows the next time FillSectionList runs.
void SectionPanel::LoadSectionTables() {
    session_.LoadSectionTables(tableFolder_);
}

// Rebuilds the list from the table of the session's kind, so the session must have the new kind
// and edition before this is called. Kinds 4 and 5 leave it empty. No size is chosen here; the
// caller sets the index afterwards.
void SectionPanel::FillSectionList() {
    const int kind = session_.SectionKind();
    filling_ = true;
    {
        const QSignalBlocker blocker(designation_);
        designation_->clear();
        if (kind >= 0 && kind <= 3) {
            for (const std::string& entry : session_.Tables()[static_cast<size_t>(kind)]) {
                // Each entry gets a leading space. The findText calls in this class add the same
                // space, and the text is trimmed before it is remembered or parsed; changing it
                // here alone would break those searches.
                designation_->addItem(QLatin1Char(' ') + Q(entry));
            }
        }
    }
    filling_ = false;
    // The old tables of the narrow, medium and wide series show inverted.
    const bool inverted = kind <= 2 && session_.JisTableType() == 0;
    const QColor text = inverted ? Qt::white : Qt::black;
    const QColor base = inverted ? Qt::black : Qt::white;
    SetColours(designation_, text, base);
    SetColours(designation_->lineEdit(), text, base);
    SetColours(designation_->view(), text, base);
}

void SectionPanel::LoadSteelGradeTable() {
    session_.LoadSteelGrades(tableFolder_);
    const QSignalBlocker blocker(grade_);
    grade_->clear();
    for (const std::string& name : session_.Grades().Names) grade_->addItem(Q(name));
}

// Runs under the fill guard from start to end, so the handlers it reaches treat the choices as the
// program's and show no thickness message. SelectJisType goes through the whole chain only when
// that edition's button is not yet checked, so the size is set explicitly afterwards.
void SectionPanel::StartUp() {
    const InputFill::Guard filling(area_.fill());
    SelectJisType(session_.JisTableType());
    const int kind = session_.SectionKind();
    if (kind <= 3 && designation_->count() > 0) {
        const int type = session_.JisTableType();
        // Keeps a remembered position inside the present list: position 30 in a list of 20 becomes
        // 19. The test for a non-empty list has to come first, since std::clamp is undefined when
        // the upper bound is below the lower.
        const int index = std::clamp(rememberedIndex_[kind][type], 0, designation_->count() - 1);
        const QSignalBlocker blocker(designation_);
        designation_->setCurrentIndex(index);
        rememberedText_[kind][type] = designation_->itemText(index).trimmed();
    }
    LoadSteelGradeTable();
    if (grade_->count() > 0) {
        const QSignalBlocker blocker(grade_);
        grade_->setCurrentIndex(0);
    }
}

// Locked boxes show calculated results: read-only, inverted and skipped by the Tab key and the
// mouse. Only kind 5, where the user types the properties, unlocks them.
void SectionPanel::setPropertyBoxesLocked(bool locked) {
    for (QLineEdit* box : properties_) {
        box->setReadOnly(locked);
        SetColours(box, locked ? Qt::white : Qt::black, locked ? Qt::black : Qt::white);
        box->setFocusPolicy(locked ? Qt::NoFocus : Qt::StrongFocus);
    }
}

// Reads the kind from the checked button, so the button must be set before the call. The session
// is told before a row is shown, because FillSectionList and ShowSectionProperties read the kind
// back from there. With no button checked the id is -1 and nothing is switched.
void SectionPanel::SectionKindChosen() {
    markChanged();
    const int kind = kinds_->checkedId();
    if (kind < 0) return;
    session_.SetSectionKind(kind);
    // The edition matters only for the narrow, medium and wide series.
    for (QAbstractButton* button : editions_->buttons()) button->setEnabled(kind <= 2);
    if (kind == KindBuiltUp) {
        showBuiltUpRow();
    } else if (kind == KindDirect) {
        showDirectRow();
    } else {
        showRolledRow();
    }
}

// Replaces the size list with the plate boxes, laid out from left to right from the list's own
// rectangle, which a hidden widget keeps. Each box is placed from the geometry of the one before
// it, so the loop has to run in order.
void SectionPanel::showBuiltUpRow() {
    for (QLineEdit* box : properties_) box->clear();
    setPropertyBoxesLocked(true);
    plateSeparators_[0]->setText(QStringLiteral("BH-"));
    designation_->hide();
    propertiesButton_->show();

    // The row takes the designation list's place: "BH-" [H] x [B] x [tw] x [tf] x [r]; the
    // offsets grow with the window.
    const auto px = [scale = ContentScale(designation_)](int twips) { return static_cast<int>(std::lround(TwipsToPixels(twips) * scale)); };
    const QRect combo = designation_->geometry();
    const int gap = px(30);
    plateSeparators_[0]->adjustSize();
    plateSeparators_[0]->move(combo.left(), combo.top() + px(150));
    const int boxTop = combo.top() + px(105);
    // QRect::right() is the last pixel inside: a label at 10 with width 30 ends at 39, so adding 1
    // gives 40, the first free one.
    int left = plateSeparators_[0]->geometry().right() + 1 + gap;
    for (int k = 0; k < 5; ++k) {
        QLineEdit* box = plates_[k];
        if (k > 0) {
            const QRect previous = plates_[k - 1]->geometry();
            // Boxes stand 150 twips apart, which holds the "x" label of 120 with 15 on either
            // side; gap / 2 on the next line is the left one of these.
            left = previous.right() + 1 + px(150);
            plateSeparators_[k]->move(previous.right() + 1 + gap / 2, boxTop + gap);
        }
        box->move(left, boxTop);
        // Centres the caption on a point 240 twips into the box, about the middle of its 465. A
        // caption 300 wide thus starts 90 twips in from the box's left edge.
        plateCaptions_[k]->setGeometry(left + px(240) - plateCaptions_[k]->width() / 2, boxTop - plateCaptions_[k]->height(),
                                 plateCaptions_[k]->width(), plateCaptions_[k]->height());
    }
    for (int k = 0; k < 5; ++k) {
        plates_[k]->show();
        plateSeparators_[k]->show();
        plateCaptions_[k]->show();
    }
    // The plate boxes keep their sizes through a change of kind, so the properties cleared above
    // are worked out again from them. A section that fails its check brings up its message here.
    ShowSectionProperties(BuiltUpDesignationText());
}

void SectionPanel::showDirectRow() {
    designation_->hide();
    // The first separator label doubles as the prompt of this row, so the loop below hides the
    // other four and spares it. showBuiltUpRow puts the "BH-" text back.
    plateSeparators_[0]->setText(QStringLiteral("断面性能を入力してください。"));
    plateSeparators_[0]->adjustSize();
    const auto px = [scale = ContentScale(designation_)](int twips) { return static_cast<int>(std::lround(TwipsToPixels(twips) * scale)); };
    const QRect combo = designation_->geometry();
    plateSeparators_[0]->move(combo.left(), combo.top() + px(150));
    plateSeparators_[0]->show();
    for (int k = 0; k < 5; ++k) {
        plates_[k]->hide();
        plateCaptions_[k]->hide();
        if (k > 0) plateSeparators_[k]->hide();
    }
    // Cleared before the beam's values are filled in, because that step may write nothing, and the
    // results of the previous kind would then stand as if typed.
    for (QLineEdit* box : properties_) box->clear();
    setPropertyBoxesLocked(false);
    propertiesButton_->hide();
    fillDirectPropertiesFromBeam();
}

void SectionPanel::fillDirectPropertiesFromBeam() {
    // Only the beam the area shows: another beam's properties would be stored into this one.
    if (!area_.ShowsStoredBeam()) return;
    const BeamRecord& beam = session_.Project().Beam(session_.CurrentBeam());
    // The same decimals as in ShowSectionProperties: one for Io and Zo, two for the areas.
    propertyBox(0)->setText(Fixed(beam.Ix, 1));
    propertyBox(1)->setText(Fixed(beam.Zx, 1));
    propertyBox(2)->setText(Fixed(beam.Asx, 2));
    propertyBox(3)->setText(Fixed(beam.A, 2));
}

// Shows the list and selects the size last used with this kind and edition. The list is filled
// first, because the remembered index counts within it.
void SectionPanel::showRolledRow() {
    setPropertyBoxesLocked(true);
    for (int k = 0; k < 5; ++k) {
        plates_[k]->hide();
        plateSeparators_[k]->hide();
        plateCaptions_[k]->hide();
    }
    propertiesButton_->hide();
    FillSectionList();
    const int kind = session_.SectionKind();
    const int type = session_.JisTableType();
    const int count = designation_->count();
    // With an empty table the index is -1, meaning no selection, and the text remembered below is
    // empty.
    int index = count > 0 ? std::clamp(rememberedIndex_[kind][type], 0, count - 1) : -1;
    {
        const QSignalBlocker blocker(designation_);
        designation_->setCurrentIndex(index);
    }
    // Setting the index runs the designation handler, as a click would.
    DesignationChosen(false);
    rememberedText_[kind][type] = index >= 0 ? designation_->itemText(index).trimmed() : QString();
    designation_->show();
}

// The session switches its tables first, and SectionKindChosen then refills the list from them.
// The position is remembered per edition, since the same place in the other edition's table may be
// another size.
void SectionPanel::JisTypeChosen(int type) {
    if (type < 0 || type > 1) return;
    session_.SetJisTableType(type, tableFolder_);
    {
        const QSignalBlocker blocker(editions_);
        editions_->button(type)->setChecked(true);
    }
    // Runs for every kind, not only the series that have editions. With kind 5 it clears the
    // property boxes and may refill them from the stored beam, so a program that writes its own
    // values there has to select the edition first.
    SectionKindChosen();
    const int kind = session_.SectionKind();
    if (kind <= 3 && designation_->count() > 0) {
        const int index = std::clamp(rememberedIndex_[kind][type], 0, designation_->count() - 1);
        const QSignalBlocker blocker(designation_);
        designation_->setCurrentIndex(index);
        rememberedText_[kind][type] = designation_->itemText(index).trimmed();
    }
}

// Selects a kind for the program, as a click would. If the button is already checked nothing runs:
// the list is not refilled and the session is not told, so a caller that needs the session set
// does that itself, as ResetInputArea does.
void SectionPanel::SelectKind(int kind) {
    QAbstractButton* button = kinds_->button(kind);
    if (!button) return;
    if (button->isChecked()) return;
    {
        const QSignalBlocker blocker(kinds_);
        button->setChecked(true);
    }
    SectionKindChosen();
}

// The button is left to JisTypeChosen, which checks it under its own blocker.
void SectionPanel::SelectJisType(int type) {
    QAbstractButton* button = editions_->button(type);
    if (!button || button->isChecked()) return;
    JisTypeChosen(type);
}

// The common end of each way to pick a rolled size. It remembers the text and position, then shows
// the properties. userChoice decides only whether the thick-plate message may appear; a size
// selected again on a change of kind passes false and stays quiet.
void SectionPanel::DesignationChosen(bool userChoice) {
    markChanged();
    const int kind = session_.SectionKind();
    if (kind < 0 || kind > 3) return;
    const int type = session_.JisTableType();
    const QString designation = designation_->currentText().trimmed();
    rememberedText_[kind][type] = designation;
    // An empty list has index -1, which is remembered as 0 so that the value can serve as a list
    // position later.
    rememberedIndex_[kind][type] = static_cast<int>(std::max(designation_->currentIndex(), 0));
    ShowSectionProperties(designation);
    // The grade's F holds for plates up to 40 mm; the wide series has thicker ones.
    const bool thickF = session_.ProjectCheckOptions().thickPlateF;
    if (userChoice && !area_.filling() && HasThickPlates(U8(designation), PlateLimit(thickF))) {
        ShowMessage(Q(PlateLimitMessage(thickF)), StyleOk, TitleHalf);
    }
}

// Takes a size by kind, edition and position, for a rolled series only. It ends as a user's
// choice, so the thick-plate message can follow.
void SectionPanel::ChooseRolledSize(int kind, int type, int index) {
    if (kind < KindNarrow || kind > KindConstantOuter || type < 0 || type > 1) return;
    // Edition and kind come before the index, since both may refill the list and the index counts
    // in the list they leave. An index outside that list is ignored, and the size remembered for
    // this kind stays selected.
    SelectJisType(type);
    SelectKind(kind);
    if (index < 0 || index >= designation_->count()) return;
    {
        const QSignalBlocker blocker(designation_);
        designation_->setCurrentIndex(index);
    }
    DesignationChosen(true);
}

// Runs on editingFinished, which comes on Enter and again when the box is left. DesignationChosen
// remembers the text it handled, so the comparison below ends the second call without repeating
// the message or the calculation.
void SectionPanel::typedDesignation() {
    if (designation_->isHidden() || area_.filling()) return;
    const QString typed = designation_->currentText().trimmed();
    const int kind = session_.SectionKind();
    const int type = session_.JisTableType();
    if (kind > 3 || typed == rememberedText_[kind][type]) return;
    // A typed designation that names a list entry selects it, and so does a
    // part of one that names a single entry; a whole designation not in the
    // list is read as it stands.
    int match = designation_->findText(QLatin1Char(' ') + typed);
    if (match < 0 && !typed.isEmpty() && !IsWholeDesignation(U8(typed))) {
        // Refused by Enter (below) or by leaving the box (its field check).
        if (!PartialDesignationFault().isEmpty()) return;
        // front() is valid here: for a part of a designation, the empty fault just tested means
        // exactly one match.
        const std::vector<std::string> found = DesignationMatches(session_.Tables()[static_cast<std::size_t>(kind)], U8(typed));
        match = designation_->findText(QLatin1Char(' ') + Q(found.front()));
    }
    if (match >= 0) {
        const QSignalBlocker blocker(designation_);
        designation_->setCurrentIndex(match);
    } else {
        const QSignalBlocker blocker(designation_);
        // Reached by a whole designation that is not in the list and by an emptied box. The
        // leading space makes the text look like the entries. The blocker holds back
        // editTextChanged, and DesignationChosen reports the edit instead.
        designation_->setEditText(QLatin1Char(' ') + typed);
    }
    DesignationChosen(true);
}

// Returns the message for a part of a designation that matches no entry or several, and an empty
// text when there is nothing to refuse: the list is hidden, the kind is not rolled, or the text is
// empty, an entry, a whole designation or a part with a single match. Enter, the field check and
// typedDesignation all ask here, so they refuse the same texts.
QString SectionPanel::PartialDesignationFault() const {
    const int kind = session_.SectionKind();
    if (designation_->isHidden() || kind < 0 || kind > 3) return {};
    const QString typed = designation_->currentText().trimmed();
    if (typed.isEmpty() || designation_->findText(QLatin1Char(' ') + typed) >= 0 || IsWholeDesignation(U8(typed))) return {};
    const std::vector<std::string> found = DesignationMatches(session_.Tables()[static_cast<std::size_t>(kind)], U8(typed));
    return found.size() == 1 ? QString() : Q(DesignationMatchMessage(U8(typed), found));
}

// Joins the boxes in the order H, B, tw, tf, r, so that a built-up section takes the same path
// through SizesOfDesignation as a rolled one.
QString SectionPanel::BuiltUpDesignationText() const {
    std::string boxes[5];
    for (int i = 0; i < 5; ++i) boxes[i] = U8(plates_[i]->text());
    return Q(BuiltUpDesignation(boxes));
}

// Returns true when a fault was found and shown, so callers stop on true. The zolk:: prefix is
// needed: inside the class the plain name means this member, which hides the free function.
bool SectionPanel::CheckBuiltUpSection(const QString& designation) {
    std::string message;
    if (zolk::CheckBuiltUpSection(U8(designation), &message) == 0) return false;
    ShowMessage(Q(message), StyleOk, TitleHalf);
    return true;
}

// Works out the four properties from a designation text and writes them to the boxes. The
// session's kind decides between the rolled and the built-up shape, so it has to be set before the
// call.
void SectionPanel::ShowSectionProperties(const QString& designation) {
    const SectionSizes s = SizesOfDesignation(U8(designation));
    float area = 0, shearArea = 0, ix = 0, zx = 0;
    const bool builtUp = session_.SectionKind() == KindBuiltUp;
    // One missing size makes the product 0: with H 300, B 150, tw 6 and tf 0 the calculation is
    // skipped and the boxes show 0.0 and 0.00. r is left out because it may be 0.
    if (s.H * s.B * s.tw * s.tf > 0) {
        // A faulty built-up section returns before anything is written, so the boxes keep what
        // they held.
        if (builtUp && CheckBuiltUpSection(designation)) return;
        calclib::HsprpsInput in;
        in.H = s.H;
        in.B = s.B;
        in.tw = s.tw;
        in.tf = s.tf;
        in.r = s.r;
        in.Mode = builtUp ? calclib::BuiltUpShape : calclib::RolledShape;
        calclib::HsprpsOutput out;
        calclib::VF_HSPRPS(in, out);
        area = out.Ao;
        shearArea = out.Aso;
        ix = out.Io;
        zx = out.Zo;
    }
    // Written negated so that a NaN is capped along with values that are too large: 2e10 and NaN
    // both show as 10000000000.0.
    if (!(ix < kPropertyCap)) ix = kPropertyCap;
    if (!(zx < kPropertyCap)) zx = kPropertyCap;
    propertyBox(0)->setText(Fixed(ix, 1));
    propertyBox(1)->setText(Fixed(zx, 1));
    propertyBox(2)->setText(Fixed(shearArea, 2));
    propertyBox(3)->setText(Fixed(area, 2));
}

// The check comes first because ShowSectionProperties skips its own when a size is 0 and would
// show zeros without a word. If a fault is found, the message appears once and the boxes are not
// touched.
void SectionPanel::PropertiesClicked() {
    const QString designation = BuiltUpDesignationText();
    rememberedText_[KindBuiltUp][session_.JisTableType()] = designation;
    if (!CheckBuiltUpSection(designation)) ShowSectionProperties(designation);
}

// Goes back to the narrow series and the list row. The remembered sizes are not cleared, so the
// list returns to the last narrow size used in the current edition and not to its first entry.
void SectionPanel::ResetInputArea() {
    for (QLineEdit* box : plates_) box->clear();
    if (session_.SectionKind() == KindBuiltUp) {
        for (QLineEdit* box : properties_) box->clear();
    }
    // Set directly as well, because SelectKind returns early when the narrow button is already
    // checked. The hiding and showing below covers that same case, in which showRolledRow does not
    // run.
    session_.SetSectionKind(KindNarrow);
    SelectKind(KindNarrow);
    for (int k = 0; k < 5; ++k) {
        plates_[k]->hide();
        plateSeparators_[k]->hide();
        plateCaptions_[k]->hide();
    }
    designation_->show();
    propertiesButton_->hide();
}

}  // namespace zolk::ui
