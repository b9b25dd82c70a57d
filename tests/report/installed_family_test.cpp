// The family handed to Qt for a family the program asks for: itself when
// installed, else its first installed substitute, and the same font either way.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

#include "report/report_fonts.h"
#include "report_fixtures.h"

namespace zolk::report {
namespace {

TEST(InstalledFamily, IsTheFamilyOrItsFirstInstalledSubstitute) {
    testing::EnsureApp();
    const QStringList installed = QFontDatabase::families();
    if (installed.isEmpty()) GTEST_SKIP() << "no font installed";
    const QString some = installed.first();
    QFont::insertSubstitutions(QStringLiteral("Zolk Missing A"),
                               {QStringLiteral("Zolk Missing B"), some.toUpper(), installed.last()});
    QFont::insertSubstitution(QStringLiteral("Zolk Missing C"), QStringLiteral("Zolk Missing D"));
    const std::pair<QString, QString> cases[] = {
        {some, some},                                                          // installed: itself
        {QStringLiteral("Zolk Missing A"), some},                              // first installed substitute, as installed
        {QStringLiteral("Zolk Missing C"), QStringLiteral("Zolk Missing C")},  // no substitute installed
        {QStringLiteral("Zolk Missing E"), QStringLiteral("Zolk Missing E")},  // no substitute at all
    };
    for (const auto& [asked, handed] : cases) {
        EXPECT_EQ(InstalledFamily(asked), handed) << asked.toStdString();
        EXPECT_EQ(InstalledFamily(asked), handed) << asked.toStdString() << ", asked again";
    }
}

// The families the program asks for draw with the font Qt finds for the name.
TEST(InstalledFamily, DrawsWithTheFontQtFindsForTheName) {
    testing::EnsureApp();
    InstallReportFontSubstitutions();
    for (const char* family : {MinchoFamily, PMinchoFamily, GothicFamily, PGothicFamily}) {
        QFont asked(QString::fromUtf8(family));
        asked.setPixelSize(200);
        QFont handed(InstalledFamily(QString::fromUtf8(family)));
        handed.setPixelSize(200);
        EXPECT_EQ(QFontInfo(handed).family(), QFontInfo(asked).family()) << family;
        EXPECT_EQ(QFontInfo(handed).styleName(), QFontInfo(asked).styleName()) << family;
    }
}

}  // namespace
}  // namespace zolk::report
