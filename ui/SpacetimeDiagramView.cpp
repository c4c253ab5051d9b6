/*
 * Draws the camera row's spacetime diagram, with X across and laboratory time upwards, and below
 * it a strip comparing the object's seen and measured lengths. Each shown frame refills diagram_
 * from the model's state, and the painting methods read their events from there. XAt and
 * PositionOf turn events into widget positions, and EventAt turns them back for the pointer's
 * text. The columns come from columns_ at each call, so the diagram follows whatever part that
 * source reports. Dragging asks the model for another shift, and the picture changes once the
 * model reports the new frame.
 */
#include "ui/SpacetimeDiagramView.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

#include "imaging/Geometry.h"
#include "ui/DisplayFormat.h"

namespace relcam {

namespace {

// The tube grey, the object's edges dark; the shared colours and text
// inset are ChartWindow's members.
constexpr QColor kTubeColour{215, 215, 215};
constexpr QColor kWorldLineColour{60, 60, 60};
constexpr QColor kConeColour = ChartWindow::kSeenColour;
constexpr QColor kSimultaneityColour = ChartWindow::kMeasuredColour;

// Pixels beside a line of text: above the diagram, in each of the strip's
// two rows (the frame's camera row), under the strip.
constexpr int kTopPadding = 8;
// Counted once for each of the strip's two rows, where PaintStrip leaves 4 pixels free above and
// below each bar.
constexpr int kStripPadding = 6;
constexpr int kBottomPadding = 4;
// The text's height while presenting, for a projector.
constexpr int kProjectedFontPixels = 17;
constexpr qreal kThinPen = 1.0;
constexpr qreal kLinePen = 2.0;
constexpr qreal kIntervalPen = 5.0;
constexpr qreal kEventRadius = 4.0;
// About this many time grid lines over the diagram's height.
constexpr int kTimeLines = 6;
// Grid lines of X every this many pixels.
constexpr double kPositionGrid = 100.0;
// A frame point this close to the camera's row (frame pixels) is read on it.
constexpr double kCameraRowReach = 3.0;

}  // namespace

SpacetimeDiagramView::SpacetimeDiagramView(LessonModel& model, ColumnSource columns,
                                           QWidget* parent)
    : ChartWindow(parent), model_(model), columns_(std::move(columns)) {
    setObjectName(QStringLiteral("SpacetimeDiagram"));
    // Moves without a pressed button are needed too, for the text about the event under the
    // pointer.
    setMouseTracking(true);
    model_.Listen([this](const LessonModel::Event& event) {
        if (event.change == LessonModel::Change::kFrameShown) FrameShown();
    });
    // A frame may already be shown when the view is made, and no event would report it again.
    FrameShown();
}

// Without a state the old diagram_ stays as it was, so hasFrame_ must be checked before using it.
// The mark is dropped because its event was read from the previous frame.
void SpacetimeDiagramView::FrameShown() {
    const std::optional<RenderState> state = model_.ShownState(FrameSurface::kFrame);
    hasFrame_ = state.has_value();
    if (hasFrame_) diagram_.Update(*state);
    marked_.reset();
    markedColumn_.reset();
    update();
}

void SpacetimeDiagramView::SetFramePointer(std::optional<FramePoint> point) {
    marked_.reset();
    markedColumn_.reset();
    // Rows up to 3 frame pixels above or below the camera's count as on it. A point further away,
    // or none at all, just clears the mark.
    if (point && hasFrame_ && std::abs(point->row - geometry::kCameraRow) <= kCameraRowReach) {
        // The reading is taken on the camera's row itself, since the diagram holds events of that
        // row and a neighbouring row would give a slightly different time.
        const FramePoint onRow{point->column, double{geometry::kCameraRow}};
        if (const std::optional<PointReading> reading =
                model_.ReadPoint(FrameSurface::kFrame, onRow)) {
            // X runs against the frame's columns: a point 100 columns to the right of the camera's
            // column has X = -100.
            marked_ = LabEvent{geometry::kCameraColumn - onRow.column, reading->seen.emissionTime};
            // Without an object column the light came from the background; markedColumn_ then
            // stays empty, which selects the other text in paintEvent and leaves out the dotted
            // world line.
            if (reading->seen.columnIndex) {
                markedColumn_ = static_cast<int>(std::lround(*reading->seen.columnIndex));
            }
        }
    }
    update();
}

int SpacetimeDiagramView::TopMargin() const {
    return fontMetrics().height() + kTopPadding;
}

int SpacetimeDiagramView::StripHeight() const {
    return 2 * (fontMetrics().height() + kStripPadding);
}

int SpacetimeDiagramView::BottomMargin() const {
    return fontMetrics().height() + kBottomPadding;
}

void SpacetimeDiagramView::SetProjected(bool projected) {
    QFont text = QWidget::font();
    if (projected) {
        text.setPixelSize(kProjectedFontPixels);
        setFont(text);
    } else {
        // A default font carries no settings of its own, so the widget returns to the font it
        // inherits. The margins and the strip are computed from the font's height and change with
        // it.
        setFont(QFont());
    }
    update();
}

QRectF SpacetimeDiagramView::PlotArea() const {
    // The plot gets the height the text rows leave. With text 16 pixels high, the margins take 24
    // and 20 and the strip 44, so a view 388 high has a plot of 300.
    return QRectF(0, TopMargin(), width(), height() - TopMargin() - StripHeight() - BottomMargin());
}

QRectF SpacetimeDiagramView::StripArea() const {
    const QRectF plot = PlotArea();
    return QRectF(0, plot.bottom(), width(), StripHeight());
}

double SpacetimeDiagramView::XAt(double position) const {
    const Columns shown = columns_();
    const double column = geometry::kCameraColumn - position;
    // Maps the shown columns linearly onto the full width. With columns 0 to 1500 in a view 750
    // wide, column 600 lies at 300. Since X counts against the columns, a larger X lies further
    // left.
    return (column - shown.first) / (shown.last - shown.first) * width();
}

QPointF SpacetimeDiagramView::PositionOf(LabEvent event) const {
    const QRectF plot = PlotArea();
    // The share is 0 at the latest time, at the top, and 1 at the earliest. For times 0 to 1000 in
    // a plot 300 high, time 250 has share 0.75 and lies 225 pixels below the plot's top.
    const double share =
        (diagram_.Latest() - event.time) / (diagram_.Latest() - diagram_.Earliest());
    return {XAt(event.position), plot.top() + share * plot.height()};
}

LabEvent SpacetimeDiagramView::EventAt(QPointF position) const {
    const Columns shown = columns_();
    const QRectF plot = PlotArea();
    // The inverse of XAt and PositionOf, step by step. A change to either mapping has to be made
    // here as well, or the pointer's text names a different event from the one drawn there.
    const double column = shown.first + position.x() / width() * (shown.last - shown.first);
    const double share = (position.y() - plot.top()) / plot.height();
    return {geometry::kCameraColumn - column,
            diagram_.Latest() - share * (diagram_.Latest() - diagram_.Earliest())};
}

QString SpacetimeDiagramView::PointerText() const {
    // Empty outside the plot, where a position stands for no event; paintEvent then falls back to
    // the hint about dragging.
    if (!pointer_ || !hasFrame_ || !PlotArea().contains(*pointer_)) return {};
    const LabEvent event = EventAt(*pointer_);
    const QString where = DisplayFormat::Number(static_cast<int>(std::lround(event.position)));
    const QString when = DisplayFormat::Number(static_cast<int>(std::lround(event.time)));
    if (const std::optional<double> column = diagram_.ColumnAt(event)) {
        return tr("Ereignis X = %1, t = %2: Objektspalte %3")
            .arg(where, when, DisplayFormat::Number(static_cast<int>(std::lround(*column))));
    }
    return tr("Ereignis X = %1, t = %2: kein Objekt").arg(where, when);
}

void SpacetimeDiagramView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!hasFrame_) return;
    painter.save();
    // World lines and the cone can run past the plot. The clip keeps them out of the text and the
    // strip, and is lifted by restore before the strip is painted.
    painter.setClipRect(PlotArea());
    PaintAxes(painter);
    PaintTube(painter);
    PaintLines(painter);
    PaintCrossings(painter);
    PaintPointer(painter);
    painter.restore();
    PaintStrip(painter);
    painter.setPen(kTextColour);
    // A mark set from the frame takes precedence over the pointer in the diagram. The background's
    // text starts at %2 because arg fills the lowest number left: the object's text has already
    // used up %1, so the same two calls serve both.
    const QString top =
        marked_ ? (markedColumn_ ? tr("Licht von Objektspalte %1 ausgesandt bei "
                                      "X = %2, t = %3")
                                       .arg(DisplayFormat::Number(*markedColumn_))
                                 : tr("Licht vom Hintergrund ausgesandt bei "
                                      "X = %2, t = %3"))
                      .arg(DisplayFormat::Number(static_cast<int>(std::lround(marked_->position))),
                           DisplayFormat::Number(static_cast<int>(std::lround(marked_->time))))
                : PointerText();
    // The axis's name at the right; the line at the left shortened where
    // both do not fit.
    const QString axis = tr("↑ Laborzeit t (Pixel Lichtweg)");
    const int axisWidth = painter.fontMetrics().horizontalAdvance(axis);
    painter.drawText(QRectF(kTextInset, 0, width() - 2 * kTextInset, TopMargin()),
                     Qt::AlignVCenter | Qt::AlignRight, axis);
    const QString line = top.isEmpty() ? tr("Raumzeit-Diagramm der Kamerazeile: nach oben ziehen "
                                            "zeigt einen späteren Augenblick")
                                       : top;
    // Of the four insets, one lies at each edge and two separate the line from the axis's name.
    const int room = width() - axisWidth - 4 * kTextInset;
    painter.drawText(QRectF(kTextInset, 0, room, TopMargin()), Qt::AlignVCenter | Qt::AlignLeft,
                     painter.fontMetrics().elidedText(line, Qt::ElideRight, room));
    painter.drawText(
        QRectF(kTextInset, height() - BottomMargin(), width() - 2 * kTextInset, BottomMargin()),
        Qt::AlignVCenter | Qt::AlignRight,
        tr("Ort X längs der Bahn (Pixel), über den Spalten des Bildes"));
}

