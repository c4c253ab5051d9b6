#pragma once

#include <QPointF>
#include <optional>
#include <vector>

#include "lesson/LessonModel.h"
#include "lesson/RunPlot.h"
#include "ui/ChartWindow.h"

class QPainter;

namespace relcam {

// The run as curves (lesson/RunPlot): against the camera time, the
// apparent length of the picture on the camera's row in the view shown
// (bold) and in the other two (faint), the apparent X of its leading and
// trailing columns, the rest length, the contracted length, and for a
// camera on the path the two limits of the Doppler stretch and squeeze.
// The frame shown is marked; dragging sideways shows the run's frame at
// that camera time (LessonModel::ShowShift). A view of the lesson model:
// the curves follow speed, distance and step width, the mark every frame.
class RunPlotView : public ChartWindow {
    Q_OBJECT

  public:
    explicit RunPlotView(LessonModel& model, QWidget* parent = nullptr);

    const RunPlot& Plot() const { return plot_; }
    // The widget position of a camera time and a length, and back.
    QPointF PositionOf(double cameraTime, double pixels) const;
    double TimeAt(double x) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void Recompute();
    QRectF PlotArea() const;
    void PaintAxes(QPainter& painter) const;
    void PaintReferences(QPainter& painter) const;
    void PaintCurves(QPainter& painter) const;
    void PaintInstant(QPainter& painter) const;

    LessonModel& model_;
    RunPlot plot_;
    std::optional<RenderState> shown_;
    // One curve's points while it is drawn, kept for the next frame.
    mutable std::vector<QPointF> points_;
    bool dragging_ = false;
};

}  // namespace relcam
