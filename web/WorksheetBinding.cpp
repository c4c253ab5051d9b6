// The worksheets' exports (WebWorksheet), called by the page's
// export worker (page/export-worker.mjs) in its own instance of the module.
#include <emscripten/emscripten.h>

#include <cstdint>

#include "web/WebWorksheet.h"

namespace {

relcam::WebWorksheet& Sheet() {
    static relcam::WebWorksheet worksheet;
    return worksheet;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE relcam::Raster::Word* sheet_object_words() {
    return Sheet().ObjectWords();
}

EMSCRIPTEN_KEEPALIVE char* sheet_text_buffer(int bytes) {
    return Sheet().TextBuffer(bytes);
}

// `rotation`: 1 for the rotation worksheet's texts, 0 for the picture
// worksheet's.
EMSCRIPTEN_KEEPALIVE void sheet_set_text(int rotation, int index) {
    Sheet().SetText(rotation != 0, index);
}

// 0, or the WriteFailure kind that keeps the sheet from being drawn.
EMSCRIPTEN_KEEPALIVE int sheet_draw(int speedPosition, int cameraDistance, int view, int gapFree,
                                    int solid, int decimalComma) {
    return Sheet().Draw(speedPosition, cameraDistance, view, gapFree != 0, solid,
                        decimalComma != 0);
}

EMSCRIPTEN_KEEPALIVE const char* sheet_operations() {
    return Sheet().OperationsJson();
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* sheet_picture_rgb(int index) {
    return Sheet().PictureRgb(index);
}

}  // extern "C"
