/*
 * Incoming RGBA pixels are laid over white as they arrive and end up scaled and centred in an
 * object raster. The constructor fixes the fitted size and one of two routes, and Add and Result
 * both follow that choice. When shrinking, each piece is folded at once into weighted sums, so the
 * source itself is never kept, and the result only divides. When enlarging, the pieces are stored
 * and the interpolation waits for the result, because a pixel's neighbours may come in another
 * piece. All weights are whole numbers over a common denominator, and rounding happens once in
 * laying over white and once in the final division.
 */
#include "imaging/ObjectFit.h"

#include <algorithm>

#include "imaging/Geometry.h"

namespace relcam {

namespace {

using geometry::kObjectHeight;
using geometry::kObjectWidth;

constexpr std::size_t kChannels = 3;  // R, G, B after the white is laid under
constexpr std::size_t kAlphaAt = 3;
constexpr std::uint32_t kFull = 255;

// c * a / 255 rounded to nearest, exactly: t = c * a + 128, (t + t / 256) / 256
// (the rounding of 8-bit alpha premultiplication), then white below: the
// white shows through by 255 - a.
constexpr std::uint32_t OverWhite(std::uint32_t channel, std::uint32_t alpha) {
    // With channel 100 and alpha 128, product is 12928, the shifts give (12928 + 50) >> 8 = 50,
    // and the white adds 127, making 177. The first term is at most alpha, so the sum never
    // exceeds 255 and fits a byte.
    constexpr std::uint32_t kHalf = 128;
    constexpr std::uint32_t kShift = 8;
    const std::uint32_t product = channel * alpha + kHalf;
    return ((product + (product >> kShift)) >> kShift) + (kFull - alpha);
}

// The source laid over white, one pixel: the three channels.
struct Opaque {
    std::uint32_t value[kChannels];
};

Opaque PixelOverWhite(const std::uint8_t* pixel) {
    const std::uint32_t alpha = pixel[kAlphaAt];
    // A shortcut only: OverWhite would return the channel unchanged at full alpha. At alpha 0 it
    // returns 255 whatever the colour channels hold.
    if (alpha == kFull) {
        return {{pixel[0], pixel[1], pixel[2]}};
    }
    return {{OverWhite(pixel[0], alpha), OverWhite(pixel[1], alpha), OverWhite(pixel[2], alpha)}};
}

// The two source positions an object pixel interpolates between, and the
// weight of the second, in units of 1 / denominator.
struct Neighbours {
    int first = 0;
    int second = 0;
    std::uint64_t weight = 0;
};

// Object pixel `index` of `fitted` over `source` pixels: its centre lies at
// ((2 index + 1) * source - fitted) / (2 fitted) in source pixel centres.
Neighbours CentreNeighbours(int index, int fitted, int source) {
    const std::int64_t denominator = std::int64_t{2} * fitted;
    // For fitted 4 and source 2 the denominator is 8. Index 1 gives 3 * 2 - 4 = 2, so it lies 2/8
    // of the way from source pixel 0 to pixel 1.
    const std::int64_t position = (std::int64_t{2} * index + 1) * source - fitted;
    Neighbours neighbours;
    // Object pixels outside the first source centre have a negative position. They keep first 0
    // and weight 0, since a negative remainder would turn into a huge unsigned weight.
    if (position > 0) {
        neighbours.first = static_cast<int>(position / denominator);
        neighbours.weight = static_cast<std::uint64_t>(position % denominator);
    }
    // The same clamp at the far edge: in the example above index 3 gives position 10, hence first
    // 1 and weight 2, and the weight is dropped because no pixel follows.
    if (neighbours.first >= source - 1) {
        neighbours.first = source - 1;
        neighbours.weight = 0;
    }
    // On the last source pixel both neighbours are the same one, so the lookup stays inside the
    // source, even for a source one pixel wide.
    neighbours.second = std::min(neighbours.first + 1, source - 1);
    return neighbours;
}

// Halves round up. The total must not be zero, and the sum must be at most 255 * total for the
// quotient to fit the byte.
std::uint8_t RoundedQuotient(std::uint64_t sum, std::uint64_t total) {
    return static_cast<std::uint8_t>((sum + total / 2) / total);
}

}  // namespace

// Both sides must be at least 1, because each may serve as a divisor; the constructor clamps them
// before calling. 800 x 600 gives a height-filled width of 400 and fits as 400 x 300, while 1000 x
// 600 gives 500, too wide, and fits as 410 x 246.
ObjectFit::Size ObjectFit::FittedSize(int width, int height) {
    // The larger side fills its object side; the other is rounded down.
    const std::int64_t heightFilledWidth = std::int64_t{kObjectHeight} * width / height;
    Size fitted =
        heightFilledWidth <= kObjectWidth
            ? Size{static_cast<int>(heightFilledWidth), kObjectHeight}
            : Size{kObjectWidth, static_cast<int>(std::int64_t{kObjectWidth} * height / width)};
    // A very long, thin picture rounds down to zero on its short side: 10000 x 10 would come out
    // 410 x 0.
    fitted.width = std::max(fitted.width, 1);
    fitted.height = std::max(fitted.height, 1);
    return fitted;
}

// The initialisers build on each other, so the members must stay declared in this order: fitted_
// reads the clamped sides and shrinking_ reads fitted_. One scale applies to both sides, so if
// either side grows, the other grows or stays equal. The buffers start at zero, so pixels never
// added count as black, not white.
ObjectFit::ObjectFit(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      fitted_(FittedSize(width_, height_)),
      shrinking_(fitted_.width <= width_ && fitted_.height <= height_) {
    if (shrinking_) {
        sums_.assign(static_cast<std::size_t>(fitted_.width) * fitted_.height * kChannels, 0);
        rowSums_.assign((static_cast<std::size_t>(fitted_.width) + 1) * kChannels, 0);
    } else {
        source_.assign(static_cast<std::size_t>(width_) * height_ * kChannels, 0);
    }
}

bool ObjectFit::Add(int left, int top, int width, int height, std::span<const std::uint8_t> rgba,
                    std::size_t stride) {
    // The sign tests come first so that the later subtractions and casts work on valid values.
    // Comparing width with width_ - left avoids the overflow that left + width could have. The
    // last row needs only its own pixels, not a full stride.
    if (left < 0 || top < 0 || width <= 0 || height <= 0 || width > width_ - left ||
        height > height_ - top || stride < static_cast<std::size_t>(width) * kRgbaBytes ||
        rgba.size() < stride * static_cast<std::size_t>(height - 1) + width * kRgbaBytes) {
        return false;
    }
    // A pixel added twice is counted twice in the shrinking sums, whereas the enlarging route
    // merely overwrites it.
    if (shrinking_) {
        AddShrinking(left, top, width, height, rgba, stride);
    } else {
        AddEnlarging(left, top, width, height, rgba, stride);
    }
    return true;
}

// Source column x covers [x W, (x + 1) W) and object column X covers
// [X w, (X + 1) w) on a common scale (W the fitted, w the source width);
// their overlap is the weight, at most W, so that a source pixel reaches
// at most two object pixels each way. Rows alike, with H and h.
void ObjectFit::AddShrinking(int left, int top, int width, int height,
                             std::span<const std::uint8_t> rgba, std::size_t stride) {
    const std::uint64_t sourceWidth = static_cast<std::uint64_t>(width_);
    const std::uint64_t sourceHeight = static_cast<std::uint64_t>(height_);
    const std::uint64_t fittedWidth = static_cast<std::uint64_t>(fitted_.width);
    const std::uint64_t fittedHeight = static_cast<std::uint64_t>(fitted_.height);
    // The object columns the piece reaches, its first unit's to its last's.
    const std::size_t firstColumn =
        static_cast<std::size_t>(static_cast<std::uint64_t>(left) * fittedWidth / sourceWidth);
    // The end of the range is exclusive, hence the - 1: for 1000 source and 410 fitted columns, a
    // piece of the first 100 columns ends at 41000, exactly where object column 41 starts, and
    // must stop at column 40.
    const std::size_t lastColumn = static_cast<std::size_t>(
        (static_cast<std::uint64_t>(left + width) * fittedWidth - 1) / sourceWidth);
    const std::size_t values = (lastColumn - firstColumn + 1) * kChannels;
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* pixel = rgba.data() + stride * static_cast<std::size_t>(row);
        // Horizontally into rowSums_, from the piece's first object column.
        std::uint64_t* sums = rowSums_.data();
        std::uint64_t start = static_cast<std::uint64_t>(left) * fittedWidth;
        std::uint64_t boundary = (firstColumn + 1) * sourceWidth;
        for (int column = 0; column < width; ++column, pixel += kRgbaBytes) {
            const Opaque value = PixelOverWhite(pixel);
            const std::uint64_t end = start + fittedWidth;
            // At this point start lies inside the current object column, whose end is boundary. As
            // fittedWidth is at most sourceWidth, one source pixel can cross at most one boundary.
            if (end <= boundary) {
                for (std::size_t channel = 0; channel < kChannels; ++channel) {
                    sums[channel] += value.value[channel] * fittedWidth;
                }
                // Ending exactly on the boundary, the pixel has no share in the next column, but
                // the next pixel starts there.
                if (end == boundary) {
                    sums += kChannels;
                    boundary += sourceWidth;
                }
            } else {
                // With 1000 source and 410 fitted columns, source column 2 covers 820 to 1230: 180
                // goes to object column 0 and 230 to column 1. Column 0 then holds 410 + 410 + 180
                // = 1000, the source width.
                const std::uint64_t first = boundary - start;
                for (std::size_t channel = 0; channel < kChannels; ++channel) {
                    sums[channel] += value.value[channel] * first;
                    sums[kChannels + channel] += value.value[channel] * (fittedWidth - first);
                }
                sums += kChannels;
                boundary += sourceWidth;
            }
            start = end;
        }
        // Vertically: the row's share in its one or two object rows.
        const std::uint64_t y = static_cast<std::uint64_t>(top + row);
        const std::uint64_t rowStart = y * fittedHeight;
        const std::uint64_t objectRow = rowStart / sourceHeight;
        const std::uint64_t upper =
            std::min(rowStart + fittedHeight, (objectRow + 1) * sourceHeight) - rowStart;
        const std::uint64_t lower = fittedHeight - upper;
        const std::size_t rowValues = static_cast<std::size_t>(fittedWidth) * kChannels;
        std::uint64_t* upperSums = sums_.data() + static_cast<std::size_t>(objectRow) * rowValues +
                                   firstColumn * kChannels;
        for (std::size_t index = 0; index < values; ++index) {
            upperSums[index] += rowSums_[index] * upper;
        }
        // The last source row ends exactly with the last object row, so its lower share is zero
        // and this test keeps the write inside sums_.
        if (lower != 0) {
            std::uint64_t* lowerSums = upperSums + rowValues;
            for (std::size_t index = 0; index < values; ++index) {
                lowerSums[index] += rowSums_[index] * lower;
            }
        }
        // The next row, or the next piece, accumulates from zero; only the values this piece
        // reached need clearing.
        std::fill_n(rowSums_.begin(), values, 0);
    }
}

void ObjectFit::AddEnlarging(int left, int top, int width, int height,
                             std::span<const std::uint8_t> rgba, std::size_t stride) {
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* pixel = rgba.data() + stride * static_cast<std::size_t>(row);
        std::uint8_t* out = source_.data() + (static_cast<std::size_t>(top + row) * width_ +
                                              static_cast<std::size_t>(left)) *
                                                 kChannels;
        for (int column = 0; column < width; ++column, pixel += kRgbaBytes, out += kChannels) {
            const Opaque value = PixelOverWhite(pixel);
            for (std::size_t channel = 0; channel < kChannels; ++channel) {
                out[channel] = static_cast<std::uint8_t>(value.value[channel]);
            }
        }
    }
}

