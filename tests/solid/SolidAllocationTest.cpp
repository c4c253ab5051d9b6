// Nothing is allocated while a solid frame is drawn, with one ray a pixel
// or sixteen, nor by a readout. A replaced global operator new counts the
// allocations made while counting is on.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <new>

#include "imaging/Geometry.h"
#include "solid/SolidRenderer.h"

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

namespace relcam {
namespace {

using namespace geometry;

TEST(SolidAllocation, FramesAndReadoutsAllocateNothing) {
    Raster frame(kFrameWidth, kFrameHeight);
    for (const BuiltInSolid solid : kBuiltInSolids) {
        const SolidObject object = SolidObject::BuiltIn(solid);
        for (const Sampling sampling : {Sampling::kPoints, Sampling::kArea}) {
            RenderState state = RenderState::ForShift(0.80, 300, 300);
            state.sampling = sampling;
            gCounting = true;
            const SolidFrameOutcome outcome = RenderSolidFrame(frame, object, state);
            gCounting = false;
            EXPECT_EQ(outcome, SolidFrameOutcome::kDrawn);
        }
        // A readout where the object is seen: the row's last coloured pixel
        // (the camera marker lies left of it).
        const RenderState state = RenderState::ForShift(0.80, 300, 300);
        int x = kFrameWidth - 1;
        while (x > 0 && frame.GetPixel(x, kCameraRow) == colours::kWhite) --x;
        gCounting = true;
        const bool seen = SolidHitAt(object, state, x, kCameraRow).has_value();
        gCounting = false;
        EXPECT_TRUE(seen) << BuiltInSolidName(solid);
        frame = Raster(kFrameWidth, kFrameHeight);
    }
    EXPECT_EQ(gAllocations, 0);
}

}  // namespace
}  // namespace relcam
