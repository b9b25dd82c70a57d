// UTF-8 std::string <-> QString at the boundary between the core and the windows.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace zolk::ui {

inline QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string U8(const QString& text) { return text.toStdString(); }

// The application title every window shows.
inline QString AppTitle() { return QStringLiteral("ZOLK-Tav /鉄骨梁断面算定"); }

}  // namespace zolk::ui
