// Member name, span and buckling length, support type, the two tab strips
// (effective ratios, own deflection limits; calculation flags, moment
// position, message options) and the two unit frames of the input area.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabBar;

namespace zolk {
class ProjectSession;
struct Changes;
}

namespace zolk::ui {

class InputArea;

class OptionsPanel : public QObject {
    Q_OBJECT
public:
    explicit OptionsPanel(InputArea& area);

    // Handlers, also called directly by the program after a selection made
    // under a signal blocker.
    void SupportTypeChosen(int type);    // a support type chosen
    void EditMemberConditions();         // 部材条件: the member conditions dialog
    void MomentPositionChosen(int mode); // a moment position chosen
    void FlagClicked(int index);
    void MessageCheckClicked(int index);
    void OwnLimitsClicked();
    void InputUnitChosen(int unit);      // an input unit chosen
    void OutputUnitChosen(int unit);     // an output unit chosen
    void TabChosen(int strip, int tab);  // the upper or lower tab strip (1 or 2), tab from 0

    int supportType() const { return supportType_; }
    int momentPositionMode() const { return momentMode_; }

    // Names the listed loads that reach past a span (set by the load input);
    // an empty text when none do.
    std::function<QString(float span)> loadExtentsNote;
    // The span box was left with a changed span (texts before and after; set
    // by the load input, which offers to stretch the loads to it).
    std::function<void(const QString& oldText, const QString& newText)> spanChanged;
    // Before the stored loads are converted to another input unit: the area's
    // edits are stored, added or dropped first, so that none is left in the old
    // unit to be read in the new one. False: the unit stays (set by the main window).
    std::function<bool()> settleBeforeConversion;

    // The option group shows the session's input unit (after an undo).
    void ShowInputUnit();
    // A cantilever's stored moment-position choice, its buttons off: kept
    // checked for when the beam is a simple beam again (a click would be ignored).
    void KeepMomentMode(int mode);

    // ResetInputArea's steps for these controls.
    void ResetInputArea();

signals:
    // The span box was left with a valid span: the diagram redraws the beam and its loads.
    void spanAccepted(float span);
    // A support type was chosen; `redraw` is false while the program fills the area.
    void supportTypeChanged(int type, bool redraw);
    // The input unit changed: the load unit label follows.
    void inputUnitChanged(int unit);

private:
    void build();
    struct TabStripNames {
        const char* strip;
        const char* tabs;   // its tab bar
        const char* pages;  // its page stack
    };
    void buildTabStrip(const TabStripNames& name, const QStringList& tabs, const QStringList& pages);
    void registerFields();
    void markChanged();
    void memberNameEdited(const QString& text);
    void setMomentPosEnabled(bool enabled);

    InputArea& area_;
    ProjectSession& session_;
    QButtonGroup* support_ = nullptr;
    QButtonGroup* moment_ = nullptr;
    QButtonGroup* inputUnit_ = nullptr;
    QButtonGroup* outputUnit_ = nullptr;
    std::array<QLineEdit*, 3> memberBoxes_{};
    QLineEdit* momentPos_ = nullptr;
    std::array<QLineEdit*, 3> ratios_{};
    std::array<QLineEdit*, 4> limits_{};
    std::array<QCheckBox*, 3> flags_{};
    std::array<QCheckBox*, 2> messageChecks_{};
    QCheckBox* ownLimits_ = nullptr;
    QPushButton* memberButton_ = nullptr;
    QLabel* cantileverNote_ = nullptr;
    QString memberNameBefore_;
    int supportType_ = 0;
    int momentMode_ = 0;
};

}  // namespace zolk::ui
