/*
 * Draws length and edge positions against camera time for a whole run, with a marker at the frame
 * shown, and turns a drag over the plot into a choice of frame. Model events drive it: a changed
 * speed, distance or step width refills plot_ through Recompute, and shown_ is then read again
 * from the model. Painting only reads these two, apart from the scratch buffer points_. PositionOf
 * and TimeAt map between plot values and pixels, one for painting and one for the mouse, and must
 * agree on the time range. A drag never moves the marker itself; it asks the model for a shift,
 * and the marker follows the model's shown state.
 */
#include "ui/RunPlotView.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "export/RunShifts.h"
#include "imaging/ApparentPositionModel.h"
#include "ui/DisplayFormat.h"

namespace relcam {

namespace {

// The shared colours and text inset are ChartWindow's members; these name
// what they mean here.
constexpr QColor kLengthColour = ChartWindow::kTextColour;
constexpr QColor kOtherViewColour = ChartWindow::kFaintColour;
// Also the colour of the marker line in PaintInstant.
constexpr QColor kContractedColour = ChartWindow::kMeasuredColour;
constexpr QColor kLimitColour = ChartWindow::kSeenColour;
// Pixels around the plot: the value labels left, the time labels and the
// axis title under it, the legend above it.
constexpr int kLeftMargin = 64;
constexpr int kRightMargin = 12;
// Split into two halves of 22 pixels, one for each line of text paintEvent writes above the plot.
constexpr int kTopMargin = 44;
// The time labels end 20 pixels below the plot and the axis title starts 20 above the window's
// lower edge, so 40 is the least that keeps them apart.
constexpr int kBottomMargin = 40;
// Readable on a projector.
constexpr int kFontPixels = 14;
// The number of grid intervals aimed at; NiceStep decides the spacing, so the count drawn can
// differ.
constexpr int kLines = 6;
constexpr qreal kBoldPen = 3.0;
constexpr qreal kThinPen = 1.5;
// Share of the value span left free both above and below the curves. PositionOf and PaintAxes both
// apply it, so the grid covers the same range as the mapping.
constexpr double kPadding = 0.05;

}  // namespace

RunPlotView::RunPlotView(LessonModel& model, QWidget* parent) : ChartWindow(parent), model_(model) {
    setObjectName(QStringLiteral("RunPlot"));
    QFont font = this->font();
    font.setPixelSize(kFontPixels);
    setFont(font);
    model_.Listen([this](const LessonModel::Event& event) {
        const bool curves =
            event.change == LessonModel::Change::kSetting &&
            (event.setting == Setting::kSpeed || event.setting == Setting::kDistance ||
             event.setting == Setting::kStepWidth);
        // The curves are refilled before the shown state is read and a repaint asked for. A change
        // of Setting::kView alone does nothing here: the bold curve takes its view from the shown
        // frame, not from the setting, once there is one.
        if (curves) Recompute();
        if (event.change == LessonModel::Change::kFrameShown ||
            event.change == LessonModel::Change::kObject || curves) {
            shown_ = model_.ShownState(FrameSurface::kFrame);
            update();
        }
    });
    // The listener hears only later events, so the first curves and the first shown state are
    // fetched here.
    Recompute();
    shown_ = model_.ShownState(FrameSurface::kFrame);
}

void RunPlotView::Recompute() {
    const SimulationSettings& settings = model_.Settings();
    const std::vector<int> shifts = RunShifts::ForStepWidth(settings.stepWidth);
    plot_.Update(settings.speedRatio, settings.cameraDistance, shifts);
    // A frame's painting then fills this without allocating.
    points_.reserve(shifts.size());
    update();
}

QRectF RunPlotView::PlotArea() const {
    return QRectF(kLeftMargin, kTopMargin, width() - kLeftMargin - kRightMargin,
                  height() - kTopMargin - kBottomMargin);
}

// Values from 0 to 400 have a span of 400 and are padded to -20 and 420, so the value 0 lies 20 /
// 440 of the plot's height above its lower edge. The vertical term is subtracted because widget y
// grows downwards.
QPointF RunPlotView::PositionOf(double cameraTime, double pixels) const {
    const QRectF area = PlotArea();
    const double span = plot_.Highest() - plot_.Lowest();
    const double low = plot_.Lowest() - kPadding * span;
    const double high = plot_.Highest() + kPadding * span;
    const double first = plot_.FirstTime();
    // Keeps the time range at least 1 wide, so a run with a single instant does not divide by
    // zero.
    const double last = std::max(plot_.LastTime(), first + 1);
    return {area.left() + (cameraTime - first) / (last - first) * area.width(),
            area.bottom() - (pixels - low) / (high - low) * area.height()};
}

// The inverse of PositionOf's horizontal part; the same lower bound on the range must be kept in
// both, or the mouse would pick another time than the one drawn there. In a window 576 wide the
// plot is 500 wide, so with times 0 to 1000, x = 314 gives (314 - 64) / 500 * 1000 = 500. An x
// outside the plot gives a time beyond the range.
double RunPlotView::TimeAt(double x) const {
    const QRectF area = PlotArea();
    const double first = plot_.FirstTime();
    const double last = std::max(plot_.LastTime(), first + 1);
    return first + (x - area.left()) / area.width() * (last - first);
}

void RunPlotView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Painted before the clip is set, because its labels lie in the margins.
    PaintAxes(painter);
    painter.save();
    painter.setClipRect(PlotArea());
    PaintReferences(painter);
    PaintCurves(painter);
    PaintInstant(painter);
    // Lifts the clip; the two lines of text below lie above the plot area and would be cut off.
    painter.restore();
    painter.setPen(kLengthColour);
    const QString view = model_.Object().Solid() != nullptr
                             ? tr("Körper: die Kurven gelten für ein Bild (Spalten 1 und 410)")
                             : tr("Länge auf der Kamerazeile im gezeigten Bild (fett), in den "
                                  "anderen Ansichten (grau); vordere und hintere Kante");
    painter.drawText(QRectF(kTextInset, 0, width() - 2 * kTextInset, kTopMargin / 2),
                     Qt::AlignVCenter | Qt::AlignLeft, view);
    const QString limits =
        plot_.LimitsHold()
            ? tr("Kamera auf der Bahn: gedehnt √((1+β)/(1−β)) beim Nähern, gestaucht "
                 "√((1−β)/(1+β)) beim Entfernen")
            : tr("√((1±β)/(1∓β)) gilt genau nur für Abstand 0, sonst nur weit vor und hinter "
                 "der Kamera");
    painter.drawText(QRectF(kTextInset, kTopMargin / 2, width() - 2 * kTextInset, kTopMargin / 2),
                     Qt::AlignVCenter | Qt::AlignLeft, limits);
}

