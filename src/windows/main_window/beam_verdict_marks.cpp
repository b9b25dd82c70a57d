#include "main_window/beam_verdict_marks.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <algorithm>

#include "engine/beam_diagrams.h"
#include "engine/check_beam.h"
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
                const QVariant want = marks_->IsMarked(row)            ? QVariant(QStringLiteral("設計不可"))
                                      : marks_->IsMomentElsewhere(row) ? QVariant(QString::fromUtf8(MomentElsewhereNote))
                                                                       : QVariant();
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
    const Cached* c = verdict(row);
    return c && c->ng;
}

bool BeamVerdictMarks::IsMomentElsewhere(int row) const {
    const Cached* c = verdict(row);
    return c && !c->ng && c->momentElsewhere;
}

const BeamVerdictMarks::Cached* BeamVerdictMarks::verdict(int row) const {
    const ProgramState& state = session_.state;
    const CheckOptions options = session_.CheckOptionsInUse();
    const int count = std::clamp<int>(state.project.Settings.BeamCount, 0, MaxBeams);
    if (row < 0 || row >= count) return nullptr;
    const BeamRecord& beam = state.project.Beam(row + 1);
    const BeamExtension& extension = state.project.AuxOf(row + 1).Extension;
    if (beam.NoCalc != 0) return nullptr;
    // Another unit, other defaults or other check options judge every beam anew.
    const bool sameOptions = options.fbRule == options_.fbRule && options.thickPlateF == options_.thickPlateF &&
                             options.siCodeF == options_.siCodeF && options.plateStrengths == options_.plateStrengths;
    if (inputUnit_ != state.InputUnit || outputUnit_ != state.OutputUnit || !(defaults_ == state.defaults) ||
        !sameOptions) {
        cache_.clear();
        options_ = options;
        inputUnit_ = state.InputUnit;
        outputUnit_ = state.OutputUnit;
        defaults_ = state.defaults;
    }
    if (cache_.size() < static_cast<std::size_t>(MaxBeams)) cache_.resize(MaxBeams);
    Cached& c = cache_[static_cast<std::size_t>(row)];
    if (c.valid && c.beam == beam && c.extension == extension) return &c;
    if (!scratch_) scratch_ = std::make_unique<Project>();
    scratch_->Settings = state.project.Settings;
    scratch_->Beam(1) = beam;
    scratch_->AuxOf(1).Extension = extension;
    CheckResults results;
    BeamJudgementTable judgements{};
    const UnitFactors factors = SetUnitFactors(state.InputUnit, state.OutputUnit);
    CheckBeam(*scratch_, 1, state.defaults, factors, options, results, judgements);
    c.beam = beam;
    c.extension = extension;
    c.ng = judgements[0].DesignNG != 0;
    c.momentElsewhere = LargestMomentBeyondJudged(scratch_->Beam(1), factors, results);
    c.valid = true;
    return &c;
}

void BeamVerdictMarks::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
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
