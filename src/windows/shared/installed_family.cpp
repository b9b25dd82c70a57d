/*
 * Maps a wanted font family to one that is installed, comparing names without regard to case and
 * keeping each answer in a static table.
 */
#include "shared/installed_family.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace zolk::ui {

namespace {

// The installed family of that name, spelled as installed, or an empty string.
QString Installed(const QStringList& families, const QString& name) {
    for (const QString& family : families)
        if (family.compare(name, Qt::CaseInsensitive) == 0) return family;
    return {};
}

}  // namespace

QString InstalledFamily(const QString& family) {
    static QHash<QString, QString> known;
    // Answers last for the whole run, so a font or substitute added after the first request for a
    // family does not change its result.
    if (const auto it = known.constFind(family); it != known.cend()) return *it;
    const QStringList families = QFontDatabase::families();
    QString chosen = family;
    if (Installed(families, family).isEmpty()) {
        // Substitutes are tried in their registered order; if none is installed, chosen is still
        // the family asked for.
        for (const QString& substitute : QFont::substitutes(family)) {
            const QString installed = Installed(families, substitute);
            if (!installed.isEmpty()) {
                chosen = installed;
                break;
            }
        }
    }
    known.insert(family, chosen);
    return chosen;
}

}  // namespace zolk::ui
