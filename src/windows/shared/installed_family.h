// The font family to hand Qt for a family the program's windows ask for.
#pragma once

#include <QString>

namespace zolk::ui {

// The family itself when it is installed; otherwise the first of its
// substitutes (QFont::insertSubstitution) that is installed; otherwise the
// family unchanged. Asking Qt for a family that is not installed makes it ask
// fontconfig for stand-ins twice for each family and style (a sort of every
// installed font each time), although it then draws with the substitute
// anyway: most of what a new font costs at start. Answers are kept; needs a
// QGuiApplication.
QString InstalledFamily(const QString& family);

}  // namespace zolk::ui
