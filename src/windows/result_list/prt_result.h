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
    bool lowerHalf = false;        // its block starts in the lower half of its page
    // A beam with member conditions: the case that decides its verdict over
    // all cases ("長期", "地震(正)", "地震(負)"); empty for a plain beam.
    std::string memberCase;
};

// The mark and the tooltip of a beam whose largest moment lies elsewhere.
inline constexpr const char* MomentElsewhereJudgement = "ＯＫ　※";


// " " + name padded to 18 CP932 bytes (a longer name is cut at 16 bytes, never
// inside a character) + "設計不可" or "ＯＫ　　" (an OK beam whose largest moment
// lies elsewhere "ＯＫ　※") + 3 spaces + the page right-aligned in 3; a beam
// with member conditions then " " + the case that decides its verdict.
std::string ResultListLine(const std::string& memberName, bool designNG, int page, bool momentElsewhere = false,
                           const std::string& memberCase = {});

// What the list says of a member's verdict (tooltip and screen reader).
std::string MemberVerdictNote(bool designNG, const std::string& memberCase);

// The computed beams, in beam order: the beams marked "この梁は計算しない" have
// no line (their page entries are left over from earlier reports).
// `momentElsewhere` (optional): per beam, its largest moment lies beyond the judged one.
// `lowerHalf` (optional): per beam, its block starts in the lower half of its
// page (without it, every second beam does). `memberCases` (optional): per
// beam, the deciding case of a beam with member conditions.
std::vector<ResultListEntry> ResultListEntries(const Project& project, const BeamJudgementTable& judgements,
                                               const std::array<int32_t, MaxBeams>& beamPages,
                                               const std::array<bool, MaxBeams>* momentElsewhere = nullptr,
                                               const std::array<bool, MaxBeams>* lowerHalf = nullptr,
                                               const std::array<std::string, MaxBeams>* memberCases = nullptr);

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
    // The chosen beam's block starts in the lower half of its page.
    bool chosenLowerHalf() const { return chosenLowerHalf_; }

private:
    void jump();

    std::vector<ResultListEntry> entries_;
    ControlSet controls_;
    QListWidget* list_ = nullptr;
    int chosenRow_ = 0;
    int chosenPage_ = 0;
    bool chosenLowerHalf_ = false;
};

}  // namespace zolk::ui
