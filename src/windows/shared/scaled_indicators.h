// The check and radio indicators of a window made larger grow with its
// controls: the style asks the content's scale for their size.
#pragma once

#include <QProxyStyle>

namespace zolk::ui {

class ScaledIndicatorStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

// Puts the style in place for the whole program (once).
void InstallScaledIndicators();

}  // namespace zolk::ui
