#include "imaging/RenderState.h"

#include "imaging/ApparentPositionModel.h"

namespace relcam {

RenderState RenderState::ForShift(double speedRatio, int cameraDistance, int objectShift) {
    RenderState state;
    state.speedRatio = speedRatio;
    state.lorentzFactor = LorentzFactor(speedRatio);
    state.cameraDistance = cameraDistance;
    state.cameraTime = CameraTimeForShift(objectShift, speedRatio, state.lorentzFactor);
    return state;
}

}  // namespace relcam
