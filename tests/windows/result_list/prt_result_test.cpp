// The result list: lines padded by CP932 bytes, rows of the computed beams
// only, preselection, ｼﾞｬﾝﾌﾟ / ｷｬﾝｾﾙ / double click.
#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "common/cp932.h"
#include "result_list/prt_result.h"
#include "ui_support/scripted_answers.h"

using namespace zolk;
using ui::ResultListLine;

class PrtResultTest : public QObject {
    Q_OBJECT
private slots:
    // A name longer than 18 CP932 bytes is cut to 16 and followed by two blanks; one that fits is
    // padded to 18. The verdict takes 8 bytes, and the page stands right-aligned in the last 6.
    void linesArePaddedByBytes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ng");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("line");
        QTest::newRow("short") << "G1" << false << 1 << QStringLiteral(" G1                ＯＫ　　     1");
        QTest::newRow("trimmed, NG") << "  CG1 " << true << 12 << QStringLiteral(" CG1               設計不可    12");
        // The two kanji take 4 bytes and the 14 letters one each, 18 together: the field is full,
        // and the verdict follows without a blank.
        QTest::newRow("exactly 18 bytes") << "大梁ABCDEFGHIJKLMN" << false << 3
                                          << QStringLiteral(" 大梁ABCDEFGHIJKLMNＯＫ　　     3");
        // 19 letters are one byte too many, so A to P remain, 16 bytes, and two blanks fill the
        // field.
        QTest::newRow("too long: cut at 16 bytes") << "ABCDEFGHIJKLMNOPQRS" << false << 2
                                                    << QStringLiteral(" ABCDEFGHIJKLMNOP  ＯＫ　　     2");
        // Ten kanji make 20 bytes. Eight of them fill the 16 bytes that are kept.
        QTest::newRow("never inside a character") << "梁梁梁梁梁梁梁梁梁梁" << false << 2
                                                   << QStringLiteral(" 梁梁梁梁梁梁梁梁  ＯＫ　　     2");
        // Three characters with the voicing mark counted on its own, so 3 bytes and 15 blanks.
        // Counting UTF-8 bytes would give 9 and shift the columns.
        QTest::newRow("half-width kana count one byte") << "ｹﾞﾀ" << false << 5
                                                         << QStringLiteral(" ｹﾞﾀ               ＯＫ　　     5");
    }
    void linesArePaddedByBytes() {
        QFETCH(QString, name);
        QFETCH(bool, ng);
        QFETCH(int, page);
        QFETCH(QString, line);
        const std::string composed = ResultListLine(name.toStdString(), ng, page);
        QCOMPARE(QString::fromStdString(composed), line);
        // The width is the same in each row of the table: a leading blank, 18 for the name, 8 for
        // the verdict and 6 for the page, 33 in all.
        QCOMPARE(Cp932ByteLength(composed), std::size_t(1 + 18 + 8 + 3 + 3));
    }

    void rowsSkipBeamsNotComputed() {
        Project p;
        p.Settings.BeamCount = 3;
        p.Beam(1).MemberName = "G1";
        p.Beam(2).MemberName = "G2";
        p.Beam(2).NoCalc = 1;
        p.Beam(3).MemberName = "G3";
        BeamJudgementTable judgements{};
        // The tables count from 0 while Beam() counts from 1, so index 2 is beam 3.
        judgements[2].DesignNG = 1;
        std::array<int32_t, MaxBeams> pages{};
        pages = {1, 7, 1};  // beam 2's entry is left over from an earlier report
        const auto entries = ui::ResultListEntries(p, judgements, pages);
        QCOMPARE(entries.size(), std::size_t(2));
        // The entry keeps the beam's own number, 3, although it is the second row, and its page
        // comes from index 2, not from the entry of the skipped beam.
        QCOMPARE(entries[1].beamNumber, 3);
        QCOMPARE(entries[1].page, 1);
        QVERIFY(QString::fromStdString(entries[1].line).contains(QStringLiteral("設計不可")));
        // Without the report's table, every second printed beam is a lower block.
        QVERIFY(!entries[0].lowerHalf);
        // Parity goes by printed rows: G3 is the second one printed and so a lower block, though
        // its beam number is odd.
        QVERIFY(entries[1].lowerHalf);
        QVERIFY(entries[1].memberCase.empty());
    }

    // An OK beam whose largest moment lies beyond the judged one is marked ※ with
    // the note as its tooltip; an NG beam stays 設計不可.
    void aLargerMomentElsewhereIsMarked() {
        Project p;
        p.Settings.BeamCount = 2;
        p.Beam(1).MemberName = "G1";
        p.Beam(2).MemberName = "G2";
        BeamJudgementTable judgements{};
        judgements[1].DesignNG = 1;
        std::array<int32_t, MaxBeams> pages{};
        pages = {1, 1};
        std::array<bool, MaxBeams> elsewhere{};
        // Set for both beams, so that the unmarked row of G2 is due to its failing verdict and not
        // to the table.
        elsewhere = {true, true};
        const auto entries = ui::ResultListEntries(p, judgements, pages, &elsewhere);
        // The mark replaces one of the two full-width blanks after ＯＫ, so the verdict stays 8
        // bytes wide and the page column does not move.
        QCOMPARE(QString::fromStdString(entries[0].line), QStringLiteral(" G1                ＯＫ　※     1"));
        QVERIFY(QString::fromStdString(entries[1].line).contains(QStringLiteral("設計不可")));
        QVERIFY(!entries[1].momentElsewhere);
        ui::PrtResult list(nullptr, entries, 1);
        auto* rows = list.controls().get<QListWidget>("List1");
        QCOMPARE(rows->item(0)->toolTip(), QStringLiteral("※ 最大曲げモーメントが算定位置の値を超えています"));
        QVERIFY(list.CopyText().contains(QStringLiteral("G1\tＯＫ※\t1")));
    }

    // 設計不可 stands out in red; Ctrl+C copies the rows with Japanese captions.
    void failingBeamsInRedAndCopy() {
        Project p;
        p.Settings.BeamCount = 3;
        // The blanks around this name must be gone from the copied text below.
        p.Beam(1).MemberName = " G1 ";
        p.Beam(2).MemberName = "大梁G2";
        p.Beam(3).MemberName = "G3";
        BeamJudgementTable judgements{};
        judgements[1].DesignNG = 1;
        std::array<int32_t, MaxBeams> pages{};
        pages = {1, 1, 2};
        ui::PrtResult list(nullptr, ui::ResultListEntries(p, judgements, pages), 1);
        auto* rows = list.controls().get<QListWidget>("List1");
        QCOMPARE(rows->item(1)->foreground().color(), QColor(255, 0, 0));
        // NoBrush means that no colour was set, so passing rows keep the list's ordinary text
        // colour.
        QCOMPARE(rows->item(0)->foreground().style(), Qt::NoBrush);
        QCOMPARE(rows->item(2)->foreground().style(), Qt::NoBrush);

        // The window has to be on screen before the key sequence is sent, and the clipboard is
        // emptied first so that an older text cannot satisfy the comparison.
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QApplication::clipboard()->clear();
        QTest::keySequence(rows, QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("部材名\t判定\tﾍﾟｰｼﾞ\nG1\tＯＫ\t1\n大梁G2\t設計不可\t1\nG3\tＯＫ\t2\n"));
    }

    // A member's verdict over all its cases names the case that decides it;
    // where its block stands comes from the report, not from the row's parity.
    void membersNameTheirGoverningCase() {
        Project p;
        p.Settings.BeamCount = 3;
        p.Beam(1).MemberName = "G1";
        p.Beam(2).MemberName = "G2";
        p.Beam(3).MemberName = "B3";
        BeamJudgementTable judgements{};
        judgements[1].DesignNG = 1;
        const std::array<int32_t, MaxBeams> pages{1, 2, 3};
        const std::array<bool, MaxBeams> elsewhere{};
        const std::array<bool, MaxBeams> lower{};  // G2 takes a page of its own, B3 the next page's top
        // The third case is left empty on purpose: B3 must then have no text after its page, no
        // tooltip and nothing extra in the copied row.
        std::array<std::string, MaxBeams> cases{};
        cases[0] = "長期";
        cases[1] = "地震(負)";
        // With the table of lower blocks given, parity is not used: G2 is the second printed row
        // and would otherwise count as a lower block.
        const auto entries = ui::ResultListEntries(p, judgements, pages, &elsewhere, &lower, &cases);
        QCOMPARE(QString::fromStdString(entries[0].line), QStringLiteral(" G1                ＯＫ　　     1 長期"));
        QCOMPARE(QString::fromStdString(entries[1].line), QStringLiteral(" G2                設計不可     2 地震(負)"));
        QCOMPARE(QString::fromStdString(entries[2].line), QStringLiteral(" B3                ＯＫ　　     3"));
        QVERIFY(!entries[1].lowerHalf);
        ui::PrtResult list(nullptr, entries, 2);
        auto* rows = list.controls().get<QListWidget>("List1");
        QCOMPARE(rows->item(0)->data(Qt::AccessibleDescriptionRole).toString(),
                 QStringLiteral("部材条件: 全ケースで OK (支配ケース 長期)"));
        QCOMPARE(rows->item(1)->toolTip(), QStringLiteral("部材条件: 全ケースで NG (支配ケース 地震(負))"));
        QVERIFY(rows->item(2)->toolTip().isEmpty());
        QCOMPARE(list.CopyText(), QStringLiteral("部材名\t判定\tﾍﾟｰｼﾞ\nG1\tＯＫ 長期\t1\nG2\t設計不可 地震(負)\t2\nB3\tＯＫ\t3\n"));
        // Nothing is selected by hand: the 2 given to the constructor preselects G2's row, and the
        // button takes its page and block from there.
        list.controls().get<QPushButton>("Command1_1")->click();
        QCOMPARE(list.chosenPage(), 2);
        QVERIFY(!list.chosenLowerHalf());
    }

    void buttonsAndDoubleClick() {
        test::ScriptedAnswers answers;
        // Beam number, page and line. The numbers 1, 3 and 4 differ from the rows 1, 2 and 3, so
        // mixing up the two would show in the checks.
        std::vector<ui::ResultListEntry> entries = {{1, 1, " G1"}, {3, 1, " G3"}, {4, 2, " G4"}};
        {
            ui::PrtResult list(nullptr, entries, 2);
            auto* rows = list.controls().get<QListWidget>("List1");
            // The constructor's last argument is a row counted from 1, while the list widget
            // counts from 0: 2 selects index 1. A 0 also falls on the first row, as the next block
            // shows.
            QCOMPARE(rows->currentRow(), 1);
            QCOMPARE(list.windowTitle(), QStringLiteral("ZOLK-Tav /鉄骨梁断面算定"));
            rows->setCurrentRow(2);
            list.controls().get<QPushButton>("Command1_1")->click();
            // chosenRow counts from 1 as well, so index 2 comes back as 3, with the page of that
            // entry.
            QCOMPARE(list.chosenRow(), 3);
            QCOMPARE(list.chosenPage(), 2);
        }
        {
            ui::PrtResult list(nullptr, entries, 0);
            QCOMPARE(list.controls().get<QListWidget>("List1")->currentRow(), 0);
            list.controls().get<QPushButton>("Command1_0")->click();
            // 0 stands for no choice. The first row was highlighted all the same, so callers must
            // go by chosenRow and not by the selection.
            QCOMPARE(list.chosenRow(), 0);
            QCOMPARE(list.result(), int(QDialog::Rejected));
        }
        {
            ui::PrtResult list(nullptr, entries, 1);
            auto* rows = list.controls().get<QListWidget>("List1");
            // The signal below is sent by hand and does not move the current row as a real double
            // click would, so the row is set first.
            rows->setCurrentRow(1);
            emit rows->itemDoubleClicked(rows->item(1));
            QCOMPARE(list.chosenRow(), 2);
            QCOMPARE(list.result(), int(QDialog::Accepted));
        }
        {
            // With no rows there is nothing to jump to, so the button is disabled even though row
            // 1 was asked for.
            ui::PrtResult list(nullptr, {}, 1);
            QVERIFY(!list.controls().get<QPushButton>("Command1_1")->isEnabled());
        }
        // None of these ways out of the dialog may raise a message.
        QVERIFY(answers.asked.empty());
    }
};

QTEST_MAIN(PrtResultTest)
#include "prt_result_test.moc"
