#pragma once

#include <QString>
#include <optional>

#include "imaging/Raster.h"
#include "tools/RenderArguments.h"

namespace relcam {

// Writes a frame as a picture file. The file appears complete or not at
// all: the picture goes to a temporary file in the target folder, which is
// renamed to `path` only after everything has been written.
class FrameFile {
  public:
    // Nothing on success, otherwise why the file could not be written.
    static std::optional<QString> Write(const Raster& frame, const QString& path,
                                        RenderArguments::OutputFormat format);
};

}  // namespace relcam
