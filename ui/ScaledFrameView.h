#pragma once

#include <QPoint>
#include <QPointF>
#include <QWidget>
#include <functional>
#include <optional>

class QImage;

namespace relcam {

class FrameProbe;

// A frame at a scale its owner sets (SetScale): unmagnified across the
// view's whole width, all 1500 columns, at the frame's 5 : 1 shape;
// magnified, the part around the camera marker that fits the view, so a
// moving object stays in sight. Shrunk smoothly (a shrunk frame keeps its
// thin lines visible instead of dropping columns) and enlarged by nearest
// neighbour (crisp blocks), both decided in device pixels, so a HiDPI
// screen gets its full resolution. The camera's foot point, and a probe's
// ruler where one is set, are drawn over it.
class ScaledFrameView : public QWidget {
    Q_OBJECT

  public:
    // Where the camera marker lies in the frame shown, in frame pixels.
    using MarkerPosition = std::function<std::optional<QPoint>()>;

    // `frame` is the window's view of the frame's memory; it outlives the
    // view.
    ScaledFrameView(const QImage& frame, QWidget* parent);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

    // Screen pixels per frame pixel; 0 (the start) fits the view's width.
    void SetScale(qreal scale);
    qreal Scale() const;
    // The frame point at the view's top-left corner: the frame's corner
    // while every column fits, else a part centred on the marker, kept
    // inside the frame.
    QPointF Origin() const;
    void SetMarker(MarkerPosition marker) { marker_ = std::move(marker); }
    // Draws the probe's ruler and foot-point mark in place of the mark
    // alone.
    void SetProbe(const FrameProbe* probe) { probe_ = probe; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const QImage& frame_;
    qreal scale_ = 0.0;
    MarkerPosition marker_;
    const FrameProbe* probe_ = nullptr;
};

}  // namespace relcam
