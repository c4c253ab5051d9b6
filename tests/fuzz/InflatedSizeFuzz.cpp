// The counting of a zlib stream's inflated size on any bytes, whole and in
// pieces (the first byte says where to cut), with a small cap: it must
// end, read nothing outside the pieces and agree with itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "pictureio/InflatedSize.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using relcam::InflatedSize;
    if (size == 0) {
        return 0;
    }
    constexpr std::int64_t kCap = 1 << 20;
    const std::span<const std::uint8_t> stream(data + 1, size - 1);
    const InflatedSize::Count whole = InflatedSize::Of(stream, kCap);
    const std::size_t cut = std::min<std::size_t>(data[0], stream.size());
    const std::span<const std::uint8_t> pieces[] = {stream.first(cut), stream.subspan(cut)};
    const InflatedSize::Count split = InflatedSize::Of(pieces, kCap);
    if (whole.status != split.status || whole.bytes != split.bytes) {
        std::abort();
    }
    return 0;
}
