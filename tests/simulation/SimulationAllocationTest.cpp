// Nothing is allocated while the simulation runs: every operation works on
// FrameBitmap and the state made at construction. A replaced global
// operator new counts the allocations made while counting is on.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <new>

#include "tests/simulation/SimulationRig.h"

namespace {

bool gCounting = false;
long gAllocations = 0;

}  // namespace

// Once GCC inlines these replacements, it pairs the free() below with
// operator new and reports a mismatch that is none: both sides are this
// file's malloc and free.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    if (gCounting) {
        ++gAllocations;
    }
    // malloc(0) may return null; a request of 0 bytes still gets its own
    // address.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace relcam::testing {
namespace {

TEST(SimulationAllocation, RunsAndSinglePicturesAllocateNothing) {
    SimulationRig rig;
    rig.sim.SetStepWidth(1);
    rig.view.AfterFrame(500, EventSite::kPump, [&rig] {
        rig.sim.Pause();
        rig.sim.Continue();
        rig.view.manualShiftPosition = 100;
        rig.sim.ComputeAtShift();
    });
    rig.view.AfterFrame(700, EventSite::kPump, [&rig] { rig.sim.StartRun(); });

    gCounting = true;
    rig.sim.ResetSimulation();
    rig.sim.StartRun();
    rig.sim.ResetButton();
    gCounting = false;

    EXPECT_GT(rig.view.frames.size(), 1000u);
    EXPECT_EQ(gAllocations, 0);
}

}  // namespace
}  // namespace relcam::testing
