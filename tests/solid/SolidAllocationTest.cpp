// Nothing is allocated while a solid frame is drawn, with one ray a pixel
// or sixteen, on the calling thread or a pool of two, nor by a readout (counted by
// tests/support/AllocationCounter).

#include <gtest/gtest.h>

#include "imaging/Geometry.h"
#include "imaging/RowPool.h"
#include "solid/SolidRenderer.h"
#include "tests/support/AllocationCounter.h"

namespace relcam {
namespace {

using namespace geometry;

TEST(SolidAllocation, FramesAndReadoutsAllocateNothing) {
    Raster frame(kFrameWidth, kFrameHeight);
    RowPool pair(2);
    for (const BuiltInSolid solid : kBuiltInSolids) {
        const SolidObject object = SolidObject::BuiltIn(solid);
        for (const Sampling sampling : {Sampling::kPoints, Sampling::kArea}) {
            RenderState state = RenderState::ForShift(0.80, 300, 300);
            state.sampling = sampling;
            for (RowPool* pool : {static_cast<RowPool*>(nullptr), &pair}) {
                test::StartCountingAllocations();
                const SolidFrameOutcome outcome = RenderSolidFrame(frame, object, state, pool);
                test::StopCountingAllocations();
                EXPECT_EQ(outcome, SolidFrameOutcome::kDrawn);
            }
        }
        // A readout where the object is seen: the row's last coloured pixel.
        const RenderState state = RenderState::ForShift(0.80, 300, 300);
        int x = kFrameWidth - 1;
        while (x > 0 && frame.GetPixel(x, kCameraRow) == colours::kWhite) --x;
        test::StartCountingAllocations();
        const bool seen = SolidHitAt(object, state, x, kCameraRow).has_value();
        test::StopCountingAllocations();
        EXPECT_TRUE(seen) << BuiltInSolidName(solid);
        frame = Raster(kFrameWidth, kFrameHeight);
    }
    EXPECT_EQ(test::CountedAllocations(), 0);
}

}  // namespace
}  // namespace relcam
