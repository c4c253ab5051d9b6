/*
 * Plays the window and the user for a simulation run on a clock that moves only when told to. The
 * run calls the view's methods, which record what they were given, and pumps and waits also carry
 * out scripted actions whose condition holds. Time passes in painting and in waits that no action
 * answers. The pump, wait and paint methods read simulation_, so it must be set before the run
 * starts.
 */
#include "tests/simulation/ScriptedView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace relcam::testing {

ScriptedView::ScriptedView(FakeClock& clock) : clock_(clock) {
    frames.reserve(kFramesReserved);
}

void ScriptedView::When(EventSite site, std::function<bool()> condition,
                        std::function<void()> action) {
    actions_.push_back(Action{site, std::move(condition), std::move(action)});
}

void ScriptedView::AfterFrame(std::size_t frameCount, EventSite site,
                              std::function<void()> action) {
    // Stays true once reached, so the action runs at the first matching event after that many
    // frames; a count of 0 is due at once.
    When(
        site, [this, frameCount] { return frames.size() >= frameCount; }, std::move(action));
}

void ScriptedView::BeforePaintOfShift(int objectShift, std::function<void()> action) {
    // The run moves the rest view to the frame's shift before it pumps and
    // paints; the first pump after that belongs to the frame's presentation.
    When(
        EventSite::kPump,
        [this, objectShift] {
            // With shift 5 and a last frame painted at 4, this holds once the rest view is at 5,
            // and no longer after the frame for 5 is painted.
            return restViewLeft == objectShift &&
                   (frames.empty() || frames.back().objectShift != objectShift);
        },
        std::move(action));
}

void ScriptedView::End() {
    simulation_->RequestEnd();
    endRequested_ = true;
}

int ScriptedView::ManualShiftPosition() const {
    NoteCall();
    return manualShiftPosition;
}

void ScriptedView::SetManualShiftPosition(int position) {
    NoteCall();
    if (position != manualShiftPosition) {
        manualShiftPosition = position;
        // The bar's change handler slides the rest-view picture along.
        restViewLeft = position;
    }
}

void ScriptedView::MoveRestView(int left) {
    NoteCall();
    restViewLeft = left;
}

void ScriptedView::ShowPauseButton(bool shown) {
    NoteCall();
    pauseShown = shown;
}

void ScriptedView::PaintFrame() {
    NoteCall();
    // Advanced before the frame is recorded, so its time stamp includes the cost of painting it.
    clock_.Advance(paintCost);
    const SimulationState& state = simulation_->State();
    frames.push_back(PaintedFrame{state.objectShift, state.cameraTime, state.speedRatio,
                                  state.cameraDistance, restViewLeft, pauseShown, clock_.Now()});
}

void ScriptedView::PumpEvents() {
    NoteCall();
    ++pumpCount;
    if (Paused()) {
        ++pumpsWhilePaused;
    }
    ++eventDepth_;
    maxEventDepth = std::max(maxEventDepth, eventDepth_);
    RunDueActions(EventSite::kPump);
    --eventDepth_;
    GuardAgainstEndlessLoop();
}

void ScriptedView::WaitForEvents(TimePoint deadline) {
    NoteCall();
    ++waitCount;
    if (Paused()) {
        ++waitsWhilePaused;
        // Measured before any action runs or the clock advances, as both can shorten the time
        // left.
        shortestPausedWait = std::min(shortestPausedWait, deadline - clock_.Now());
    }
    lastWaitDeadline = deadline;
    ++eventDepth_;
    maxEventDepth = std::max(maxEventDepth, eventDepth_);
    const bool handled = RunDueActions(EventSite::kWait);
    --eventDepth_;
    if (!handled) {
        // With an interval of 10 ms and a deadline 25 ms away, repeated waits for that deadline
        // end at 10, 20 and 25 ms.
        const bool eventBeforeDeadline =
            eventInterval.count() > 0 && clock_.Now() + eventInterval < deadline;
        clock_.AdvanceTo(eventBeforeDeadline ? clock_.Now() + eventInterval : deadline);
    }
    GuardAgainstEndlessLoop();
}

bool ScriptedView::RunDueActions(EventSite site) {
    bool ran = false;
    // By index: an action may pump again and run further actions nested.
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        Action& due = actions_[i];
        if (due.done || (due.site != site && due.site != EventSite::kAny) || !due.condition()) {
            continue;
        }
        // Set before the action runs, so that a pump nested in it does not start it again.
        due.done = true;
        // Moved out first: a nested action may add actions and move this one.
        const std::function<void()> action = std::move(due.action);
        action();
        ran = true;
    }
    return ran;
}

void ScriptedView::NoteCall() const {
    if (endRequested_) {
        ++callsAfterEnd;
    }
}

bool ScriptedView::Paused() const {
    return simulation_->State().paused;
}

void ScriptedView::GuardAgainstEndlessLoop() {
    if (pumpCount + waitCount == kMaxEventCalls) {
        ADD_FAILURE() << "the run does not end";
        simulation_->RequestEnd();
    }
}

}  // namespace relcam::testing
