/*
 * Builds the member conditions form from the given conditions, or from default ones, and hands
 * back a checked set on acceptance. FieldBehaviour checks single boxes as the focus leaves them,
 * while accept() reads all the controls together through ReadMemberFields. A snapshot taken at the
 * end of construction lets reject() ask only when something was changed. Box numbers tie it
 * together: box() maps them to line edits for filling, checking and returning the focus.
 */
#include "dialogs/member_conditions_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "common/number_format.h"
#include "draft/member_fields.h"
#include "input_area/field_behaviour.h"
#include "shared/accessibility.h"
#include "shared/message_service.h"
#include "shared/qt_text.h"

namespace zolk::ui {
namespace {

QString NumberText(double v) { return Q(FormatGeneral(v)); }

// As the input area asks before a typed load that is not in the list is lost.
const QString DropQuestion =
    QStringLiteral("部材条件に、入力エリアへ反映していない入力があります。\r\r反映しますか？");

}  // namespace

MemberConditionsDialog::MemberConditionsDialog(QWidget* parent, const std::optional<MemberConditions>& shown,
                                               bool siUnits, double span)
    : QDialog(parent), span_(span) {
    setObjectName(QStringLiteral("MemberConditions"));
    setWindowTitle(QStringLiteral("部材条件"));
    const MemberConditions m = shown.value_or(MemberConditions{});
    const QString unit = siUnits ? QStringLiteral("(kN･m)") : QStringLiteral("(t･m)");
    auto* form = new QFormLayout(this);
    // The accessible name is the bare caption; the unit goes only into the visible label.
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
    // The enum value serves as the list index, so the items above must stay in the order of its
    // values.
    ends_->setCurrentIndex(static_cast<int>(m.Ends));
    add(QStringLiteral("端部条件"), ends_);
    // Held as a fraction and shown times 100: 0.5 appears as 50.
    fixity_ = new QLineEdit(NumberText(m.Fixity * 100), this);
    fixity_->setObjectName(QStringLiteral("MemberFixity"));
    add(Q(MemberBoxName(MemberBoxFixity)), fixity_);
    // Boxes 0 and 1 take the long-term pair, 2 and 3 the seismic one; i = 3 reads element 1 of the
    // seismic pair. A missing pair leaves both its boxes blank.
    for (int i = 0; i < 4; ++i) {
        const auto& pair = i < 2 ? m.LongEndMoments : m.SeismicEndMoments;
        moments_[i] = new QLineEdit(pair ? NumberText((*pair)[static_cast<std::size_t>(i % 2)]) : QString(), this);
        moments_[i]->setObjectName(QStringLiteral("MemberMoment%1").arg(i));
        moments_[i]->setToolTip(i < 2 ? QStringLiteral("空欄: 荷重から計算します") : QStringLiteral("空欄: 地震時の検討をしません"));
        // Relies on the four moment boxes having consecutive numbers from MemberBoxLongLeft; box()
        // subtracts the same base.
        add(Q(MemberBoxName(MemberBoxLongLeft + i)), moments_[i], unit);
    }
    QStringList braces;
    for (double x : m.Braces) braces << NumberText(x);
    braces_ = new QLineEdit(braces.join(QStringLiteral(",")), this);
    braces_->setObjectName(QStringLiteral("MemberBraces"));
    braces_->setToolTip(QStringLiteral("左端からの距離をカンマで区切って入力します"));
    add(Q(MemberBoxName(MemberBoxBraces)), braces_);
    inVerdict_ = new QCheckBox(QStringLiteral("横補剛を判定に含める"), this);
    inVerdict_->setObjectName(QStringLiteral("MemberBracingInVerdict"));
    inVerdict_->setAccessibleName(inVerdict_->text());
    inVerdict_->setChecked(m.BracingInVerdict);
    form->addRow(inVerdict_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);

    // The input area's field rules; the dialog's edits mark nothing until they
    // are taken into the input area.
    fields_ = new FieldBehaviour(fill_, {}, this);
    for (int b = 0; b < MemberBoxCount; ++b) {
        QLineEdit* edit = box(b);
        FieldOptions options;
        options.trackChanges = false;
        // The brace box is a list: its commas separate numbers.
        if (b != MemberBoxBraces) options.numberName = Q(MemberBoxName(b));
        fields_->addField(edit, options, [this, b](const FocusMove& move) {
            const std::string message = MemberBoxFault(b, U8(move.box->text()), span_);
            return message.empty() ? FieldCheckResult::Passed() : FieldCheckResult::Failed(Q(message));
        });
        if (b == MemberBoxBraces) {
            // "２，４" typed or pasted is "2,4", one character for one so the caret stays.
            connect(edit, &QLineEdit::textEdited, this, [edit](const QString& text) {
                const QString taken = Q(MemberBoxText(MemberBoxBraces, U8(text)));
                if (taken == text || taken.size() != text.size()) return;
                const int caret = edit->cursorPosition();
                // Inserting over the selection keeps the undo history, which setText would clear.
                // The caret was read beforehand because both calls move it.
                edit->selectAll();
                edit->insert(taken);
                edit->setCursorPosition(caret);
            });
        }
        // After the field rules' own filter, so Esc reaches it first.
        edit->installEventFilter(this);
    }
    // Must come after every control is filled, or an untouched dialog would count as edited.
    opened_ = current();
}

// Any number other than the fixity and brace boxes is taken as a moment box, so callers must pass
// a valid box number.
QLineEdit* MemberConditionsDialog::box(int memberBox) const {
    if (memberBox == MemberBoxFixity) return fixity_;
    if (memberBox == MemberBoxBraces) return braces_;
    return moments_[memberBox - MemberBoxLongLeft];
}

MemberConditionsDialog::Snapshot MemberConditionsDialog::current() const {
    Snapshot s;
    s.ends = ends_->currentIndex();
    // Trimmed, so that adding blanks around a value does not count as an edit.
    for (int b = 0; b < MemberBoxCount; ++b) s.texts[static_cast<std::size_t>(b)] = box(b)->text().trimmed();
    s.inVerdict = inVerdict_->isChecked();
    return s;
}

bool MemberConditionsDialog::edited() const { return !(current() == opened_); }

bool MemberConditionsDialog::eventFilter(QObject* watched, QEvent* event) {
    // Esc in a box restores the text it had (the field rules); in a box with
    // nothing to restore it is the dialog's Esc.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (edit && edit->text() == fields_->savedText()) {
            // Returning true consumes the key. Passed on, it would reach QDialog's own Esc
            // handling and call reject() again, repeating the question after the user chose to
            // stay.
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Closes the dialog only when all the fields read well together. Enter can arrive while the focus
// is still in a box, so the check on leaving a box is not enough here.
void MemberConditionsDialog::accept() {
    if (fields_->busy()) return;  // a box's refusal is on its way
    std::array<std::string, MemberBoxCount> texts;
    for (int b = 0; b < MemberBoxCount; ++b) texts[static_cast<std::size_t>(b)] = U8(box(b)->text());
    const MemberFieldsRead read = ReadMemberFields(ends_->currentIndex(), texts, inVerdict_->isChecked(), span_);
    if (!read.ok()) {
        QLineEdit* faulty = box(read.faultyBox);
        // The message is shown only when the focus could be given back to the faulty box; the
        // dialog stays open either way.
        if (FieldBehaviour::TryReturnFocus(faulty)) {
            ShowCheckMessage(Q(read.message));
            // Selects backwards from the end, so the whole text is marked with the caret at the
            // start: three characters give setSelection(3, -3).
            faulty->setSelection(static_cast<int>(faulty->text().size()), -static_cast<int>(faulty->text().size()));
        }
        return;
    }
    // Set only on success. conditions() is therefore empty after a cancel as well as for a plain
    // beam, and callers need the dialog's result to tell them apart.
    accepted_ = read.conditions;
    QDialog::accept();
}

// Reached from the cancel button, from Esc and from closing the window, so all of these ask before
// edits are lost.
void MemberConditionsDialog::reject() {
    if (fields_->busy()) return;
    if (edited()) {
        const QStringList buttons{QStringLiteral("反映する"), QStringLiteral("破棄する"), QStringLiteral("キャンセル")};
        switch (AskChoice(DropQuestion, TitleHalf, buttons, 0, 2)) {
        // accept() may still refuse a faulty value; returning here then leaves the dialog open
        // with the edits intact.
        case 0: accept(); return;
        case 1: break;
        default: return;
        }
    }
    QDialog::reject();
}

}  // namespace zolk::ui
