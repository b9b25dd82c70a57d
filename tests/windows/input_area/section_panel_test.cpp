// The section block: kinds and editions, the rolled-section list and its
// remembered choices, the grades, the built-up row and the typed-in properties.
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionComboBox>
#include <QtTest>

#include "main_window/ui_setup.h"
#include "draft/input_check.h"
#include "input_area/section_panel.h"
#include "input_area_fixture.h"
#include "ui_support/scripted_answers.h"
#include "input_area/control_names.h"

using namespace zolk;
using test::AreaFixture;

namespace names = zolk::ui::names;

// Drives the section block through its widgets with clicks, keys and focus changes, then compares
// widget texts, the values in the context and the messages that were asked. The widget tests
// create the ScriptedAnswers object before the fixture, so it is in place while the fixture is
// built and outlives it. Messages end up in that object, where an empty `asked` list means nothing
// was refused or noted. Kinds, editions and boxes are addressed by their index in the name arrays,
// and the pair of kind and edition is also the key for a remembered choice. Tests build their own
// fixture, so no choice carries over from one to the next.
class SectionPanelTest : public QObject {
    Q_OBJECT

    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    static QRadioButton* option(const AreaFixture& f, const QString& name) { return f.get<QRadioButton>(name); }
    // Finds a kind's button from its index. It stays usable in a test where a local variable
    // called `option` hides the lookup helper of that name.
    static QRadioButton* option1(const AreaFixture& f, int kind) {
        return option(f, names::KindOptions[kind]);
    }

private slots:
    // A fresh area must show kind 0 in edition 1 with its first entry and properties, without any
    // click. The list entries carry a leading space and the remembered text does not, so the two
    // expected strings differ by that space.
    void startUpState() {
        test::ScriptedAnswers answers;
        AreaFixture f;
        QVERIFY(option(f, names::KindOptions[0])->isChecked());
        QVERIFY(option(f, names::EditionOptions[1])->isChecked());
        auto* combo1 = f.get<QComboBox>(names::DesignationCombo);
        QCOMPARE(combo1->currentIndex(), 0);
        QCOMPARE(combo1->currentText(), QStringLiteral(" H-100x50x5x7x8"));
        QCOMPARE(combo1->count(), 28);
        auto* combo2 = f.get<QComboBox>(names::GradeCombo);
        QCOMPARE(combo2->currentText(), QStringLiteral("SS400"));
        // Both operands are float, so QCOMPARE uses its tolerant floating-point comparison instead
        // of exact equality.
        QCOMPARE(f.ctx.Grades().F.at(0), 2.4f);
        // Filling the lists and showing the first entry must not count as an edit, so both flags
        // are still false here.
        QCOMPARE(f.ctx.Modified(), false);
        QCOMPARE(f.ctx.InputEdited(), false);
        QCOMPARE(f.area->section().rememberedText(0, 1), QStringLiteral("H-100x50x5x7x8"));
        // The first entry's properties are shown, locked white on black.
        QVERIFY(f.box(names::PropertyBoxes[0])->isReadOnly());
        QVERIFY(f.properties().at(0).toDouble() > 0);
        QCOMPARE(f.box(names::PropertyBoxes[0])->palette().color(QPalette::Base), QColor(Qt::black));
        QVERIFY(!f.get(names::PropertiesButton)->isVisible());
        QVERIFY(!f.box(names::PlateBoxes[0])->isVisible());
        QVERIFY(answers.asked.empty());
    }

