// The check window's table of a member: every case and checked position with
// M, σ, fb (with its Lb and C) and σ/fb, per case Qmax, τ and τ/fs, the
// long-term deflection and the bracing result; OK in blue, NG in red. Each
// cell is read with its row and column headers; Ctrl+C copies it tab-separated.
#pragma once

#include <QTableWidget>

#include "engine/member_check.h"

namespace zolk::ui {

class MemberCaseTable : public QTableWidget {
    Q_OBJECT
public:
    explicit MemberCaseTable(QWidget* parent = nullptr);

    // Moments and forces are scaled by `outputFactor` into `momentUnit` and
    // `forceUnit`; stresses stay in t/cm2 as the rest of the window shows them.
    void Show(const MemberCheck& check, double outputFactor, const QString& momentUnit, const QString& forceUnit);

    // Headers and cells, tab-separated, a line a row.
    QString CopyText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace zolk::ui
