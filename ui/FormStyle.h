#pragma once

#include <QProxyStyle>

namespace relcam {

// The platform's style with the window's metrics where the fixed layout
// needs them: the narrow radio buttons ("10" in 33 pixels) assume their
// caption starts right after the indicator, 3 pixels on, where styles
// usually leave 6 and would clip the caption.
class FormStyle : public QProxyStyle {
    Q_OBJECT

  public:
    static constexpr int kRadioCaptionGap = 3;

    explicit FormStyle(QObject* parent);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

}  // namespace relcam
