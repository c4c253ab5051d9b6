// The painter module's exports (FramePainter), called by the page's
// painter worker (page/painter-worker.mjs).
#include <emscripten/emscripten.h>

#include <cstdint>

#include "imaging/RenderState.h"
#include "imaging/Sampling.h"
#include "imaging/ViewKind.h"
#include "solid/SolidRenderer.h"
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

// The rows of a solid's frames this painter traces: those of painter
// `painter` of `painters` (PainterBand); 0 when there is no such painter.
EMSCRIPTEN_KEEPALIVE int painter_set_band(int painter, int painters) {
    return Painter().SetBand(painter, painters) ? 1 : 0;
}

// The first (`end` 0) or last row (`end` 1) of run `run` (RowRunsOf: 0
// below the camera row, 1 the band's own rows) of painter `painter`'s
// band of `painters`: the rows it transfers, first > last where none.
EMSCRIPTEN_KEEPALIVE int painter_band_row(int painter, int painters, int run, int end) {
    const relcam::RowBand rows =
        relcam::RowRunsOf(relcam::PainterBand(painter, painters))[run == 0 ? 0 : 1];
    return end == 0 ? rows.first : rows.last;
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
