#pragma once

#include <chrono>

namespace relcam {

// What the run control needs of the window. The window implements it;
// tests implement it with a scripted fake. Every call happens on the
// window's event thread, and PumpEvents/WaitForEvents may run any other
// handler nested inside them.
class SimulationView {
  public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~SimulationView() = default;

    // The hand-shift bar's position, 0..1000 pixels: the shift "Bild
    // berechnen" computes. (The settings are told to Simulation instead.)
    virtual int ManualShiftPosition() const = 0;

    // Moves the hand-shift bar; when the value changes its change handler
    // runs, as after a user's change.
    virtual void SetManualShiftPosition(int position) = 0;

    // Puts the rest-view picture at this horizontal position (Left).
    virtual void MoveRestView(int left) = 0;

    // Shows "Pause" (pauseShown) or "Weiter" in their shared place.
    virtual void ShowPauseButton(bool pauseShown) = 0;

    // Paints the last computed frame into the frame view now, without
    // waiting for a paint event: FrameBitmap, or, drawing on demand, the
    // frame of its LastComputedFrame state.
    virtual void PaintFrame() = 0;

    // A new frame is on show: computed into FrameBitmap (and the comparison
    // frame), its record in LastComputedFrame. The frame view paints it now
    // (PaintFrame) or, where a restart in an event pump skipped that, at its
    // next paint; what describes the frame shown follows this call.
    virtual void FrameComputed() {}

    // Handles every pending window event once, then returns.
    virtual void PumpEvents() = 0;

    // Blocks until at least one event has been handled or the deadline
    // has passed, whichever comes first.
    virtual void WaitForEvents(TimePoint deadline) = 0;
};

}  // namespace relcam
