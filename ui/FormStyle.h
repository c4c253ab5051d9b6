#pragma once

#include <QProxyStyle>

namespace relcam {

// The platform's style with the window's metrics where the fixed layout
// needs them: the narrow radio buttons ("10" in 33 pixels) assume their
// caption starts right after the indicator, 3 pixels on, where styles
// usually leave 6 and would clip the caption. Every control that has the
// keyboard focus gets the same clear focus ring, 2 pixels of amber along
// its edge, which reads on the dark panels, on white and on a projector;
// styles draw a faint one or none (scroll bars, framed views).
class FormStyle : public QProxyStyle {
    Q_OBJECT

  public:
    static constexpr int kRadioCaptionGap = 3;
    static constexpr int kFocusFrameWidth = 2;
    static constexpr QRgb kFocusColour = 0xFFFFB000;

    explicit FormStyle(QObject* parent);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

    // The ring along the inside of `option.rect`.
    static void DrawFocusFrame(const QStyleOption& option, QPainter& painter);
};

}  // namespace relcam
