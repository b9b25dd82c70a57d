/*
 * Keeps a strip of results in step with the input. Focus leaving a box, a change of the load rows
 * or a change in the session asks for an update, and requests that come together end in one
 * recomputation from the boxes as they then stand.
 */
#include "main_window/live_results.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QListWidget>
#include <QTimer>

#include "input_area/results_strip.h"
#include "main_window/beam_commands.h"
#include "session/project_session.h"
#include "session/trial_results.h"

namespace zolk::ui {

LiveResults::LiveResults(ProjectSession& session, BeamView& view, ResultsStrip* strip, QWidget* area,
                         QListWidget* loads, QObject* parent)
    : QObject(parent), session_(session), view_(view), strip_(strip), area_(area) {
    // The signal covers the whole application, so only a widget inside the area counts; `old` is
    // null when no widget had the focus.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) {
        if (old && area_ && area_->isAncestorOf(old)) Schedule();
    });
    if (loads && loads->model()) {
        QAbstractItemModel* model = loads->model();
        connect(model, &QAbstractItemModel::rowsInserted, this, &LiveResults::Schedule);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &LiveResults::Schedule);
        connect(model, &QAbstractItemModel::dataChanged, this, &LiveResults::Schedule);
        connect(model, &QAbstractItemModel::modelReset, this, &LiveResults::Schedule);
    }
    // A command (a unit, the options, another beam shown) changes what the input gives.
    changes_ = session_.Subscribe([this](const Changes&) { Schedule(); });
    Schedule();
}

void LiveResults::SetEnabled(bool on) {
    enabled_ = on;
    if (strip_) strip_->setVisible(on);
    // Requests made while off were dropped, so the strip is brought up to date at once.
    if (on) Recompute();
}

void LiveResults::Schedule() {
    if (!enabled_ || pending_) return;
    pending_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared first, so that a request arriving during the recomputation queues another one.
        pending_ = false;
        Recompute();
    });
}

void LiveResults::Recompute() {
    // Tested again because the strip may have been switched off or destroyed since the timer was
    // set.
    if (!enabled_ || !strip_) return;
    strip_->ShowResults(TrialResultsOf(session_, view_.ReadInput()));
}

}  // namespace zolk::ui
