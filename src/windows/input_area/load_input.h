// The load block of the input area: the six load types with their panels over
// the load pictures (frame "荷重入力"), the load list with its headings and
// its hint (frame "荷重データリスト"), and the load commands.
// The controls carry their control names (input_area/control_names.h).
#pragma once

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <vector>

#include "shared/control_table.h"
#include "input_area/input_fill.h"
#include "draft/load_line.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zolk {
class ProjectSession;
}

namespace zolk::ui {

class BeamDiagram;
class FieldBehaviour;
class InputBinder;

// The panel of a load type: its picture painted over the whole panel.
class LoadPicture : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // The picture file of load figure `type` (1..6); the panel draws that
    // figure itself, sharp at the screen's pixel ratio, when the file could be
    // read. Type 0: the file's picture as it is.
    void setPicture(const QPixmap& picture, int type = 0, bool cantilever = false) {
        picture_ = picture;
        type_ = type;
        cantilever_ = cantilever;
        update();
    }
    const QPixmap& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    int type_ = 0;
    bool cantilever_ = false;
};

// The load picture files missing from `folder` (empty: the program folder).
QStringList MissingLoadPictures(const QString& folder = QString());

// The message of a failed lost-focus check of a load box, or empty when the
// text passes: lengths and heights (box 1 and above) must not be negative.
QString LoadBoxCheckMessage(int type, int box, const QString& text);

class LoadInput : public QObject {
    Q_OBJECT
signals:
    // The user changed the load list.
    void edited();

public:
    // Builds the controls into the load input and load list frames of `controls` and
    // adds them to it. `diagram` is the beam diagram; `fill` is held while the program
    // writes into the input area.
    LoadInput(ControlSet& controls, ProjectSession& session, const InputFill& fill, BeamDiagram* diagram);

    // Connects to the support options of the options block when they exist
    // (the picture and the diagram follow them).
    void ConnectInputAreaControls();
    // The binder of the whole area: a load is checked with the beam's boxes, the
    // diagram drawn with the span box.
    void UseBinder(const InputBinder& binder) { binder_ = &binder; }
    // Gives every load box the shared field behaviour (got focus, Esc) and the
    // check of negative lengths and heights; typing in them is no change of the beam.
    void RegisterFields(FieldBehaviour& fields);

    // A type option clicked: the load type of index k (0..5) is chosen.
    void ChooseLoadType(int k);
    // Shows the picture of the current type for the support type, and the unit label.
    void ShowLoadPicture();
    // Where the pictures are read from (empty: the program folder).
    void SetPictureFolder(const QString& folder);
    // The value box's unit label after the input unit (the session's).
    void UpdateUnitLabel();
    // The support type changed (0 simple beam, 1 cantilever): the picture
    // follows; with the loading flag off the beam is redrawn with the loads of
    // the list on screen (the stored beam is not touched).
    void SetSupportType(int type);

    void LoadSelected();  // a line of the list clicked
    void ShowLoadFromList();
    bool AddLoad() { return AddOrChange(1); }  // 荷重追加; false when refused
    void ChangeLoad() { AddOrChange(2); }      // 変更
    void CancelLoad();                     // ｷｬﾝｾﾙ/ｸﾘｱｰ
    void DeleteLoad();                     // 削除
    void WholeSpan();                      // 全ｽﾊﾟﾝ
    void ClearLoadFields();

    // DrawBeam with the span of the span box, then every load of the list (after
    // the span or Lb box was left with valid values).
    void RedrawFromList();
    // The note naming the listed loads that reach past `span`; empty when none
    // does (after the span box was left with a valid span).
    QString BeyondSpanNote(float span) const;
    // The span box was left with a new span: the loads over the whole old span
    // or at its end are offered to follow it (one question); a cantilever's
    // tip load left behind is named.
    void OfferSpanStretch(const QString& oldText, const QString& newText);
    // The load of list line i (i < 0 taken as 0; past the end draws nothing).
    void DrawLoad(int index, bool highlight);
    void DrawAllLoads();

    // Empties the list, the boxes of the current type and the position; the load
    // type is kept (ClearInputArea, and the first step of ResetInputArea).
    void ClearLoadList();
    // FillLoadList's screen side: the lines into the list (replacing what it
    // held), then the type of the last line chosen.
    void SetLoadLines(const std::vector<std::string>& lines);
    // The support type changed; `redraw` false while the program fills the area.
    void SupportTypeChanged(int type, bool redraw);

    int currentType() const { return shownType_ + 1; }
    int highlightIndex() const { return highlightIndex_; }
    std::vector<std::string> listLines() const;

    QLineEdit* box(int type, int index) const;
    // The load commands of a CommandState, and the session told of it.
    void SetCommandState(int state);
    QListWidget* list() const { return list_; }
    BeamDiagram* diagram() const { return diagram_; }

private:
    void BuildPanels(QWidget* loadFrame);
    void BuildList(QWidget* listFrame);
    void PlaceHeadings();
    bool AddOrChange(int mode);
    // Before the boxes show line `row`: a load typed there and not added is
    // added, dropped, or kept (the list selects what it selected before).
    // False when the line is not to be shown now.
    bool SettleTypedLoadFor(int row);
    LoadBoxTexts BoxTexts(int type) const;
    float SpanValue() const;
    QString SpanText() const;
    void SelectRow(int row);  // by program, then the click handler
    void MarkChanged();
    // A load box's text changed: by the user it enters the editing state.
    void BoxEdited();

    // Held while the block itself writes into its boxes (a listed load shown,
    // a type chosen, the boxes cleared): no edit of the user.
    struct ProgramWrite {
        explicit ProgramWrite(int& depth) : depth_(depth) { ++depth_; }
        ~ProgramWrite() { --depth_; }
        ProgramWrite(const ProgramWrite&) = delete;
        ProgramWrite& operator=(const ProgramWrite&) = delete;
        int& depth_;
    };

    ControlSet& controls_;
    const InputBinder* binder_ = nullptr;
    ProjectSession& session_;
    const InputFill& fill_;
    BeamDiagram* diagram_;
    QButtonGroup* typeGroup_ = nullptr;
    std::array<LoadPicture*, 6> pictures_{};
    std::array<std::vector<QLineEdit*>, 6> boxes_;
    std::array<QLabel*, 6> unitLabels_{};
    std::array<QPushButton*, 4> commands_{};
    QPushButton* wholeSpan_ = nullptr;
    QListWidget* list_ = nullptr;
    std::array<QLabel*, 7> headings_{};
    QLabel* position_ = nullptr;  // the load's place in the list
    std::array<QString, 6> remembered_;
    int shownType_ = 0;
    int highlightIndex_ = 0;
    int supportType_ = 0;
    int pressRow_ = -2;
    int programWrites_ = 0;
    bool settling_ = false;   // the question about a typed load is open
    bool refusedClick_ = false;  // its キャンセル: the rest of that click changes nothing
    bool lineShown_ = false;  // the boxes show a listed load (selected, maybe edited)
    QString pictureFolder_;
    // The picture files read so far, by path: the load type and the support
    // change the picture often, and each read decodes a JPEG.
    QHash<QString, QPixmap> pictureFiles_;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace zolk::ui
