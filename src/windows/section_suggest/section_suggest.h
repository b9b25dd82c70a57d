// 断面自動選定: the lightest rolled sizes that pass the check for the beam on
// screen, searched by series, JIS edition and largest H and B; the size chosen
// goes back to the caller, which puts it into the section block.
#pragma once

#include <QDialog>
#include <optional>

#include "shared/control_table.h"
#include "engine/check_options.h"
#include "model/records.h"
#include "sizing/suggest_sections.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QThread;

namespace zolk::ui {

// What the window searches for.
struct SuggestRequest {
    BeamRecord beam;    // the beam on screen, as the check sees it
    int tableType = 1;  // its JIS edition
    int unitMode = 0;
    DefaultsRecord defaults;
    CheckOptions check;  // the options the check window checks with
    BeamExtension extension;  // the beam's own (where it is judged)
};

class SectionSuggest : public QDialog {
    Q_OBJECT
public:
    // How many sizes the table lists at most.
    static constexpr int ListedSizes = 10;

    SectionSuggest(QWidget* owner, const SuggestRequest& request, const SectionCatalogue& catalogue);
    ~SectionSuggest() override;

    ControlSet& controls() { return controls_; }
    QTableWidget* table() const { return table_; }
    // True while a search runs; searchFinished() follows.
    bool busy() const { return worker_ != nullptr; }
    const SuggestResult& suggestions() const { return result_; }
    // The size chosen with 入力ｴﾘｱに反映 (or Enter, or a double click).
    const std::optional<SectionCandidate>& chosen() const { return chosen_; }

    // Searches again with the options on screen (after the running search, if any).
    void StartSearch();

signals:
    void searchFinished();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    SuggestOptions OptionsOnScreen() const;
    void SearchDone();
    void FillTable();
    void ShowCurrent();
    void ApplyChosen();
    void UpdateCommands();

    SuggestRequest request_;
    const SectionCatalogue& catalogue_;
    ControlSet controls_;
    QTableWidget* table_ = nullptr;
    QButtonGroup* editions_ = nullptr;
    QCheckBox* series_[RolledSeriesCount] = {};
    QLineEdit* maxDepth_ = nullptr;
    QLineEdit* maxWidth_ = nullptr;
    QPushButton* apply_ = nullptr;
    QThread* worker_ = nullptr;
    bool searchAgain_ = false;
    SuggestResult found_;   // written by the worker, read once it has finished
    SuggestResult result_;  // what the table shows
    std::optional<SectionCandidate> chosen_;
};

// Opens the window modally over `owner`; the size chosen, or none when closed.
std::optional<SectionCandidate> ShowSectionSuggest(QWidget* owner, const SuggestRequest& request,
                                                   const SectionCatalogue& catalogue);

}  // namespace zolk::ui
