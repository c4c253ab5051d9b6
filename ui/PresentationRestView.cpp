/*
 * Paints a scaled scene of one picture, a circle and a text from other widgets' current geometry,
 * font and content, at a size the owner can get from SizeForHeight in the source panel's
 * proportions.
 */
#include "ui/PresentationRestView.h"

#include <QLabel>
#include <QPainter>
#include <cmath>

#include "assets/RasterImage.h"
#include "ui/FormLayout.h"
#include "ui/PictureBox.h"

namespace relcam {

PresentationRestView::PresentationRestView(Source source, QWidget* parent)
    : QWidget(parent), source_(source) {
    // Qt then leaves the background unerased, so the white fill in paintEvent has to stay ahead of
    // its early return.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize PresentationRestView::SizeForHeight(int height) const {
    const QSize panel = source_.panel.size();
    if (panel.height() <= 0) return {};
    // A 300 x 200 panel at height 100 gives 100 * 300 / 200 = 150 wide.
    return {
        static_cast<int>(std::lround(static_cast<double>(height) * panel.width() / panel.height())),
        height};
}

// Drawn, not rendered from the window's widgets: rendering a widget whose
// parent is hidden lays out the hidden parent's window anew.
void PresentationRestView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(layout::kWhite));
    const QSize panel = source_.panel.size();
    if (panel.isEmpty()) return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on coordinates are the panel's, so the parts' geometries are used unscaled.
    painter.scale(static_cast<qreal>(width()) / panel.width(),
                  static_cast<qreal>(height()) / panel.height());
    const Raster& picture = source_.object.Picture();
    // The size is compared besides the address, since memory for a picture of another size can
    // start at the same address.
    if (picture.Words() != viewed_ || objectView_.width() != picture.Width() ||
        objectView_.height() != picture.Height()) {
        objectView_ = ImageView(picture);
        viewed_ = picture.Words();
    }
    painter.drawImage(QRectF(source_.object.geometry()), objectView_);
    // The camera dot: the pen centred on the circle, as the window's.
    const qreal half = layout::kShapePenWidth / 2.0;
    painter.setPen(QPen(QColor::fromRgb(layout::kBlack), layout::kShapePenWidth));
    painter.setBrush(QColor::fromRgb(layout::kWhite));
    painter.drawEllipse(QRectF(source_.camera.geometry()).adjusted(half, half, -half, -half));
    painter.setFont(source_.cameraLabel.font());
    painter.drawText(source_.cameraLabel.geometry(),
                     static_cast<int>(source_.cameraLabel.alignment()), source_.cameraLabel.text());
}

}  // namespace relcam
