#include "report/report_fonts.h"

#include <QFontMetricsF>
#include <QString>
#include <QStringList>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

namespace zolk::report {
namespace {

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Metrics are asked for thousands of times while a report is composed.
const QFontMetricsF& Metrics(const FontSpec& font) {
    using Key = std::tuple<std::string, double, bool>;
    static std::map<Key, QFontMetricsF> cache;
    Key key{font.family, font.points, font.bold};
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, QFontMetricsF(ReportQFont(font))).first;
    return it->second;
}

}  // namespace

void InstallReportFontSubstitutions() {
    static std::once_flag once;
    std::call_once(once, [] {
        QFont::insertSubstitution(Q(MinchoFamily), QStringLiteral("IPAMincho"));
        QFont::insertSubstitution(Q(PMinchoFamily), QStringLiteral("IPAPMincho"));
        QFont::insertSubstitution(Q(GothicFamily), QStringLiteral("IPAGothic"));
        QFont::insertSubstitution(Q(PGothicFamily), QStringLiteral("IPAPGothic"));
    });
}

QFont ReportQFont(const FontSpec& font) {
    InstallReportFontSubstitutions();
    QFont f(Q(font.family));
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.points * 20.0))));
    f.setBold(font.bold);
    // Unhinted outlines keep widths proportional to the size, so what is
    // measured here is what the PDF and the screen show.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

double TextWidth(const FontSpec& font, std::string_view text) {
    return Metrics(font).horizontalAdvance(Q(text));
}

double FontHeight(const FontSpec& font) {
    const QFontMetricsF& m = Metrics(font);
    return m.ascent() + m.descent();
}

double FontAscent(const FontSpec& font) { return Metrics(font).ascent(); }

Twips LinePitch(const FontSpec& font) { return static_cast<Twips>(std::lround(FontHeight(font))); }

std::vector<std::string> WrapText(const FontSpec& font, std::string_view text, double width) {
    const QFontMetricsF& m = Metrics(font);
    std::vector<std::string> out;
    const QStringList paragraphs = Q(text).split(QLatin1Char('\n'));
    for (const QString& paragraph : paragraphs) {
        QString rest = paragraph;
        while (m.horizontalAdvance(rest) > width && rest.size() > 1) {
            // Longest prefix that fits, at least one character.
            qsizetype fit = 1;
            while (fit < rest.size() && m.horizontalAdvance(rest.left(fit + 1)) <= width) ++fit;
            if (fit < rest.size() && rest[fit - 1].isHighSurrogate()) --fit;
            if (fit < 1) fit = 1;
            qsizetype cut = fit;
            qsizetype space = rest.left(fit + 1).lastIndexOf(QLatin1Char(' '));
            if (space > 0) cut = space;
            QString head = rest.left(cut);
            rest = rest.mid(cut);
            if (space > 0) rest = rest.mid(1);  // the space at the break is not drawn
            out.push_back(head.toStdString());
        }
        out.push_back(rest.toStdString());
    }
    return out;
}

}  // namespace zolk::report
