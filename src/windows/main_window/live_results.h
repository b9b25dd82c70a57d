// Results while typing: the strip under the input area recomputed through the
// session's trial check whenever a box of the area is left or the load list
// changes, and switched by 設定 → 入力中に結果を表示.
#pragma once

#include <QObject>
#include <QPointer>

#include "session/project_session.h"

class QListWidget;
class QWidget;

namespace zolk {
class ProjectSession;
}

namespace zolk::ui {

class BeamView;
class ResultsStrip;

class LiveResults : public QObject {
    Q_OBJECT
public:
    // `area`: the widget whose boxes count (the input area's content);
    // `loads`: the load list.
    LiveResults(ProjectSession& session, BeamView& view, ResultsStrip* strip, QWidget* area, QListWidget* loads,
                QObject* parent);

    void SetEnabled(bool on);
    bool enabled() const { return enabled_; }
    // The strip from the input as it stands, now.
    void Recompute();
    // Once the events of the moment are done (a box's own check runs first).
    void Schedule();

private:
    ProjectSession& session_;
    BeamView& view_;
    QPointer<ResultsStrip> strip_;
    QPointer<QWidget> area_;
    ChangeSubscription changes_;
    bool enabled_ = true;
    bool pending_ = false;
};

}  // namespace zolk::ui
