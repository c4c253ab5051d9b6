#pragma once

#include <chrono>

#include "simulation/SimulationClock.h"

namespace relcam::testing {

// A clock that only moves when a test (or the scripted view) moves it.
class FakeClock final : public SimulationClock {
  public:
    TimePoint Now() const override { return now_; }

    void Advance(std::chrono::nanoseconds span) { now_ += span; }
    void AdvanceTo(TimePoint time) {
        if (time > now_) {
            now_ = time;
        }
    }

  private:
    TimePoint now_{};
};

}  // namespace relcam::testing
