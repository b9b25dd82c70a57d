// Command buttons whose caption is wider than the button break it into lines
// at its blanks, as the layout's captions ("個 別ﾁｪｯｸ", "入力ｴﾘｱ ｸﾘｱｰ") expect;
// the caption text itself is unchanged.
#pragma once

class QPushButton;

namespace zolk::ui {

void WrapCaption(QPushButton* button);

}  // namespace zolk::ui
