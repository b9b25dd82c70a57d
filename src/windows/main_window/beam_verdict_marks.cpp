#include "main_window/beam_verdict_marks.h"

#include <QApplication>
#include <QEvent>
#include <QStringList>
#include <QTimer>
#include <algorithm>

#include "engine/beam_diagrams.h"
#include "engine/check_service.h"
#include "engine/result_tables.h"
#include "engine/unit_factors.h"
#include "model/check_records.h"
#include "model/program_state.h"
#include "session/project_session.h"

namespace zolk::ui {

namespace {

// Draws the list again after every click and key of the program (the delegate's
// own event filter is for item editors, so this is an object of its own).
class RedrawAfterInput : public QObject {
public:
    RedrawAfterInput(QAbstractItemView* list, const BeamVerdictMarks* marks)
        : QObject(list), list_(list), marks_(marks) {
        qApp->installEventFilter(this);
        const auto later = [this] { Schedule(); };
        if (QAbstractItemModel* model = list->model()) {
            connect(model, &QAbstractItemModel::rowsInserted, this, later);
            connect(model, &QAbstractItemModel::modelReset, this, later);
            connect(model, &QAbstractItemModel::rowsMoved, this, later);
        }
    }
    ~RedrawAfterInput() override { qApp->removeEventFilter(this); }

    void Schedule() {
        if (pending_) return;
        pending_ = true;
        QTimer::singleShot(0, this, [this] {
            pending_ = false;
            if (!list_ || !marks_) return;
            // What the red says, for screen readers: the row's description.
            QAbstractItemModel* model = list_->model();
            for (int row = 0; model && row < model->rowCount(); ++row) {
                const QModelIndex index = model->index(row, 0);
                QStringList notes;
                if (marks_->IsMarked(row))
                    notes << QStringLiteral("設計不可");
                else if (marks_->IsMomentElsewhere(row))
                    notes << QString::fromUtf8(MomentElsewhereNote);
                if (marks_->HasMemberConditions(row)) notes << QString::fromUtf8(MemberConditionsNote);
                const QVariant want = notes.isEmpty() ? QVariant() : QVariant(notes.join(QStringLiteral("、")));
                if (model->data(index, Qt::AccessibleDescriptionRole) != want) {
                    model->setData(index, want, Qt::AccessibleDescriptionRole);
                }
            }
            list_->viewport()->update();
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::MouseButtonRelease || type == QEvent::KeyRelease) && list_ && list_->isVisible()) {
            Schedule();
        }
        return false;
    }

private:
    QPointer<QAbstractItemView> list_;
    QPointer<const BeamVerdictMarks> marks_;
    bool pending_ = false;
};

}  // namespace

BeamVerdictMarks::BeamVerdictMarks(const ProjectSession& session, QAbstractItemView* list)
    : QStyledItemDelegate(list), session_(session), list_(list) {
    new RedrawAfterInput(list, this);
}

BeamVerdictMarks::~BeamVerdictMarks() = default;

bool BeamVerdictMarks::IsMarked(int row) const {
    const ProgramState& state = session_.State();
    const int count = std::clamp<int>(state.project.Settings.BeamCount, 0, MaxBeams);
    if (row < 0 || row >= count) return false;
    if (state.project.Beam(row + 1).NoCalc != 0) return false;
    // The session keeps the check until the beam, the units, the defaults or the options change.
    return session_.CheckOfBeam(row + 1).row.DesignNG != 0;
}

bool BeamVerdictMarks::IsMomentElsewhere(int row) const {
    const ProgramState& state = session_.State();
    const int count = std::clamp<int>(state.project.Settings.BeamCount, 0, MaxBeams);
    if (row < 0 || row >= count) return false;
    const BeamRecord& beam = state.project.Beam(row + 1);
    if (beam.NoCalc != 0) return false;
    const BeamCheck& check = session_.CheckOfBeam(row + 1);
    if (check.row.DesignNG != 0) return false;
    // The largest moment needs the beam's diagram: worked out once for each
    // check, not for each time the row is measured or drawn.
    const std::uint64_t stamp = session_.CheckStampOfBeam(row + 1);
    Elsewhere& kept = elsewhere_[static_cast<std::size_t>(row)];
    if (stamp == 0 || kept.stamp != stamp || kept.inputUnit != state.InputUnit || kept.outputUnit != state.OutputUnit) {
        kept.answer = LargestMomentBeyondJudged(beam, SetUnitFactors(state.InputUnit, state.OutputUnit), check.results);
        kept.stamp = stamp;
        kept.inputUnit = state.InputUnit;
        kept.outputUnit = state.OutputUnit;
    }
    return kept.answer;
}

bool BeamVerdictMarks::HasMemberConditions(int row) const {
    const ProgramState& state = session_.State();
    const int count = std::clamp<int>(state.project.Settings.BeamCount, 0, MaxBeams);
    if (row < 0 || row >= count) return false;
    return state.project.AuxOf(row + 1).Extension.Member && state.project.Beam(row + 1).SupportType == SimpleSupport;
}

void BeamVerdictMarks::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (HasMemberConditions(index.row())) option->text.prepend(QString::fromUtf8(MemberConditionsMark));
    if (IsMomentElsewhere(index.row())) {
        // OK where it was judged, but not the whole story: a larger moment lies elsewhere.
        option->font.setItalic(true);
        return;
    }
    if (!IsMarked(index.row())) return;
    // Red, and bold for those who do not see the red.
    option->font.setBold(true);
    option->palette.setColor(QPalette::Text, QColor(255, 0, 0));
    option->palette.setColor(QPalette::HighlightedText, QColor(255, 220, 220));
}

}  // namespace zolk::ui
