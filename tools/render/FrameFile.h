#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "fileio/WriteFailure.h"
#include "imaging/Raster.h"

namespace relcam {

// Writes a frame as a picture file, through FileWriter: only a new file
// or a regular file is written, and the file appears complete or not at
// all.
class FrameFile {
  public:
    enum class Format { kPng, kBmp, kPpm };

    // The format a path's extension names, compared without regard to
    // case; nothing when the extension is unknown or the name has nothing
    // before it ("out/.png" is a hidden file without extension).
    static std::optional<Format> FormatForPath(const std::filesystem::path& path);

    // The accepted extensions for messages: ".png, .bmp or .ppm".
    static std::string ExtensionList();

    // Nothing on success, otherwise why not; then no file is left behind
    // and an old target is kept.
    static std::optional<WriteFailure> Write(const Raster& frame, const std::filesystem::path& path,
                                             Format format);
};

}  // namespace relcam
