// The diagram window: bending moment, shear and deflection of one beam over
// its span, with the value under the pointer and exports to PNG, PDF and CSV.
// A beam with member conditions shows one case at a time, or the envelope of
// M and Q over its cases, chosen in a ケース list.
#pragma once

#include <optional>
#include <vector>

#include "session/files_in_use.h"

#include <QDialog>
#include <QWidget>

#include "engine/beam_diagrams.h"
#include "engine/member_check.h"
#include "model/records.h"
#include "report/diagram_figure.h"
#include "session/project_session.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace zolk::ui {

// The picture of the figure (the report's painter, so the screen shows what
// the exports hold) with a cursor: a vertical line through the three diagrams
// at one place of the beam, moved by the pointer or the arrow keys.
class DiagramView : public QWidget {
    Q_OBJECT
public:
    DiagramView(const BeamRecord& beam, const BeamDiagramData& data, const report::DiagramUnits& units,
                QWidget* parent = nullptr);

    // Shows other lines of the same beam (`lower`: an envelope's lower line on
    // the same points), the cursor kept at the nearest place.
    void SetData(const BeamDiagramData& data, const std::optional<BeamDiagramData>& lower);
    const BeamDiagramData& data() const { return data_; }
    const BeamDiagramData* lower() const { return lower_ ? &*lower_ : nullptr; }

    // Places along the beam the cursor stops at: every distinct x of the points.
    int placeCount() const { return static_cast<int>(places_.size()); }
    int cursor() const { return cursor_; }
    void setCursor(int place);
    double cursorX() const;
    // The points at the cursor: two where a point load makes Q jump. `lower`:
    // those of the envelope's lower line (the upper's without an envelope).
    const DiagramPoint& leftAtCursor(bool lower = false) const;
    const DiagramPoint& rightAtCursor(bool lower = false) const;
    // The cursor at a place of `marks` (m).
    bool AtMark(const std::vector<double>& marks) const;
    // The widget x (logical pixels) of a place along the beam.
    double PixelOf(double x) const;
    const report::DiagramFigure& figure() const { return figure_; }

signals:
    void cursorMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Place {
        double x;
        int first, last;  // indices into the points
    };
    void Compose();
    void MoveTo(double pixelX);
    void FindPlaces();
    // Page Down / Page Up: to the next / previous checked place or brace of a
    // member; false where there are none (a plain beam).
    bool JumpToMark(int direction);

    const BeamRecord beam_;
    BeamDiagramData data_;
    std::optional<BeamDiagramData> lower_;
    const report::DiagramUnits units_;
    report::DiagramFigure figure_;
    std::vector<Place> places_;
    int cursor_ = 0;
};

class DiagramWindow : public QDialog {
    Q_OBJECT
public:
    // `proposedName` is the stem the export dialogs offer ("G1_応力図").
    // `member`: the member check of a beam with member conditions (Applied);
    // then the window offers its cases and their envelope.
    DiagramWindow(QWidget* owner, const BeamRecord& beam, const CheckResults& results,
                  const report::DiagramUnits& units, const QString& proposedName = QString(),
                  const MemberCheck& member = {});

    // The open project: the exports start in its folder and, without a
    // proposed name of the caller's, carry its name ("庁舎_G1_応力図").
    void SetProjectFile(const std::string& currentFile);
    // The files no export may replace (the open project, the program's own).
    void SetFilesInUse(std::vector<FileInUse> files) { filesInUse_ = std::move(files); }

    DiagramView* view() const { return view_; }
    QLabel* readout() const { return readout_; }
    // The lines shown: a case, or the envelope's upper line with lower().
    const BeamDiagramData& data() const { return view_->data(); }
    const BeamDiagramData* lower() const { return view_->lower(); }
    // The ケース list of a member; null for a plain beam.
    QComboBox* caseSelector() const { return caseSelector_; }
    // The entry shown: 0 長期, 1 長期＋地震(正), 2 長期＋地震(負), then 包絡線.
    void ShowEntry(int entry);

    // Each asks for a file and writes it; false when cancelled or failed (said so).
    bool ExportPng();
    bool ExportPdf();
    bool ExportCsv();

    // "x = 1.200 m   M = 4.800 t･m   Q = 4.000 / -1.000 t   δ = 0.512 cm"
    QString ReadoutText() const;

private:
    enum class Kind { Png, Pdf, Csv };
    bool Export(Kind kind);
    void UpdateReadout();
    QString ProposedStem() const;
    QString MarkText() const;
    bool Envelope() const { return view_->lower() != nullptr; }

    const BeamRecord beam_;
    const report::DiagramUnits units_;
    const CheckResults results_;
    const MemberCheck member_;
    QString proposedName_;
    const bool nameGiven_;
    std::string projectFile_;
    std::vector<FileInUse> filesInUse_;
    DiagramView* view_ = nullptr;
    QLabel* readout_ = nullptr;
    QComboBox* caseSelector_ = nullptr;
};

// Checks the beam tried from the input (or the stored beam it names) on a
// copy, nothing of the project changes, and shows its diagrams modally over
// `owner`, in the output unit.
void ShowDiagramWindow(QWidget* owner, ProjectSession& session, const TrialBeam& trial);

}  // namespace zolk::ui
