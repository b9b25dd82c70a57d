// The default data dialog: the values new projects and beams start with, and
// the deflection limits of beams without limits of their own.
#pragma once

#include <QDialog>
#include <array>

#include "shared/control_table.h"

class QButtonGroup;
class QLineEdit;
class QTabWidget;

namespace zolk {
class ProjectSession;
}

namespace zolk::ui {


class DefalutData : public QDialog {
    Q_OBJECT
public:
    // Built and filled from the defaults record of `session`; centred on `owner`.
    DefalutData(QWidget* owner, ProjectSession& session);

    const ControlSet& controls() const { return controls_; }

    // The ratio and limit boxes in checking order: Text2(0..2), then Text1(0..7).
    static constexpr int NumericBoxCount = 11;

    // The lost-focus check of numeric box `index` (order above): true when the
    // value is usable, else refused and the stored value put back.
    bool checkNumericBox(int index);

private:
    struct NumericBox {
        QLineEdit* box = nullptr;
        int page = 0;          // tab page that shows it
        bool integer = false;  // stored as a rounded 32-bit integer
    };

    void buildWindow();
    void fillFromRecord();
    void applyPageNumberRule();
    QString storedText(int index) const;
    bool usable(int index) const;
    void refuse(int index);
    bool refuseUnlessNumber(QLineEdit* box, int page);
    bool boxesUsable();
    void confirm();
    bool eventFilter(QObject* watched, QEvent* event) override;

    ProjectSession& session_;
    ControlSet controls_;
    QTabWidget* tabs_ = nullptr;
    std::array<NumericBox, NumericBoxCount> numeric_;
    QButtonGroup* inputUnit_ = nullptr;   // Option4
    QButtonGroup* outputUnit_ = nullptr;  // Option2
    QButtonGroup* numbering_ = nullptr;   // Option3
};

// Shows DefalutData modally over `owner`.
void ShowDefalutData(QWidget* owner, ProjectSession& session);

}  // namespace zolk::ui
