#include "web/WebSimulationView.h"

#include <emscripten/emscripten.h>

namespace relcam {

// The page's functions, imported into the module. Their bodies are
// JavaScript, which clang-format would reformat as C++ (it splits "!==").
// clang-format off
EM_JS(int, relcam_manual_shift_position, (), {
    return Module.relcamPage.manualShiftPosition();
});

EM_JS(void, relcam_set_manual_shift, (int position), {
    Module.relcamPage.setManualShift(position);
});

EM_JS(void, relcam_move_rest_view, (int left), {
    Module.relcamPage.moveRestView(left);
});

EM_JS(void, relcam_show_pause_button, (int pauseShown), {
    Module.relcamPage.showPauseButton(pauseShown !== 0);
});

EM_JS(void, relcam_paint_frame, (), {
    Module.relcamPage.paintFrame();
});

EM_JS(void, relcam_pump_events, (), {
    Module.relcamPage.pumpEvents();
});

// Suspends the WebAssembly stack until the page queues an action or
// `milliseconds` have passed. Only waits here: handling the queue calls
// back into the module, which must not happen while its stack is unwound.
EM_ASYNC_JS(void, relcam_wait_for_events, (double milliseconds), {
    await Module.relcamPage.waitForEvents(milliseconds);
});
// clang-format on

int WebSimulationView::ManualShiftPosition() const {
    return relcam_manual_shift_position();
}

void WebSimulationView::SetManualShiftPosition(int position) {
    relcam_set_manual_shift(position);
}

void WebSimulationView::MoveRestView(int left) {
    relcam_move_rest_view(left);
}

void WebSimulationView::ShowPauseButton(bool pauseShown) {
    relcam_show_pause_button(pauseShown ? 1 : 0);
}

void WebSimulationView::PaintFrame() {
    relcam_paint_frame();
}

void WebSimulationView::PumpEvents() {
    relcam_pump_events();
}

void WebSimulationView::WaitForEvents(TimePoint deadline) {
    using Milliseconds = std::chrono::duration<double, std::milli>;
    const double remaining = Milliseconds(deadline - std::chrono::steady_clock::now()).count();
    if (remaining <= 0.0) {
        return;
    }
    relcam_wait_for_events(remaining);
    relcam_pump_events();
}

}  // namespace relcam
