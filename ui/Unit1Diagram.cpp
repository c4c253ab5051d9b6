// TForm1's spacetime diagram: the check box that opens it, its window
// beside the main window, and the links to the frame view (the columns it
// shows, the point under the pointer).

#include <QCheckBox>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "imaging/Geometry.h"
#include "ui/ControlFactory.h"
#include "ui/FormLayout.h"
#include "ui/FrameProbe.h"
#include "ui/FrameZoom.h"
#include "ui/ScaledFrameView.h"
#include "ui/Unit1.h"

namespace relcam {

namespace {

// The diagram window's height at first showing: room for the cone below
// the instant and the strip under it.
constexpr int kDiagramWindowHeight = 380;
// Where the screen is short it may be lower, down to this.
constexpr int kSmallestDiagramHeight = 240;
// Left for the window manager's title bar above it.
constexpr int kTitleBarRoom = 32;
// The run plot's width at first showing.
constexpr int kRunPlotWidth = 760;

}  // namespace

void TForm1::CreateSpacetimeCheck() {
    SpacetimeCheck =
        ControlFactory::Named(new QCheckBox(QString(), workingArea_->widget()), u"SpacetimeCheck");
    SpacetimeCheck->setGeometry(layout::kSpacetimeCheck);
    // As the choices in the groups above it.
    SpacetimeCheck->setFont(ControlFactory::FormFont(layout::kLargeFontPixels));
    RunPlotCheck =
        ControlFactory::Named(new QCheckBox(QString(), workingArea_->widget()), u"RunPlotCheck");
    RunPlotCheck->setGeometry(layout::kRunPlotCheck);
    RunPlotCheck->setFont(SpacetimeCheck->font());
}

void TForm1::CreateSpacetimeDiagram() {
    spacetimeView_ = new SpacetimeDiagramView(
        *model_, [this] { return ShownColumns(); }, this);
    spacetimeView_->setWindowFlags(Qt::Tool);
    connect(SpacetimeCheck, &QCheckBox::toggled, this, &TForm1::ShowSpacetimeDiagram);
    connect(spacetimeView_, &SpacetimeDiagramView::Closed, SpacetimeCheck,
            [this] { SpacetimeCheck->setChecked(false); });
    connect(frameProbe_, &FrameProbe::PointerChanged, spacetimeView_,
            [this] { spacetimeView_->SetFramePointer(frameProbe_->Pointer()); });
    connect(ScrollBox1->horizontalScrollBar(), &QScrollBar::valueChanged, spacetimeView_,
            qOverload<>(&QWidget::update));
    runPlotView_ = new RunPlotView(*model_, this);
    runPlotView_->setWindowFlags(Qt::Tool);
    connect(RunPlotCheck, &QCheckBox::toggled, this, &TForm1::ShowRunPlot);
    connect(runPlotView_, &RunPlotView::Closed, RunPlotCheck,
            [this] { RunPlotCheck->setChecked(false); });
}

// First shown under the fixed layout, where the comparison frame goes, as
// wide as the frame view: the diagram's columns then lie under the frame's.
void TForm1::ShowSpacetimeDiagram(bool shown) {
    if (shown && !spacetimePlaced_) {
        spacetimePlaced_ = true;
        spacetimeView_->setGeometry(
            OnScreen(workingArea_->widget()->mapToGlobal(layout::kComparisonBox.topLeft()),
                     ScrollBox1->width()));
    }
    spacetimeView_->setVisible(shown);
}

// The diagram's window from `topLeft` down, `width` wide: as high as the
// screen leaves room for, between the smallest and the usual height, and
// moved up where even the smallest would reach beyond the screen (or
// beyond `bottom`, where given).
QRect TForm1::OnScreen(QPoint topLeft, int width, std::optional<int> bottom) const {
    const int lowest = bottom.value_or(screen()->availableGeometry().bottom());
    const int height = std::clamp(lowest - topLeft.y() - kTitleBarRoom, kSmallestDiagramHeight,
                                  kDiagramWindowHeight);
    const int top = std::min(topLeft.y(), lowest - height - kTitleBarRoom);
    return {QPoint(topLeft.x(), top), QSize(width, height)};
}

void TForm1::PlaceSpacetimeDiagram(bool presenting) {
    if (!spacetimeView_->isVisible()) return;
    spacetimeView_->SetProjected(presenting);
    if (!presenting) {
        spacetimeView_->setGeometry(spacetimeGeometryBeforePresentation_);
        spacetimeView_->update();
        return;
    }
    spacetimeGeometryBeforePresentation_ = spacetimeView_->geometry();
    // Between the frame and the readouts.
    const QWidget* frame = presentation_->FrameView();
    const QWidget* readouts = presentation_->ReadoutValues().front();
    spacetimeView_->setGeometry(OnScreen(frame->mapToGlobal(QPoint(0, frame->height())),
                                         frame->width(), readouts->mapToGlobal(QPoint()).y()));
    spacetimeView_->raise();
    spacetimeView_->update();
}

// First shown at the screen's lower right, beside the frame views.
void TForm1::ShowRunPlot(bool shown) {
    if (shown && !runPlotPlaced_) {
        runPlotPlaced_ = true;
        const QRect available = screen()->availableGeometry();
        const QSize size(std::min(kRunPlotWidth, available.width()),
                         std::min(kDiagramWindowHeight, available.height() - kTitleBarRoom));
        runPlotView_->setGeometry(
            QRect(available.bottomRight() - QPoint(size.width(), size.height()), size));
    }
    runPlotView_->setVisible(shown);
}

SpacetimeDiagramView::Columns TForm1::ShownColumns() const {
    if (IsPresenting()) return {0.0, double{geometry::kFrameWidth}};
    const double factor = zoom_ ? zoom_->Factor() : 1.0;
    const double first = ScrollBox1->horizontalScrollBar()->value() / factor;
    return {first, first + ScrollBox1->viewport()->width() / factor};
}

void TForm1::RetranslateSpacetimeDiagram() {
    SpacetimeCheck->setText(tr("Raumzeit-Diagramm"));
    SpacetimeCheck->setToolTip(
        tr("Zeigt in einem eigenen Fenster das Raumzeit-Diagramm der Kamerazeile: die Weltlinien "
           "des Objekts, den Lichtkegel der Kamera zum gezeigten Augenblick und die Linie der "
           "Gleichzeitigkeit, darunter, was das Bild zeigt und was eine Messung ergibt"));
    spacetimeView_->setWindowTitle(tr("Raumzeit-Diagramm der Kamerazeile"));
    RunPlotCheck->setText(tr("Lauf als Kurve"));
    RunPlotCheck->setToolTip(
        tr("Zeigt in einem eigenen Fenster den ganzen Lauf als Kurve: die Länge des Objekts auf "
           "der Kamerazeile und seine Kanten gegen die Kamerazeit, mit Ruhelänge und "
           "kontrahierter Länge"));
    runPlotView_->setWindowTitle(tr("Der Lauf auf der Kamerazeile"));
}

}  // namespace relcam
