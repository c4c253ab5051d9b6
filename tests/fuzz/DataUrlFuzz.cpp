// The reading of a drawing's data: URL on any text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "pictureio/DataUrl.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    relcam::DataUrl::IsDataUrl(text);
    relcam::DataUrl::Bytes(text);
    return 0;
}
