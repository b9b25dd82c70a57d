// The results strip under the input area: σ/fb, τ/fs, δ and L/δ of the beam on
// screen with OK in blue or NG in red (and the governing case of a member), or
// the box the check waits for. A screen reader reads the caption as the name
// and the figures as the description of each part, and hears a change without
// the focus moving there.
#pragma once

#include <QFrame>

#include "session/trial_results.h"

class QLabel;

namespace zolk::ui {

class ResultsStrip : public QFrame {
    Q_OBJECT
public:
    explicit ResultsStrip(QWidget* parent);
    // Shows `results`; a change is announced to assistive technology.
    void ShowResults(const TrialResults& results);
    const TrialResults& shown() const { return shown_; }
    QLabel* figures() const { return figures_; }
    QLabel* verdict() const { return verdict_; }

signals:
    // After a change was sent to assistive technology (with the text it reads).
    void announced(const QString& text);

private:
    QLabel* figures_ = nullptr;
    QLabel* verdict_ = nullptr;
    TrialResults shown_;
    bool first_ = true;
};

}  // namespace zolk::ui
