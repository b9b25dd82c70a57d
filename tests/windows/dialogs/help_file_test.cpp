// The help file ZOLKTav.html: every link and picture resolves, in the sources
// and in the program folder the build makes.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

// Scans the help page's HTML with regular expressions and checks that its references resolve
// offline. CheckLinks first gathers the ids, then tests each href and src against those ids or the
// files in the given folder, so one routine serves both the source data and the program folder.
// The last test looks for the page language and a list of captions in the source copy.
class HelpFileTest : public QObject {
    Q_OBJECT

    static QString Read(const QString& path) {
        QFile file(path);
        // A file that can't be opened reads as empty, so the isEmpty check in CheckLinks covers
        // both a missing and an empty page.
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll());
    }

    // Fails with the name of every target that does not resolve.
    static void CheckLinks(const QString& folder) {
        const QString html = Read(folder + "/ZOLKTav.html");
        QVERIFY2(!html.isEmpty(), qPrintable(folder + "/ZOLKTav.html is missing"));

        QSet<QString> ids;
        // The leading whitespace keeps attributes such as data-id from counting as ids.
        const QRegularExpression idPattern(QStringLiteral("\\sid=\"([^\"]+)\""));
        for (auto it = idPattern.globalMatch(html); it.hasNext();) ids.insert(it.next().captured(1));

        QStringList missing;
        int links = 0, pictures = 0;
        const QRegularExpression refPattern(QStringLiteral("\\s(href|src)=\"([^\"]*)\""));
        for (auto it = refPattern.globalMatch(html); it.hasNext();) {
            const auto match = it.next();
            const QString target = match.captured(2);
            const bool picture = match.captured(1) == "src";
            (picture ? pictures : links)++;
            if (target.startsWith('#')) {
                // A bare "#" is reported too: mid(1) is then empty, and idPattern takes no empty
                // id.
                if (!ids.contains(target.mid(1))) missing << target;
                continue;
            }
            if (target.contains(QStringLiteral("://"))) {
                missing << target + " (the help must work without a network)";
                continue;
            }
            // Drops the fragment, so "a.html#b" looks for "a.html" in the folder.
            const QString file = folder + "/" + target.section('#', 0, 0);
            if (!QFileInfo::exists(file)) {
                missing << target;
            } else if (picture && QImage(file).isNull()) {
                missing << target + " (not a picture)";
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
        // Guards against a pass on nothing: if refPattern stopped matching, missing would stay
        // empty and the check above would succeed.
        QVERIFY(links > 10);
        QVERIFY(pictures >= 5);
    }

private slots:
    void linksAndPicturesResolveInTheSources() { CheckLinks(QStringLiteral(ZOLK_SOURCE_DIR "/data")); }
    void linksAndPicturesResolveInTheProgramFolder() { CheckLinks(QStringLiteral(ZOLK_BIN_DIR)); }

    void helpIsJapaneseAndNamesEveryWindow() {
        const QString html = Read(QStringLiteral(ZOLK_SOURCE_DIR "/data/ZOLKTav.html"));
        QVERIFY(html.contains(QStringLiteral("lang=\"ja\"")));
        for (const char* caption : {"メイン画面", "入力エリア", "荷重入力", "部材個別チェック", "計算書プレビュー",
                                    "結果一覧", "プリンターの設定", "出力設定", "デフォルト設定", "バージョン情報",
                                    "zolktav-cli", "ファイル形式", "計算の説明"}) {
            QVERIFY2(html.contains(QString::fromUtf8(caption)), caption);
        }
    }
};

QTEST_APPLESS_MAIN(HelpFileTest)
#include "help_file_test.moc"
