// Verdicts at a glance: the beam list draws a beam the check judges NG (or
// cannot judge) in bold red. The marks follow the stored beams: each row is
// checked again only when its beam's record changed since it was last drawn, and
// the list is drawn again after every click and key (a command may have stored a
// beam without touching its line).
#pragma once

#include <QAbstractItemView>
#include <QPointer>
#include <QStyledItemDelegate>
#include <memory>
#include <vector>

#include "engine/check_options.h"
#include "model/records.h"

namespace zolk {
class ProjectSession;
}

namespace zolk::ui {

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

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    struct Cached {
        BeamRecord beam;
        BeamExtension extension;
        bool ng = false;
        bool momentElsewhere = false;
        bool valid = false;
    };
    const ProjectSession& session_;
    QPointer<QAbstractItemView> list_;
    mutable std::unique_ptr<Project> scratch_;  // the check writes its allowable stresses here
    mutable std::vector<Cached> cache_;
    mutable int inputUnit_ = -1, outputUnit_ = -1;
    mutable DefaultsRecord defaults_{};
    mutable CheckOptions options_{};
    const Cached* verdict(int row) const;
};

}  // namespace zolk::ui