void SpacetimeDiagramView::PaintAxes(QPainter& painter) const {
    const QRectF plot = PlotArea();
    painter.setPen(QPen(kGridColour, kThinPen));
    const double span = diagram_.Latest() - diagram_.Earliest();
    const double step = ChartWindow::NiceStep(span / kTimeLines);
    // Starts at the first multiple of the step inside the span, so the lines stay on round times
    // as the span moves: from -130 with a step of 50, ceil(-2.6) is -2 and the first line is at
    // -100.
    for (double t = std::ceil(diagram_.Earliest() / step) * step; t <= diagram_.Latest();
         t += step) {
        const double y = PositionOf({0, t}).y();
        painter.setPen(QPen(kGridColour, kThinPen));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(kTextColour);
        painter.drawText(QPointF(kTextInset, y - 2),
                         QStringLiteral("t = %1").arg(DisplayFormat::Number(static_cast<int>(t))));
    }
    const Columns shown = columns_();
    // The last column gives the smallest X, because X runs against the columns.
    const double firstX = geometry::kCameraColumn - shown.last;
    const double lastX = geometry::kCameraColumn - shown.first;
    for (double x = std::ceil(firstX / kPositionGrid) * kPositionGrid; x <= lastX;
         x += kPositionGrid) {
        painter.setPen(QPen(kGridColour, kThinPen));
        painter.drawLine(QPointF(XAt(x), plot.top()), QPointF(XAt(x), plot.bottom()));
        painter.setPen(kTextColour);
        painter.drawText(QPointF(XAt(x) + 2, plot.bottom() - 3),
                         DisplayFormat::Number(static_cast<int>(x)));
    }
    // The camera's foot point, X = 0, with the camera's own world line.
    painter.setPen(QPen(kTextColour, kThinPen, Qt::DashLine));
    // The camera rests in the laboratory, so its world line is vertical.
    painter.drawLine(QPointF(XAt(0), plot.top()), QPointF(XAt(0), plot.bottom()));
    painter.drawText(QPointF(XAt(0) + 3, plot.top() + 26), tr("Kamera"));
}

