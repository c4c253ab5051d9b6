#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <vector>

#include "simulation/Simulation.h"
#include "simulation/SimulationView.h"
#include "tests/simulation/FakeClock.h"

namespace relcam::testing {

// What the frame view showed at one PaintFrame call.
struct PaintedFrame {
    int objectShift = 0;
    int cameraTime = 0;
    double speedRatio = 0.0;
    int cameraDistance = 0;
    int restViewLeft = 0;
    bool pauseShown = true;
    SimulationClock::TimePoint paintedAt{};
};

// Where a scripted action may run: the event pump, the blocking wait, or
// whichever comes first.
enum class EventSite { kPump, kWait, kAny };

// A window stand-in. It holds the hand-shift bar's position, records what
// the simulation shows, and runs scripted actions as handlers nested in
// PumpEvents/WaitForEvents, the way clicks arrive during a run. Waiting
// takes fake time only: a wait with no action due advances the clock to the
// deadline, or by `eventInterval` when an event is to arrive earlier.
class ScriptedView final : public SimulationView {
  public:
    // Pumps and waits beyond this mean the loop under test does not end;
    // the view then fails the test and requests the end.
    static constexpr int kMaxEventCalls = 100'000;
    static constexpr std::size_t kFramesReserved = 4'096;

    explicit ScriptedView(FakeClock& clock);

    // The simulation the scripted actions and the recording refer to.
    void Attach(Simulation& simulation) { simulation_ = &simulation; }

    // Runs `action` once, nested in the first pump or wait at `site` at
    // which `condition` holds.
    void When(EventSite site, std::function<bool()> condition, std::function<void()> action);
    // Runs `action` nested in the first pump or wait at `site` after
    // `frameCount` frames have been painted.
    void AfterFrame(std::size_t frameCount, EventSite site, std::function<void()> action);
    // Runs `action` nested in the event pump that precedes the painting of
    // the run frame at `objectShift` (the frame is computed, not shown).
    void BeforePaintOfShift(int objectShift, std::function<void()> action);
    // Requests the end through the simulation and from then on counts every
    // call the simulation makes into the view.
    void End();

    int ManualShiftPosition() const override;
    void SetManualShiftPosition(int position) override;
    void MoveRestView(int left) override;
    void ShowPauseButton(bool pauseShown) override;
    void PaintFrame() override;
    void PumpEvents() override;
    void WaitForEvents(TimePoint deadline) override;

    // The hand-shift bar, as the user left it.
    int manualShiftPosition = 0;

    // Fake time a frame costs from its start to its paint, and the spacing
    // of events during a wait (zero: no event arrives before the deadline).
    std::chrono::nanoseconds paintCost{0};
    std::chrono::nanoseconds eventInterval{0};

    // What the window shows and what the simulation asked of it.
    std::vector<PaintedFrame> frames;
    int restViewLeft = 0;
    bool pauseShown = true;
    int pumpCount = 0;
    int waitCount = 0;
    int pumpsWhilePaused = 0;
    int waitsWhilePaused = 0;
    // Deepest nesting of pumps and waits; 1 while no loop runs inside one.
    int maxEventDepth = 0;
    // Shortest time to the deadline of a wait while paused.
    std::chrono::nanoseconds shortestPausedWait = std::chrono::nanoseconds::max();
    TimePoint lastWaitDeadline{};
    mutable int callsAfterEnd = 0;

  private:
    struct Action {
        EventSite site;
        std::function<bool()> condition;
        std::function<void()> action;
        bool done = false;
    };

    // Runs the due actions; true when one ran, i.e. an event was handled.
    bool RunDueActions(EventSite site);
    void NoteCall() const;
    bool Paused() const;
    void GuardAgainstEndlessLoop();

    FakeClock& clock_;
    Simulation* simulation_ = nullptr;
    std::vector<Action> actions_;
    int eventDepth_ = 0;
    bool endRequested_ = false;
};

}  // namespace relcam::testing
