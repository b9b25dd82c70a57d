#include "report/report_font_check.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

#include "report/report_fonts.h"

namespace zolk::report {
namespace {

// Kana and kanji the report prints on every page.
bool HasJapaneseGlyphs(const QFont& font) {
    const QFontMetricsF metrics(font);
    for (char32_t c : {U'計', U'算', U'書', U'ス', U'ﾍ', U'梁'})
        if (!metrics.inFontUcs4(static_cast<uint>(c))) return false;
    return true;
}

}  // namespace

std::string MissingReportFontText() {
    // A face that is not there falls back to any installed Japanese font; the
    // faces themselves are tried only when there is none.
    if (!QFontDatabase::families(QFontDatabase::Japanese).isEmpty()) return {};
    bool allFound = true;
    for (const char* family : {MinchoFamily, PMinchoFamily, GothicFamily, PGothicFamily}) {
        FontSpec spec;
        spec.family = family;
        if (!HasJapaneseGlyphs(ReportQFont(spec))) allFound = false;
    }
    if (allFound) return {};
    return "計算書に使う日本語フォントが見つかりません。\n"
           "IPA フォント (Debian のパッケージ fonts-ipafont-mincho と fonts-ipafont-gothic) を"
           "インストールしてください。";
}

}  // namespace zolk::report