void SpacetimeDiagramView::PaintTube(QPainter& painter) const {
    const SpacetimeDiagram::Edge& leading = diagram_.Leading();
    const SpacetimeDiagram::Edge& trailing = diagram_.Trailing();
    // The corners go round the outline, up the leading edge and down the trailing one. Listing
    // both edges from early to late would make the polygon cross itself.
    const std::array<QPointF, 4> tube{PositionOf(leading.early), PositionOf(leading.late),
                                      PositionOf(trailing.late), PositionOf(trailing.early)};
    painter.setPen(Qt::NoPen);
    painter.setBrush(kTubeColour);
    painter.drawPolygon(tube.data(), static_cast<int>(tube.size()));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kWorldLineColour, kLinePen));
    painter.drawLine(PositionOf(leading.early), PositionOf(leading.late));
    painter.drawLine(PositionOf(trailing.early), PositionOf(trailing.late));
    if (markedColumn_) {
        const CameraRowSpacetime spacetime(diagram_.State());
        const double early = diagram_.Earliest();
        const double late = diagram_.Latest();
        painter.setPen(QPen(kWorldLineColour, kThinPen, Qt::DotLine));
        // Two points are enough for a straight world line, taken at the earliest and latest times
        // so that it spans the plot's height.
        painter.drawLine(PositionOf({spacetime.WorldLinePosition(*markedColumn_, early), early}),
                         PositionOf({spacetime.WorldLinePosition(*markedColumn_, late), late}));
    }
}

