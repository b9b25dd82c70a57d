#include "dialogs/page_number_rule.h"

#include <QButtonGroup>
#include <QLineEdit>

namespace zolk::ui {

void ApplyPageNumberRule(const QButtonGroup* options, QWidget* caption, QLineEdit* firstPage) {
    if (!options || options->checkedId() < 0) return;
    const bool numbered = options->checkedId() == 1;
    caption->setEnabled(numbered);
    firstPage->setEnabled(numbered);
    // The box's background: white when it can be typed in, the button face when greyed.
    QPalette palette = firstPage->palette();
    const QColor base = numbered ? QColor(Qt::white) : firstPage->palette().color(QPalette::Button);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, base);
    firstPage->setPalette(palette);
}

}  // namespace zolk::ui
