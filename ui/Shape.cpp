/*
 * Paints an antialiased ellipse fitted to the widget's current rectangle, so it is round only
 * while the widget is square.
 */
#include "ui/Shape.h"

#include <QPainter>
#include <QPen>

namespace relcam {

Shape::Shape(QWidget* parent, const Style& style) : QWidget(parent), style_(style) {}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(style_.pen, style_.penWidth));
    painter.setBrush(style_.brush);
    // A pen 4 wide insets each side by 2.
    const int inset = style_.penWidth / 2;
    painter.drawEllipse(rect().adjusted(inset, inset, -inset, -inset));
}

}  // namespace relcam
