// The page-number option rule both settings dialogs share: "付けない" greys
// the first page number and its caption, "付ける" brings them back.
#pragma once

class QButtonGroup;
class QLineEdit;
class QWidget;

namespace zolk::ui {

// `options` holds "付けない" as id 0 and "付ける" as id 1; with neither chosen
// nothing changes.
void ApplyPageNumberRule(const QButtonGroup* options, QWidget* caption, QLineEdit* firstPage);

}  // namespace zolk::ui
