// The beam commands in the real main window: List1 clicks, the command
// buttons, the load block, the combo boxes, saving and reading.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <span>

#include "session/project_session.h"
#include "support/session_setup.h"
#include "main_window/beam_list_controller.h"
#include "main_window/file_commands.h"
#include "main_window/input_area_view.h"
#include "main_window/main_form.h"
#include "shared/qt_text.h"
#include "main_window/ui_setup.h"
#include "storage/project_file.h"
#include "shell_fixture.h"
#include "ui_support/scripted_answers.h"
#include "input_area/control_names.h"

using namespace zolk;
using ui::Q;
using ui::U8;

namespace names = zolk::ui::names;

namespace {

struct Window : test::Shell {
    Window() {
        EnsureSectionControls();
    }
    ui::ControlSet& controls() { return form->controls(); }
    template <class T>
    T* get(const QString& name) {
        T* control = controls().get<T>(name);
        if (!control) qFatal("no control %s", qPrintable(name));
        return control;
    }
    QListWidget* list() { return form->beamList(); }

    // Controls of the section and option blocks, for as long as the window
    // does not build them itself; each family of options on its own parent.
    void EnsureSectionControls() {
        auto ensure = [this](const QString& name, auto* made) {
            using T = std::remove_pointer_t<decltype(made)>;
            if (controls().get<T>(name)) {
                delete made;
                return;
            }
            made->setObjectName(name);
            controls().add(made);
        };
        auto family = [this, ensure](std::span<const char* const> buttons) {
            auto* parent = new QWidget(form->content());
            parent->hide();
            for (const char* name : buttons) ensure(name, new QRadioButton(parent));
        };
        family(names::EditionOptions);
        family(names::KindOptions);
        family(names::SupportOptions);
        family(std::span(names::MomentOptions).first(2));
        auto* parent = new QWidget(form->content());
        parent->hide();
        for (std::span<const char* const> boxes : {std::span<const char* const>(names::MemberBoxes),
                                                   std::span<const char* const>(names::RatioBoxes),
                                                   std::span<const char* const>(names::PropertyBoxes),
                                                   std::span<const char* const>(names::PlateBoxes),
                                                   std::span<const char* const>(names::LimitBoxes)}) {
            for (const char* name : boxes) ensure(name, new QLineEdit(parent));
        }
        ensure(names::MomentPosBox, new QLineEdit(parent));
        for (int i = 0; i < 3; ++i) ensure(names::FlagChecks[i], new QCheckBox(parent));
        ensure(names::OwnLimitsCheck, new QCheckBox(parent));
        auto* combo1 = new QComboBox(parent);
        combo1->addItems({"H-400x200x8x13x13", "H-500x200x10x16x13"});
        ensure(names::DesignationCombo, combo1);
        auto* combo2 = new QComboBox(parent);
        for (const std::string& name : context.Grades().Names) combo2->addItem(Q(name));
        ensure(names::GradeCombo, combo2);
    }

