// The three-way question of the report command: change the current beam, add
// the input as a new beam, or cancel.
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>

class QLabel;
class QPushButton;

namespace zolk::ui {

// Choices: 0 cancel, 1 change and calculate, 2 add and calculate.
enum BeamCommitChoiceCode : int16_t { CommitCancel = 0, CommitChange = 1, CommitAdd = 2 };

class Tav_MsgBox : public QDialog {
    Q_OBJECT
public:
    Tav_MsgBox(QWidget* owner, const QString& prompt, bool changeEnabled);
    int16_t choice() const { return choice_; }
    QPushButton* button(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    int16_t choice_ = CommitCancel;
    std::array<QPushButton*, 3> buttons_{};
};

// "[ <name> ] (Data No.<n>) は、変更されていますが [変更],[追加] 処理が行われていません。"
QString BeamCommitPromptText(const QString& memberName, int currentBeam);

// Shows the question modally (or asks the scripted answerer); the choice is 0
// after every opening that no button ended.
int16_t AskBeamCommit(QWidget* owner, const QString& prompt, bool changeEnabled);

}  // namespace zolk::ui
