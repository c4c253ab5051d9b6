#include "ui/PictureBox.h"

#include <QPaintEvent>
#include <QPainter>
#include <utility>

#include "assets/RasterImage.h"

namespace relcam {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    // The picture covers the whole control; nothing below shows through.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::SetPicture(Raster picture) {
    picture_ = std::move(picture);
    RefreshView();
}

void PictureBox::AssignPicture(const PictureBox& source) {
    picture_ = source.picture_;
    RefreshView();
}

void PictureBox::RefreshView() {
    // The copy or move may have given the raster new memory.
    view_ = ImageView(picture_);
    update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (size() == view_.size()) {
        // Without smooth transformation a device pixel ratio of 2 doubles
        // each picture pixel instead of blurring it.
        painter.drawImage(event->rect(), view_, event->rect());
        return;
    }
    // A box scaled with the window's layout shows the whole picture,
    // averaged where it is shrunk.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, width() < view_.width());
    painter.drawImage(rect(), view_);
}

}  // namespace relcam
