#pragma once

#include <chrono>

namespace relcam {

// The time source of the frame pacing; tests inject a fake one so that no
// test waits for real time.
class SimulationClock {
  public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~SimulationClock() = default;
    virtual TimePoint Now() const = 0;
};

// The monotonic system clock.
class SteadySimulationClock final : public SimulationClock {
  public:
    TimePoint Now() const override { return std::chrono::steady_clock::now(); }
};

}  // namespace relcam