void SpacetimeDiagramView::PaintLines(QPainter& painter) const {
    const auto& points = diagram_.Cone();
    std::array<QPointF, SpacetimeDiagram::kConePoints> cone;
    std::transform(points.begin(), points.end(), cone.begin(),
                   [this](LabEvent point) { return PositionOf(point); });
    painter.setPen(QPen(kConeColour, kLinePen));
    painter.drawPolyline(cone.data(), static_cast<int>(cone.size()));
    const double instant = diagram_.State().cameraTime;
    painter.setPen(QPen(kSimultaneityColour, kLinePen, Qt::DashLine));
    const QRectF plot = PlotArea();
    // Events at one laboratory time share one height, so any X serves here.
    const double y = PositionOf({0, instant}).y();
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    painter.setPen(kSimultaneityColour);
    painter.drawText(QRectF(0, y + 2, width() - kTextInset, TopMargin()),
                     Qt::AlignRight | Qt::AlignTop, tr("gleichzeitig: t' = t"));
    painter.setPen(kConeColour.darker(130));
    // A point an eighth of the way along the cone carries its label, away from the middle of the
    // curve.
    const LabEvent label = points[points.size() / 8];
    painter.drawText(PositionOf(label) + QPointF(4, 14), tr("Lichtkegel: t' = t − √(X² + d²)"));
}

void SpacetimeDiagramView::PaintCrossings(QPainter& painter) const {
    const SpacetimeDiagram::Edge& leading = diagram_.Leading();
    const SpacetimeDiagram::Edge& trailing = diagram_.Trailing();
    const double bottom = PlotArea().bottom();
    // The seen interval along the cone, the measured one along the
    // simultaneity line; from their ends dashed lines drop to the strip.
    std::array<QPointF, SpacetimeDiagram::kIntervalPoints> seen;
    std::transform(diagram_.SeenInterval().begin(), diagram_.SeenInterval().end(), seen.begin(),
                   [this](LabEvent point) { return PositionOf(point); });
    painter.setPen(QPen(kConeColour, kIntervalPen, Qt::SolidLine, Qt::RoundCap));
    painter.drawPolyline(seen.data(), static_cast<int>(seen.size()));
    painter.setPen(QPen(kSimultaneityColour, kIntervalPen, Qt::SolidLine, Qt::RoundCap));
    // A straight line is enough here, as both measured ends lie at the same time; the seen
    // interval needs its own points to follow the curved cone.
    painter.drawLine(PositionOf(trailing.measured), PositionOf(leading.measured));
    for (const auto& [from, to, colour] :
         {std::tuple{trailing.seen, leading.seen, kConeColour},
          std::tuple{trailing.measured, leading.measured, kSimultaneityColour}}) {
        painter.setPen(QPen(colour, kThinPen, Qt::DashLine));
        for (const LabEvent& end : {from, to}) {
            const QPointF at = PositionOf(end);
            // The dashed lines fall straight down because the strip below uses the same XAt, so
            // each ends at its bar's end, give or take the rounding to frame pixels.
            painter.drawLine(at, QPointF(at.x(), bottom));
            painter.setBrush(colour);
            painter.drawEllipse(at, kEventRadius, kEventRadius);
        }
    }
    painter.setBrush(Qt::NoBrush);
}

void SpacetimeDiagramView::PaintPointer(QPainter& painter) const {
    if (!marked_) return;
    painter.setPen(QPen(kTextColour, kLinePen));
    painter.setBrush(Qt::white);
    // One pixel larger than the interval's ends and painted after them, so the mark stays visible
    // where it falls on one.
    painter.drawEllipse(PositionOf(*marked_), kEventRadius + 1, kEventRadius + 1);
    painter.setBrush(Qt::NoBrush);
}

