// The family handed to Qt for a family the windows ask for: itself when
// installed, else its first installed substitute, and the same font either way.
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>

#include "shared/installed_family.h"
#include "report/report_fonts.h"

using namespace zolk;

class InstalledFamilyTest : public QObject {
    Q_OBJECT
private slots:
    void choosesTheFamilyOrItsFirstInstalledSubstitute() {
        const QStringList installed = QFontDatabase::families();
        if (installed.isEmpty()) QSKIP("no font installed");
        const QString some = installed.first();
        QFont::insertSubstitutions(QStringLiteral("Zolk Missing A"),
                                   {QStringLiteral("Zolk Missing B"), some.toUpper(), installed.last()});
        QFont::insertSubstitution(QStringLiteral("Zolk Missing C"), QStringLiteral("Zolk Missing D"));
        struct Case {
            QString asked;
            QString handed;
        };
        const Case cases[] = {
            {some, some},                                                // installed: itself
            {QStringLiteral("Zolk Missing A"), some},                    // the first installed substitute, as installed
            {QStringLiteral("Zolk Missing C"), QStringLiteral("Zolk Missing C")},  // no substitute installed
            {QStringLiteral("Zolk Missing E"), QStringLiteral("Zolk Missing E")},  // no substitute at all
        };
        for (const Case& c : cases) {
            QCOMPARE(ui::InstalledFamily(c.asked), c.handed);
            QCOMPARE(ui::InstalledFamily(c.asked), c.handed);  // and again, kept
        }
    }

    // The windows' families draw with the font Qt chose for the name.
    void drawsWithTheFontQtFindsForTheName() {
        report::InstallReportFontSubstitutions();
        for (const char* family : {report::PGothicFamily, report::GothicFamily}) {
            QFont asked(QString::fromUtf8(family));
            asked.setPointSizeF(9.0);
            QFont handed(ui::InstalledFamily(QString::fromUtf8(family)));
            handed.setPointSizeF(9.0);
            QCOMPARE(QFontInfo(handed).family(), QFontInfo(asked).family());
            QCOMPARE(QFontInfo(handed).pixelSize(), QFontInfo(asked).pixelSize());
        }
    }
};

QTEST_MAIN(InstalledFamilyTest)
#include "installed_family_test.moc"
