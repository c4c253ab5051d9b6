/*
 * Keeps one zoom step and resizes the frame's surfaces to it. The zoom commands and a change of
 * layout scale all end in SetStep, which sizes the surfaces, sets the scroll bar policy and label,
 * and brings the marker into view. KeepInView scrolls sideways without changing the step.
 */
#include "ui/FrameZoom.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "ui/DisplayFormat.h"
#include "ui/FormLayout.h"

namespace relcam {

namespace {

constexpr int kLastStep = static_cast<int>(layout::kZoomFactors.size()) - 1;

}  // namespace

FrameZoom::FrameZoom(Views views, MarkerPosition marker)
    : views_(std::move(views)), marker_(std::move(marker)) {}

qreal FrameZoom::Factor() const {
    return layout::kZoomFactors[static_cast<std::size_t>(step_)] * layoutScale_;
}

// Runs the current step again, because the surfaces' sizes depend on the scale too.
void FrameZoom::SetLayoutScale(qreal scale) {
    layoutScale_ = scale;
    SetStep(step_);
}

void FrameZoom::ZoomIn() {
    SetStep(std::min(step_ + 1, kLastStep));
}

void FrameZoom::ZoomOut() {
    SetStep(std::max(step_ - 1, 0));
}

void FrameZoom::Reset() {
    SetStep(0);
}

// The 300 rows fit unmagnified; magnified, the frame view scrolls in both
// directions.
void FrameZoom::SetStep(int step) {
    // Not checked here: the step indexes the factor table, so callers keep it within 0 to
    // kLastStep.
    step_ = step;
    const qreal zoom = Factor();
    const QSize size(qRound(layout::kFrameArea.width() * zoom),
                     qRound(layout::kFrameArea.height() * zoom));
    for (QWidget* surface : views_.surfaces) {
        surface->resize(size);
    }
    QScrollArea* const frameView = views_.frameView;
    frameView->setVerticalScrollBarPolicy(step_ == 0 ? Qt::ScrollBarAlwaysOff
                                                     : Qt::ScrollBarAsNeeded);
    UpdateLabel();
    if (const std::optional<QPoint> marker = marker_()) {
        // Margins of half the viewport centre the marker, as far as the scroll range allows.
        frameView->ensureVisible(qRound(marker->x() * zoom), qRound(marker->y() * zoom),
                                 frameView->viewport()->width() / 2,
                                 frameView->viewport()->height() / 2);
    }
}

// `right` is the last column itself, hence the + 1: columns 10 to 12 at zoom 1.5 cover 15 to 20.
void FrameZoom::KeepInView(double left, double right) {
    QScrollBar* const bar = views_.frameView->horizontalScrollBar();
    const int view = views_.frameView->viewport()->width();
    if (view <= 0) return;
    const qreal zoom = Factor();
    // Whole frame pixels, the columns' own width included.
    bar->setValue(static_cast<int>(std::lround(
        StartShowing(bar->value(), view, std::floor(left * zoom), std::ceil((right + 1) * zoom)))));
}

// A pixel of the range stays in view where it is longer than the view.
double FrameZoom::StartShowing(double start, double shown, double from, double to) {
    constexpr double kOnePixel = 1.0;
    // The least scrolling that shows the whole range: with 100 shown, a range of 150 to 180 moves
    // start 0 to 80.
    if (to - from <= shown) return std::clamp(start, to - shown, from);
    return std::clamp(start, from - shown + kOnePixel, to - kOnePixel);
}

void FrameZoom::UpdateLabel() {
    views_.label->setText(LabelText(step_));
}

// Shows the table's factor without the layout scale, so a compact window still names the chosen
// step.
QString FrameZoom::LabelText(int step) {
    return tr("Vergrößerung: %1×")
        .arg(DisplayFormat::Number(layout::kZoomFactors[static_cast<std::size_t>(step)]));
}

}  // namespace relcam
