/*
 * Works out once, in the constructor, the frame column each object pixel lands in, so that drawing
 * is a background copy plus one table lookup and bounded write per pixel. The object picture is
 * held by reference and must outlive the floor.
 */
#include "bench/FrameFloor.h"

#include "imaging/ApparentPositionModel.h"
#include "imaging/FrameRenderer.h"

namespace relcam {

using namespace geometry;

FrameFloor::FrameFloor(const Raster& objectPicture, const RenderState& state)
    : object_(objectPicture) {
    for (int j = kFirstObjectRow; j <= kLastObjectRow; ++j)
        for (int i = 1; i <= kObjectWidth; ++i)
            columns_[j - kFirstObjectRow][i - 1] = static_cast<std::int32_t>(
                kCameraColumn - RoundHalfEven(ApparentPosition(
                                    i, j - kCameraRow, state.cameraTime, state.speedRatio,
                                    state.lorentzFactor, state.cameraDistance)));
}

void FrameFloor::Draw(Raster& frame, const Raster& background) const {
    ClearToBackground(frame, background);
    for (int j = kFirstObjectRow; j <= kLastObjectRow; ++j) {
        const Raster::Word* source = object_.Row(j);
        Raster::Word* target = frame.Row(j);
        const auto& row = columns_[j - kFirstObjectRow];
        for (int k = 0; k < kObjectWidth; ++k) {
            // A negative column wraps to a huge unsigned value, -1 to 4294967295, so one
            // comparison rejects both sides of the frame.
            const auto column = static_cast<std::uint32_t>(row[k]);
            if (column < static_cast<std::uint32_t>(kFrameWidth))
                target[column] = source[kObjectWidth - 1 - k];
        }
    }
}

}  // namespace relcam
