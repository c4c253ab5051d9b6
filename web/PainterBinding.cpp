// The painter module's exports (FramePainter), called by the page's
// painter worker (page/painter-worker.mjs).
#include <emscripten/emscripten.h>

#include <cstdint>

#include "imaging/RenderState.h"
#include "imaging/Sampling.h"
#include "imaging/ViewKind.h"
#include "web/FramePainter.h"

namespace {

relcam::FramePainter& Painter() {
    static relcam::FramePainter painter;
    return painter;
}

enum class Words { kBackground, kObject };

}  // namespace

extern "C" {

// 0: the background's words, 1: the object picture's.
EMSCRIPTEN_KEEPALIVE relcam::Raster::Word* painter_words(int which) {
    return static_cast<Words>(which) == Words::kBackground ? Painter().BackgroundWords()
                                                           : Painter().ObjectWords();
}

EMSCRIPTEN_KEEPALIVE int painter_set_solid(int index) {
    return Painter().SetSolid(index) ? 1 : 0;
}

// The rows of a solid's frames this painter traces, first..last; 0 when
// they do not lie in the frame.
EMSCRIPTEN_KEEPALIVE int painter_set_band(int first, int last) {
    return Painter().SetBand(first, last) ? 1 : 0;
}

// The frame's state as the main module's status gives it: view and
// comparison by their index in kViewKinds (comparison -1: none), sky 1 for
// the sky view; 0 when the view names none.
EMSCRIPTEN_KEEPALIVE int painter_paint(double speedRatio, double lorentzFactor, int cameraDistance,
                                       int cameraTime, int view, int gapFree, int comparison,
                                       int sky) {
    const auto frameView = relcam::ViewKindFromIndex(view);
    if (!frameView) return 0;
    relcam::RenderState state;
    state.speedRatio = speedRatio;
    state.lorentzFactor = lorentzFactor;
    state.cameraDistance = cameraDistance;
    state.cameraTime = cameraTime;
    state.view = *frameView;
    state.sampling = gapFree != 0 ? relcam::Sampling::kArea : relcam::Sampling::kPoints;
    state.projection = sky != 0 ? relcam::Projection::kSky : relcam::Projection::kPlane;
    Painter().Paint(state, relcam::ViewKindFromIndex(comparison));
    return 1;
}

// 0: the frame's RGBA bytes, 1: the comparison frame's.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* painter_rgba(int which) {
    return which == 0 ? Painter().FrameRgba() : Painter().ComparisonRgba();
}

}  // extern "C"
