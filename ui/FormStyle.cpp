#include "ui/FormStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPen>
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

void FormStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ScrollBar && (option->state & State_HasFocus)) {
        DrawFocusFrame(*option, *painter);
    }
}

void FormStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_ShapedFrame && (option->state & State_HasFocus)) {
        DrawFocusFrame(*option, *painter);
    }
}

// A frame in the highlight colour, kFocusFrameWidth wide, along the inside
// of the control's edge: a scroll bar is only 12 pixels high, and a framed
// view's inside is covered by what it shows.
void FormStyle::DrawFocusFrame(const QStyleOption& option, QPainter& painter) {
    painter.save();
    QPen pen(option.palette.color(QPalette::Highlight), kFocusFrameWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const int inset = kFocusFrameWidth / 2;
    painter.drawRect(option.rect.adjusted(inset, inset, -inset - 1, -inset - 1));
    painter.restore();
}

int FormStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const {
    if (metric == PM_RadioButtonLabelSpacing) {
        return kRadioCaptionGap;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

}  // namespace relcam
