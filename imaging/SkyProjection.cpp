/*
 * Turns a frame drawn on the plane into a frame of directions through a per-pixel table that is
 * built once for a distance and sampling and reused for each frame. Prepare works backwards from
 * each sky pixel to the plane and stores either one plane pixel index or a box; Remap reads that
 * table and, for area sampling, rebuilds sums_ from the plane frame it is given. A change of
 * distance or sampling therefore needs a Prepare before the next Remap. The static point and angle
 * functions evaluate the same projection directly, without tables.
 */
#include "imaging/SkyProjection.h"

#include <algorithm>
#include <cmath>

#include "imaging/Geometry.h"

namespace relcam {

using namespace geometry;

namespace {

constexpr double kHalf = 0.5;
constexpr double kRadiansToDegrees = 57.295779513082320876798;
constexpr int kChannels = 3;
constexpr std::size_t kPixels = static_cast<std::size_t>(kFrameWidth) * kFrameHeight;
// One more column and row than the frame, so that a footprint edge at the full width or height
// still has an entry.
constexpr std::size_t kSumsWidth = kFrameWidth + 1;
constexpr std::size_t kSumsHeight = kFrameHeight + 1;

// Plane offset per sky offset from the foot point, rho / r = (d / f) /
// (1 - t^2) = 4 f d / (4 f^2 - r^2) with t = r / 2f, for r^2 =
// squaredRadius; none at 90 degrees and beyond.
std::optional<double> PlaneScale(double squaredRadius, double focal, int distance) {
    const double fourF2 = 4.0 * focal * focal;
    // At r = 2f the denominator below is 0 and beyond it negative, which would mirror the point
    // through the foot point.
    if (squaredRadius >= fourF2) return std::nullopt;
    // For d = 80 and f = 125, r = 150 gives 40000 / (62500 - 22500) = 1: the frame's edge row
    // stays where it is.
    return 4.0 * focal * distance / (fourF2 - squaredRadius);
}

// The unit direction of sky offset (u, v) from the foot point, with t = r / 2f:
// sin theta = 2t / (1 + t^2), cos theta = (1 - t^2) / (1 + t^2).
struct Direction {
    double x, y, z;
};
Direction DirectionOf(FramePoint sky, double focal) {
    const double u = sky.column - kCameraColumn;
    const double v = sky.row - kCameraRow;
    const double t2 = (u * u + v * v) / (4.0 * focal * focal);
    // sin theta / r, since 2t = r / f; multiplying the offset by it gives the sideways components
    // without dividing by r, which is 0 at the foot point.
    const double k = 1.0 / (focal * (1.0 + t2));
    return {u * k, v * k, (1.0 - t2) / (1.0 + t2)};
}

}  // namespace

void SkyProjection::Prepare(int cameraDistance, Sampling sampling) {
    if (cameraDistance == distance_ && sampling == sampling_) return;
    distance_ = cameraDistance;
    sampling_ = sampling;
    // Done even when the distance is 0, so that PlaneFrame is frame-sized after any first call.
    if (nearest_.empty()) {
        nearest_.assign(kPixels, -1);
        footprint_.assign(kPixels, Footprint{});
        sums_.assign(kSumsWidth * kSumsHeight * kChannels, 0);
        plane_ = Raster(kFrameWidth, kFrameHeight);
    }
    // The tables keep their old contents here; Remap does not read them at distance 0, and the
    // next positive distance refills the one it needs.
    if (!Defined()) return;
    const double focal = FocalLength(distance_);
    for (int row = 0; row < kFrameHeight; ++row) {
        for (int column = 0; column < kFrameWidth; ++column) {
            const std::size_t index = static_cast<std::size_t>(row) * kFrameWidth + column;
            const double u = column - kCameraColumn;
            const double v = row - kCameraRow;
            if (sampling == Sampling::kPoints) {
                // Written before the tests, so that each early continue leaves the pixel as
                // background and no index from an earlier distance survives.
                nearest_[index] = -1;
                const std::optional<double> scale = PlaneScale(u * u + v * v, focal, distance_);
                if (!scale) continue;
                const double x = std::round(kCameraColumn + u * *scale);
                const double y = std::round(kCameraRow + v * *scale);
                // Compared as doubles before the cast: close to 90 degrees the scale grows without
                // bound and the value may not fit an int.
                if (x < 0 || x >= kFrameWidth || y < 0 || y >= kFrameHeight) continue;
                nearest_[index] = static_cast<std::int32_t>(y) * kFrameWidth + static_cast<int>(x);
                continue;
            }
            // The pixel's square maps into the box of its corners' images:
            // the map scales radially by a factor growing with r, so along
            // each edge the plane coordinates are monotone.
            Footprint box{1e30f, 1e30f, -1e30f, -1e30f};
            bool meets = true;
            for (const double du : {u - kHalf, u + kHalf}) {
                for (const double dv : {v - kHalf, v + kHalf}) {
                    const std::optional<double> scale =
                        PlaneScale(du * du + dv * dv, focal, distance_);
                    if (!scale) {
                        // One corner at 90 degrees or beyond is enough to give the whole pixel the
                        // background, as its footprint has no finite box.
                        meets = false;
                        continue;
                    }
                    // Frame points have pixel centres at whole numbers, the table has pixel k over
                    // k .. k + 1, hence the added half: centre 10 becomes 10.5.
                    const auto x = static_cast<float>(kCameraColumn + kHalf + du * *scale);
                    const auto y = static_cast<float>(kCameraRow + kHalf + dv * *scale);
                    box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x),
                           std::max(box.y1, y)};
                }
            }
            // Clipping here means the average covers only the part of the footprint that lies on
            // the plane frame.
            box = {std::max(box.x0, 0.0f), std::max(box.y0, 0.0f),
                   std::min(box.x1, static_cast<float>(kFrameWidth)),
                   std::min(box.y1, static_cast<float>(kFrameHeight))};
            // A box left empty by the clipping is marked too, which keeps the area that Remap
            // divides by above 0.
            if (!meets || box.x1 <= box.x0 || box.y1 <= box.y0) box.x0 = -1.0f;
            footprint_[index] = box;
        }
    }
}

