#pragma once

#include <QPointF>
#include <functional>
#include <optional>

#include "imaging/FrameReading.h"
#include "lesson/LessonModel.h"
#include "lesson/SpacetimeDiagram.h"
#include "ui/ChartWindow.h"

class QPainter;

namespace relcam {

// The spacetime diagram of the camera's row, a view of the lesson model:
// horizontal the lab position along the path over the frame columns the
// frame view shows (column 1150 - X, so a column of the diagram lies under
// the same column of the frame), vertical the lab time, the instant shown
// near the top. It draws the view's world tube (the picture's columns 1
// and 410), the camera's past light cone of the instant, the line of
// simultaneity, where they cross the tube, and in a strip under the
// diagram those two intervals dropped onto the frame's camera row: what
// the camera shows and what a measurement at one lab time gives.
//
// Linked both ways: every frame shown moves the cone; dragging up or down
// moves the instant (LessonModel::ShowShift: later upwards); the point
// under the mouse is named (X, t, the object column whose world line
// passes there); a frame point on the camera's row (SetFramePointer)
// marks where and when the light seen there left.
class SpacetimeDiagramView : public ChartWindow {
    Q_OBJECT

  public:
    // The frame columns the frame view shows, [first, last).
    struct Columns {
        double first = 0.0;
        double last = 0.0;
    };
    using ColumnSource = std::function<Columns()>;

    SpacetimeDiagramView(LessonModel& model, ColumnSource columns, QWidget* parent = nullptr);

    // The frame point under the pointer in the frame view; its emission
    // event is marked while it lies on the camera's row.
    void SetFramePointer(std::optional<FramePoint> point);
    // The emission event marked, if any (for tests).
    std::optional<LabEvent> MarkedEmission() const { return marked_; }
    // What the pointer names in the diagram, empty where it is not over it.
    QString PointerText() const;
    // The widget position of a lab event, and back.
    QPointF PositionOf(LabEvent event) const;
    LabEvent EventAt(QPointF position) const;

    const SpacetimeDiagram& Diagram() const { return diagram_; }
    // Large text for a projector (presentation mode), or the usual.
    void SetProjected(bool projected);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    void FrameShown();
    // The margins follow the text's height.
    int TopMargin() const;
    int StripHeight() const;
    int BottomMargin() const;
    QRectF PlotArea() const;
    QRectF StripArea() const;
    double XAt(double position) const;
    void PaintAxes(QPainter& painter) const;
    void PaintTube(QPainter& painter) const;
    void PaintLines(QPainter& painter) const;
    void PaintCrossings(QPainter& painter) const;
    void PaintStrip(QPainter& painter) const;
    void PaintPointer(QPainter& painter) const;

    LessonModel& model_;
    ColumnSource columns_;
    SpacetimeDiagram diagram_;
    bool hasFrame_ = false;
    std::optional<LabEvent> marked_;
    std::optional<int> markedColumn_;
    std::optional<QPointF> pointer_;
    // The instant and the pointer's height when a drag began.
    std::optional<std::pair<double, double>> drag_;
};

}  // namespace relcam
