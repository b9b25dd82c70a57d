// The result list "断面算定結果 一覧表": one line per computed beam with its
// judgement and report page; the chosen row sends the preview to that beam.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "shared/control_table.h"
#include "model/check_records.h"
#include "engine/result_tables.h"
#include "model/records.h"

class QListWidget;

namespace zolk::ui {

struct ResultListEntry {
    int beamNumber = 0;  // 1-based number of the beam in the project
    int page = 0;        // report page of its block
    std::string line;    // as the list shows it
    std::string memberName;  // trimmed
    bool designNG = false;   // 設計不可: shown in red
    bool momentElsewhere = false;  // OK, but a larger |M| than the judged one lies elsewhere
};

// The mark and the tooltip of a beam whose largest moment lies elsewhere.
inline constexpr const char* MomentElsewhereJudgement = "ＯＫ　※";


// " " + name padded to 18 CP932 bytes (a longer name is cut at 16 bytes, never
// inside a character) + "設計不可" or "ＯＫ　　" (an OK beam whose largest moment
// lies elsewhere "ＯＫ　※") + 3 spaces + the page right-aligned in 3.
std::string ResultListLine(const std::string& memberName, bool designNG, int page, bool momentElsewhere = false);

// The computed beams, in beam order: the beams marked "この梁は計算しない" have
// no line (their page entries are left over from earlier reports).
// `momentElsewhere` (optional): per beam, its largest moment lies beyond the judged one.
std::vector<ResultListEntry> ResultListEntries(const Project& project, const BeamJudgementTable& judgements,
                                               const std::array<int32_t, MaxBeams>& beamPages,
                                               const std::array<bool, MaxBeams>* momentElsewhere = nullptr);

class PrtResult : public QDialog {
    Q_OBJECT
public:
    // `preselectRow`: 1-based row selected on opening (the first row when 0 or out of range).
    PrtResult(QWidget* owner, std::vector<ResultListEntry> entries, int preselectRow);
    const ControlSet& controls() const { return controls_; }
    // What Ctrl+C copies: a heading row and one row a beam, 部材名, 判定 and
    // ﾍﾟｰｼﾞ separated by tabs.
    QString CopyText() const;
    // 1-based chosen row, 0 when cancelled; the page of its beam.
    int chosenRow() const { return chosenRow_; }
    int chosenPage() const { return chosenPage_; }

private:
    void jump();

    std::vector<ResultListEntry> entries_;
    ControlSet controls_;
    QListWidget* list_ = nullptr;
    int chosenRow_ = 0;
    int chosenPage_ = 0;
};

}  // namespace zolk::ui