void SkyProjection::Remap(const Raster& plane, const Raster& background, Raster& sky) {
    if (!Defined()) {
        sky.Draw(0, 0, plane);
        return;
    }
    if (sampling_ == Sampling::kPoints) {
        const Raster::Word* from = plane.Words();
        for (int row = 0; row < kFrameHeight; ++row) {
            Raster::Word* to = sky.Row(row);
            const Raster::Word* behind = background.Row(row);
            const std::int32_t* source =
                nearest_.data() + static_cast<std::size_t>(row) * kFrameWidth;
            for (int column = 0; column < kFrameWidth; ++column) {
                to[column] = source[column] < 0 ? behind[column] : from[source[column]];
            }
        }
        return;
    }
    // Summed-area table of the plane frame. Inside each pixel the sum over
    // [0, x) x [0, y) is bilinear in x and y, so interpolating the table
    // gives the exact integral over a footprint with fractional edges.
    for (std::size_t x = 0; x < kSumsWidth * kChannels; ++x) sums_[x] = 0;
    // Each entry is the one above it plus the running sum of its own row. The largest possible
    // entry, 1500 * 300 * 255 = 114750000, fits 32 bits.
    for (int row = 0; row < kFrameHeight; ++row) {
        const Raster::Word* pixels = plane.Row(row);
        const std::uint32_t* above =
            sums_.data() + static_cast<std::size_t>(row) * kSumsWidth * kChannels;
        std::uint32_t* here =
            sums_.data() + static_cast<std::size_t>(row + 1) * kSumsWidth * kChannels;
        std::uint32_t line[kChannels] = {0, 0, 0};
        for (int c = 0; c < kChannels; ++c) here[c] = 0;
        for (int column = 0; column < kFrameWidth; ++column) {
            for (int c = 0; c < kChannels; ++c) {
                // Channel 0 is red, taken from bits 16 to 23; the result is packed in the same
                // order.
                line[c] += (pixels[column] >> (8 * (kChannels - 1 - c))) & 0xFFu;
                const std::size_t at = static_cast<std::size_t>(column + 1) * kChannels + c;
                here[at] = above[at] + line[c];
            }
        }
    }
    const auto sumAt = [this](double x, double y, double out[kChannels]) {
        // At x = kFrameWidth the index stays on the last pixel and fx becomes 1, so the read at ix
        // + 1 still falls on the table's last column.
        const int ix = std::min(static_cast<int>(x), kFrameWidth - 1);
        const int iy = std::min(static_cast<int>(y), kFrameHeight - 1);
        const double fx = x - ix;
        const double fy = y - iy;
        const std::uint32_t* top =
            sums_.data() + (static_cast<std::size_t>(iy) * kSumsWidth + ix) * kChannels;
        const std::uint32_t* bottom = top + kSumsWidth * kChannels;
        for (int c = 0; c < kChannels; ++c) {
            out[c] = (1 - fy) * ((1 - fx) * top[c] + fx * top[c + kChannels]) +
                     fy * ((1 - fx) * bottom[c] + fx * bottom[c + kChannels]);
        }
    };
    for (int row = 0; row < kFrameHeight; ++row) {
        Raster::Word* to = sky.Row(row);
        const Raster::Word* behind = background.Row(row);
        const Footprint* boxes = footprint_.data() + static_cast<std::size_t>(row) * kFrameWidth;
        for (int column = 0; column < kFrameWidth; ++column) {
            const Footprint& box = boxes[column];
            if (box.x0 < 0) {
                to[column] = behind[column];
                continue;
            }
            double a[kChannels], b[kChannels], c[kChannels], d[kChannels];
            sumAt(box.x0, box.y0, a);
            sumAt(box.x1, box.y0, b);
            sumAt(box.x0, box.y1, c);
            sumAt(box.x1, box.y1, d);
            // Example: a box 2.5 .. 4.5 wide and one row high over values 0, 100, 200 sums to 0 +
            // 100 + 100 = 200, and over its area of 2 the mean is 100.
            const double area =
                (static_cast<double>(box.x1) - box.x0) * (static_cast<double>(box.y1) - box.y0);
            Raster::Word word = Raster::kOpaque;
            for (int k = 0; k < kChannels; ++k) {
                // The sum over the box is d - b - c + a, the corner a having been subtracted
                // twice. The clamp absorbs rounding errors that could otherwise spill into the
                // neighbouring channel.
                const double mean = std::clamp((d[k] - b[k] - c[k] + a[k]) / area, 0.0, 255.0);
                word |= static_cast<Raster::Word>(std::lround(mean)) << (8 * (kChannels - 1 - k));
            }
            to[column] = word;
        }
    }
}

