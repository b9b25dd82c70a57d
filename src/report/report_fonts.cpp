#include "report/report_fonts.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <functional>
#include <string>
#include <tuple>
#include <unordered_map>

namespace zolk::report {
namespace {

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A font's metrics and the widths measured in it. A report measures the
// same few hundred texts and characters thousands of times (every cell of
// every beam, again at each step of setting a cell smaller), and shaping is
// what composing costs: each text is shaped once.
struct MeasuredFont {
    QFont font;
    QFontMetricsF metrics;
    QHash<QString, double> widths;
    // The same widths by the texts' own bytes, which the report hands over:
    // looking one up needs no conversion to a QString and no allocation.
    struct Utf8Width {
        double width = 0;
        bool roundTrip = false;  // the bytes are the QString's own UTF-8
    };
    struct BytesHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, Utf8Width, BytesHash, std::equal_to<>> utf8Widths;
    // Ink box of each character and how far it reaches past its advance.
    struct Ink {
        QRectF box;
        double overhang = 0;
    };
    QHash<char32_t, Ink> inks;

    const Ink& InkOf(char32_t code) {
        auto it = inks.constFind(code);
        if (it != inks.constEnd()) return *it;
        const QString ch = QString::fromUcs4(&code, 1);
        const QRectF box = metrics.tightBoundingRect(ch);
        return *inks.insert(code, Ink{box, box.right() - Width(ch)});
    }

    double Width(const QString& text) {
        auto it = widths.constFind(text);
        if (it != widths.constEnd()) return *it;
        const double w = metrics.horizontalAdvance(text);
        // Bounded, for a program that composes report after report.
        if (widths.size() >= 100000) widths.clear();
        widths.insert(text, w);
        return w;
    }

    // Width(Q(text)), and whether Q(text) gives `text` back.
    const Utf8Width& Width(std::string_view text) {
        if (auto it = utf8Widths.find(text); it != utf8Widths.end()) return it->second;
        const QString q = Q(text);
        if (utf8Widths.size() >= 100000) utf8Widths.clear();
        return utf8Widths.emplace(std::string(text), Utf8Width{Width(q), q.toStdString() == text}).first->second;
    }
};

struct MetricsCache {
    std::map<std::tuple<std::string, double, bool>, MeasuredFont> fonts;
    // The font asked for last is nearly always the one asked for next.
    FontSpec lastFont;
    MeasuredFont* last = nullptr;
};

// Never destroyed with the other statics: an application object that is itself
// a static goes after them, and its post routine still clears the cache.
MetricsCache& Cache() {
    static MetricsCache* cache = new MetricsCache;
    return *cache;
}

void ClearMetricsCache() {
    Cache().last = nullptr;
    Cache().fonts.clear();
}

// Metrics belong to the application object and go with it.
MeasuredFont& Measured(const FontSpec& font) {
    MetricsCache& cache = Cache();
    if (cache.last && cache.lastFont == font) return *cache.last;
    if (cache.fonts.empty()) qAddPostRoutine(ClearMetricsCache);
    std::tuple<std::string, double, bool> key{font.family, font.points, font.bold};
    auto it = cache.fonts.find(key);
    if (it == cache.fonts.end())
        it = cache.fonts.emplace(key, MeasuredFont{ReportQFont(font), QFontMetricsF(ReportQFont(font)), {}, {}}).first;
    cache.lastFont = font;
    cache.last = &it->second;
    return it->second;
}

const QFontMetricsF& Metrics(const FontSpec& font) { return Measured(font).metrics; }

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

QString InstalledFamily(const QString& family) {
    InstallReportFontSubstitutions();
    static QHash<QString, QString> known;
    if (const auto it = known.constFind(family); it != known.cend()) return *it;
    const QStringList families = QFontDatabase::families();
    const auto installed = [&families](const QString& name) {
        for (const QString& f : families)
            if (f.compare(name, Qt::CaseInsensitive) == 0) return f;
        return QString();
    };
    QString chosen = family;
    if (installed(family).isEmpty()) {
        for (const QString& substitute : QFont::substitutes(family)) {
            if (const QString found = installed(substitute); !found.isEmpty()) {
                chosen = found;
                break;
            }
        }
    }
    known.insert(family, chosen);
    return chosen;
}

QFont ReportQFont(const FontSpec& font) {
    InstallReportFontSubstitutions();
    QFont f(InstalledFamily(Q(font.family)));
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.points * 20.0))));
    f.setBold(font.bold);
    // Unhinted outlines keep widths proportional to the size, so what is
    // measured here is what the PDF and the screen show.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    // The report's faces substitute nothing for horizontal text of the
    // characters a project can hold (their only default feature composes
    // combining marks, which CP932 has not), so their glyphs are looked up
    // directly instead of shaped: the same glyphs and advances, in a third of
    // the time.
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

