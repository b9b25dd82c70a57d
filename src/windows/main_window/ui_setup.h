// Application-wide set-up of the windows: Japanese texts in Qt's own dialogs,
// the font substitutions and the window font.
#pragma once

class QApplication;

namespace zolk::ui {

// Loads Qt's Japanese translations (qtbase_ja) so its own buttons and dialogs
// speak Japanese, installs the font substitutions of the report's and the
// windows' fonts, and sets the window font "ＭＳ Ｐゴシック" 9 pt.
void SetUpApplication(QApplication& app);

}  // namespace zolk::ui
