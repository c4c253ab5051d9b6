/*
 * Derives the Doppler factor from the ray's direction, using x / path as the cosine.
 */
#include "imaging/DopplerFactor.h"

#include <cmath>

#include "imaging/Geometry.h"

namespace relcam {

std::optional<double> DopplerFactor(const RenderState& state, FramePoint point) {
    if (state.view != ViewKind::kCamera) return std::nullopt;
    const long double x = geometry::kCameraColumn - point.column;
    const long double y = point.row - geometry::kCameraRow;
    const long double d = state.cameraDistance;
    const long double path = std::sqrt(x * x + y * y + d * d);
    // Without this exit the division below would be 0/0.
    if (path == 0.0L) return std::nullopt;
    const long double beta = state.speedRatio;
    const long double gamma = state.lorentzFactor;
    // For beta 0.6 and gamma 1.25, x = path gives 2, x = 0 gives 0.8.
    return static_cast<double>(1.0L / (gamma * (1.0L - beta * x / path)));
}

}  // namespace relcam
