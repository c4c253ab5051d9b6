/*
 * Paints the frame at the chosen or fitted scale, then the probe's overlay or the foot point mark
 * on top. Scale and Origin are derived afresh from the view's present size on each call, so
 * resizing needs no stored state. KeepInView moves left_, and Origin turns it into a corner inside
 * the frame.
 */
#include "ui/ScaledFrameView.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

#include "imaging/Geometry.h"
#include "ui/FrameProbe.h"
#include "ui/FrameZoom.h"

namespace relcam {

namespace {

// The left or top edge of a part `shown` frame pixels long of a frame
// `whole` long, centred on `centre` and kept inside the frame.
qreal PartStart(qreal centre, qreal shown, int whole) {
    // Of 1500, a part 300 long centred on 100 starts at 0, not -50. A part longer than the frame
    // also starts at 0, as the inner max keeps the upper bound from falling below the lower.
    return std::clamp(centre - shown / 2, 0.0, std::max(0.0, whole - shown));
}

}  // namespace

ScaledFrameView::ScaledFrameView(const QImage& frame, QWidget* parent)
    : QWidget(parent), frame_(frame) {
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int ScaledFrameView::heightForWidth(int width) const {
    return width * geometry::kFrameHeight / geometry::kFrameWidth;
}

QSize ScaledFrameView::sizeHint() const {
    return QSize(geometry::kFrameWidth, geometry::kFrameHeight);
}

void ScaledFrameView::SetScale(qreal scale) {
    if (scale == scale_) return;
    scale_ = scale;
    update();
}

qreal ScaledFrameView::Scale() const {
    return scale_ > 0 ? scale_ : static_cast<qreal>(width()) / geometry::kFrameWidth;
}

QPointF ScaledFrameView::Origin() const {
    const qreal scale = Scale();
    const qreal columns = width() / scale;
    const qreal rows = height() / scale;
    // Half the part is added because PartStart takes a centre.
    return {PartStart(left_ + columns / 2, columns, geometry::kFrameWidth),
            PartStart(geometry::kCameraRow + 0.5, rows, geometry::kFrameHeight)};
}

void ScaledFrameView::KeepInView(double left, double right) {
    const qreal columns = width() / Scale();
    left_ = FrameZoom::StartShowing(Origin().x(), columns, left, right + 1);
}

void ScaledFrameView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const qreal scale = Scale();
    const qreal deviceScale = scale * devicePixelRatioF();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, deviceScale < 1.0);
    painter.fillRect(rect(), palette().window());
    const QPointF origin = Origin();
    painter.scale(scale, scale);
    // Translating after scaling makes the offset count in frame pixels.
    painter.translate(-origin);
    painter.drawImage(0, 0, frame_);
    if (probe_) {
        probe_->PaintOverlay(painter);
    } else {
        FrameProbe::PaintFootPointMark(painter);
    }
}

}  // namespace relcam
