#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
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
//
// A solid's frames are traced (solid/SolidRenderer.h): shaded faces, a
// globe grid in 1/256 brightness steps and, with area sampling, edges
// averaged over 16 rays, so no picture lists their colours beforehand.
// Their palette is built the same way from the colours counted in sample
// frames of the run (FromSampledColours), and then every 24-bit colour maps
// to its nearest entry, so a frame may hold colours the samples lacked.
class FramePalette {
  public:
    static constexpr int kMaxColours = 256;

    // Pixels of each colour 0xRRGGBB.
    using ColourCounts = std::unordered_map<std::uint32_t, std::uint64_t>;

    explicit FramePalette(const Raster& objectPicture);

    // From the colours counted in sample frames (CountColours), the white
    // background and the black marker among them or not: exact for those
    // colours when there are at most 256 of them with white and black;
    // every other colour maps to its nearest entry (squared RGB distance,
    // the lower index on a tie).
    static FramePalette FromSampledColours(const ColourCounts& counts);

    // Adds the pixels of `frame` to `counts`.
    static void CountColours(const Raster& frame, ColourCounts& counts);

    // The entries as 0xRRGGBB, at most kMaxColours.
    const std::vector<std::uint32_t>& Colours() const { return colours_; }
    bool IsExact() const { return exact_; }

    // Palette indices of one frame, row after row; `indices` holds
    // Width() x Height() entries. Only colours the palette was built from
    // may occur in the frame, or any colour for FromSampledColours.
    void Map(const Raster& frame, std::uint8_t* indices) const;

    // The largest difference in any channel between a colour the palette
    // was built from and its entry (0 when exact).
    int LargestChannelError() const { return largestError_; }

    // The entry a colour maps to, 0xRRGGBB: meaningful for the colours the
    // palette was built from, or any colour for FromSampledColours.
    std::uint32_t EntryOf(std::uint32_t rgb) const {
        return colours_[indexOfColour_[rgb & Colour::kRgbMask]];
    }

  private:
    FramePalette();
    // The palette of `counts` (white and black left out), and the index of
    // each of those colours.
    void Build(ColourCounts counts);
    // Every 24-bit colour's index: its nearest entry.
    void MapEveryColour();

    std::vector<std::uint32_t> colours_;
    // Palette index for every 24-bit colour; meaningful for the colours
    // the palette was built from. 16 MiB, built once per palette.
    std::unique_ptr<std::uint8_t[]> indexOfColour_;
    bool exact_ = true;
    int largestError_ = 0;
};

}  // namespace relcam
