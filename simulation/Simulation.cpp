/*
 * Drives the animation: each frame takes the current settings, derives gamma and the camera time
 * for its shift, has the pixels drawn and lets the view paint them. The run loop and the button
 * operations share state_ on one thread. A button handler runs nested inside the loop's event pump
 * or wait, changes the shift, the pause or the stop flag, and the loop acts on that once control
 * returns to it. Whatever pumps events must therefore look at the state again afterwards. Drawing
 * is split into scheduling an instant and rendering it, so the rendering can be put off until a
 * bitmap is read.
 */
#include "simulation/Simulation.h"

#include <algorithm>

#include "imaging/ApparentPositionModel.h"
#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"
#include "imaging/RenderState.h"
#include "imaging/UsableCpus.h"
#include "simulation/Controls.h"
#include "solid/ObjectFrame.h"

namespace relcam {

Simulation::Simulation(SimulationView& view, const SimulationClock& clock, const Raster& background,
                       const SimulationSettings& settings, const RunObject& object)
    : view_(view),
      clock_(clock),
      background_(background),
      settings_(settings),
      object_(object),
      frameBitmap_(geometry::kFrameWidth, geometry::kFrameHeight),
      comparisonBitmap_(geometry::kFrameWidth, geometry::kFrameHeight) {
    state_.stepWidth = settings_.stepWidth;
    state_.stopRequested = false;
    // Both bitmaps can be read before a first frame exists, and then show the plain background.
    ClearToBackground(frameBitmap_, background_);
    ClearToBackground(comparisonBitmap_, background_);
}

// When idle, this call returns only after the whole run has ended; clicks made meanwhile arrive as
// nested calls.
void Simulation::StartRun(bool paused) {
    state_.stopRequested = false;
    state_.paused = paused;
    if (paused) {
        view_.ShowPauseButton(false);
    }
    view_.SetManualShiftPosition(0);
    state_.objectShift = 0;
    if (running_) {
        // Called from the running loop's event pump: a loop nested here
        // would grow the stack with every click. The running loop picks up
        // the shift 0 set above instead.
        ++restartCount_;
        return;
    }
    running_ = true;
    RunLoop();
    running_ = false;
}

void Simulation::RunLoop() {
    do {
        const std::uint64_t restartsAtFrameStart = restartCount_;
        // Shift 0 marks a fresh start or a restart. The first frame is then one step on, e.g. 10
        // for step width 10, and becomes the lower limit for stepping back.
        const bool firstFrame = state_.objectShift == 0;
        ShowRunFrame(state_.objectShift + settings_.stepWidth);
        if (firstFrame) {
            firstRunShift_ = state_.objectShift;
        }
        if (state_.stopRequested) {
            return;
        }
        // A restart during the frame has set the shift to 0, so the wait is skipped and the next
        // pass draws the new first frame at once.
        if (restartCount_ == restartsAtFrameStart) {
            PumpEvents();
            // Waiting comes before the end test, so a run paused on its last frame stays open and
            // can still be stepped back. With step width 10 the shift 1000 does not end the run,
            // and 1010 is the last frame.
            WaitBeforeNextFrame(restartsAtFrameStart);
        }
        // The test follows the frame, so the first frame beyond the end is
        // still shown.
    } while (!RunEnds());
}

void Simulation::WaitBeforeNextFrame(std::uint64_t restartsAtFrameStart) {
    // A wait can return early because of an event, so the pause, the deadline and the
    // interruptions are checked afresh on each turn. After Continue a deadline that has already
    // passed lets the next frame follow at once.
    while (!RunInterrupted(restartsAtFrameStart)) {
        const TimePoint now = clock_.Now();
        if (state_.paused) {
            view_.WaitForEvents(now + kPausedWaitSpan);
        } else if (now < frameDeadline_) {
            view_.WaitForEvents(frameDeadline_);
        } else {
            return;
        }
    }
}

// End, restart and Reset (which parks the shift) each make waiting out the
// current frame pointless.
bool Simulation::RunInterrupted(std::uint64_t restartsAtFrameStart) const {
    return state_.stopRequested || restartCount_ != restartsAtFrameStart ||
           state_.objectShift == kParkingShift;
}

bool Simulation::RunEnds() const {
    return state_.objectShift > controls::kEndOfRunShift || state_.stopRequested;
}

// The time is taken first, so that computing counts towards the frame's time on screen. Settings
// and shift must both be in place before the camera time is derived from them.
void Simulation::ShowRunFrame(int objectShift) {
    BeginFrame();
    AdoptSettings();
    state_.objectShift = objectShift;
    ComputeCameraTime();
    view_.MoveRestView(state_.objectShift);
    RenderObjectPass();
    PresentFrame();
}

void Simulation::StepForward() {
    if (!running_) {
        StartRun(true);
        return;
    }
    if (!state_.paused) {
        Pause();
        return;
    }
    // The run's last frame is the first beyond the end.
    if (RunEnds() || state_.objectShift == kParkingShift) {
        return;
    }
    // Runs nested in the paused loop's wait. The loop keeps waiting and, once continued, goes on
    // from the shift set here.
    ShowRunFrame(state_.objectShift + settings_.stepWidth);
}

void Simulation::StepBack() {
    if (!running_) {
        return;
    }
    if (!state_.paused) {
        Pause();
        return;
    }
    // The parking shift lies above the first frame's shift, so it needs its own test; otherwise a
    // step back would undo a reset before the loop has ended.
    if (state_.objectShift <= firstRunShift_ || state_.objectShift == kParkingShift) {
        return;
    }
    // The step width may have grown during the run: with a first frame at 10, a shift of 20 and a
    // width of 20, the result is 10, not 0.
    ShowRunFrame(std::max(state_.objectShift - settings_.stepWidth, firstRunShift_));
}

void Simulation::Pause() {
    state_.paused = true;
    view_.ShowPauseButton(false);
}

void Simulation::Continue() {
    state_.paused = false;
    view_.ShowPauseButton(true);
}

void Simulation::ResetButton() {
    state_.objectShift = kParkingShift;
    PumpEvents();
    if (state_.stopRequested) {
        // The window is closing: leave it alone, and keep the shift parked
        // so that a running loop ends too.
        return;
    }
    ResetSimulation();
    // ResetSimulation leaves the shift at 0, which a running loop would take for a fresh start.
    // Parking it again at 1800 makes the loop end, while the frame on show remains the one for
    // shift 0.
    state_.objectShift = kParkingShift;
    view_.ShowPauseButton(true);
}

void Simulation::ResetSimulation() {
    view_.SetManualShiftPosition(0);
    state_.stopRequested = false;
    state_.paused = false;
    view_.MoveRestView(0);
    state_.objectShift = 0;
    BeginFrame();
    AdoptSettings();
    ComputeCameraTime();
    RenderObjectPass();
    PresentFrame();
}

// During a run the loop carries on from the shift set here, because it adds its next step to the
// same state.
void Simulation::ComputeAtShift() {
    state_.stopRequested = false;
    state_.paused = false;
    state_.objectShift = view_.ManualShiftPosition();
    BeginFrame();
    AdoptSettings();
    ComputeCameraTime();
    RenderObjectPass();
    PresentFrame();
}

void Simulation::PumpEvents() {
    // A counter rather than a flag: pumps nest when a handler presents a frame, and the inner one
    // finishing must not hide the outer one.
    ++pumpDepth_;
    view_.PumpEvents();
    --pumpDepth_;
}

void Simulation::RequestEnd() {
    state_.paused = false;
    state_.stopRequested = true;
}

void Simulation::PresentFrame() {
    const std::uint64_t restartsBeforePump = restartCount_;
    PumpEvents();
    // After an end request the window may be gone; after a restart
    // FrameBitmap still holds a frame of the interrupted run.
    if (state_.stopRequested || restartCount_ != restartsBeforePump) {
        return;
    }
    view_.PaintFrame();
}

void Simulation::SetFramePeriod(std::chrono::nanoseconds period) {
    framePeriod_ = period;
}

void Simulation::RedrawViews() {
    if (!frameComputed_ || state_.stopRequested) {
        return;
    }
    RenderViews(lastComputedFrame_.renderState);
    // The record is updated before the view is notified, so that it matches the frames just
    // scheduled.
    lastComputedFrame_.renderState.view = settings_.view;
    lastComputedFrame_.renderState.sampling = settings_.sampling;
    lastComputedFrame_.renderState.projection = settings_.projection;
    view_.FrameComputed();
    view_.PaintFrame();
}

void Simulation::RedrawShownFrame() {
    if (!frameComputed_ || state_.stopRequested) {
        return;
    }
    AdoptSettings();
    // Uses the recorded shift, since the state's may have moved on: after a reset it is 1800 while
    // the frame shown belongs to 0.
    ComputeCameraTimeFor(lastComputedFrame_.objectShift);
    RenderState instant = lastComputedFrame_.renderState;
    instant.speedRatio = state_.speedRatio;
    instant.lorentzFactor = state_.lorentzFactor;
    instant.cameraDistance = state_.cameraDistance;
    instant.cameraTime = state_.cameraTime;
    RenderViews(instant);
    // ScheduleDrawing has just stored the instant with the current view, sampling and projection
    // filled in.
    lastComputedFrame_.renderState = scheduledInstant_;
    view_.FrameComputed();
    view_.PaintFrame();
}

const SimulationState& Simulation::State() const {
    return state_;
}

const Raster& Simulation::FrameBitmap() const {
    DrawScheduledFrames();
    return frameBitmap_;
}

const Raster& Simulation::ComparisonBitmap() const {
    DrawScheduledFrames();
    return comparisonBitmap_;
}

const ComputedFrame& Simulation::LastComputedFrame() const {
    return lastComputedFrame_;
}

bool Simulation::IsRunning() const {
    return running_;
}

// Every computed frame, also one computed by hand during a run, stays on
// screen for at least the frame period counted from here.
void Simulation::BeginFrame() {
    // A slowdown of 4 turns the default period of about 16.7 ms into about 66.7 ms. A change of
    // slowdown takes effect with the next frame begun.
    frameDeadline_ = clock_.Now() + framePeriod_ * settings_.slowdown;
}

// The settings told since the last frame become the state of this one.
void Simulation::AdoptSettings() {
    state_.speedRatio = settings_.speedRatio;
    state_.cameraDistance = settings_.cameraDistance;
    state_.stepWidth = settings_.stepWidth;
}

// gamma always belongs to the speed just read, and the camera time to both.
void Simulation::ComputeCameraTime() {
    ComputeCameraTimeFor(state_.objectShift);
}

void Simulation::ComputeCameraTimeFor(int objectShift) {
    // Gamma goes into the camera time, so it has to be renewed first.
    state_.lorentzFactor = LorentzFactor(state_.speedRatio);
    state_.cameraTime = CameraTimeForShift(objectShift, state_.speedRatio, state_.lorentzFactor,
                                           state_.cameraDistance);
}

void Simulation::RenderObjectPass() {
    RenderState renderState;
    renderState.speedRatio = state_.speedRatio;
    renderState.lorentzFactor = state_.lorentzFactor;
    renderState.cameraDistance = state_.cameraDistance;
    renderState.cameraTime = state_.cameraTime;
    renderState.view = settings_.view;
    renderState.sampling = settings_.sampling;
    renderState.projection = settings_.projection;
    ScheduleDrawing(renderState);
    lastComputedFrame_ = ComputedFrame{state_.objectShift, renderState};
    frameComputed_ = true;
    view_.FrameComputed();
}

void Simulation::ScheduleDrawing(const RenderState& instant) {
    scheduledInstant_ = instant;
    // The comparison view is kept with the instant, so a later change of the setting does not
    // affect a drawing still pending. Scheduling again before anything is drawn replaces the
    // earlier instant.
    scheduledComparison_ = settings_.comparisonView;
    drawingScheduled_ = true;
    if (!drawingOnDemand_) {
        DrawScheduledFrames();
    }
}

void Simulation::DrawScheduledFrames() const {
    if (!drawingScheduled_) {
        return;
    }
    // With the flag cleared, further reads of either bitmap reuse the pixels until the next frame
    // is scheduled.
    drawingScheduled_ = false;
    DrawFrame(frameBitmap_, scheduledInstant_);
    if (scheduledComparison_) {
        RenderState comparison = scheduledInstant_;
        comparison.view = *scheduledComparison_;
        DrawFrame(comparisonBitmap_, comparison);
    }
}

void Simulation::DrawFrame(Raster& frame, const RenderState& state) const {
    DrawObjectFrame(frame, background_, object_.picture, object_.Solid(), state,
                    rowPool_ ? &*rowPool_ : nullptr, {}, &sky_);
}

void Simulation::SetRenderThreads(unsigned threads) {
    // The old pool is gone before a new one is made. Asking for 8 threads with 4 usable CPUs gives
    // a pool of 4; a result of 0 or 1 leaves no pool, and DrawFrame then passes a null pointer.
    rowPool_.reset();
    const unsigned usable = std::min(threads, UsableCpuCount());
    if (usable > 1) rowPool_.emplace(usable);
}

// Both frames of one instant, each in its current view.
void Simulation::RenderViews(const RenderState& instant) {
    RenderState main = instant;
    main.view = settings_.view;
    main.sampling = settings_.sampling;
    main.projection = settings_.projection;
    ScheduleDrawing(main);
}

void Simulation::SetDrawingOnDemand(bool onDemand) {
    drawingOnDemand_ = onDemand;
    // A frame still pending is drawn now, since from here on a view may read the pixels directly
    // without going through the accessors.
    if (!onDemand) {
        DrawScheduledFrames();
    }
}

}  // namespace relcam
