#include "report/report_fonts.h"

#include <QCoreApplication>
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

using MetricsCache = std::map<std::tuple<std::string, double, bool>, QFontMetricsF>;

MetricsCache& Cache() {
    static MetricsCache cache;
    return cache;
}

void ClearMetricsCache() { Cache().clear(); }

// Metrics are asked for thousands of times while a report is composed. They
// belong to the application object and go with it.
const QFontMetricsF& Metrics(const FontSpec& font) {
    MetricsCache& cache = Cache();
    if (cache.empty()) qAddPostRoutine(ClearMetricsCache);
    MetricsCache::key_type key{font.family, font.points, font.bold};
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
        if (m.horizontalAdvance(paragraph) <= width) {
            out.push_back(paragraph.toStdString());
            continue;
        }
        // Greedy, one character at a time, so that long texts cost no more
        // than their length. Spaces at a break are not drawn.
        QString line;
        double lineWidth = 0;
        qsizetype lastSpace = -1;
        bool afterBreak = false;
        auto breakLine = [&](QString head, const QString& rest) {
            while (head.endsWith(QLatin1Char(' ')) && head.size() > 1) head.chop(1);
            out.push_back(head.toStdString());
            line = rest;
            lineWidth = m.horizontalAdvance(line);
            lastSpace = line.lastIndexOf(QLatin1Char(' '));
            afterBreak = line.isEmpty();
        };
        for (qsizetype i = 0; i < paragraph.size(); ++i) {
            const qsizetype length = paragraph[i].isHighSurrogate() && i + 1 < paragraph.size() ? 2 : 1;
            const QString ch = paragraph.mid(i, length);
            i += length - 1;
            const bool space = ch == QLatin1String(" ");
            if (space && afterBreak) continue;
            const double w = m.horizontalAdvance(ch);
            if (lineWidth + w > width && !line.isEmpty()) {
                if (space) {
                    breakLine(line, QString());
                    continue;
                }
                if (lastSpace > 0)
                    breakLine(line.left(lastSpace), line.mid(lastSpace + 1));
                else
                    breakLine(line, QString());
            }
            line += ch;
            lineWidth += w;
            afterBreak = false;
            if (space) lastSpace = line.size() - 1;
        }
        out.push_back(line.toStdString());
    }
    return out;
}

}  // namespace zolk::report