double SkyProjection::FocalLength(int cameraDistance) {
    const double d = cameraDistance;
    const double h = kCameraRow;
    // For d = 80 and H = 150 the root is 170 and f = 125.
    return kHalf * (d + std::sqrt(d * d + h * h));
}

std::optional<FramePoint> SkyProjection::PlanePoint(int cameraDistance, FramePoint sky) {
    if (cameraDistance <= 0) return sky;
    const double u = sky.column - kCameraColumn;
    const double v = sky.row - kCameraRow;
    const std::optional<double> scale =
        PlaneScale(u * u + v * v, FocalLength(cameraDistance), cameraDistance);
    if (!scale) return std::nullopt;
    return FramePoint{kCameraColumn + u * *scale, kCameraRow + v * *scale};
}

FramePoint SkyProjection::SkyPoint(int cameraDistance, FramePoint plane) {
    if (cameraDistance <= 0) return plane;
    const double d = cameraDistance;
    const double x = plane.column - kCameraColumn;
    const double y = plane.row - kCameraRow;
    // The inverse of PlaneScale. The denominator is positive for every plane point, so unlike
    // PlanePoint this always has a result; r approaches 2f as the point moves away.
    const double scale = 2.0 * FocalLength(cameraDistance) / (d + std::sqrt(d * d + x * x + y * y));
    return {kCameraColumn + x * scale, kCameraRow + y * scale};
}

double SkyProjection::AngleDegrees(int cameraDistance, FramePoint from, FramePoint to) {
    if (cameraDistance <= 0) return 0.0;
    const double focal = FocalLength(cameraDistance);
    const Direction a = DirectionOf(from, focal);
    const Direction b = DirectionOf(to, focal);
    const double cross =
        std::hypot(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
    // The arctangent of cross over dot product stays accurate for nearly equal directions, where
    // an arccosine of the dot product would lose digits.
    return std::atan2(cross, a.x * b.x + a.y * b.y + a.z * b.z) * kRadiansToDegrees;
}

}  // namespace relcam