Raster ObjectFit::Result() const {
    return shrinking_ ? ShrunkResult() : EnlargedResult();
}

Raster ObjectFit::ShrunkResult() const {
    Raster object(kObjectWidth, kObjectHeight, colours::kWhite);
    // An odd remainder leaves the extra pixel on the right, or at the bottom for the rows.
    const int left = (kObjectWidth - fitted_.width) / 2;
    const int top = (kObjectHeight - fitted_.height) / 2;
    // Each object pixel's weights add up to w * h.
    const std::uint64_t total = static_cast<std::uint64_t>(width_) * height_;
    // The sums lie row by row in fitted width, as AddShrinking wrote them, so one running pointer
    // covers them all.
    const std::uint64_t* sums = sums_.data();
    for (int y = 0; y < fitted_.height; ++y) {
        Raster::Word* row = object.Row(top + y) + left;
        for (int x = 0; x < fitted_.width; ++x, sums += kChannels) {
            row[x] = Raster::ToWord(Colour::FromRgb(RoundedQuotient(sums[0], total),
                                                    RoundedQuotient(sums[1], total),
                                                    RoundedQuotient(sums[2], total)));
        }
    }
    return object;
}

Raster ObjectFit::EnlargedResult() const {
    Raster object(kObjectWidth, kObjectHeight, colours::kWhite);
    const int left = (kObjectWidth - fitted_.width) / 2;
    const int top = (kObjectHeight - fitted_.height) / 2;
    // These equal the denominators in CentreNeighbours, so a weight and its complement add up to
    // across or down.
    const std::uint64_t across = std::uint64_t{2} * static_cast<std::uint64_t>(fitted_.width);
    const std::uint64_t down = std::uint64_t{2} * static_cast<std::uint64_t>(fitted_.height);
    // The horizontal neighbours are the same for every row, so they are worked out once.
    std::vector<Neighbours> columns(static_cast<std::size_t>(fitted_.width));
    for (int x = 0; x < fitted_.width; ++x) {
        columns[static_cast<std::size_t>(x)] = CentreNeighbours(x, fitted_.width, width_);
    }
    const auto at = [this](int x, int y) {
        return source_.data() +
               (static_cast<std::size_t>(y) * width_ + static_cast<std::size_t>(x)) * kChannels;
    };
    for (int y = 0; y < fitted_.height; ++y) {
        const Neighbours rows = CentreNeighbours(y, fitted_.height, height_);
        Raster::Word* out = object.Row(top + y) + left;
        for (int x = 0; x < fitted_.width; ++x) {
            const Neighbours& cols = columns[static_cast<std::size_t>(x)];
            const std::uint8_t* topLeft = at(cols.first, rows.first);
            const std::uint8_t* topRight = at(cols.second, rows.first);
            const std::uint8_t* bottomLeft = at(cols.first, rows.second);
            const std::uint8_t* bottomRight = at(cols.second, rows.second);
            std::uint8_t value[kChannels];
            for (std::size_t channel = 0; channel < kChannels; ++channel) {
                // For a 100 x 100 source fitted to 300 x 300, across is 600 and object column 2
                // has weight 200: neighbours 30 and 90 give 30 * 400 + 90 * 200 = 30000, which is
                // 50 after division by 600.
                const std::uint64_t upper =
                    topLeft[channel] * (across - cols.weight) + topRight[channel] * cols.weight;
                const std::uint64_t lower = bottomLeft[channel] * (across - cols.weight) +
                                            bottomRight[channel] * cols.weight;
                value[channel] = RoundedQuotient(upper * (down - rows.weight) + lower * rows.weight,
                                                 across * down);
            }
            out[x] = Raster::ToWord(Colour::FromRgb(value[0], value[1], value[2]));
        }
    }
    return object;
}

Raster ObjectFit::Fit(int width, int height, std::span<const std::uint8_t> rgba,
                      std::size_t stride) {
    // One piece covering the whole source takes the same path as tiles do, and integer sums do not
    // depend on order, so both give the same picture.
    ObjectFit fit(width, height);
    fit.Add(0, 0, width, height, rgba, stride);
    return fit.Result();
}

}  // namespace relcam
