#pragma once

#include <QByteArray>

#include "pictureio/PictureFormat.h"
#include "pictureio/decoding/MessageCapture.h"
#include "pictureio/decoding/PictureFile.h"

namespace relcam {

// PNG, JPEG, BMP and GIF through the image library. The size the header
// declares is checked before the decoder allocates anything, a file that
// ends before its picture is refused before it is decoded, and the picture
// is decoded into a fully defined image, so a decoder that stops early
// cannot leave undefined pixels.
class RasterDecoder {
  public:
    // `kind` is what PictureFormat::Recognise made of `bytes`.
    static PictureFile::Result Decode(const QByteArray& bytes, PictureFormat::Kind kind,
                                      const MessageCapture& capture,
                                      PictureFile::Cancel cancel = nullptr);
};

}  // namespace relcam