void RunPlotView::PaintAxes(QPainter& painter) const {
    const QRectF area = PlotArea();
    const double span = plot_.Highest() - plot_.Lowest();
    const double valueStep = ChartWindow::NiceStep((span * (1 + 2 * kPadding)) / kLines);
    // Starts at the first multiple of the step inside the padded range: from -20 with a step of
    // 100, the ceiling of -0.2 gives 0.
    for (double value = std::ceil((plot_.Lowest() - kPadding * span) / valueStep) * valueStep;
         value <= plot_.Highest() + kPadding * span; value += valueStep) {
        // Only y is used, so the time passed is arbitrary; the time loop below does the same with
        // the value.
        const double y = PositionOf(plot_.FirstTime(), value).y();
        painter.setPen(QPen(kGridColour, 1));
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(kLengthColour);
        painter.drawText(QRectF(0, y - kFontPixels, kLeftMargin - kTextInset, 2 * kFontPixels),
                         Qt::AlignVCenter | Qt::AlignRight,
                         DisplayFormat::Number(static_cast<int>(value)));
    }
    // The 1 is added after the division and keeps the step's argument above zero when first and
    // last time are equal.
    const double timeStep =
        ChartWindow::NiceStep((plot_.LastTime() - plot_.FirstTime()) / kLines + 1);
    for (double t = std::ceil(plot_.FirstTime() / timeStep) * timeStep; t <= plot_.LastTime();
         t += timeStep) {
        const double x = PositionOf(t, plot_.Lowest()).x();
        painter.setPen(QPen(kGridColour, 1));
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        painter.setPen(kLengthColour);
        painter.drawText(QRectF(x - 40, area.bottom() + 2, 80, kFontPixels + 4), Qt::AlignCenter,
                         DisplayFormat::Number(static_cast<int>(t)));
    }
    painter.setPen(QPen(kLengthColour, 1));
    painter.drawRect(area);
    painter.drawText(QRectF(kLeftMargin, height() - kFontPixels - 6, area.width(), kFontPixels + 4),
                     Qt::AlignRight | Qt::AlignVCenter,
                     tr("Kamerazeit t (Pixel Lichtweg) → · senkrecht: Pixel längs der Bahn"));
}

