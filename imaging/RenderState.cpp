/*
 * Derives a frame's gamma and camera time from speed, distance and shift; sampling and projection
 * keep their defaults, kPoints and kPlane.
 */
#include "imaging/RenderState.h"

#include "imaging/ApparentPositionModel.h"

namespace relcam {

RenderState RenderState::ForShift(double speedRatio, int cameraDistance, int objectShift,
                                  ViewKind view) {
    RenderState state;
    state.speedRatio = speedRatio;
    // Set first, because the camera time below reads it.
    state.lorentzFactor = LorentzFactor(speedRatio);
    state.cameraDistance = cameraDistance;
    state.cameraTime =
        CameraTimeForShift(objectShift, speedRatio, state.lorentzFactor, cameraDistance);
    state.view = view;
    return state;
}

}  // namespace relcam
