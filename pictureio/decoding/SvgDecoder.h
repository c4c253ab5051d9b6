#pragma once

#include <QByteArray>
#include <chrono>
#include <functional>

#include "pictureio/decoding/MessageCapture.h"
#include "pictureio/decoding/PictureFile.h"

namespace relcam {

// SVG drawings, rendered on transparent pixels at their own size or, when
// larger than the object, at the size that fits into it (aspect ratio
// kept): no pixel is drawn that the object cannot show.
//
// The drawing is first walked as XML, and refused before anything is
// rendered when it passes one of the limits of content/PictureLimits.h:
// its bytes; elements nested too deep; more elements drawn than allowed,
// each <use> counting the elements it repeats; <use>s repeating <use>s too
// deep (a reference cycle among them); or an <image> naming another file
// (the renderer would open it, a pipe included). Rendering goes in
// horizontal bands, and a drawing still unfinished after the time limit
// is refused between two bands, as is a cancelled one.
class SvgDecoder {
  public:
    // Time since the decode began; the steady clock, or a test's.
    using Elapsed = std::function<std::chrono::milliseconds()>;

    static PictureFile::Result Decode(const QByteArray& bytes, const MessageCapture& capture,
                                      PictureFile::Cancel cancel = nullptr);
    static PictureFile::Result Decode(const QByteArray& bytes, const MessageCapture& capture,
                                      const Elapsed& elapsed, PictureFile::Cancel cancel = nullptr);

    // Rendered in this many bands, the time limit checked after each.
    static constexpr int kBands = 10;
};

}  // namespace relcam
