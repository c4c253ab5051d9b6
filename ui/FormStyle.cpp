#include "ui/FormStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace relcam {

// Based on a fresh instance of the application's style, which the proxy
// owns, so that the radio buttons look like every other control.
FormStyle::FormStyle(QObject* parent)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {
    // Owned by the window; the widgets using it hold it weakly and fall
    // back to the application style should it go first.
    setParent(parent);
}

namespace {

// Focus moved by the keyboard: a click does not ring the button it hits.
bool KeyboardFocus(const QStyleOption& option) {
    return (option.state & QStyle::State_HasFocus) &&
           (option.state & QStyle::State_KeyboardFocusChange);
}

}  // namespace

void FormStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if ((control == CC_ScrollBar && (option->state & State_HasFocus)) ||
        (control == CC_ComboBox && KeyboardFocus(*option))) {
        DrawFocusFrame(*option, *painter);
    }
}

void FormStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    const bool button =
        element == CE_PushButton || element == CE_CheckBox || element == CE_RadioButton;
    if (button && KeyboardFocus(*option)) {
        DrawFocusFrame(*option, *painter);
    }
}

void FormStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const {
    // The style's own dotted rectangle around a caption gives way to the ring.
    if (element == PE_FrameFocusRect) {
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_PanelLineEdit && KeyboardFocus(*option)) {
        DrawFocusFrame(*option, *painter);
    }
}

// A frame in the focus colour, kFocusFrameWidth wide, along the inside
// of the control's edge: a scroll bar is only 12 pixels high, and a framed
// view's inside is covered by what it shows.
void FormStyle::DrawFocusFrame(const QStyleOption& option, QPainter& painter) {
    const QRect& edge = option.rect;
    const QColor colour = QColor::fromRgb(kFocusColour);
    const int width = kFocusFrameWidth;
    painter.fillRect(QRect(edge.left(), edge.top(), edge.width(), width), colour);
    painter.fillRect(QRect(edge.left(), edge.bottom() - width + 1, edge.width(), width), colour);
    painter.fillRect(QRect(edge.left(), edge.top(), width, edge.height()), colour);
    painter.fillRect(QRect(edge.right() - width + 1, edge.top(), width, edge.height()), colour);
}

int FormStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const {
    if (metric == PM_RadioButtonLabelSpacing) {
        return kRadioCaptionGap;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

}  // namespace relcam
