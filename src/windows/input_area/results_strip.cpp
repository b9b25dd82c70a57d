#include "input_area/results_strip.h"

#include <QAccessible>
#include <QLabel>
#include <QPalette>

#include "shared/qt_text.h"

namespace zolk::ui {

namespace {
const QString Caption = QStringLiteral("入力中の結果");
}

ResultsStrip::ResultsStrip(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("ResultsStrip"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setAccessibleName(Caption);
    figures_ = new QLabel(this);
    figures_->setObjectName(QStringLiteral("ResultsStrip_Figures"));
    figures_->setTextFormat(Qt::PlainText);
    figures_->setAccessibleName(Caption);
    verdict_ = new QLabel(this);
    verdict_->setObjectName(QStringLiteral("ResultsStrip_Verdict"));
    verdict_->setTextFormat(Qt::PlainText);
    verdict_->setAlignment(Qt::AlignCenter);
    verdict_->setAccessibleName(QStringLiteral("判定"));
    // Bold from the start, so the grown window scales this font; the colour goes by the palette
    // (a style sheet would put the unscaled font back).
    QFont bold = verdict_->font();
    bold.setBold(true);
    verdict_->setFont(bold);
    for (QLabel* l : {figures_, verdict_}) l->setFocusPolicy(Qt::NoFocus);
    ShowResults(TrialResults{});
}

void ResultsStrip::ShowResults(const TrialResults& r) {
    if (!first_ && r == shown_) return;
    first_ = false;
    shown_ = r;
    // The figures without the verdict, which has its own colour beside them.
    std::string text = r.Text();
    QString verdict;
    if (r.ready) {
        verdict = r.ok ? QStringLiteral("OK") : QStringLiteral("NG");
        text = "σ/fb " + r.sigmaRatio + "  τ/fs " + r.tauRatio + "  δ " + r.delta + "  " + r.spanRatio;
        if (!r.governing.empty()) text += "  (" + r.governing + ")";
    }
    figures_->setText(Caption + QStringLiteral("   ") + Q(text));
    figures_->setAccessibleDescription(figures_->text());
    verdict_->setText(verdict);
    verdict_->setAccessibleDescription(verdict);
    QPalette palette = verdict_->palette();
    palette.setColor(QPalette::WindowText, r.ok ? QColor(0, 0, 255) : QColor(255, 0, 0));
    verdict_->setPalette(palette);
    verdict_->setVisible(!verdict.isEmpty());
    setToolTip(Q(r.Text()));
    setAccessibleDescription(Q(r.Text()));
    // Announced where it is: the focus stays in the box the user is typing in.
    for (QObject* o : {static_cast<QObject*>(this), static_cast<QObject*>(figures_)}) {
        QAccessibleEvent event(o, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    emit announced(Q(r.Text()));
}

}  // namespace zolk::ui
