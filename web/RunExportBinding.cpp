// The run export's exports (WebRunExport), called by the page's export
// worker (page/export-worker.mjs) in its own instance of the module.
#include <emscripten/emscripten.h>

#include <cstdint>

#include "web/WebRunExport.h"

namespace {

relcam::WebRunExport& Export() {
    static relcam::WebRunExport runExport;
    return runExport;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE relcam::Raster::Word* export_object_words() {
    return Export().ObjectWords();
}

// The run's settings as the main module's status gives them (sky 1: the
// sky view); the frame count, 0 where the run cannot be drawn.
EMSCRIPTEN_KEEPALIVE int export_begin(double speedRatio, int cameraDistance, int view,
                                      int stepWidth, int slowdown, int gapFree, int solid,
                                      int sky) {
    return Export().Begin(speedRatio, cameraDistance, view, stepWidth, slowdown, gapFree != 0,
                          solid, sky != 0);
}

EMSCRIPTEN_KEEPALIVE int export_palette_samples() {
    return Export().PaletteSamples();
}

EMSCRIPTEN_KEEPALIVE void export_count_sample(int sample) {
    Export().CountSample(sample);
}

EMSCRIPTEN_KEEPALIVE int export_make_palette() {
    return Export().MakePalette();
}

EMSCRIPTEN_KEEPALIVE const std::uint32_t* export_palette() {
    return Export().PaletteColours();
}

EMSCRIPTEN_KEEPALIVE int export_frame_delay() {
    return Export().FrameDelayCentiseconds();
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* export_frame_indices(int index) {
    return Export().FrameIndices(index);
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* export_frame_rgba(int index) {
    return Export().FrameRgba(index);
}

// A PNG frame's name in the run's ZIP archive (UTF-8, valid until the next call).
EMSCRIPTEN_KEEPALIVE const char* export_frame_file_name(int index) {
    return Export().FrameFileName(index);
}

}  // extern "C"
