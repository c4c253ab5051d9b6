#pragma once

#include <QPointF>
#include <QWidget>

class QImage;

namespace relcam {

class FrameProbe;

// A frame at a scale its owner sets (SetScale): unmagnified across the
// view's whole width, all 1500 columns, at the frame's 5 : 1 shape;
// magnified, the part that fits the view, moved with the object
// (KeepInView) so that it stays in sight, its rows around the camera's. Shrunk smoothly (a shrunk
// frame keeps its thin lines visible instead of dropping columns) and enlarged by nearest neighbour
// (crisp blocks), both decided in device pixels, so a HiDPI screen gets its full resolution. The
// camera's foot point, and a probe's ruler where one is set, are drawn over it.
class ScaledFrameView : public QWidget {
    Q_OBJECT

  public:
    // `frame` is the window's view of the frame's memory; it outlives the
    // view.
    ScaledFrameView(const QImage& frame, QWidget* parent);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

    // Screen pixels per frame pixel; 0 (the start) fits the view's width.
    void SetScale(qreal scale);
    qreal Scale() const;
    // The frame point at the view's top-left corner, kept inside the frame:
    // the frame's corner while every column fits.
    QPointF Origin() const;
    // Moves the part shown as little as it takes to show frame columns
    // `left` to `right` (the object's apparent span), as the window's frame
    // view scrolls (FrameZoom::StartShowing).
    void KeepInView(double left, double right);
    // Draws the probe's ruler and foot-point mark in place of the mark
    // alone.
    void SetProbe(const FrameProbe* probe) { probe_ = probe; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const QImage& frame_;
    qreal scale_ = 0.0;
    // The first frame column shown while magnified.
    double left_ = 0.0;
    const FrameProbe* probe_ = nullptr;
};

}  // namespace relcam
