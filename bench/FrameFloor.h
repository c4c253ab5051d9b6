#pragma once

#include <array>
#include <cstdint>

#include "imaging/Geometry.h"
#include "imaging/Raster.h"
#include "imaging/RenderState.h"

// What no exact renderer can beat: the background copy plus one write per
// object pixel to columns known in advance (those of the camera frame of
// `state`). The yardstick every frame's cost is given against.
namespace relcam {

class FrameFloor {
  public:
    FrameFloor(const Raster& objectPicture, const RenderState& state);

    void Draw(Raster& frame, const Raster& background) const;

  private:
    static constexpr int kRows = geometry::kLastObjectRow - geometry::kFirstObjectRow + 1;

    const Raster& object_;
    std::array<std::array<std::int32_t, geometry::kObjectWidth>, kRows> columns_{};
};

}  // namespace relcam
