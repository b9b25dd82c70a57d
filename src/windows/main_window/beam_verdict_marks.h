// Verdicts at a glance: the beam list draws a beam the check judges NG (or
// cannot judge) in bold red. The marks follow the stored beams: each row is
// checked again only when its beam's record changed since it was last drawn
// (the session keeps the checks), and
// the list is drawn again after every click and key (a command may have stored a
// beam without touching its line).
#pragma once

#include <QAbstractItemView>
#include <QPointer>
#include <QStyledItemDelegate>
#include <cstdint>
#include <vector>

#include "model/records.h"

namespace zolk {
class ProjectSession;
}

namespace zolk::ui {

inline constexpr const char* MemberConditionsMark = "◆";
inline constexpr const char* MemberConditionsNote = "部材条件あり";

class BeamVerdictMarks : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Row r of `list` shows beam r + 1 of `session`'s project, judged under its
    // check options, as the check window judges it.
    BeamVerdictMarks(const ProjectSession& session, QAbstractItemView* list);
    ~BeamVerdictMarks() override;

    // True when the beam of `row` is stored, computed and judged NG.
    bool IsMarked(int row) const;
    // True when it is judged OK but its largest |M| exceeds the judged one
    // (drawn in italics, with a note for screen readers).
    bool IsMomentElsewhere(int row) const;
    // True when it is a simple beam stored with member conditions (drawn with
    // MemberConditionsMark before its name, described by MemberConditionsNote).
    bool HasMemberConditions(int row) const;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    struct Elsewhere {
        std::uint64_t stamp = 0;  // of the check it was worked out from
        std::int16_t inputUnit = 0;
        std::int16_t outputUnit = 0;
        bool answer = false;
    };
    const ProjectSession& session_;
    QPointer<QAbstractItemView> list_;
    mutable std::vector<Elsewhere> elsewhere_ = std::vector<Elsewhere>(MaxBeams);
};

}  // namespace zolk::ui
