#pragma once

#include <QByteArray>

#include "pictureio/decoding/MessageCapture.h"
#include "pictureio/decoding/PictureFile.h"

namespace relcam {

// SVG drawings, rendered at their own size on transparent pixels. The
// drawing is first walked as XML: larger than PictureFile::kMaxSvgBytes,
// more elements than kMaxSvgElements, nesting deeper than kMaxSvgDepth or
// an <image> that names another file (the renderer would open it, a pipe
// included) is refused before anything is rendered.
class SvgDecoder {
  public:
    static PictureFile::Result Decode(const QByteArray& bytes, const MessageCapture& capture);
};

}  // namespace relcam
