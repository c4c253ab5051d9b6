#include "ui/PaintBox.h"

#include <QPainter>

namespace relcam {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
    // The listener paints every pixel; clearing first would only flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    emit Paint(painter);
}

}  // namespace relcam
