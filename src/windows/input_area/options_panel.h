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
    void SupportTypeChosen(int type);    // Option5 click
    void EditMemberConditions();         // Command7 click: the 部材条件 dialog
    void MomentPositionChosen(int mode); // Option6 click
    void Check1Clicked(int index);
    void Check2Clicked(int index);
    void Check3Clicked();
    void InputUnitChosen(int unit);      // Option7 click
    void OutputUnitChosen(int unit);     // Option4 click
    void TabChosen(int strip, int tab);  // TabStrip1 / TabStrip2 (strip 1 or 2, tab from 0)

    int supportType() const { return supportType_; }
    int momentPositionMode() const { return momentMode_; }

    // Names the listed loads that reach past a span (set by the load input);
    // an empty text when none do.
    std::function<QString(float span)> loadExtentsNote;
    // The span box was left with a changed span (texts before and after; set
    // by the load input, which offers to stretch the loads to it).
    std::function<void(const QString& oldText, const QString& newText)> spanChanged;

    // The option group shows the session's input unit (after an undo).
    void ShowInputUnit();
    // Shows what a session command of these controls changed beyond them (set by the main window).
    std::function<void(const Changes&)> showChanges;

    // ResetInputArea's steps for these controls.
    void ResetInputArea();

signals:
    // The span box was left with a valid span: the diagram redraws the beam and its loads.
    void spanAccepted(float span);
    // Option5 chose a support type; `redraw` is false while the program fills the area.
    void supportTypeChanged(int type, bool redraw);
    // Option7 changed InputUnit: the load unit label follows.
    void inputUnitChanged(int unit);
    // A change of the project outside the input's edits (a unit, the この梁は計算しない tick).
    void projectChanged();

private:
    void build();
    void buildTabStrip(const char* name, const QStringList& tabs, const QStringList& pages);
    void registerFields();
    void markChanged();
    void memberNameEdited(const QString& text);
    void setText8Enabled(bool enabled);

    InputArea& area_;
    ProjectSession& session_;
    QButtonGroup* support_ = nullptr;
    QButtonGroup* moment_ = nullptr;
    QButtonGroup* inputUnit_ = nullptr;
    QButtonGroup* outputUnit_ = nullptr;
    std::array<QLineEdit*, 3> text7_{};
    QLineEdit* text8_ = nullptr;
    std::array<QLineEdit*, 3> text9_{};
    std::array<QLineEdit*, 4> text12_{};
    std::array<QCheckBox*, 3> check1_{};
    std::array<QCheckBox*, 2> check2_{};
    QCheckBox* check3_ = nullptr;
    QPushButton* memberButton_ = nullptr;
    QLabel* label16_ = nullptr;
    QString memberNameBefore_;
    int supportType_ = 0;
    int momentMode_ = 0;
};

}  // namespace zolk::ui
