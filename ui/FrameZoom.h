#pragma once

#include <QCoreApplication>
#include <QPoint>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QScrollArea;
class QWidget;

namespace relcam {

// The magnification of both frame views for a projector: its steps
// (layout::kZoomFactors), the keys that change it, the label that names
// it, and the scrolling that keeps the camera marker in view.
class FrameZoom {
    Q_DECLARE_TR_FUNCTIONS(relcam::FrameZoom)

  public:
    // Where the camera marker lies in the frame shown, in frame pixels;
    // nothing while no frame has been computed.
    using MarkerPosition = std::function<std::optional<QPoint>()>;

    struct Views {
        QScrollArea* frameView;          // scrolled to keep the marker in view
        std::vector<QWidget*> surfaces;  // resized to the frame's size times the factor
        QLabel* label;                   // "Vergrößerung: 1,5×"
    };

    FrameZoom(Views views, MarkerPosition marker);

    // Index into layout::kZoomFactors.
    int Step() const { return step_; }
    // Frame pixels to screen pixels: the step's magnification times the
    // layout's scale.
    qreal Factor() const;
    // The frame views' scale in the window's layout (below 1 in the compact
    // layout); the magnification steps multiply it.
    void SetLayoutScale(qreal scale);

    void ZoomIn();
    void ZoomOut();
    void Reset();
    // Resizes the views for `step` and brings the camera marker to the
    // middle of the frame view.
    void SetStep(int step);
    // Scrolls the frame view as little as it takes to show frame columns
    // `left` to `right` (the object, imaging/FrameReading.h ApparentSpan),
    // or where they are wider than the view, some of them: a moving object
    // never runs out of sight, and a view the user scrolled stays put while
    // the object is in it.
    void KeepInView(double left, double right);
    // The rule of KeepInView for any view: the start of a view `shown`
    // long that now starts at `start`, moved as little as it takes to show
    // `from` to `to`, or some of them where they are longer than it.
    static double StartShowing(double start, double shown, double from, double to);
    // The label in the current language.
    void UpdateLabel();
    // What the label says at `step`, for every surface that names it.
    static QString LabelText(int step);

  private:
    Views views_;
    MarkerPosition marker_;
    int step_ = 0;
    qreal layoutScale_ = 1.0;
};

}  // namespace relcam
