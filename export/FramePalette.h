#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "imaging/Raster.h"

namespace relcam {

// One palette of at most 256 colours for every frame of a run. A frame
// holds only the colours of the object picture, the white background and
// the black and white camera marker, so the palette is built from those
// once. With at most 256 such colours it holds each exactly; otherwise
// white and black are kept exact and the object's colours are quantised:
// median cut over the picture's colour histogram (each colour weighted by
// its pixel count), refined by weighted k-means in RGB. Every colour maps
// to its nearest entry, without dithering, so lines stay solid and
// shading steps stay where the picture has them.
class FramePalette {
  public:
    static constexpr int kMaxColours = 256;

    explicit FramePalette(const Raster& objectPicture);

    // The entries as 0xRRGGBB, at most kMaxColours.
    const std::vector<std::uint32_t>& Colours() const { return colours_; }
    bool IsExact() const { return exact_; }

    // Palette indices of one frame, row after row; `indices` holds
    // Width() x Height() entries. Only colours the palette was built from
    // may occur in the frame.
    void Map(const Raster& frame, std::uint8_t* indices) const;

    // The largest difference in any channel between a colour the palette
    // was built from and its entry (0 when exact).
    int LargestChannelError() const { return largestError_; }

  private:
    std::vector<std::uint32_t> colours_;
    // Palette index for every 24-bit colour; meaningful for the colours
    // the palette was built from. 16 MiB, built once per palette.
    std::unique_ptr<std::uint8_t[]> indexOfColour_;
    bool exact_ = true;
    int largestError_ = 0;
};

}  // namespace relcam
