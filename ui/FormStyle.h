#pragma once

#include <QProxyStyle>

namespace relcam {

// The platform's style with the window's metrics where the fixed layout
// needs them: the narrow radio buttons ("10" in 33 pixels) assume their
// caption starts right after the indicator, 3 pixels on, where styles
// usually leave 6 and would clip the caption. Scroll bars and framed views
// that have the keyboard focus get a focus frame, which styles leave out.
class FormStyle : public QProxyStyle {
    Q_OBJECT

  public:
    static constexpr int kRadioCaptionGap = 3;
    static constexpr int kFocusFrameWidth = 2;

    explicit FormStyle(QObject* parent);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

  private:
    static void DrawFocusFrame(const QStyleOption& option, QPainter& painter);
};

}  // namespace relcam
