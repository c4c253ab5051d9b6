#pragma once

#include <QImage>
#include <QWidget>

#include "imaging/Raster.h"

class QLabel;

namespace relcam {

class PictureBox;

// The window's rest view (the object at rest beside the camera mark) drawn
// at the size this view is given, for presentation mode: the object's
// picture, its place, the camera dot and its label are read from the
// window's rest view at every paint, whether that view shows or not.
class PresentationRestView : public QWidget {
    Q_OBJECT

  public:
    // The window's rest view and its parts; they outlive the view.
    struct Source {
        const QWidget& panel;
        const PictureBox& object;
        const QWidget& camera;
        const QLabel& cameraLabel;
    };

    PresentationRestView(Source source, QWidget* parent);

    // The rest view's size, scaled to `height`.
    QSize SizeForHeight(int height) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Source source_;
    // Views the object's picture; made anew only when the picture's memory
    // changes.
    QImage objectView_;
    const Raster::Word* viewed_ = nullptr;
};

}  // namespace relcam
