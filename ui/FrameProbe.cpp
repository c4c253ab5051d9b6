/*
 * Watches the mouse events of one view through an event filter and turns them into frame
 * coordinates. A move updates the pointer's pixel; with the left button held it also lays the
 * ruler once the drag threshold is passed, while a release without a drag clears it. Zoom and
 * origin are asked for at each conversion, so a change of magnification needs no notice here.
 * Points are kept in frame pixels, and the paint methods expect a painter scaled to them, so the
 * ruler stays on the same spot of the frame at any zoom.
 */
#include "ui/FrameProbe.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <cmath>

#include "imaging/Geometry.h"

namespace relcam {

namespace {

// A press turns into a drag once the pointer has moved this far, in screen
// pixels, so that a click with a slightly shaky hand still clears.
constexpr double kDragThreshold = 4.0;

// The foot-point mark: a triangle on the frame's top and bottom edge,
// pointing at frame column kCameraColumn, in frame pixels.
constexpr double kMarkHalfWidth = 6.0;
constexpr double kMarkDepth = 10.0;
constexpr QRgb kMarkColour = 0xFFD03000;
constexpr QRgb kMarkOutline = 0xFFFFFFFF;
// The ruler: a line with a dot at each end, drawn one screen pixel wide
// whatever the magnification.
constexpr QRgb kRulerColour = 0xFFD03000;
// In frame pixels, unlike the line's width: at magnification 2 the dot's radius is 5 screen
// pixels.
constexpr double kRulerEndRadius = 2.5;
// The centre of frame pixel x lies at x + 1/2 in painter coordinates.
constexpr double kPixelCentre = 0.5;

}  // namespace

// The view is the parent, so the probe goes with it and `view_` needs no check. `zoom` must be
// callable, while `origin` may be empty.
FrameProbe::FrameProbe(QWidget& view, ZoomSource zoom, OriginSource origin)
    : QObject(&view), view_(view), zoom_(std::move(zoom)), origin_(std::move(origin)) {
    // Without tracking, Qt sends moves only while a button is held, and the pointer's pixel would
    // not follow a plain hover.
    view_.setMouseTracking(true);
    view_.installEventFilter(this);
}

// Without a ruler a click causes neither a repaint nor a signal.
void FrameProbe::ClearRuler() {
    if (!ruler_) return;
    ruler_.reset();
    view_.update();
    emit RulerChanged();
}

// Silent on purpose: a RulerChanged handler that copies the ruler into another view would
// otherwise set off that view's signal in turn.
void FrameProbe::ShowRuler(const std::optional<Ruler>& ruler) {
    ruler_ = ruler;
    view_.update();
}

void FrameProbe::PaintFootPointMark(QPainter& painter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double centre = geometry::kCameraColumn + kPixelCentre;
    const double bottom = geometry::kFrameHeight;
    QPainterPath marks;
    marks.moveTo(centre - kMarkHalfWidth, 0.0);
    marks.lineTo(centre + kMarkHalfWidth, 0.0);
    marks.lineTo(centre, kMarkDepth);
    marks.closeSubpath();
    marks.moveTo(centre - kMarkHalfWidth, bottom);
    marks.lineTo(centre + kMarkHalfWidth, bottom);
    marks.lineTo(centre, bottom - kMarkDepth);
    marks.closeSubpath();
    QPen outline{QColor::fromRgba(kMarkOutline)};
    // A cosmetic pen ignores the painter's scale, so the outline stays thin when the frame is
    // magnified.
    outline.setCosmetic(true);
    painter.setPen(outline);
    painter.setBrush(QColor::fromRgba(kMarkColour));
    painter.drawPath(marks);
    painter.restore();
}

// The mark comes first, so a ruler crossing it stays visible on top.
void FrameProbe::PaintOverlay(QPainter& painter) const {
    PaintFootPointMark(painter);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (ruler_) {
        const QPointF from{ruler_->from.column + kPixelCentre, ruler_->from.row + kPixelCentre};
        const QPointF to{ruler_->to.column + kPixelCentre, ruler_->to.row + kPixelCentre};
        QPen line{QColor::fromRgba(kRulerColour)};
        line.setCosmetic(true);
        painter.setPen(line);
        painter.drawLine(from, to);
        painter.setBrush(QColor::fromRgba(kRulerColour));
        for (const QPointF& end : {from, to}) {
            painter.drawEllipse(end, kRulerEndRadius, kRulerEndRadius);
        }
    }
    painter.restore();
}

std::array<QRect, 2> FrameProbe::FootPointMarkAreas() {
    // One pixel more on every side for the outline and anti-aliasing.
    const int left =
        static_cast<int>(std::floor(geometry::kCameraColumn + kPixelCentre - kMarkHalfWidth)) - 1;
    // For a camera column of 100 the triangle spans 94.5 to 106.5; left is 94 - 1 = 93 and the
    // width 12 + 3 = 15, so columns 93 to 107 are covered, seven on either side of the column.
    // Change these sums together with the mark's size or outline.
    const int width = static_cast<int>(std::ceil(2 * kMarkHalfWidth)) + 3;
    const int depth = static_cast<int>(std::ceil(kMarkDepth)) + 1;
    return {QRect(left, 0, width, depth),
            QRect(left, geometry::kFrameHeight - depth, width, depth)};
}

bool FrameProbe::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &view_) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                MousePressed(static_cast<const QMouseEvent&>(*event));
                break;
            case QEvent::MouseMove:
                MouseMoved(static_cast<const QMouseEvent&>(*event));
                break;
            case QEvent::MouseButtonRelease:
                MouseReleased(static_cast<const QMouseEvent&>(*event));
                break;
            case QEvent::Leave:
                SetPointer(std::nullopt);
                break;
            default:
                break;
        }
    }
    // The base class returns false, so the view still receives the events looked at here.
    return QObject::eventFilter(watched, event);
}

