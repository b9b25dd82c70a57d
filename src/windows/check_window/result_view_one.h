// The check window of the current beam.
#pragma once

#include <QDialog>

#include <functional>
#include <optional>

#include "shared/control_table.h"
#include "session/project_session.h"

class QWidget;

namespace zolk::ui {

class ContentScaler;
class MemberCaseTable;

// ResultView_One: bending, shear and deflection of the current beam against
// their limits. Every activation checks the beam again and refreshes the labels.
class ResultView_One : public QDialog {
    Q_OBJECT
public:
    // The stored beam CurrentBeam, or `trial`: the beam tried from the input.
    ResultView_One(QWidget* owner, ProjectSession& session, std::optional<TrialBeam> trial = std::nullopt);

    ControlSet& controls() { return controls_; }
    // Checks the current beam and fills every label.
    void Refresh();

    // What Ctrl+C copies: the title, the section and a row for each figure,
    // caption, value, limit and verdict separated by tabs, or why the beam
    // cannot be judged.
    QString CopyText() const;

    // The cases of a beam with member conditions (hidden for a plain beam).
    MemberCaseTable* memberTable() const { return memberTable_; }

    // 応力図: the diagrams of the beam as last checked; empty: the diagram
    // window, modally (tests replace it).
    std::function<void(const BeamRecord&, const CheckResults&)> openDiagrams;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QString caption(int row) const;

    ProjectSession& session_;
    std::optional<TrialBeam> trial_;
    CheckResults results_;
    ControlSet controls_;
    BeamRecord shownBeam_;  // the beam of the last check, for 応力図
    QWidget* content_ = nullptr;        // the twips layout, scaled with the window
    ContentScaler* scaler_ = nullptr;
    int visibleHeight_ = 0;             // the window's height at scale 1 (with or without the note)
    MemberCaseTable* memberTable_ = nullptr;  // below the scaled content, not scaled itself
    int tableHeight_ = 0;                     // 0 while hidden
    void placeMemberTable();
};

// Shows ResultView_One modally over `owner` for the beam tried.
void ShowResultViewOne(QWidget* owner, ProjectSession& session, const TrialBeam& trial);

}  // namespace zolk::ui
