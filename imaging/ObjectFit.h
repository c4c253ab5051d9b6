#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "imaging/Raster.h"

namespace relcam {

// Fits a user's picture into the kObjectWidth x kObjectHeight object, the
// one rule of the window and the page: aspect ratio kept, centred on white,
// translucent pixels laid over white, in integer arithmetic only, so both
// editions turn the same pixels into the same object picture.
//
// The source is RGBA, 8 bits a channel, not premultiplied. Each pixel is
// first laid over white, c' = round(c * a / 255) + 255 - a (the rounding of
// 8-bit premultiplied alpha, so a browser's premultiplied canvas read back
// gives the same c'), then scaled:
// - shrinking (fitted size at most the source's each way): the area
//   average, each source pixel weighted by the part of it an object pixel
//   covers, the sum rounded to nearest; the same size is the identity;
// - enlarging: bilinear between the centres of the nearest source pixels,
//   an object pixel's centre (X + 1/2) * w / W - 1/2 in source columns,
//   clamped to the edge pixels, rounded to nearest.
//
// The source may arrive in pieces (the page hands it over in tiles), in any
// order; every pixel must be added once before Result.
class ObjectFit {
  public:
    struct Size {
        int width = 0;
        int height = 0;
        friend bool operator==(Size, Size) = default;
    };

    static constexpr std::size_t kRgbaBytes = 4;

    // The size a width x height picture takes in the object: the larger
    // that fits with the aspect ratio kept, each side rounded down, at
    // least one pixel each way (6000 x 100 fits as 410 x 6).
    static Size FittedSize(int width, int height);

    // A source of width x height pixels, each at least 1.
    ObjectFit(int width, int height);

    Size Fitted() const { return fitted_; }

    // Adds the width x height pixels of the source at (left, top); `rgba`
    // holds their rows `stride` bytes apart. False, adding nothing, when
    // the rectangle is not inside the source or `rgba` is too short.
    bool Add(int left, int top, int width, int height, std::span<const std::uint8_t> rgba,
             std::size_t stride);

    // The object picture: white, the fitted picture at
    // (floor((kObjectWidth - w) / 2), floor((kObjectHeight - h) / 2)).
    Raster Result() const;

    // The whole picture at once.
    static Raster Fit(int width, int height, std::span<const std::uint8_t> rgba,
                      std::size_t stride);

  private:
    void AddShrinking(int left, int top, int width, int height, std::span<const std::uint8_t> rgba,
                      std::size_t stride);
    void AddEnlarging(int left, int top, int width, int height, std::span<const std::uint8_t> rgba,
                      std::size_t stride);
    Raster ShrunkResult() const;
    Raster EnlargedResult() const;

    int width_;
    int height_;
    Size fitted_;
    bool shrinking_;
    // Shrinking: per object pixel and channel, the sum of the weighted
    // source values (weights in units of 1 / (w * h) of an object pixel),
    // and one source row's sums before its vertical weights.
    std::vector<std::uint64_t> sums_;
    std::vector<std::uint64_t> rowSums_;
    // Enlarging: the source laid over white, RGB, at most the object's size.
    std::vector<std::uint8_t> source_;
};

}  // namespace relcam
