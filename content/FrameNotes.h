#pragma once

// Marks a text for the translation catalogue without needing Qt (see
// ObjectCatalogue.h).
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace relcam {

// The notes shown beside a frame that tell why it shows what it shows, in
// German, translated in kContext where they are shown: the one home of
// their words for the window, its presentation mode and the page.
class FrameNotes {
  public:
    static constexpr const char* kContext = "relcam::TForm1";

    // The sky view maps the directions the camera looks in about its line
    // of sight to the foot point; with the camera in the plane of the path
    // (distance 0) every point of the plane lies at 90 degrees from that
    // line, the projection has no image of it, and the frame shows the
    // plane.
    static constexpr const char* kSkyViewUndefined =
        QT_TRANSLATE_NOOP("relcam::TForm1", "Abstand 0: keine Himmelsansicht");
};

}  // namespace relcam
