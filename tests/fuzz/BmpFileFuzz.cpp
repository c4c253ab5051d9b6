// The built-in pictures' BMP reader on any bytes.
#include <cstddef>
#include <cstdint>
#include <span>

#include "pictureio/BmpFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    relcam::BmpFile::Decode(std::span<const std::uint8_t>(data, size));
    return 0;
}
