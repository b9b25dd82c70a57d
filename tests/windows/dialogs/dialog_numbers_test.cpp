// The integer conversions of the settings dialogs: halves to even, clamped.
#include <QtTest>
#include <cmath>
#include <limits>

#include "dialogs/dialog_numbers.h"

using namespace zolk;

// Pins down how typed text becomes a clamped integer. Each row's text goes through BoxNumber, and
// RoundToInt16 and RoundToInt32 must give that row's two expected values. The other tests feed NaN
// straight to the rounding and ask FitsCp932 which characters fit.
class DialogNumbersTest : public QObject {
    Q_OBJECT
private slots:
    void rounding_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("int16");
        QTest::addColumn<qint64>("int32");
        QTest::newRow("0.5") << "0.5" << 0 << qint64(0);
        QTest::newRow("1.5") << "1.5" << 2 << qint64(2);
        QTest::newRow("2.5") << "2.5" << 2 << qint64(2);
        // Rounding halves away from zero would give -3 here, and 3 for the 2.5 above.
        QTest::newRow("-2.5") << "-2.5" << -2 << qint64(-2);
        QTest::newRow("-3") << "-3" << -3 << qint64(-3);
        QTest::newRow("no number") << "ab" << 0 << qint64(0);
        QTest::newRow("9e9") << "9e9" << 32767 << qint64(2147483647);
        QTest::newRow("-9e9") << "-9e9" << -32768 << qint64(-2147483648LL);
        // Text too large for a double must still clamp to the maximum, not fall to 0 as "ab" does.
        QTest::newRow("beyond a double") << "9e999" << 32767 << qint64(2147483647);
    }
    void rounding() {
        QFETCH(QString, text);
        QFETCH(int, int16);
        QFETCH(qint64, int32);
        QCOMPARE(int(ui::RoundToInt16(ui::BoxNumber(text))), int16);
        QCOMPARE(qint64(ui::RoundToInt32(ui::BoxNumber(text))), int32);
    }
    void notANumberGivesZero() {
        QCOMPARE(ui::RoundToInt32(std::numeric_limits<double>::quiet_NaN()), 0);
        QCOMPARE(ui::RoundToInt16(std::numeric_limits<double>::quiet_NaN()), int16_t(0));
    }
    void codePage() {
        QVERIFY(ui::FitsCp932(QStringLiteral("梁断面算定結果 ｶﾅ ①")));
        QVERIFY(!ui::FitsCp932(QStringLiteral("한")));
        // This character lies outside the BMP, so the QString holds it as a surrogate pair.
        QVERIFY(!ui::FitsCp932(QStringLiteral("🙂")));
    }
};

QTEST_APPLESS_MAIN(DialogNumbersTest)
#include "dialog_numbers_test.moc"