    // Kinds 0 to 2 have two editions, kind 3 has a list but no edition choice, and kinds 4 and 5
    // have neither. The column names and types must match the QFETCH lines of the test below.
    void kindsEnableTheEditions_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("editions");
        QTest::addColumn<bool>("combo");
        for (int kind = 0; kind < 6; ++kind) {
            QTest::addRow("kind %d", kind) << kind << (kind <= 2) << (kind <= 3);
        }
    }
    void kindsEnableTheEditions() {
        QFETCH(int, kind);
        QFETCH(bool, editions);
        QFETCH(bool, combo);
        test::ScriptedAnswers answers;
        AreaFixture f;
        // Cleared before the clicks, so the flags checked at the end can only come from choosing a
        // kind.
        f.clearFlags();
        // Kind 0 is already checked at start-up, and clicking a checked radio button changes
        // nothing. The test therefore goes to kind 1 first and comes back, which makes kind 0 a
        // real change.
        click(option(f, names::KindOptions[kind == 0 ? 1 : kind]));
        if (kind == 0) click(option(f, names::KindOptions[0]));
        QCOMPARE(f.ctx.SectionKind(), int16_t(kind));
        QCOMPARE(option(f, names::EditionOptions[0])->isEnabled(), editions);
        QCOMPARE(option(f, names::EditionOptions[1])->isEnabled(), editions);
        QCOMPARE(f.get(names::DesignationCombo)->isVisible(), combo);
        QCOMPARE(f.get(names::PropertiesButton)->isVisible(), kind == 4);
        QCOMPARE(f.box(names::PlateBoxes[2])->isVisible(), kind == 4);
        // Only kind 5 takes typed properties; for the other kinds the boxes show results and stay
        // locked.
        QCOMPARE(f.box(names::PropertyBoxes[0])->isReadOnly(), kind != 5);
        QCOMPARE(f.ctx.Modified(), true);
        QCOMPARE(f.ctx.InputEdited(), true);
    }

    // Walks through kinds and editions, changing one at a time, and checks that each pair returns
    // with its own choice. A single shared index would fail at the first return to kind 0, which
    // must show entry 5 and not entry 2.
    void rememberedChoicePerKindAndEdition() {
        test::ScriptedAnswers answers;
        AreaFixture f;
        auto* combo1 = f.get<QComboBox>(names::DesignationCombo);
        // Setting the index from code does not emit `activated`, which Qt reserves for a choice by
        // the user. The signal is emitted by hand so that the panel's handler runs as it would
        // after a pick from the list.
        const auto choose = [&](int index) {
            combo1->setCurrentIndex(index);
            emit combo1->activated(index);
        };
        choose(5);
        const QString narrowFive = combo1->currentText();
        click(option(f, names::KindOptions[1]));
        choose(2);
        const QString mediumTwo = combo1->currentText();
        click(option(f, names::KindOptions[0]));
        QCOMPARE(combo1->currentText(), narrowFive);
        // The arguments are kind and edition: kind 0 in edition 1 holds entry 5, although kind 1
        // was used in between.
        QCOMPARE(f.area->section().rememberedIndex(0, 1), 5);
        // The old edition keeps its own choice.
        click(option(f, names::EditionOptions[0]));
        QCOMPARE(f.ctx.JisTableType(), int16_t(0));
        // Nothing has been chosen for kind 0 in edition 0 yet, so it starts at its first entry and
        // does not take over the 5 from edition 1.
        QCOMPARE(combo1->currentIndex(), 0);
        QCOMPARE(combo1->currentText(), QStringLiteral(" H-100x50x5x7x8"));
        choose(3);
        click(option(f, names::EditionOptions[1]));
        QCOMPARE(combo1->currentText(), narrowFive);
        click(option(f, names::KindOptions[1]));
        QCOMPARE(combo1->currentText(), mediumTwo);
        // Reaches kind 0 in edition 0 by way of kind 1 in edition 0, so entry 3 has to come back
        // through a change of kind. Earlier the same kind was reached through a change of edition.
        click(option(f, names::EditionOptions[0]));
        click(option(f, names::KindOptions[0]));
        QCOMPARE(combo1->currentIndex(), 3);
        QCOMPARE(f.area->section().rememberedText(0, 0), combo1->itemText(3).trimmed());
    }

    // Edition 0 turns the colours of the list's edit field round for the kinds that have editions.
    // Kind 3 has none, so it stays black on white whichever edition was chosen before it.
    void oldTablesShowInverted_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("inverted");
        QTest::newRow("old narrow") << 0 << 0 << true;
        QTest::newRow("old wide") << 0 << 2 << true;
        QTest::newRow("old constant outer") << 0 << 3 << false;
        QTest::newRow("new narrow") << 1 << 0 << false;
        QTest::newRow("new constant outer") << 1 << 3 << false;
    }
    void oldTablesShowInverted() {
        QFETCH(int, edition);
        QFETCH(int, kind);
        QFETCH(bool, inverted);
        test::ScriptedAnswers answers;
        AreaFixture f;
        // The edition is clicked before the kind because kind 3 disables the edition buttons, and
        // a click on a disabled button would do nothing.
        click(option(f, names::EditionOptions[edition]));
        click(option(f, names::KindOptions[kind]));
        auto* combo1 = f.get<QComboBox>(names::DesignationCombo);
        QCOMPARE(combo1->lineEdit()->palette().color(QPalette::Base), inverted ? QColor(Qt::black) : QColor(Qt::white));
        QCOMPARE(combo1->lineEdit()->palette().color(QPalette::Text), inverted ? QColor(Qt::white) : QColor(Qt::black));
    }

    // Typing filters the list; a typed designation is read like a table entry.
    void typingFiltersAndReads() {
        test::ScriptedAnswers answers;
        AreaFixture f;
        click(option(f, names::KindOptions[1]));
        auto* combo1 = f.get<QComboBox>(names::DesignationCombo);
        QCompleter* completer = combo1->completer();
        QVERIFY(completer);
        // Asks the completer directly, with no popup involved. The digits stand inside "
        // H-588x300x12x20x13", so a match shows that the filter looks anywhere in an entry and not
        // just at its start.
        completer->setCompletionPrefix(QStringLiteral("588"));
        QCOMPARE(completer->completionCount(), 1);
        QCOMPARE(completer->currentCompletion(), QStringLiteral(" H-588x300x12x20x13"));

        f.clearFlags();
        combo1->lineEdit()->setFocus(Qt::MouseFocusReason);
        // Selecting the old text first makes the typed keys replace it instead of adding to it.
        combo1->lineEdit()->selectAll();
        QTest::keyClicks(combo1->lineEdit(), QStringLiteral("H-400x200x8x13x13"));
        QTest::keyClick(combo1->lineEdit(), Qt::Key_Return);
        QCOMPARE(f.area->section().rememberedText(1, 1), QStringLiteral("H-400x200x8x13x13"));
        QCOMPARE(f.ctx.InputEdited(), true);
        // Flanges and web alone give (200 × 400³ − 192 × 374³) / 12 mm4, about 22965 cm4. The
        // lower bound lies above that, so it also shows that the fillet of 13 is counted.
        QVERIFY(f.properties().at(0).toDouble() > 23000);  // about 23700 cm4 for this size
        QVERIFY(f.properties().at(0).toDouble() < 24500);
        // A typed name of a list entry selects that entry.
        combo1->lineEdit()->selectAll();
        // Typed without the leading space the list entry has, so the lookup must ignore that space
        // to find it.
        QTest::keyClicks(combo1->lineEdit(), QStringLiteral("H-588x300x12x20x13"));
        QTest::keyClick(combo1->lineEdit(), Qt::Key_Return);
        QCOMPARE(combo1->itemText(combo1->currentIndex()), QStringLiteral(" H-588x300x12x20x13"));
        QCOMPARE(f.area->section().rememberedIndex(1, 1), combo1->currentIndex());
    }

    void thickRolledPlatesGetANote() {
        test::ScriptedAnswers answers;
        AreaFixture f;
        click(option(f, names::KindOptions[2]));
        auto* combo1 = f.get<QComboBox>(names::DesignationCombo);
        const int thick = combo1->findText(QStringLiteral(" H-498x432x45x70x22"));
        QVERIFY(thick >= 0);
        combo1->setCurrentIndex(thick);
        emit combo1->activated(thick);
        // Web 45 and flange 70 are both above 40, yet the whole list of messages must hold just
        // one note.
        QCOMPARE(answers.texts(), QStringList{QStringLiteral("板厚が 40mm を超えています。")});
        const int thin = combo1->findText(QStringLiteral(" H-400x400x13x21x22"));
        QVERIFY(thin >= 0);
        combo1->setCurrentIndex(thin);
        emit combo1->activated(thin);
        // The count is still 1 from the thick section: a web of 13 and a flange of 21 add no note.
        QCOMPARE(answers.asked.size(), size_t(1));
        // Under the thickness F option 70 mm is within the code's range: no note.
        {
            // The options are copied out, changed and set back as a whole, so the other options
            // keep their values.
            CheckOptions o = f.ctx.ProjectCheckOptions();
            o.thickPlateF = true;
            f.ctx.SetProjectCheckOptions(o);
        }
        combo1->setCurrentIndex(thick);
        emit combo1->activated(thick);
        QCOMPARE(answers.asked.size(), size_t(1));
    }

    void gradeChoiceMarksTheInput() {
        test::ScriptedAnswers answers;
        AreaFixture f;
        f.clearFlags();
        auto* combo2 = f.get<QComboBox>(names::GradeCombo);
        const int sm490 = combo2->findText(QStringLiteral("SM490A"));
        combo2->setCurrentIndex(sm490);
        emit combo2->activated(sm490);
        QCOMPARE(f.ctx.InputEdited(), true);
        // A grade's position in the list is also its position in `F`, so the two must be kept in
        // the same order.
        QCOMPARE(f.ctx.Grades().F.at(static_cast<size_t>(sm490)), 3.3f);
    }

    void builtUpRowAndCommand3() {
        test::ScriptedAnswers answers;
        AreaFixture f;
        click(option(f, names::KindOptions[4]));
        QCOMPARE(f.get<QLabel>(names::PlateSeparators[0])->text(), QStringLiteral("BH-"));
        // No sizes are entered yet, so zeros are shown instead of blanks. The first two properties
        // have one decimal and the last two have two.
        QCOMPARE(f.properties(), (QStringList{"0.0", "0.0", "0.00", "0.00"}));
        // The row lies where Combo1 was, boxes 150 twips apart, in order.
        const QRect combo = f.get(names::DesignationCombo)->geometry();
        QCOMPARE(f.box(names::PlateBoxes[0])->y(), combo.top() + ui::TwipsToPixels(105));
        for (int k = 1; k < 5; ++k) {
            // QRect::right() is the last pixel inside the box, hence the + 1 before the gap is
            // added.
            QCOMPARE(f.box(names::PlateBoxes[k])->x(),
                     f.box(names::PlateBoxes[k - 1])->geometry().right() + 1 + ui::TwipsToPixels(150));
        }
        const QStringList sizes{"400", "200", "9", "12", "0"};
        // The sizes go in the order H, B, tw, tf, r, which is also their order in the designation
        // text.
        for (int k = 0; k < 5; ++k) f.box(names::PlateBoxes[k])->setText(sizes[k]);
        QCOMPARE(f.area->section().BuiltUpDesignationText(), QStringLiteral("BH-400x200x9x12x0"));
        click(f.get<QPushButton>(names::PropertiesButton));
        QVERIFY(answers.asked.empty());
        // Kind 4 has no edition buttons in use, but its text is still kept under the edition that
        // was selected, here 1.
        QCOMPARE(f.area->section().rememberedText(4, 1), QStringLiteral("BH-400x200x9x12x0"));
        const QStringList good = f.properties();
        // With no fillet the value is (200 × 400³ − 191 × 376³) / 12 mm4, about 22058 cm4.
        QVERIFY(good.at(0).toDouble() > 20000);
        QCOMPARE(good.at(2), QStringLiteral("33.84"));  // (400 - 24) x 9 mm2

        // A faulty size: the rule's message, the shown properties stay.
        f.box(names::PlateBoxes[4])->setText("96");
        click(f.get<QPushButton>(names::PropertiesButton));
        // With r = 96 and tw = 9 the rule needs B above 2 × 96 + 9 = 201, and B is 200, so the
        // size fails by a narrow margin. The lines of the message are separated by carriage
        // returns.
        QCOMPARE(answers.texts(), QStringList{QStringLiteral("フィレット値(r)に矛盾があります。\r\rB ＞ 2･r + tw にして下さい。")});
        QCOMPARE(answers.asked[0].title, QStringLiteral("確認ﾒｯｾｰｼﾞ"));
        QCOMPARE(f.properties(), good);
    }

    // A part of a size: one entry holding it is taken; several or none are
    // refused with Enter and on leaving the box, naming the box and at most
    // five of the entries, and nothing of the input changes.
    void partOfASizeIsTakenOrRefused() {
        test::ScriptedAnswers answers;
        AreaFixture f;
        click(option(f, names::KindOptions[1]));
        auto* combo1 = f.get<QComboBox>(names::DesignationCombo);
        QLineEdit* edit = combo1->lineEdit();
        QStringList entries;
        for (int i = 0; i < combo1->count(); ++i) entries << combo1->itemText(i).trimmed();
        // Works out the expected matches from the list itself, ignoring case, so the checks below
        // follow the table's content instead of fixed counts.
        const auto holding = [&](const QString& part) {
            QStringList out;
            for (const QString& e : entries)
                if (e.contains(part, Qt::CaseInsensitive)) out << e;
            return out;
        };
        const auto typeIn = [&](const QString& text) {
            edit->setFocus(Qt::MouseFocusReason);
            edit->selectAll();
            QTest::keyClicks(edit, text);
        };
        // States what the case rests on: if the table gained a second entry with 588, this line
        // would fail first and show why.
        QCOMPARE(holding("588").size(), 1);
        typeIn(QStringLiteral("588"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(combo1->itemText(combo1->currentIndex()), QStringLiteral(" H-588x300x12x20x13"));
        QVERIFY(f.properties().at(0).toDouble() > 100000);
        QVERIFY(answers.asked.empty());

        // Taken after the accepted entry, as the state that the refusals below must leave
        // untouched.
        const QStringList before = f.properties();
        const QStringList several = holding("x300x");
        // More than five matches are needed, both for the line that counts the rest and for
        // `several[5]` to exist.
        QVERIFY(several.size() > 5);
        f.clearFlags();
        typeIn(QStringLiteral("x300x"));
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY2(answers.asked.size() == 1, qPrintable(answers.texts().join("|")));
        const QString message = answers.lastText();
        QVERIFY2(message.startsWith(QStringLiteral("断面「x300x」に当てはまる断面が %1 個あります。").arg(several.size())),
                 qPrintable(message));
        // Looking for the entry with its indent and the carriage returns on both sides makes it a
        // line of its own, so a longer entry that contains it cannot pass for it.
        for (int i = 0; i < 5; ++i) QVERIFY2(message.contains("\r  " + several[i] + "\r"), qPrintable(several[i]));
        QVERIFY(!message.contains(several[5]));
        QVERIFY(message.contains(QStringLiteral("ほか %1 個").arg(several.size() - 5)));
        // The refused text stays in the box for correcting, while the properties and the
        // remembered choice remain those of the last accepted section.
        QCOMPARE(edit->text().trimmed(), QStringLiteral("x300x"));
        QCOMPARE(f.properties(), before);
        QCOMPARE(f.area->section().rememberedText(1, 1), QStringLiteral("H-588x300x12x20x13"));

        // Leaving it: the focus comes back with the same refusal.
        QVERIFY(!combo1->completer()->popup()->isVisible());
        f.get(names::MemberNameBox)->setFocus(Qt::MouseFocusReason);
        // The check on leaving finishes through the event loop, so the test waits for it before
        // counting messages. The return of the focus is waited for as well.
        QTRY_VERIFY(!f.area->fields().busy());
        QCOMPARE(answers.asked.size(), std::size_t(2));
        QCOMPARE(answers.lastText(), message);
        QTRY_VERIFY(edit->hasFocus());
        QCOMPARE(f.properties(), before);

        // A part no entry holds.
        QVERIFY(holding("999").isEmpty());
        typeIn(QStringLiteral("999"));
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY2(answers.lastText().startsWith(QStringLiteral("断面「999」に当てはまる断面が一覧にありません。")),
                 qPrintable(answers.lastText()));
        QCOMPARE(f.properties(), before);
    }

    // Each row types one text into one box and leaves it; an empty message means the box must
    // accept the text. H refuses zero while r accepts it, and r refuses a negative number.
    void builtUpBoxesLostFocus_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("thickPlateF");
        const QString size = QStringLiteral("断面サイズの数値に誤りがあります。");
        const QString thick = QStringLiteral("板厚が 40mm を超えています。");
        QTest::newRow("H zero") << names::PlateBoxes[0] << "0" << size << false;
        // The expected text comes from NumberTextMessage itself, so this row checks that the right
        // box is named and not how the message is worded.
        QTest::newRow("B text") << names::PlateBoxes[1] << "x"
                                << QString::fromStdString(NumberTextMessage("ＢＨ材の断面サイズ B")) << false;
        // A comma is not taken as a decimal point: the text counts as no number instead of being
        // read as 40 or 40.5.
        QTest::newRow("H decimal comma") << names::PlateBoxes[0] << "40,5"
                                         << QString::fromStdString(NumberTextMessage("ＢＨ材の断面サイズ H")) << false;
        QTest::newRow("r negative") << names::PlateBoxes[4] << "-1" << size << false;
        QTest::newRow("empty passes") << names::PlateBoxes[0] << "" << "" << false;
        // The limit itself is allowed: 40 passes and 40.5 in the next row does not.
        QTest::newRow("tw 40 passes") << names::PlateBoxes[2] << "40" << "" << false;
        QTest::newRow("tw 40.5") << names::PlateBoxes[2] << "40.5" << thick << false;
        QTest::newRow("tf 41") << names::PlateBoxes[3] << "41" << thick << false;
        // The thickness limit applies to tw and tf only, so 50 is accepted for H here and for r in
        // the next row.
        QTest::newRow("H 50 passes") << names::PlateBoxes[0] << "50" << "" << false;
        QTest::newRow("r 50 passes") << names::PlateBoxes[4] << "50" << "" << false;
        QTest::newRow("r 0 passes") << names::PlateBoxes[4] << "0" << "" << false;
        // Under the thickness F option plates go up to the code's 100 mm.
        const QString beyond100 = QStringLiteral("板厚が 100mm を超えています。");
        QTest::newRow("F option: tf 70 passes") << names::PlateBoxes[3] << "70" << "" << true;
        QTest::newRow("F option: tw 100 passes") << names::PlateBoxes[2] << "100" << "" << true;
        QTest::newRow("F option: tf 101") << names::PlateBoxes[3] << "101" << beyond100 << true;
    }
    void builtUpBoxesLostFocus() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(bool, thickPlateF);
        test::ScriptedAnswers answers;
        AreaFixture f;
        {            CheckOptions o = f.ctx.ProjectCheckOptions();            o.thickPlateF = thickPlateF;            f.ctx.SetProjectCheckOptions(o);        }
        click(option(f, names::KindOptions[4]));
        f.type(box, text);
        f.leave(box, names::MemberNameBox);
        // The whole list is compared, so a second message for the same box would fail too.
        QCOMPARE(answers.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
        // After a refusal the focus is back in the box with its text selected, so typing again
        // replaces the faulty value.
        if (!message.isEmpty()) {
            QVERIFY(f.box(box)->hasFocus());
            QCOMPARE(f.box(box)->selectedText(), text);
        }
        QCOMPARE(f.box(box)->text(), text);
    }

    // Kind 5 takes its starting values from the stored beam on show, and leaves the boxes empty
    // when there is none.
    void directPropertiesFromTheShownBeamOnly() {
        test::ScriptedAnswers answers;
        AreaFixture f;
        // Fills the record of beam 1 without raising the beam count. The record alone must not be
        // enough for its values to appear.
        test::EditProject(f.ctx, [&](Project& p) {
            BeamRecord& beam = p.Beam(1);
            beam.Ix = 23700;
            beam.Zx = 1190.456;
            beam.Asx = 30.125;
            beam.A = 84.12;
        });
        // No stored beam shown: the boxes stay empty.
        click(option(f, names::KindOptions[5]));
        QCOMPARE(f.properties(), (QStringList{"", "", "", ""}));
        QVERIFY(!f.box(names::PropertyBoxes[0])->isReadOnly());
        QCOMPARE(f.box(names::PropertyBoxes[0])->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(f.get<QLabel>(names::PlateSeparators[0])->text(), QStringLiteral("断面性能を入力してください。"));
        QVERIFY(!f.get(names::PropertiesButton)->isVisible());
        // Leaves kind 5 and returns to it, since the boxes are filled when the kind is chosen and
        // a click on the button already checked would not do that again.
        click(option(f, names::KindOptions[0]));
        test::EditProject(f.ctx, [](Project& p) { p.Settings.BeamCount = 1; });
        click(option(f, names::KindOptions[5]));
        // Shows the rounding: 1190.456 becomes 1190.5, and 30.125, an exact tie in binary, goes up
        // to 30.13 where rounding half to even would give 30.12.
        QCOMPARE(f.properties(), (QStringList{"23700.0", "1190.5", "30.13", "84.12"}));
        // Typing marks the input; there is no lost-focus check.
        f.clearFlags();
        f.type(names::PropertyBoxes[0], "-5");
        f.leave(names::PropertyBoxes[0], names::PropertyBoxes[1]);
        // Even a negative property is accepted on leaving the box, unlike the sizes of a built-up
        // section.
        QVERIFY(answers.asked.empty());
        QCOMPARE(f.ctx.InputEdited(), true);
        // The input belongs to no stored beam.
        f.ctx.ClearInput();
        click(option(f, names::KindOptions[0]));
        click(option(f, names::KindOptions[5]));
        QCOMPARE(f.properties(), (QStringList{"", "", "", ""}));
    }

    void hugePropertiesAreCapped() {
        test::ScriptedAnswers answers;
        AreaFixture f;
        click(option(f, names::KindOptions[4]));
        // Calls the panel directly, so the thickness check on leaving a box plays no part. The
        // section works out at about 4.07 × 10¹⁰ cm4, four times the cap of 10¹⁰ that the box must
        // show.
        f.area->section().ShowSectionProperties(QStringLiteral("BH-9999x9999x10x1000x0"));
        QVERIFY(answers.asked.empty());
        QCOMPARE(f.box(names::PropertyBoxes[0])->text(), QStringLiteral("10000000000.0"));
        // A designation made of zeros gives zero properties, not blanks or the values shown
        // before.
        f.area->section().ShowSectionProperties(QStringLiteral("H-0x0x0x0x0"));
        QCOMPARE(f.properties(), (QStringList{"0.0", "0.0", "0.00", "0.00"}));
    }

    void programSelectionDoesNotMark() {
        test::ScriptedAnswers answers;
        AreaFixture f;
        {
        // The hold lasts as long as this named object, so it covers both selections and ends with
        // the block. Without a name it would be gone before the first of them.
        const auto filling = f.area->fill().Hold();
        f.area->section().SelectKind(2);
        f.area->section().SelectJisType(0);
        }
        // Holding keeps the edit flags down but does not stop the selection from reaching the
        // context.
        QCOMPARE(f.ctx.SectionKind(), int16_t(2));
        QCOMPARE(f.ctx.Modified(), false);
        QCOMPARE(f.ctx.InputEdited(), false);
    }

    void handPointerFileReads() {
        // The path is joined from a build-time macro and a literal. The two pixels check that the
        // cursor's mask is applied, one outside the shape and one inside it.
        QImageReader reader(QStringLiteral(ZOLK_BIN_DIR "/Hand_point.cur"));
        const QImage image = reader.read();
        QCOMPARE(image.size(), QSize(32, 32));
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);   // transparent around the hand
        QCOMPARE(image.pixelColor(6, 5), QColor(Qt::white));  // inside the index finger
    }

    // Keyboard alone: the arrow keys walk the kinds (their handler runs), the
    // plate boxes are typed and Command3 is pressed with the space bar.
    void builtUpByKeyboard() {
        test::ScriptedAnswers answers;
        AreaFixture f;
        // From the checked button, as Tab enters a group.
        option(f, names::KindOptions[0])->setFocus(Qt::TabFocusReason);
        // Arrow keys move between the buttons by their place on the screen, not by index: Down
        // from kind 0 lands on kind 3, and Right from there on kind 4. Moving the buttons would
        // change the path this test expects.
        QTest::keyClick(option(f, names::KindOptions[0]), Qt::Key_Down);
        QVERIFY(option(f, names::KindOptions[3])->isChecked());
        QCOMPARE(f.ctx.SectionKind(), int16_t(3));
        QTest::keyClick(option(f, names::KindOptions[3]), Qt::Key_Right);
        QVERIFY(option(f, names::KindOptions[4])->isChecked());
        QCOMPARE(f.ctx.SectionKind(), int16_t(4));
        QVERIFY(f.box(names::PlateBoxes[0])->isVisible());
        f.box(names::PlateBoxes[0])->setFocus(Qt::TabFocusReason);
        const QStringList sizes{"400", "200", "9", "12", "0"};
        // Only the first box is given the focus by code; after that Tab must lead through the row
        // in order and from r on to the button.
        for (int k = 0; k < 5; ++k) {
            QLineEdit* box = f.box(names::PlateBoxes[k]);
            QVERIFY(box->hasFocus());
            QTest::keyClicks(box, sizes[k]);
            QTest::keyClick(box, Qt::Key_Tab);
        }
        QVERIFY(f.get(names::PropertiesButton)->hasFocus());
        QTest::keyClick(f.get(names::PropertiesButton), Qt::Key_Space);
        QVERIFY(f.properties().at(0).toDouble() > 20000);
        QVERIFY(answers.asked.empty());
    }

    void accessibleNames() {
        test::ScriptedAnswers answers;
        AreaFixture f;
        QCOMPARE(f.get(names::DesignationCombo)->accessibleName(), QStringLiteral("断面"));
        QCOMPARE(f.get(names::GradeCombo)->accessibleName(), QStringLiteral("材質"));
        // Listed in the order of the box arrays, so index k pairs a box with its name.
        const QStringList plates{"H", "B", "tw", "tf", "r"};
        for (int k = 0; k < 5; ++k) QCOMPARE(f.box(names::PlateBoxes[k])->accessibleName(), plates[k]);
        const QStringList props{"Io", "Zo", "Aso", "Ao"};
        for (int k = 0; k < 4; ++k) QCOMPARE(f.box(names::PropertyBoxes[k])->accessibleName(), props[k]);
        QCOMPARE(f.get(names::PropertiesButton)->toolTip(), QStringLiteral("入力したＢＨ材の断面性能を算定します"));
    }

    // A picture of the main window's input area for each section kind, for people to look at.
    void screenshotsOfEachKind() {
        // The application object is shared by the whole run, and Qt Test runs the slots in the
        // order they are declared, so the tests above this one come before this setup.
        ui::SetUpApplication(*qApp);
        test::ScriptedAnswers answers;
        AreaFixture f;
        // The folder is relative to the working directory of the run; mkpath also succeeds when it
        // already exists.
        QDir().mkpath(QStringLiteral("screenshots"));
        // This array hides the namespace alias of the same name, yet `names::` still works because
        // a lookup before `::` skips variables.
        const char* names[] = {"narrow", "medium", "wide", "constant_outer", "built_up", "direct"};
        for (int kind = 0; kind < 6; ++kind) {
            click(option(f, names::KindOptions[kind == 0 ? 1 : kind]));
            if (kind == 0) click(option(f, names::KindOptions[0]));
            if (kind == 4) {
                const QStringList sizes{"400", "200", "9", "12", "0"};
                for (int k = 0; k < 5; ++k) f.box(names::PlateBoxes[k])->setText(sizes[k]);
                click(f.get<QPushButton>(names::PropertiesButton));
            }
            const QString path = QStringLiteral("screenshots/section_kind_%1_%2.png").arg(kind).arg(names[kind]);
            // Saving returns false when the file cannot be written, so a missing picture fails the
            // test.
            QVERIFY(f.host.grab().save(path));
        }
        QVERIFY(answers.asked.empty());
    }

    // Every grade name reads whole in Combo2 and every kind's caption beside its
    // button, in the window font (the IPA fonts are wider than the layout's).
    void gradeNamesAndKindCaptionsFit() {
        ui::SetUpApplication(*qApp);
        test::ScriptedAnswers answers;
        AreaFixture f;
        auto* combo2 = f.get<QComboBox>(names::GradeCombo);
        QStyleOptionComboBox option;
        option.initFrom(combo2);
        // The room left for the text depends on whether the combo is editable, and initFrom fills
        // in only the general widget state, so this is set by hand.
        option.editable = combo2->isEditable();
        const QRect field =
            combo2->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo2);
        // Keeps the loop below from passing on an empty or nearly empty list.
        QVERIFY(combo2->count() > 10);
        for (int i = 0; i < combo2->count(); ++i) {
            const QString grade = combo2->itemText(i);
            QVERIFY2(combo2->fontMetrics().horizontalAdvance(grade) <= field.width(), qPrintable(grade));
        }
        for (int kind = 0; kind < 6; ++kind) {
            auto* button = option1(f, kind);
            // The size hint covers the button's indicator and its whole caption, so a hint wider
            // than the button means that the caption is cut off.
            QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->text()));
            // geometry() is relative to the parent widget, so this comparison has meaning only
            // while both controls share one parent.
            QVERIFY2(!button->geometry().intersects(combo2->geometry()), qPrintable(button->text()));
        }
    }
};

// Supplies main() with an application object and runs the private slots. The .moc file is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(SectionPanelTest)
#include "section_panel_test.moc"
