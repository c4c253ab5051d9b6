#pragma once

#include <QObject>
#include <QPointF>
#include <QRect>
#include <array>
#include <functional>
#include <optional>

#include "imaging/FrameReading.h"

class QEvent;
class QMouseEvent;
class QPainter;
class QWidget;

namespace relcam {

// Pointing at and measuring in one frame view. It follows the pointer over
// the view (the frame pixel it is on, for "what is seen here"), lets a drag
// lay a ruler between two points and a click or ClearRuler remove it, and
// draws what the view shows over the frame: the camera's foot point and
// the ruler. It keeps frame points, not readings, so the window reads them
// against whichever frame is on show. Nothing is drawn into the frame
// itself, so saved frames stay exact.
class FrameProbe : public QObject {
    Q_OBJECT

  public:
    // The view's magnification: screen pixels per frame pixel.
    using ZoomSource = std::function<double()>;
    // The frame point at the view's top-left corner, for a view that shows
    // part of the frame; none for a view that starts at the frame's corner.
    using OriginSource = std::function<QPointF()>;

    struct Ruler {
        FramePoint from;
        FramePoint to;
    };

    FrameProbe(QWidget& view, ZoomSource zoom, OriginSource origin = {});

    // The centre of the frame pixel under the pointer; empty while the
    // pointer is elsewhere.
    std::optional<FramePoint> Pointer() const { return pointer_; }
    std::optional<Ruler> CurrentRuler() const { return ruler_; }
    void ClearRuler();
    // Shows `ruler` without telling RulerChanged: the same ruler laid in
    // another view of the same frame.
    void ShowRuler(const std::optional<Ruler>& ruler);

    // Draws the foot-point mark and the ruler; `painter` is scaled to frame
    // pixels.
    void PaintOverlay(QPainter& painter) const;
    // The frame pixels the foot-point mark may touch, its outline and
    // anti-aliasing included: everywhere else a view without a ruler shows
    // the frame as it is.
    static std::array<QRect, 2> FootPointMarkAreas();
    // The foot-point mark alone, for any view of a frame; `painter` is
    // scaled to frame pixels.
    static void PaintFootPointMark(QPainter& painter);

  signals:
    void PointerChanged();
    void RulerChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The frame point under a position in the view; continuous, with pixel
    // centres at whole numbers.
    FramePoint FramePointAt(QPointF position) const;
    // The centre of the frame pixel under a position.
    FramePoint PixelAt(QPointF position) const;
    void MousePressed(const QMouseEvent& event);
    void MouseMoved(const QMouseEvent& event);
    void MouseReleased(const QMouseEvent& event);
    void SetPointer(std::optional<FramePoint> pointer);

    QWidget& view_;
    ZoomSource zoom_;
    OriginSource origin_;
    std::optional<FramePoint> pointer_;
    std::optional<Ruler> ruler_;
    // Where the left button went down, in view pixels, while it is held.
    std::optional<QPointF> pressedAt_;
    bool dragging_ = false;
};

}  // namespace relcam
