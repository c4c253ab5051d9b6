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
    // The page's display callbacks come once per refresh (16.7 ms at 60 Hz),
    // each some milliseconds after its refresh when the machine is busy.
    // Frame deadlines this much shorter than the frame period let a run
    // show a frame at every refresh of a 60 Hz display despite that delay;
    // the page itself never accepts two refreshes closer than one 60 Hz
    // period (page/page.mjs, waitForEvents), so a faster display gets no
    // more frames either.
    static constexpr std::chrono::nanoseconds kCallbackDelayTolerance{4'000'000};

    int ManualShiftPosition() const override;
    void SetManualShiftPosition(int position) override;
    void MoveRestView(int left) override;
    void ShowPauseButton(bool pauseShown) override;
    void PaintFrame() override;
    void PumpEvents() override;
    void WaitForEvents(TimePoint deadline) override;
};

}  // namespace relcam
