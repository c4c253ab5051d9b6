#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace relcam {

// A picture embedded in a drawing as a data: URL,
//   data:[<media type>][;base64],<data>
// read as a browser reads it: the media type is not trusted (the bytes say
// what they are), base64 may be interrupted by white space, and text data
// may carry %XX escapes. Nothing else is ever opened for a drawing.
class DataUrl {
  public:
    // Whether `reference` (an href's value, white space around it allowed)
    // is a data: URL at all; only those are embedded pictures.
    static bool IsDataUrl(std::string_view reference);

    // The bytes, or nothing for a URL that is not a data: URL or whose
    // base64 or escapes are broken.
    static std::optional<std::vector<std::uint8_t>> Bytes(std::string_view reference);
};

}  // namespace relcam
