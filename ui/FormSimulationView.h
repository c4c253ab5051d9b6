#pragma once

#include <QTimer>

#include "simulation/SimulationView.h"

class QAbstractButton;
class QScrollBar;
class QWidget;

namespace relcam {

// The window's side of the run control: the simulation reads the hand-shift
// bar, moves the rest-view picture, swaps "Pause" and "Weiter", paints the
// frame view and pumps the application's event queue through it.
class FormSimulationView final : public SimulationView {
  public:
    struct Controls {
        QScrollBar* manualShift;
        QWidget* restPicture;
        QAbstractButton* pauseButton;
        QAbstractButton* continueButton;
        QWidget* frameView;
        // The comparison frame view; painted with the frame while shown.
        QWidget* comparisonView;
    };

    explicit FormSimulationView(const Controls& controls);

    int ManualShiftPosition() const override;
    void SetManualShiftPosition(int position) override;
    void MoveRestView(int left) override;
    // The rest view's scale in the window (below 1 in the compact layout):
    // the picture moves by `left` times it.
    void SetRestViewScale(qreal scale) { restViewScale_ = scale; }
    void ShowPauseButton(bool pauseShown) override;
    void PaintFrame() override;
    void PumpEvents() override;
    void WaitForEvents(TimePoint deadline) override;

  private:
    qreal restViewScale_ = 1.0;
    Controls controls_;
    // Wakes a wait at its deadline when no other event comes first; created
    // once so that waiting allocates nothing.
    QTimer deadlineTimer_;
    // Set when the timer ended the wait, not another event.
    bool deadlineReached_ = false;
};

}  // namespace relcam
