#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "imaging/Colour.h"
#include "solid/RestPoint.h"
#include "solid/SolidObject.h"

// The globe's paint: a grid every 30 degrees over a chequer of light and
// dark patches, the meridian facing the camera's side red, darkening
// toward the rim that faces away from the camera's side. Defined inline so
// that the anti-aliased renderer takes four points at once in its own
// instruction set (ColoursOf), the same colours as At, point by point.
// Only +, -, *, / and comparisons, no branches in a point's colour.
namespace relcam {

class GlobePaint {
  public:
    // Grid every 30 degrees. sin 30 = cos 60 = 1/2, sin 60 = cos 30 =
    // sqrt(3)/2 (the double nearest to it, written out so that no library
    // call is made).
    static constexpr double kSin30 = 0.5;
    static constexpr double kSin60 = 0.8660254037844386;
    // Grid lines 0.04 radius wide (about 2.3 degrees on the equator),
    // measured across the line on the sphere; the meridian facing the
    // camera's side twice that.
    static constexpr double kLineHalfWidth = 0.02;
    static constexpr double kPrimeHalfWidth = 2 * kLineHalfWidth;
    static constexpr Colour kLightPatch = Colour::FromRgb(0x8CBCEB);
    static constexpr Colour kDarkPatch = Colour::FromRgb(0x2F6DB5);
    static constexpr Colour kLineColour = Colour::FromRgb(0xF4F4F4);
    static constexpr Colour kPrimeColour = Colour::FromRgb(0xD83A2A);
    // Painted brightness: kAmbient + kDiffuse * n_z on the half facing +z.
    static constexpr double kAmbient = 0.55;
    static constexpr double kDiffuse = 1.0 - kAmbient;
    // The brightness in 1/256 steps, a channel times it rounded half up
    // (integers: a frame costs no rounding calls).
    static constexpr int kScaleBits = 8;
    static constexpr int kScaleOne = 1 << kScaleBits;

    explicit GlobePaint(const SolidPart& globe)
        : centre_(globe.Centre()), inverseRadius_(1.0 / globe.Radius()) {}

    // The painted brightness at depth z, from n_z, and its step.
    double Brightness(double z) const {
        const double nz = (z - centre_.z) * inverseRadius_;
        return kAmbient + kDiffuse * std::max(nz, 0.0);
    }
    static int ScaleOf(double brightness) {
        return static_cast<int>(brightness * kScaleOne + kHalf);
    }
    static Colour Scaled(Colour colour, int scale) {
        const auto channel = [scale](std::uint8_t value) {
            return static_cast<std::uint8_t>((value * scale + kScaleOne / 2) >> kScaleBits);
        };
        return Colour::FromRgb(channel(colour.Red()), channel(colour.Green()),
                               channel(colour.Blue()));
    }

    // The colour at a point of the surface.
    Colour At(const RestPoint& point) const {
        return Scaled(kPaints[PaintIndex(point.i, point.y, point.z)], ScaleOf(Brightness(point.z)));
    }

    // At of `count` (at most four) points given by coordinates.
    void ColoursOf(const std::array<double, 4>& i, const std::array<double, 4>& y,
                   const std::array<double, 4>& z, int count,
                   std::array<Colour, 4>& colours) const {
        std::array<int, 4> paints{};
        std::array<int, 4> scales{};
        for (int l = 0; l < 4; ++l) {
            paints[l] = PaintIndex(i[l], y[l], z[l]);
            scales[l] = ScaleOf(Brightness(z[l]));
        }
        for (int l = 0; l < count; ++l) colours[l] = Scaled(kPaints[paints[l]], scales[l]);
    }

  private:
    static constexpr double kHalf = 0.5;
    static constexpr std::array<Colour, 4> kPaints{kLightPatch, kDarkPatch, kLineColour,
                                                   kPrimeColour};
    static constexpr int kLinePaint = 2;
    static constexpr int kPrimePaint = 3;

    // The globe's axis is y (north at -y); longitude phi runs from +z
    // toward +i. With the unit normal n, the parallels at latitude 0, +-30,
    // +-60 degrees are where |n_y| is 0, 1/2, sqrt(3)/2, a line
    // |n_y| - sin(lat) wide kLineHalfWidth * cos(lat) on each side; the
    // meridians every 30 degrees lie in the planes n_i cos(phi) =
    // n_z sin(phi), a line where the distance |n_i cos(phi) - n_z sin(phi)|
    // is below kLineHalfWidth. By symmetry the absolute values a = |n_i|,
    // b = |n_z| need the planes at 0, 30, 60, 90 degrees only. The chequer
    // of 30 x 30-degree patches alternates with each line crossed: its
    // parity is that of the parallels below the point plus the meridian
    // planes on whose far side it lies. The tests are 0/1 values combined
    // with & and |: the index into kPaints is a select, not a branch.
    int PaintIndex(double pointI, double pointY, double pointZ) const {
        // The outward unit normal (up to the hit's rounding).
        const double ni = (pointI - centre_.i) * inverseRadius_;
        const double ny = (pointY - centre_.y) * inverseRadius_;
        const double nz = (pointZ - centre_.z) * inverseRadius_;
        const double height = std::abs(ny);
        const double a = std::abs(ni);
        const double b = std::abs(nz);
        const double across30 = a * kSin60 - b * kSin30;
        const double across60 = a * kSin30 - b * kSin60;
        const int prime = static_cast<int>(nz > 0.0) & static_cast<int>(a < kPrimeHalfWidth);
        const int onLine = static_cast<int>(height < kLineHalfWidth) |
                           static_cast<int>(std::abs(height - kSin30) < kLineHalfWidth * kSin60) |
                           static_cast<int>(std::abs(height - kSin60) < kLineHalfWidth * kSin30) |
                           static_cast<int>(a < kLineHalfWidth) |
                           static_cast<int>(b < kLineHalfWidth) |
                           static_cast<int>(std::abs(across30) < kLineHalfWidth) |
                           static_cast<int>(std::abs(across60) < kLineHalfWidth);
        const int parity =
            (static_cast<int>(ny < 0.0) + static_cast<int>(height > kSin30) +
             static_cast<int>(height > kSin60) + static_cast<int>((ni < 0.0) != (nz < 0.0)) +
             static_cast<int>(across30 > 0.0) + static_cast<int>(across60 > 0.0)) &
            1;
        const int patchOrLine = onLine != 0 ? kLinePaint : parity;
        return prime != 0 ? kPrimePaint : patchOrLine;
    }

    RestPoint centre_;
    double inverseRadius_;
};

}  // namespace relcam
