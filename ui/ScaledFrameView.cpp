/*
 * The widget's width alone sets the scale: heightForWidth gives layouts the matching height, and
 * paintEvent maps frame coordinates onto the widget by the same ratio.
 */
#include "ui/ScaledFrameView.h"

#include <QImage>
#include <QPainter>

#include "imaging/Geometry.h"
#include "ui/FrameProbe.h"

namespace relcam {

ScaledFrameView::ScaledFrameView(const QImage& frame, QWidget* parent)
    : QWidget(parent), frame_(frame) {
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int ScaledFrameView::heightForWidth(int width) const {
    // Multiplied first, since the integer quotient height / width would be 0; at 5 : 1 a width of
    // 750 gives 150.
    return width * geometry::kFrameHeight / geometry::kFrameWidth;
}

QSize ScaledFrameView::sizeHint() const {
    return QSize(geometry::kFrameWidth, geometry::kFrameHeight);
}

void ScaledFrameView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const qreal scale = static_cast<qreal>(width()) / geometry::kFrameWidth;
    const qreal deviceScale = scale * devicePixelRatioF();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, deviceScale < 1.0);
    // WA_OpaquePaintEvent stops Qt from erasing beforehand, so this fill covers what the frame
    // leaves free.
    painter.fillRect(rect(), palette().window());
    painter.scale(scale, scale);
    painter.drawImage(0, 0, frame_);
    FrameProbe::PaintFootPointMark(painter);
}

}  // namespace relcam
