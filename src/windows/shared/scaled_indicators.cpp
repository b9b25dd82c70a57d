/*
 * Enlarges check box and radio button indicators, and the gap before their labels, along with the
 * scaled content they sit in. Other metrics pass through from the wrapped style.
 */
#include "shared/scaled_indicators.h"

#include <QApplication>
#include <cmath>

#include "shared/content_scaler.h"

namespace zolk::ui {

int ScaledIndicatorStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing: {
        // Without a widget there is no content to look up, so the base size stands.
        const double scale = widget ? ContentScale(widget) : 1.0;
        // Rounds to the nearest pixel: a base of 13 at scale 1.5 is 19.5 and gives 20.
        return scale > 1.0 ? static_cast<int>(std::lround(base * scale)) : base;
    }
    default: return base;
    }
}

void InstallScaledIndicators() {
    // A repeated call keeps the style already installed.
    if (dynamic_cast<ScaledIndicatorStyle*>(QApplication::style())) return;
    // The proxy takes the platform's style, whichever it is, and owns it.
    QApplication::setStyle(new ScaledIndicatorStyle(QApplication::style()->name()));
}

}  // namespace zolk::ui