void RunPlotView::PaintReferences(QPainter& painter) const {
    const QRectF area = PlotArea();
    // At β = 0.6, γ is 1.25, and the formulas in the captions give 327.2 contracted, 818
    // approaching and 204.5 receding.
    const double gamma = LorentzFactor(plot_.SpeedRatio());
    struct Line {
        double pixels;
        QColor colour;
        QString text;
    };
    std::vector<Line> lines{
        {plot_.RestLength(), kLengthColour,
         tr("Ruhelänge %1").arg(DisplayFormat::Number(static_cast<int>(plot_.RestLength())))},
        {plot_.ContractedLength(), kContractedColour,
         tr("kontrahiert 409/γ = %1 (γ = %2)")
             .arg(DisplayFormat::Decimal(plot_.ContractedLength(), 1),
                  DisplayFormat::LorentzFactorText(gamma))}};
    if (plot_.LimitsHold()) {
        lines.push_back({plot_.ApproachLength(), kLimitColour,
                         tr("beim Nähern 409·√((1+β)/(1−β)) = %1")
                             .arg(DisplayFormat::Decimal(plot_.ApproachLength(), 1))});
        lines.push_back({plot_.RecedeLength(), kLimitColour,
                         tr("beim Entfernen 409·√((1−β)/(1+β)) = %1")
                             .arg(DisplayFormat::Decimal(plot_.RecedeLength(), 1))});
    }
    for (const Line& line : lines) {
        const double y = PositionOf(plot_.FirstTime(), line.pixels).y();
        painter.setPen(QPen(line.colour, kThinPen, Qt::DashLine));
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(line.colour);
        painter.drawText(
            QPointF(area.right() - painter.fontMetrics().horizontalAdvance(line.text) - kTextInset,
                    y - 3),
            line.text);
    }
}

void RunPlotView::PaintCurves(QPainter& painter) const {
    const ViewKind shown = shown_ ? shown_->view : model_.Settings().view;
    // The member pointer selects which column of the rows is drawn, so one lambda serves lengths
    // and both edges. It overwrites points_ on each call.
    const auto curve = [&](ViewKind view, double MeasurementRow::*value, QPen pen) {
        points_.clear();
        for (const MeasurementRow& row : plot_.Rows(view)) {
            points_.push_back(PositionOf(row.cameraTime, row.*value));
        }
        painter.setPen(pen);
        painter.drawPolyline(points_.data(), static_cast<int>(points_.size()));
    };
    // The other views come first and the shown length last, so the bold curve lies on top where
    // they cross.
    for (const ViewKind view : kViewKinds) {
        if (view != shown) curve(view, &MeasurementRow::length, QPen(kOtherViewColour, kThinPen));
    }
    curve(shown, &MeasurementRow::leadingX, QPen(kLeadingColour, kThinPen, Qt::DashLine));
    curve(shown, &MeasurementRow::trailingX, QPen(kTrailingColour, kThinPen, Qt::DashLine));
    curve(shown, &MeasurementRow::length, QPen(kLengthColour, kBoldPen));
    // The curves' names at their right ends.
    const auto& rows = plot_.Rows(shown);
    if (rows.empty()) return;
    const MeasurementRow& last = rows.back();
    for (const auto& [pixels, colour, text] :
         {std::tuple{last.length, kLengthColour, tr("Länge")},
          std::tuple{last.leadingX, kLeadingColour, tr("vordere Kante X")},
          std::tuple{last.trailingX, kTrailingColour, tr("hintere Kante X")}}) {
        const QPointF at = PositionOf(last.cameraTime, pixels);
        painter.setPen(colour);
        painter.drawText(
            QPointF(at.x() - painter.fontMetrics().horizontalAdvance(text) - kTextInset,
                    at.y() + 16),
            text);
    }
}

void RunPlotView::PaintInstant(QPainter& painter) const {
    if (!shown_) return;
    const QRectF area = PlotArea();
    const double t = shown_->cameraTime;
    // The value 0 is arbitrary, as only x is used.
    const double x = PositionOf(t, 0).x();
    painter.setPen(QPen(kContractedColour, kThinPen));
    painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    painter.drawText(QPointF(x + 4, area.top() + kFontPixels),
                     tr("t = %1").arg(DisplayFormat::Number(shown_->cameraTime)));
}

void RunPlotView::mousePressEvent(QMouseEvent* event) {
    dragging_ = event->button() == Qt::LeftButton;
    // Handled as a move too, so a click without a drag already selects a frame. Pressing another
    // button during a drag ends it, since dragging_ is set anew.
    mouseMoveEvent(event);
}

void RunPlotView::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return;
    const int shift = plot_.ShiftNearest(TimeAt(event->position().x()));
    // Many mouse positions fall on the same shift; the model is asked only when it differs from
    // the run's current one.
    if (shift != model_.Run().State().objectShift) model_.ShowShift(shift);
}

void RunPlotView::mouseReleaseEvent(QMouseEvent*) {
    dragging_ = false;
}

}  // namespace relcam
