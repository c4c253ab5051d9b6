#pragma once

#include <QWidget>

class QImage;

namespace relcam {

// A frame across the view's whole width, all 1500 columns, at the frame's
// 5 : 1 shape. Shrunk smoothly (a shrunk frame keeps its thin lines
// visible instead of dropping columns) and enlarged by nearest neighbour
// (crisp blocks), both decided in device pixels, so a HiDPI screen gets
// its full resolution. The camera's foot point is marked as in the frame
// views.
class ScaledFrameView : public QWidget {
    Q_OBJECT

  public:
    // `frame` is the window's view of the frame's memory; it outlives the
    // view.
    ScaledFrameView(const QImage& frame, QWidget* parent);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const QImage& frame_;
};

}  // namespace relcam