const QFont& CachedReportQFont(const FontSpec& font) { return Measured(font).font; }
const QFontMetricsF& ReportFontMetrics(const FontSpec& font) { return Measured(font).metrics; }

double TextWidth(const FontSpec& font, std::string_view text) { return Measured(font).Width(text).width; }

InkReach TextInkReach(const FontSpec& font, std::string_view text) {
    MeasuredFont& m = Measured(font);
    // Each character starts at or after the start of the line and ends its
    // advance at or before the line's width, so its ink lies within its own
    // box moved anywhere between those two.
    InkReach reach;
    bool any = false;
    for (const char32_t code : Q(text).toUcs4()) {
        const MeasuredFont::Ink& ink = m.InkOf(code);
        if (ink.box.isEmpty()) continue;
        if (!any) reach = {ink.box.left(), ink.box.top(), ink.overhang, ink.box.bottom()};
        any = true;
        reach.left = std::min(reach.left, ink.box.left());
        reach.right = std::max(reach.right, ink.overhang);
        reach.top = std::min(reach.top, ink.box.top());
        reach.bottom = std::max(reach.bottom, ink.box.bottom());
    }
    // The faces have no bold: it is made by drawing the glyphs a little wider,
    // or twice a little apart in a PDF, beyond the regular glyphs' boxes.
    if (any && font.bold) {
        const double widen = m.font.pixelSize() / 16.0;
        reach.left -= widen, reach.right += widen, reach.top -= widen, reach.bottom += widen;
    }
    return reach;
}

double FontHeight(const FontSpec& font) {
    const QFontMetricsF& m = Metrics(font);
    return m.ascent() + m.descent();
}

double FontAscent(const FontSpec& font) { return Metrics(font).ascent(); }

Twips LinePitch(const FontSpec& font) { return static_cast<Twips>(std::lround(FontHeight(font))); }

std::vector<std::string> WrapText(const FontSpec& font, std::string_view text, double width) {
    MeasuredFont& m = Measured(font);
    // Nearly every text of a report is one line that fits: it is its own line.
    if (text.find('\n') == std::string_view::npos) {
        const MeasuredFont::Utf8Width& whole = m.Width(text);
        if (whole.roundTrip && whole.width <= width) return {std::string(text)};
    }
    std::vector<std::string> out;
    const QStringList paragraphs = Q(text).split(QLatin1Char('\n'));
    for (const QString& paragraph : paragraphs) {
        if (m.Width(paragraph) <= width) {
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
            lineWidth = m.Width(line);
            lastSpace = line.lastIndexOf(QLatin1Char(' '));
            afterBreak = line.isEmpty();
        };
        for (qsizetype i = 0; i < paragraph.size(); ++i) {
            const qsizetype length = paragraph[i].isHighSurrogate() && i + 1 < paragraph.size() ? 2 : 1;
            const QString ch = paragraph.mid(i, length);
            i += length - 1;
            const bool space = ch == QLatin1String(" ");
            if (space && afterBreak) continue;
            const double w = m.Width(ch);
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
