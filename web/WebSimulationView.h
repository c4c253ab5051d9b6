#pragma once

#include <chrono>

#include "simulation/SimulationView.h"

namespace relcam {

// The page's side of SimulationView. The controls live in the page; every
// call goes to the page's script (Module.relcamPage).
//
// Events: while a run is active its loop owns the WebAssembly stack, so the
// page queues each user action instead of handling it. PumpEvents hands the
// queue to the binding's handlers, nested here exactly as the window's
// handlers run nested in its event pump. WaitForEvents suspends the run
// (Asyncify) until the page queues an action or the deadline passes, then
// handles what was queued.
class WebSimulationView final : public SimulationView {
  public:
    // Callbacks of the page's display come every refresh (16.7 ms at 60 Hz)
    // but their times jitter by a millisecond or two. Frame deadlines this
    // much earlier than the frame period let every refresh of a 60 Hz
    // display show a new frame instead of every second one.
    static constexpr std::chrono::nanoseconds kRefreshJitter{2'000'000};

    int SpeedPosition() const override;
    int DistancePosition() const override;
    int ManualShiftPosition() const override;
    void SetManualShiftPosition(int position) override;
    void MoveRestView(int left) override;
    void ShowPauseButton(bool pauseShown) override;
    void PaintFrame() override;
    void PumpEvents() override;
    void WaitForEvents(TimePoint deadline) override;
};

}  // namespace relcam
