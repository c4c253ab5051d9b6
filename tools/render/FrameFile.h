#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "imaging/Raster.h"

namespace relcam {

// Writes a frame as a picture file. Only regular files are written: an
// existing target that is anything else (a folder, a pipe, a device, or a
// symbolic link to one) is left alone. The file appears complete or not at
// all: the picture goes to a new file in the target's folder, which is
// renamed over the target only after every byte has reached the system.
class FrameFile {
  public:
    enum class Format { kPng, kBmp, kPpm };

    // The format a path's extension names, compared without regard to
    // case; nothing when the extension is unknown or the name has nothing
    // before it ("out/.png" is a hidden file without extension).
    static std::optional<Format> FormatForPath(const std::filesystem::path& path);

    // The accepted extensions for messages: ".png, .bmp or .ppm".
    static std::string ExtensionList();

    // Why an existing `path` must not be replaced, or nothing. A target
    // that does not exist yet is fine here; its folder is Write's concern.
    static std::optional<std::string> CheckTarget(const std::filesystem::path& path);

    // Nothing on success, otherwise the system's reason ("No space left on
    // device"); then no file is left behind and an old target is kept.
    static std::optional<std::string> Write(const Raster& frame, const std::filesystem::path& path,
                                            Format format);
};

}  // namespace relcam
