#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "imaging/Colour.h"

namespace relcam {

// A width x height picture; row 0 at the top, column 0 at the left.
//
// Memory layout: rows of 32-bit words, top row first, no padding, each word
// 0xFFRRGGBB (opaque alpha in the top byte). This is the layout of a
// 32-bit RGB image in the common toolkits, so a view can show the raster
// in place without copying it. Every pixel access clips: reads outside give
// Colour::Invalid(), writes outside do nothing.
class Raster {
  public:
    using Word = std::uint32_t;
    static constexpr Word kOpaque = 0xFF000000u;

    struct Pen {
        Colour colour = colours::kBlack;
        int width = 1;
    };

    Raster() = default;
    // All pixels start as `fill`.
    Raster(int width, int height, Colour fill = colours::kWhite);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const {
        return static_cast<unsigned>(x) < static_cast<unsigned>(width_) &&
               static_cast<unsigned>(y) < static_cast<unsigned>(height_);
    }

    Colour GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Colour colour);

    // Copies `picture` onto this raster with its top-left corner at (x, y),
    // clipped to this raster. Same-sized rasters copy as one block.
    void Draw(int x, int y, const Raster& picture);

    // Outlined and filled ellipse in the box (x1, y1) .. (x2, y2), right
    // and bottom exclusive. The outline is drawn with the current pen,
    // centred on the ellipse that fits the box; the inside is filled with
    // the brush. Clipped to the raster.
    void Ellipse(int x1, int y1, int x2, int y2);

    Pen& CurrentPen() { return pen_; }
    const Pen& CurrentPen() const { return pen_; }
    void SetBrush(Colour colour) { brush_ = colour; }

    // Raw rows for the renderer and for viewing in place.
    Word* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const Word* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const Word* Words() const { return pixels_.data(); }
    std::size_t BytesPerLine() const { return static_cast<std::size_t>(width_) * sizeof(Word); }

    static constexpr Word ToWord(Colour colour) {
        return kOpaque | (colour.Value() & Colour::kRgbMask);
    }
    static constexpr Colour ToColour(Word word) { return Colour::FromRgb(word & Colour::kRgbMask); }

    // Same size and same pixels; pen and brush are not compared.
    friend bool operator==(const Raster& a, const Raster& b) {
        return a.width_ == b.width_ && a.height_ == b.height_ && a.pixels_ == b.pixels_;
    }

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Word> pixels_;
    Pen pen_;
    Colour brush_ = colours::kWhite;
};

}  // namespace relcam