// At zoom 2 with no origin, x = 5 gives 2.5 - 0.5 = 2.0, the centre of pixel 2, which covers 4 to
// 6 on screen.
FramePoint FrameProbe::FramePointAt(QPointF position) const {
    const double zoom = zoom_();
    const QPointF origin = origin_ ? origin_() : QPointF();
    return {position.x() / zoom + origin.x() - kPixelCentre,
            position.y() / zoom + origin.y() - kPixelCentre};
}

// Flooring already yields the pixel's number, which is its centre in frame points, so no half is
// taken off: x = 5.9 at zoom 2 gives 2. Floor, not a cast, puts x = -1 at -1 instead of 0.
FramePoint FrameProbe::PixelAt(QPointF position) const {
    const double zoom = zoom_();
    const QPointF origin = origin_ ? origin_() : QPointF();
    return {std::floor(position.x() / zoom + origin.x()),
            std::floor(position.y() / zoom + origin.y())};
}

void FrameProbe::MousePressed(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton) return;
    pressedAt_ = event.position();
    dragging_ = false;
}

void FrameProbe::MouseMoved(const QMouseEvent& event) {
    SetPointer(PixelAt(event.position()));
    if (!pressedAt_) return;
    const QPointF moved = event.position() - *pressedAt_;
    // A shift of (3, 2) is 3.6 pixels and still a click; (3, 3) is 4.2 and a drag. Once dragging,
    // the distance no longer counts, so the ruler can be made shorter than the threshold.
    if (!dragging_ && std::hypot(moved.x(), moved.y()) < kDragThreshold) return;
    dragging_ = true;
    ruler_ = Ruler{FramePointAt(*pressedAt_), FramePointAt(event.position())};
    view_.update();
    emit RulerChanged();
}

void FrameProbe::MouseReleased(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton || !pressedAt_) return;
    pressedAt_.reset();
    if (!dragging_) ClearRuler();
    dragging_ = false;
}

// Pointer positions come from PixelAt as whole numbers, so the exact comparison holds and moves
// within one magnified pixel emit nothing.
void FrameProbe::SetPointer(std::optional<FramePoint> pointer) {
    const bool same =
        pointer_.has_value() == pointer.has_value() &&
        (!pointer || (pointer_->column == pointer->column && pointer_->row == pointer->row));
    if (same) return;
    pointer_ = pointer;
    emit PointerChanged();
}

}  // namespace relcam
