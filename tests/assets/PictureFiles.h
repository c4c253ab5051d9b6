#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "imaging/Raster.h"

namespace relcam::test {

// Path of a file in the source tree's assets/ folder.
std::string AssetPath(const std::string& name);

// The file's bytes; empty when it cannot be read.
std::vector<std::uint8_t> ReadBytes(const std::string& path);

// The picture file decoded by the image library, independently of the
// program's own BMP decoder.
Raster ReadWithImageLibrary(const std::string& path);

}  // namespace relcam::test