    void Type(const char* name, const QString& text) {
        auto* box = get<QLineEdit>(QString::fromLatin1(name));
        box->setText(text);
    }
    void Choose(const char* name) { get<QRadioButton>(QString::fromLatin1(name))->click(); }
    void ChooseInCombo(const char* name, const QString& text) {
        auto* combo = get<QComboBox>(QString::fromLatin1(name));
        // The section list shows its entries after a blank and takes a typed designation too.
        for (int i = 0; i < combo->count(); ++i) {
            if (combo->itemText(i).trimmed() == text) {
                combo->setCurrentIndex(i);
                return;
            }
        }
        if (combo->isEditable()) {
            combo->setEditText(text);
        } else {
            combo->setCurrentIndex(-1);
        }
    }
    // A rolled beam with one uniform load, typed in and its load added.
    void TypeRolledBeam(const QString& name, const QString& span) {
        Type(names::MemberNameBox, name);
        Type(names::SpanBox, span);
        Type(names::LbBox, "");
        for (int i = 0; i < 3; ++i) get<QLineEdit>(names::RatioBoxes[i])->setText("100");
        const QStringList props{"23500.0", "1170.0", "31.92", "84.12"};
        for (int i = 0; i < 4; ++i) get<QLineEdit>(names::PropertyBoxes[i])->setText(props[i]);
        const QStringList limits{"2.0", "3.0", "300", "250"};
        for (int i = 0; i < 4; ++i) get<QLineEdit>(names::LimitBoxes[i])->setText(limits[i]);
        Choose(names::EditionOptions[1]);
        Choose(names::KindOptions[1]);
        ChooseInCombo(names::DesignationCombo, "H-400x200x8x13x13");
        Choose(names::SupportOptions[0]);
        Choose(names::MomentOptions[0]);
        get<QListWidget>(names::LoadList)->clear();
        get<QRadioButton>(names::LoadTypeOptions[3])->click();  // uniform load
        Type(names::LoadBox(4, 0), "500");
        Type(names::LoadBox(4, 1), "0");
        Type(names::LoadBox(4, 2), span);
        Type(names::LoadBox(4, 3), "3");
        get<QPushButton>(names::LoadCommands[0])->click();
        context.NoteInputEdit();
        context.NoteProjectChange();
    }
    void Click(const char* name) { get<QPushButton>(QString::fromLatin1(name))->click(); }
    QStringList ListEntries() {
        QStringList out;
        for (int i = 0; i < list()->count(); ++i) out << list()->item(i)->text();
        return out;
    }
};

}  // namespace

class BeamListControllerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::SetUpApplication(*qApp); }

    // A beam typed in before any is stored: 計算書 and 個 別ﾁｪｯｸ may run on it,
    // 変  更 has no beam to change; nothing stored can be moved or deleted.
    void nothingToChangeBeforeTheFirstBeam() {
        test::ScriptedAnswers answers;
        Window w;
        for (const char* name : {names::DeleteBeamButton, names::MoveUpButton, names::MoveDownButton, names::ChangeButton})
            QVERIFY2(!w.get<QPushButton>(name)->isEnabled(), name);
        w.TypeRolledBeam("G1", "7.2");  // its load added: the beam state
        QVERIFY(w.get<QPushButton>(names::ReportButton)->isEnabled());
        QVERIFY(w.get<QPushButton>(names::CheckButton)->isEnabled());
        QVERIFY(w.form->action("MenuJob_BuzaiCheck")->isEnabled());
        QVERIFY(!w.get<QPushButton>(names::ChangeButton)->isEnabled());
        for (const char* name : {names::DeleteBeamButton, names::MoveUpButton, names::MoveDownButton})
            QVERIFY2(!w.get<QPushButton>(name)->isEnabled(), name);
        w.Click(names::AddBeamButton);
        QVERIFY(w.get<QPushButton>(names::ChangeButton)->isEnabled());
        QVERIFY(w.get<QPushButton>(names::DeleteBeamButton)->isEnabled());
    }

    void addSwitchChangeMoveDeleteInTheWindow() {
        test::ScriptedAnswers answers;
        Window w;
        w.TypeRolledBeam("G1", "7.2");
        w.Click(names::AddBeamButton);
        QCOMPARE(w.ListEntries(), QStringList{"G1"});
        QCOMPARE(w.list()->currentRow(), 0);
        QCOMPARE(w.get<QLabel>(names::BeamCounter)->text(), QStringLiteral("1/1"));
        QCOMPARE(w.get<QListWidget>(names::LoadList)->count(), 1);
        QCOMPARE(w.state().project.Beam(1).LoadCount, int16_t(1));
        QCOMPARE(w.state().project.AuxOf(1).TableType, 1);
        QVERIFY(w.form->action(names::OverWriteItem)->isEnabled());
        QVERIFY(w.get<QPushButton>(names::DeleteBeamButton)->isEnabled());

        w.TypeRolledBeam("G2", "6.0");
        w.Click(names::AddBeamButton);
        w.TypeRolledBeam("G3", "5.0");
        w.Click(names::AddBeamButton);
        QCOMPARE(w.ListEntries(), (QStringList{"G1", "G2", "G3"}));
        QCOMPARE(w.get<QLineEdit>(names::MemberNameBox)->text(), QStringLiteral("G3"));

        // A click shows the beam with its loads, listed once.
        w.list()->setCurrentRow(0);
        QCOMPARE(w.state().CurrentBeam, int16_t(1));
        QCOMPARE(w.get<QLineEdit>(names::MemberNameBox)->text(), QStringLiteral("G1"));
        QCOMPARE(w.get<QLineEdit>(names::SpanBox)->text(), QStringLiteral("7.2"));
        QCOMPARE(w.get<QListWidget>(names::LoadList)->count(), 1);
        QVERIFY(w.get<QRadioButton>(names::LoadTypeOptions[3])->isChecked());

        // Edited, then another click: asked, and the edit goes into beam 1.
        w.Type(names::MemberNameBox, "G1b");
        w.context.NoteInputEdit();
        answers.answer(ui::ResultYes);
        w.list()->setCurrentRow(2);
        QCOMPARE(w.ListEntries(), (QStringList{"G1b", "G2", "G3"}));
        QCOMPARE(w.get<QLineEdit>(names::MemberNameBox)->text(), QStringLiteral("G3"));

        // A refused click puts the selection back and keeps the typing.
        w.Type(names::SpanBox, "");
        w.context.NoteInputEdit();
        answers.answer(ui::ResultOk);
        w.list()->setCurrentRow(1);
        QCOMPARE(answers.lastText(), QStringLiteral("スパン長が入力されていないか、数値に誤りがあります。"));
        QCOMPARE(w.list()->currentRow(), 2);
        QCOMPARE(w.get<QLineEdit>(names::MemberNameBox)->text(), QStringLiteral("G3"));
        QVERIFY(w.get<QLineEdit>(names::SpanBox)->text().isEmpty());
        w.Type(names::SpanBox, "5.0");

        // 変  更 and 上げる.
        w.Type(names::MemberNameBox, "G3b");
        w.context.NoteInputEdit();
        answers.answer(ui::ResultOk);
        w.Click(names::ChangeButton);
        QCOMPARE(w.state().project.Beam(3).MemberName, std::string("G3b"));
        w.Click(names::MoveUpButton);
        QCOMPARE(w.ListEntries(), (QStringList{"G1b", "G3b", "G2"}));
        QCOMPARE(w.list()->currentRow(), 1);

        // 梁削除 of the moved beam.
        answers.answer(ui::ResultOk);
        w.Click(names::DeleteBeamButton);
        QCOMPARE(w.ListEntries(), (QStringList{"G1b", "G2"}));
        QCOMPARE(w.get<QLineEdit>(names::MemberNameBox)->text(), QStringLiteral("G2"));
        QVERIFY2(answers.unexpected.isEmpty(), qPrintable(answers.unexpected.join('|')));
        QVERIFY(answers.allAnswered());
    }

    // A stored grade the list does not hold is shown as an extra entry with a
    // note, never as the previous beam's grade.
    void storedNameMissingFromTheListIsShownWithANote() {
        test::ScriptedAnswers answers;
        Window w;
        w.TypeRolledBeam("G1", "7.2");
        w.Click(names::AddBeamButton);
        w.TypeRolledBeam("G2", "7.2");
        w.Click(names::AddBeamButton);
        test::EditProject(w.context, [](Project& p) { p.Beam(1).GradeName = "SN490X"; });
        w.list()->setCurrentRow(0);
        auto* combo = w.get<QComboBox>(names::GradeCombo);
        QCOMPARE(combo->currentText(), QStringLiteral("SN490X"));
        QCOMPARE(combo->toolTip(), ui::InputAreaView::MissingEntryNote());
        w.list()->setCurrentRow(1);
        QVERIFY(combo->currentText() != QStringLiteral("SN490X"));
    }

    // A rolled beam of the old JIS tables shown after a ＢＨ (whose JIS
    // options are locked) comes back with its own edition and list entry.
    void editionOfARolledBeamAfterABuiltUpOne() {
        test::ScriptedAnswers answers;
        Window w;
        w.TypeRolledBeam("OLD", "7.2");
        w.Choose(names::EditionOptions[0]);
        w.get<QComboBox>(names::DesignationCombo)->setCurrentIndex(2);  // an entry of the old tables
        w.context.NoteInputEdit();
        w.Click(names::AddBeamButton);
        QCOMPARE(w.state().project.AuxOf(1).TableType, 0);
        const std::string size = w.state().project.Beam(1).SizeText;
        w.Click(names::ClearInputButton);
        w.TypeRolledBeam("BH", "7.2");
        w.Choose(names::KindOptions[4]);
        const QStringList plates{"600", "250", "12", "22", ""};
        for (int i = 0; i < 5; ++i) w.Type(names::PlateBoxes[i], plates[i]);
        w.Click(names::PropertiesButton);
        w.Click(names::AddBeamButton);
        QCOMPARE(w.ListEntries(), (QStringList{"OLD", "BH"}));
        w.list()->setCurrentRow(0);
        QVERIFY(w.get<QRadioButton>(names::EditionOptions[0])->isChecked());
        QVERIFY(w.get<QRadioButton>(names::KindOptions[1])->isChecked());
        auto* combo = w.get<QComboBox>(names::DesignationCombo);
        QCOMPARE(U8(combo->currentText()), size);
        QVERIFY(combo->toolTip().isEmpty());  // an entry of the list, not an extra one
        QVERIFY2(answers.unexpected.isEmpty(), qPrintable(answers.unexpected.join('|')));
    }

    // The NoCalc tick is stored at once and marks the project, not the input.
    void noCalcTickGoesStraightIntoTheBeam() {
        test::ScriptedAnswers answers;
        Window w;
        w.TypeRolledBeam("G1", "7.2");
        w.Click(names::AddBeamButton);
        w.context.MarkClean();
        w.get<QCheckBox>(names::FlagChecks[0])->click();
        QCOMPARE(w.state().project.Beam(1).NoCalc, int16_t(1));
        QCOMPARE(w.context.Modified(), true);
    }

    // Ctrl+Z on the beam list undoes the add, back to the saved state; in a
    // text box it undoes the typing only.
    void ctrlZUndoesTheAddAndCtrlYRedoesIt() {
        test::ScriptedAnswers answers;
        Window w;
        w.form->show();
        QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
        w.TypeRolledBeam("G1", "7.2");
        w.Click(names::AddBeamButton);
        answers.file(w.dir.filePath("one.Tav"));
        w.form->fileCommands().SaveAs();
        QVERIFY(!w.form->windowTitle().endsWith('*'));
        QVERIFY(!w.form->action("MenuEdit_Redo")->isEnabled());
        w.TypeRolledBeam("G2", "6.0");
        w.context.MarkClean();  // the helper marks the project; only the add should
        w.Click(names::AddBeamButton);
        QCOMPARE(w.ListEntries(), (QStringList{"G1", "G2"}));
        QVERIFY(w.form->windowTitle().endsWith('*'));
        QVERIFY(w.form->action("MenuEdit_Undo")->isEnabled());

        w.list()->setFocus();
        QTest::keyClick(w.list(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY2(answers.asked.empty(), qPrintable(answers.texts().join("|")));
        QCOMPARE(w.ListEntries(), QStringList{"G1"});
        QCOMPARE(w.list()->currentRow(), 0);
        QCOMPARE(w.get<QLineEdit>(names::MemberNameBox)->text(), QStringLiteral("G1"));
        QCOMPARE(w.get<QLabel>(names::BeamCounter)->text(), QStringLiteral("1/1"));
        QVERIFY2(!w.form->windowTitle().endsWith('*'), qPrintable(w.form->windowTitle()));
        QVERIFY(w.form->action("MenuEdit_Redo")->isEnabled());

        QTest::keyClick(w.list(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(w.ListEntries(), (QStringList{"G1", "G2"}));
        QCOMPARE(w.get<QLineEdit>(names::MemberNameBox)->text(), QStringLiteral("G2"));
        QVERIFY(w.form->windowTitle().endsWith('*'));

        auto* name = w.get<QLineEdit>(names::MemberNameBox);
        name->setFocus();
        name->end(false);
        QTest::keyClicks(name, "x");
        QCOMPARE(name->text(), QStringLiteral("G2x"));
        QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(name->text(), QStringLiteral("G2"));
        QCOMPARE(w.context.BeamCount(), 2);
        QVERIFY(answers.asked.empty());

        // The box was edited: the undo drops that only with consent, kept by default.
        QVERIFY(w.context.InputEdited());
        w.list()->setFocus();
        answers.answer(ui::ResultNo);
        QTest::keyClick(w.list(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(answers.asked.size(), std::size_t(1));
        QCOMPARE(w.context.BeamCount(), 2);
        answers.answer(ui::ResultYes);
        QTest::keyClick(w.list(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.context.BeamCount(), 1);
        QVERIFY(!w.context.InputEdited());
    }

    // Converting the loads on a switch of 入力単位 shows the stored beam's loads
    // anew; undone, the unit, the loads and the option group come back.
    void inputUnitSwitchIsAStepToUndo() {
        test::ScriptedAnswers answers;
        Window w;
        w.form->show();
        QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
        w.get<QRadioButton>(names::InputUnitOptions[0])->click();  // no beams yet: nothing to ask
        QVERIFY(answers.asked.empty());
        w.TypeRolledBeam("G1", "7.2");
        w.Click(names::AddBeamButton);
        w.context.MarkClean();
        auto* loads = w.get<QListWidget>(names::LoadList);
        QVERIFY(loads->count() == 1 && loads->item(0)->text().contains("500"));
        answers.answer(0);  // 荷重を換算する
        w.get<QRadioButton>(names::InputUnitOptions[1])->click();
        QVERIFY(answers.allAnswered());
        QCOMPARE(w.state().InputUnit, int16_t(1));
        QVERIFY2(loads->count() == 1 && loads->item(0)->text().contains("4903"), qPrintable(loads->item(0)->text()));
        QVERIFY(w.form->windowTitle().endsWith('*'));
        QVERIFY(w.form->action("MenuEdit_Undo")->isEnabled());

        w.list()->setFocus();
        QTest::keyClick(w.list(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY2(answers.asked.size() == 1, qPrintable(answers.texts().join("|")));
        QCOMPARE(w.state().InputUnit, int16_t(0));
        QVERIFY(w.get<QRadioButton>(names::InputUnitOptions[0])->isChecked());
        QCOMPARE(w.state().project.Beam(1).LoadValue[0], 0.5f);  // t/m2
        QVERIFY(loads->count() == 1 && loads->item(0)->text().contains("500"));
        QVERIFY(!w.form->windowTitle().endsWith('*'));
    }

    // 荷重を換算する with input not yet stored: the input is stored or added
    // first (as the user answers) and converted with the other beams, never
    // left with its old figures to be read in the new unit.
    void inputUnitConversionSettlesTheInputFirst() {
        test::ScriptedAnswers answers;
        Window w;
        w.form->show();
        QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
        w.get<QRadioButton>(names::InputUnitOptions[0])->click();
        w.TypeRolledBeam("G1", "7.2");
        w.Click(names::AddBeamButton);
        // Input of no beam: added as beam 2 on 追加する, then converted.
        w.Click(names::ClearInputButton);
        w.TypeRolledBeam("G2", "6.0");
        w.context.NoteInputEdit();
        answers.answer(0);  // 荷重を換算する
        answers.answer(0);  // 追加する
        w.get<QRadioButton>(names::InputUnitOptions[1])->click();
        QVERIFY2(answers.allAnswered(), qPrintable(answers.texts().join("|")));
        QCOMPARE(w.state().InputUnit, int16_t(1));
        QCOMPARE(w.context.BeamCount(), 2);
        QCOMPARE(w.state().project.Beam(1).LoadValue[0], 0.5f * 9.80665f);
        QCOMPARE(w.state().project.Beam(2).LoadValue[0], 0.5f * 9.80665f);

        // Edits of a stored beam, kept (はい): stored in the old unit, then converted.
        w.Type(names::SpanBox, "6.5");
        w.context.NoteInputEdit();
        answers.answer(0);          // 荷重を換算する
        answers.answer(ui::ResultYes);  // 変更を有効にしますか？
        w.get<QRadioButton>(names::InputUnitOptions[0])->click();
        QVERIFY2(answers.allAnswered(), qPrintable(answers.texts().join("|")));
        QCOMPARE(w.state().InputUnit, int16_t(0));
        const int shown = w.context.CurrentBeam();
        QCOMPARE(w.state().project.Beam(shown).Span, 6.5f);
        QVERIFY(qAbs(w.state().project.Beam(shown).LoadValue[0] - 0.5f) < 1e-6f);

        // キャンセル on the question about the edits: the unit stays, the edits too.
        w.Type(names::SpanBox, "6.0");
        w.context.NoteInputEdit();
        answers.answer(0);                 // 荷重を換算する
        answers.answer(ui::ResultCancel);  // 変更を有効にしますか？
        w.get<QRadioButton>(names::InputUnitOptions[1])->click();
        QVERIFY2(answers.allAnswered(), qPrintable(answers.texts().join("|")));
        QCOMPARE(w.state().InputUnit, int16_t(0));
        QVERIFY(w.get<QRadioButton>(names::InputUnitOptions[0])->isChecked());
        QVERIFY(w.context.InputEdited());
        QCOMPARE(w.state().project.Beam(shown).Span, 6.5f);
    }

    // Saved, read again: the beams come back and beam 1 is shown.
    void saveAndReadAgain() {
        test::ScriptedAnswers answers;
        Window w;
        w.TypeRolledBeam("G1", "7.2");
        w.Click(names::AddBeamButton);
        w.TypeRolledBeam("G2", "6.0");
        w.Click(names::AddBeamButton);
        w.Type(names::MemberNameBox, "G2s");
        w.context.NoteInputEdit();
        const QString path = w.dir.filePath("three.Tav");
        answers.file(path);
        w.form->fileCommands().SaveAs();
        QCOMPARE(w.state().project.Beam(2).MemberName, std::string("G2s"));
        QVERIFY(QFileInfo::exists(path));

        Window again;
        answers.file(path);
        again.form->fileCommands().Read();
        QCOMPARE(again.ListEntries(), (QStringList{"G1", "G2s"}));
        QCOMPARE(again.list()->currentRow(), 0);
        QCOMPARE(again.get<QLineEdit>(names::MemberNameBox)->text(), QStringLiteral("G1"));
        QCOMPARE(again.get<QListWidget>(names::LoadList)->count(), 1);
        QCOMPARE(again.context.Binding() == InputBinding::Detached, false);
        QVERIFY(again.state().project.Beam(2) == w.state().project.Beam(2));
    }

    // A name longer than the box takes (older files hold up to 65535 bytes):
    // the list shows its first 18 characters, the box and the file the whole.
    void longNameIsShortInTheListOnly() {
        test::ScriptedAnswers answers;
        Project project;
        const std::string longName = "大梁ｽﾊﾟﾝ中央G" + std::string(3000, 'x');
        const std::string names[] = {longName, "G2"};
        for (int n = 1; n <= 2; ++n) project.Beam(n).MemberName = names[n - 1];
        project.Settings.BeamCount = 2;
        QTemporaryDir dir;
        const QString path = dir.filePath("long.Tav");
        QVERIFY(WriteProjectFile(U8(path), project).ok);
        Window w;
        answers.file(path);
        w.form->fileCommands().Read();
        const QString shown = QStringLiteral("大梁ｽﾊﾟﾝ中央Gxxxxxxxxx");
        QCOMPARE(shown.size(), 18);
        QCOMPARE(w.ListEntries(), (QStringList{shown, "G2"}));
        QCOMPARE(w.get<QLineEdit>(names::MemberNameBox)->text(), Q(longName));
        QCOMPARE(w.state().project.Beam(1).MemberName, longName);
        // Switching beams fills the list again the same way.
        w.list()->setCurrentRow(1);
        w.list()->setCurrentRow(0);
        QCOMPARE(w.ListEntries(), (QStringList{shown, "G2"}));
        QCOMPARE(w.get<QLineEdit>(names::MemberNameBox)->text(), Q(longName));
    }
};

QTEST_MAIN(BeamListControllerTest)
#include "beam_list_controller_test.moc"
