#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "imaging/Raster.h"
#include "imaging/RowPool.h"
#include "imaging/SkyProjection.h"
#include "imaging/ViewKind.h"
#include "simulation/ComputedFrame.h"
#include "simulation/Controls.h"
#include "simulation/RunObject.h"
#include "simulation/SimulationClock.h"
#include "simulation/SimulationSettings.h"
#include "simulation/SimulationState.h"
#include "simulation/SimulationView.h"

namespace relcam {

// Run control: owns the simulation state and FrameBitmap and carries out
// the operations behind the window's buttons. Everything runs on the
// window's event thread; the operations re-enter through the view's event
// pump, and the animation loop sees their changes at its next step.
//
// The loop never nests: Start during a run restarts the running loop from
// shift 0. Each frame of a run stays on screen for at least the frame
// period; the rest of the period, and all of a pause, is spent blocked in
// the view's WaitForEvents, so the controls stay live without spinning.
class Simulation {
  public:
    // About one display refresh at 60 Hz: the shortest time a frame of a
    // run stays on screen, its computing time included.
    static constexpr std::chrono::nanoseconds kDefaultFramePeriod{16'666'667};

    // Reset leaves this shift behind: beyond the end of a run, so a
    // running loop ends at its next check.
    static constexpr int kParkingShift = 1800;
    // While paused the loop sleeps until the next event; this deadline
    // only bounds one wait and is far enough never to matter. Kept finite
    // so a view may convert the remaining time to milliseconds in an int.
    static constexpr std::chrono::hours kPausedWaitSpan{1};

    // `background` (1500 x 300), `settings` and `object` are owned by the
    // caller (the lesson model) and outlive the simulation; the settings
    // and the object change in place as the user changes them, and the run
    // reads them at every frame. Fills FrameBitmap from the background.
    Simulation(SimulationView& view, const SimulationClock& clock, const Raster& background,
               const SimulationSettings& settings, const RunObject& object);

    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    // `paused`: the run stops at its first frame, as ▶ starts it.
    void StartRun(bool paused = false);
    void Pause();
    // One frame at a time, as a media player steps: during a paused run
    // ▶ shows the run's next frame (shift + step width, at most the run's
    // last frame) and ◀ the previous one (shift − step width, not before
    // the run's first frame), and the run stays paused; a playing run is
    // paused at the frame shown; while idle ▶ starts a run paused at its
    // first frame and ◀ does nothing.
    void StepForward();
    void StepBack();
    void Continue();
    void ResetButton();
    void ResetSimulation();
    void ComputeAtShift();
    void RequestEnd();
    void PresentFrame();

    // The settings are read from the caller's SimulationSettings: a frame
    // adopts them (and with them gamma and the camera time) at its start,
    // so a frame never mixes two settings.
    void SetFramePeriod(std::chrono::nanoseconds period);

    // The threads that draw a solid's frame, the calling one included: at
    // most `threads` and at most the CPUs the process may use
    // (UsableCpuCount); 1 (the default) starts none. Call it while no run
    // plays; the threads wait blocked between frames.
    void SetRenderThreads(unsigned threads);
    int Slowdown() const { return settings_.slowdown; }

    // Where the object is a solid and the camera distance does not exceed
    // its depth in front of the plane (MinimumCameraDistance) a frame shows
    // the background only.
    const SolidObject* Solid() const { return object_.Solid(); }
    // Recomputes the instant last shown in the current views and sampling
    // and paints it, without pumping events or touching the run; speed and
    // distance stay those of the frame shown. Does nothing before the first
    // frame and after an end request.
    void RedrawViews();
    // The frame last shown computed again at its shift with every setting
    // as it is now (speed and with it gamma and the camera time, distance,
    // views, sampling, the object), adopted into the state as a frame
    // adopts them, and painted; no events are pumped and the run's shift
    // and pause stay. For a change made while no run plays: what the
    // readouts say and the frame shows then belong together. Does nothing
    // before the first frame and after an end request.
    void RedrawShownFrame();
    // On demand, a computed frame's pixels are drawn only when FrameBitmap
    // or ComparisonBitmap is first asked for, from the object as it is
    // then: a view that paints frames from their RenderState elsewhere
    // (the page's painter) costs the run no drawing. Off (the default),
    // every frame is drawn as it is computed, before the view's event
    // pump, and a view may keep a view of the bitmaps' pixels.
    void SetDrawingOnDemand(bool onDemand);

