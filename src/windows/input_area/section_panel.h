// The section block of the input area (inside the member frame): section
// kind, JIS edition, the rolled-section list, the steel grades, the built-up
// plate row with I,Z,A表示, and the section properties.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <string>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zolk {
class ProjectSession;
}

namespace zolk::ui {

class InputArea;

class SectionPanel : public QObject {
    Q_OBJECT
public:
    explicit SectionPanel(InputArea& area);

    // Folder of the table files (the program folder; tests point elsewhere).
    void setTableFolder(const std::string& folder) { tableFolder_ = folder; }

    // Reads the four series tables of the current JIS type into the session.
    void LoadSectionTables();
    // Fills the designation list from the series of the current kind, with the edition's colours.
    void FillSectionList();
    // Reads the grade table into the session and the grade list.
    void LoadSteelGradeTable();
    // The section block's start-up steps (after ResetInputArea).
    void StartUp();

    // Handlers, also called by the program after a selection made under a signal blocker.
    void SectionKindChosen();       // a kind chosen
    void JisTypeChosen(int type);   // an edition chosen
    void DesignationChosen(bool userChoice);  // a designation chosen
    void PropertiesClicked();

    // Switches the kind / edition option on; runs the handler when the button was off.
    void SelectKind(int kind);
    void SelectJisType(int type);

    // Switches to entry `index` of rolled series `kind` (0..3) in JIS type `type`
    // as the user would choose it: kind, edition and list entry, the input
    // marked edited.
    void ChooseRolledSize(int kind, int type, int index);

    // Folder of the table files.
    const std::string& tableFolder() const { return tableFolder_; }

    // Computes and shows Io, Zo, Aso, Ao of a designation.
    void ShowSectionProperties(const QString& designation);
    // Runs the built-up check, showing the message of the first violated rule; true when it failed.
    static bool CheckBuiltUpSection(const QString& designation);

    // The built-up designation of the plate boxes as typed.
    QString BuiltUpDesignationText() const;

    // Remembered designation per kind (0..4) and JIS type (0..1).
    int rememberedIndex(int kind, int type) const { return rememberedIndex_[kind][type]; }
    QString rememberedText(int kind, int type) const { return rememberedText_[kind][type]; }

    // ResetInputArea's steps for this block (texts, kind 0 shown).
    void ResetInputArea();

private:
    void build();
    void showRolledRow();
    void showBuiltUpRow();
    void showDirectRow();
    void setPropertyBoxesLocked(bool locked);
    void markChanged();
    void typedDesignation();
    // The refusal of a typed part that names several sizes or none; empty
    // when the text is a list entry, a whole designation or names one size.
    QString PartialDesignationFault() const;
    void fillDirectPropertiesFromBeam();
    QLineEdit* propertyBox(int i) const { return properties_[static_cast<size_t>(i)]; }

    InputArea& area_;
    ProjectSession& session_;
    std::string tableFolder_;
    QButtonGroup* kinds_ = nullptr;
    QButtonGroup* editions_ = nullptr;
    QComboBox* designation_ = nullptr;
    QString refusedText_;  // the part Enter refused last, until the next edit
    QComboBox* grade_ = nullptr;
    QPushButton* propertiesButton_ = nullptr;
    std::array<QLineEdit*, 4> properties_{};
    std::array<QLineEdit*, 5> plates_{};
    std::array<QLabel*, 5> plateSeparators_{};
    std::array<QLabel*, 5> plateCaptions_{};
    int rememberedIndex_[5][2] = {};
    QString rememberedText_[5][2];
    bool filling_ = false;
};

}  // namespace zolk::ui
