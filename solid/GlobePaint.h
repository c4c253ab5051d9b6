#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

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
    // Points taken at once by ScalesOf and ColoursOf.
    static constexpr int kLanes = 4;

    explicit GlobePaint(const SolidPart& globe)
        : centre_(globe.Centre()), inverseRadius_(1.0 / globe.Radius()) {}

    // The painted brightness at depth z, from n_z, and its step.
    double Brightness(double z) const {
        double brightness = 0.0;
        BrightnessOf(z, brightness);
        return brightness;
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

    // Whether every depth in [lowZ, highZ] has one brightness step (the
    // brightness is monotone in z), and `unshaded` in it.
    bool OneShadeOver(Colour unshaded, double lowZ, double highZ, Colour& colour) const {
        const int scale = ScaleOf(Brightness(lowZ));
        if (ScaleOf(Brightness(highZ)) != scale) return false;
        colour = Scaled(unshaded, scale);
        return true;
    }

    // The brightness step every depth in [lowZ, highZ] has, where one.
    bool OneScaleOver(double lowZ, double highZ, int& scale) const {
        scale = ScaleOf(Brightness(lowZ));
        return ScaleOf(Brightness(highZ)) == scale;
    }

    // The brightness steps (ScaleOf(Brightness(z))) of four depths at
    // once, lane by lane the same operations.
    [[gnu::always_inline]] void ScalesOf(const std::array<double, kLanes>& z,
                                         std::array<int, kLanes>& scales) const {
        Lanes depth;
        std::memcpy(&depth, z.data(), sizeof depth);
        Lanes brightness;
        BrightnessOf(depth, brightness);
        const Mask steps = __builtin_convertvector(brightness * kScaleOne + kHalf, Mask);
        for (int l = 0; l < kLanes; ++l) scales[l] = static_cast<int>(steps[l]);
    }
    // The channels of `colour` Scaled by each of four steps, summed into
    // `sums` (red, green, blue).
    [[gnu::always_inline]] static void AddScaled(Colour colour,
                                                 const std::array<int, kLanes>& scales,
                                                 std::array<std::uint32_t, 3>& sums) {
        const std::array<int, 3> channels{colour.Red(), colour.Green(), colour.Blue()};
        for (int c = 0; c < 3; ++c) {
            std::uint32_t sum = 0;
            for (int l = 0; l < kLanes; ++l) {
                sum += static_cast<std::uint32_t>((channels[c] * scales[l] + kScaleOne / 2) >>
                                                  kScaleBits);
            }
            sums[c] += sum;
        }
    }

    // The colours (At) of four points given by coordinates, summed into
    // `sums` (red, green, blue), and with `mirrored` those of their mirror
    // images (AtAndMirrored's) into it: ColoursOf's operations, the
    // channels taken and scaled in lanes too.
    [[gnu::always_inline]] void AddColoursOf(const std::array<double, kLanes>& i,
                                             const std::array<double, kLanes>& y,
                                             const std::array<double, kLanes>& z,
                                             std::array<std::uint32_t, 3>& sums,
                                             std::array<std::uint32_t, 3>* mirrored) const {
        Mask paints;
        Mask scales;
        PaintsAndScalesOf(i, y, z, paints, scales);
        AddScaledPaints(paints, scales, sums);
        if (mirrored == nullptr) return;
        // MirroredIndex in lanes.
        const Mask traded = paints ^ ((paints < kLinePaint) & 1);
        AddScaledPaints(traded, scales, *mirrored);
    }

    // The colour at a point of the surface.
    Colour At(const RestPoint& point) const {
        long long paint = 0;
        PaintIndices(point.i, point.y, point.z, paint);
        return Scaled(kPaints[paint], ScaleOf(Brightness(point.z)));
    }

    // Mirror images about the equator. For a globe centred on y = 0 the
    // point (i, -y, z) has the normal of (i, y, z) with n_y negated
    // exactly (y enters only as y - 0 and products): |n_y|, n_i, n_z and
    // so every line, the red meridian and the brightness are the same;
    // only the test n_y < 0 of the chequer's parity turns (n_y is never 0
    // off the camera row: |y| >= 1/8 there), so the light and the dark
    // patch trade places. MirroredPaint is that trade on a painted colour
    // before shading.
    bool MirrorsAboutEquator() const { return centre_.y == 0.0; }
    static constexpr Colour MirroredPaint(Colour painted) {
        if (painted == kLightPatch) return kDarkPatch;
        if (painted == kDarkPatch) return kLightPatch;
        return painted;
    }
    // At of a point and of its mirror image (i, -y, z), at once.
    void AtAndMirrored(const RestPoint& point, Colour& colour, Colour& mirrored) const {
        long long paint = 0;
        PaintIndices(point.i, point.y, point.z, paint);
        const int scale = ScaleOf(Brightness(point.z));
        colour = Scaled(kPaints[paint], scale);
        mirrored = Scaled(kPaints[MirroredIndex(paint)], scale);
    }

    // At of `count` (at most four) points given by coordinates, four at
    // once in GCC's vector extension (GCC and Clang make packed
    // instructions of it), lane by lane the same operations as At.
    void ColoursOf(const std::array<double, kLanes>& i, const std::array<double, kLanes>& y,
                   const std::array<double, kLanes>& z, int count,
                   std::array<Colour, kLanes>& colours) const {
        Mask paints;
        Mask scales;
        PaintsAndScalesOf(i, y, z, paints, scales);
        for (int l = 0; l < count; ++l) {
            colours[l] = Scaled(kPaints[paints[l]], static_cast<int>(scales[l]));
        }
    }

  private:
    static constexpr double kHalf = 0.5;
    static constexpr std::array<Colour, kLanes> kPaints{kLightPatch, kDarkPatch, kLineColour,
                                                        kPrimeColour};
    static constexpr long long kDarkPaint = 1;
    static constexpr long long kLinePaint = 2;
    static constexpr long long kPrimePaint = 3;

    using Lanes = double __attribute__((vector_size(kLanes * sizeof(double))));
    using Mask = long long __attribute__((vector_size(kLanes * sizeof(double))));

    // Four points' paint indices and brightness steps, in lanes: the part
    // ColoursOf and AddColoursOf share (inline, so it takes each caller's
    // instruction set).
    [[gnu::always_inline]] void PaintsAndScalesOf(const std::array<double, kLanes>& i,
                                                  const std::array<double, kLanes>& y,
                                                  const std::array<double, kLanes>& z, Mask& paints,
                                                  Mask& scales) const {
        Lanes pointI;
        Lanes pointY;
        Lanes pointZ;
        std::memcpy(&pointI, i.data(), sizeof pointI);
        std::memcpy(&pointY, y.data(), sizeof pointY);
        std::memcpy(&pointZ, z.data(), sizeof pointZ);
        PaintIndices(pointI, pointY, pointZ, paints);
        Lanes brightness;
        BrightnessOf(pointZ, brightness);
        scales = __builtin_convertvector(brightness * kScaleOne + kHalf, Mask);
    }

    // kPaints[paints] Scaled by `scales`, lane by lane, channel by channel
    // (Scaled's integer operations), the four lanes summed into `sums`.
    [[gnu::always_inline]] static void AddScaledPaints(const Mask& paints, const Mask& scales,
                                                       std::array<std::uint32_t, 3>& sums) {
        const auto channel = [](Colour colour, int c) {
            return c == 0 ? colour.Red() : c == 1 ? colour.Green() : colour.Blue();
        };
        for (int c = 0; c < 3; ++c) {
            Mask value = Mask{} + channel(kPaints[0], c);
            value = paints == kDarkPaint ? Mask{} + channel(kPaints[kDarkPaint], c) : value;
            value = paints == kLinePaint ? Mask{} + channel(kPaints[kLinePaint], c) : value;
            value = paints == kPrimePaint ? Mask{} + channel(kPaints[kPrimePaint], c) : value;
            const Mask scaled = (value * scales + kScaleOne / 2) >> kScaleBits;
            sums[c] += static_cast<std::uint32_t>(scaled[0] + scaled[1] + scaled[2] + scaled[3]);
        }
    }
    // The light (0) and the dark patch (1) trade places, lines keep theirs.
    static constexpr long long MirroredIndex(long long paint) {
        return paint < kLinePaint ? paint ^ 1 : paint;
    }

    // The point's tests on one double (At) or on four lanes (ColoursOf),
    // the same operations: a truth as a mask of all bits set, std::abs as
    // the sign bit cleared, max(x, 0) as a select. (Vectors pass by
    // reference: by value their ABI would depend on the instruction set.)
    static long long Truth(bool value) { return -static_cast<long long>(value); }
    static const Mask& Truth(const Mask& mask) { return mask; }
    static void Abs(double value, double& magnitude) { magnitude = std::abs(value); }
    static void Abs(const Lanes& value, Lanes& magnitude) {
        constexpr long long kMagnitude = 0x7FFF'FFFF'FFFF'FFFF;
        Mask bits;
        std::memcpy(&bits, &value, sizeof bits);
        bits &= kMagnitude;
        std::memcpy(&magnitude, &bits, sizeof magnitude);
    }
    static void Positive(double value, double& positive) { positive = std::max(value, 0.0); }
    static void Positive(const Lanes& value, Lanes& positive) {
        positive = value < 0.0 ? Lanes{} : value;
    }

    template <typename Value>
    [[gnu::always_inline]] void BrightnessOf(const Value& z, Value& brightness) const {
        Value facing;
        Positive((z - centre_.z) * inverseRadius_, facing);
        brightness = kAmbient + kDiffuse * facing;
    }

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
    // planes on whose far side it lies. The tests are masks combined with &
    // and |: the index into kPaints comes without a branch.
    template <typename Value, typename Truths>
    [[gnu::always_inline]] void PaintIndices(const Value& pointI, const Value& pointY,
                                             const Value& pointZ, Truths& paints) const {
        // The outward unit normal (up to the hit's rounding).
        const Value ni = (pointI - centre_.i) * inverseRadius_;
        const Value ny = (pointY - centre_.y) * inverseRadius_;
        const Value nz = (pointZ - centre_.z) * inverseRadius_;
        Value height;
        Value a;
        Value b;
        Abs(ny, height);
        Abs(ni, a);
        Abs(nz, b);
        const Value across30 = a * kSin60 - b * kSin30;
        const Value across60 = a * kSin30 - b * kSin60;
        Value off30;
        Value off60;
        Value across30Distance;
        Value across60Distance;
        Abs(height - kSin30, off30);
        Abs(height - kSin60, off60);
        Abs(across30, across30Distance);
        Abs(across60, across60Distance);
        const Truths prime = Truth(nz > 0.0) & Truth(a < kPrimeHalfWidth);
        const Truths onLine = Truth(height < kLineHalfWidth) |
                              Truth(off30 < kLineHalfWidth * kSin60) |
                              Truth(off60 < kLineHalfWidth * kSin30) | Truth(a < kLineHalfWidth) |
                              Truth(b < kLineHalfWidth) | Truth(across30Distance < kLineHalfWidth) |
                              Truth(across60Distance < kLineHalfWidth);
        // Each true test adds -1; the parity is the sum's lowest bit.
        const Truths crossings = Truth(ny < 0.0) + Truth(height > kSin30) + Truth(height > kSin60) +
                                 (Truth(ni < 0.0) ^ Truth(nz < 0.0)) + Truth(across30 > 0.0) +
                                 Truth(across60 > 0.0);
        const Truths parity = crossings & 1;
        const Truths patchOrLine = (onLine & kLinePaint) | (~onLine & parity);
        paints = (prime & kPrimePaint) | (~prime & patchOrLine);
    }

    RestPoint centre_;
    double inverseRadius_;
};

}  // namespace relcam