    const SimulationState& State() const;
    const Raster& FrameBitmap() const;
    // The same instant as FrameBitmap in the comparison view; valid while
    // a comparison view is set.
    const Raster& ComparisonBitmap() const;
    const SimulationSettings& Settings() const { return settings_; }
    ViewKind View() const { return settings_.view; }
    std::optional<ViewKind> ComparisonView() const { return settings_.comparisonView; }
    const ComputedFrame& LastComputedFrame() const;
    bool IsRunning() const;
    // True while a reset or a frame's presentation lets the window's events
    // through, e.g. a decoded picture that resets in turn: the frame on
    // show may then belong to the state before.
    bool IsPumpingEvents() const { return pumpDepth_ > 0; }

  private:
    // The view's event pump, counted for IsPumpingEvents.
    void PumpEvents();
    using TimePoint = SimulationClock::TimePoint;

    void RunLoop();
    // The run's frame at `objectShift` with the settings told by now:
    // computed, the rest view moved, presented.
    void ShowRunFrame(int objectShift);
    void BeginFrame();
    void AdoptSettings();
    void ComputeCameraTime();
    // gamma for the state's speed, and the camera time of `objectShift`.
    void ComputeCameraTimeFor(int objectShift);
    void RenderObjectPass();
    void RenderViews(const RenderState& instant);
    // The frames of `instant` (in its view and, where one is set, in the
    // comparison view) are to be drawn: now, or on demand.
    void ScheduleDrawing(const RenderState& instant);
    void DrawScheduledFrames() const;
    // The whole frame of `state`, of the solid or the picture.
    void DrawFrame(Raster& frame, const RenderState& state) const;
    void WaitBeforeNextFrame(std::uint64_t restartsAtFrameStart);
    bool RunInterrupted(std::uint64_t restartsAtFrameStart) const;
    bool RunEnds() const;

    SimulationView& view_;
    const SimulationClock& clock_;
    const Raster& background_;
    const SimulationSettings& settings_;
    const RunObject& object_;

    SimulationState state_;
    // Drawn by DrawScheduledFrames, which the const accessors call on
    // demand.
    mutable Raster frameBitmap_;
    // Created with FrameBitmap, so that switching the comparison on
    // allocates nothing.
    mutable Raster comparisonBitmap_;
    // The instant whose frames are still to be drawn, and the comparison
    // view they were computed for.
    RenderState scheduledInstant_;
    std::optional<ViewKind> scheduledComparison_;
    mutable bool drawingScheduled_ = false;
    bool drawingOnDemand_ = false;
    ComputedFrame lastComputedFrame_;
    bool frameComputed_ = false;

    std::chrono::nanoseconds framePeriod_ = kDefaultFramePeriod;
    // Shares the rows of a solid's frames (SetRenderThreads).
    mutable std::optional<RowPool> rowPool_;
    // The sky view's map and its plane frame, made at the first sky frame.
    mutable SkyProjection sky_;
    // The shift of the running run's first frame, the lower end of ◀.
    int firstRunShift_ = 0;
    // The earliest time the run may paint its next frame: the start of the
    // last frame computed plus the frame period.
    TimePoint frameDeadline_{};
    bool running_ = false;
    int pumpDepth_ = 0;
    // Counts the restarts by Start during a run; a loop step that sees it
    // change drops its frame and carries on from the new shift 0.
    std::uint64_t restartCount_ = 0;
};

}  // namespace relcam