void SpacetimeDiagramView::PaintStrip(QPainter& painter) const {
    const QRectF strip = StripArea();
    painter.fillRect(strip, QColor(248, 248, 248));
    const SpacetimeDiagram::Edge& leading = diagram_.Leading();
    const SpacetimeDiagram::Edge& trailing = diagram_.Trailing();
    // Trailing minus leading, as the leading edge has the smaller X and so lies further right in
    // the frame.
    const double seenLength = trailing.seen.position - leading.seen.position;
    const double measuredLength = trailing.measured.position - leading.measured.position;
    // This selects just the wording of the second row; the length itself comes from the diagram in
    // either case.
    const bool contracted = diagram_.State().view != ViewKind::kLightTravel;
    const double half = strip.height() / 2;
    for (const auto& [from, to, colour, row, text] :
         {std::tuple{trailing.seen, leading.seen, kConeColour, 0,
                     tr("im Bild (Lichtkegel): %1 Pixel")},
          std::tuple{trailing.measured, leading.measured, kSimultaneityColour, 1,
                     contracted ? tr("gemessen zur Laborzeit t: %1 Pixel")
                                : tr("zur Laborzeit t, ohne Kontraktion: %1 Pixel")}}) {
        // The frame's pixels of the two ends, as the frame shows them.
        const double left =
            XAt(static_cast<double>(geometry::kCameraColumn -
                                    CameraRowSpacetime::FrameColumn(from.position)) +
                0.5);
        // Half a column outwards at each end covers both end pixels whole: from column 400 to 499
        // the bar is 100 columns wide, not 99.
        const double right = XAt(static_cast<double>(geometry::kCameraColumn -
                                                     CameraRowSpacetime::FrameColumn(to.position)) -
                                 0.5);
        // Each bar keeps 4 pixels free above and below: in a strip 44 high a row has 22, and its
        // bar 14.
        const QRectF bar(left, strip.top() + row * half + 4, right - left, half - 8);
        painter.fillRect(bar, colour);
        painter.setPen(kTextColour);
        // The label gives the diagram's length before rounding to frame pixels, so it can differ a
        // little from the bar's width.
        const double length = row == 0 ? seenLength : measuredLength;
        // Beside the bar, on the side with room.
        const QString label = text.arg(DisplayFormat::Decimal(length, 1));
        const int labelWidth = painter.fontMetrics().horizontalAdvance(label);
        // To the right of the bar if the text fits there, otherwise to its left. The limits hold
        // the label at the view's edge when the bar lies outside the columns shown: a bar ending
        // at -50 has its label start from 0.
        const double labelLeft = right + kTextInset + labelWidth <= width()
                                     ? std::max(right, 0.0) + kTextInset
                                     : std::min(left, double(width())) - kTextInset - labelWidth;
        painter.drawText(QPointF(labelLeft, bar.bottom() - 2), label);
    }
}

void SpacetimeDiagramView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && hasFrame_) {
        // Time and height at the press are kept for the whole drag, as the diagram's own camera
        // time changes with each frame shown on the way.
        drag_ = std::pair{double(diagram_.State().cameraTime), event->position().y()};
    }
}

void SpacetimeDiagramView::mouseMoveEvent(QMouseEvent* event) {
    pointer_ = event->position();
    if (drag_) {
        const double perPixel = (diagram_.Latest() - diagram_.Earliest()) / PlotArea().height();
        // Upwards is later. With a span of 1000 over a plot 250 high a pixel is worth 4, so
        // dragging 10 pixels up asks for a time 40 later. Counting from the press keeps the
        // rounding to a whole shift from adding up over many small moves.
        const double time = drag_->first + (drag_->second - event->position().y()) * perPixel;
        const int shift = diagram_.ShiftNearest(time);
        // Several pixels can lead to the same shift; asking again for the one already shown would
        // be wasted work.
        if (shift != model_.Run().State().objectShift) model_.ShowShift(shift);
    }
    // Needed without a drag too, as the text above the plot follows the pointer.
    update();
}

void SpacetimeDiagramView::mouseReleaseEvent(QMouseEvent*) {
    drag_.reset();
}

void SpacetimeDiagramView::leaveEvent(QEvent*) {
    // Otherwise the text would go on describing the last event under the pointer.
    pointer_.reset();
    update();
}

}  // namespace relcam
