#include "solid/SurfacePaint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "imaging/Geometry.h"
#include "solid/GlobePaint.h"

namespace relcam {

namespace {

using namespace geometry;

constexpr double kHalf = 0.5;

// Box faces' painted brightness, in per cent, by orientation: as if lit
// from the camera's side and a little from above.
constexpr int kFullBrightness = 100;
constexpr int kTopBrightness = 92;
constexpr int kSideBrightness = 84;
constexpr int kBottomBrightness = 74;
constexpr int kBackBrightness = 66;

constexpr int ShadePercent(SolidFace face) {
    switch (face) {
        case SolidFace::kTop:
            return kTopBrightness;
        case SolidFace::kLeading:
        case SolidFace::kTrailing:
            return kSideBrightness;
        case SolidFace::kBottom:
            return kBottomBrightness;
        case SolidFace::kBack:
            return kBackBrightness;
        case SolidFace::kFront:
        case SolidFace::kCurved:
            break;
    }
    return kFullBrightness;
}

// c * percent / 100, rounded half up, per channel.
Colour Shaded(Colour colour, int percent) {
    const auto channel = [percent](std::uint8_t value) {
        return static_cast<std::uint8_t>((value * percent + kFullBrightness / 2) / kFullBrightness);
    };
    return Colour::FromRgb(channel(colour.Red()), channel(colour.Green()), channel(colour.Blue()));
}

// c * factor, factor in [0, 1], per channel, in the globe's 1/256 steps.
int ScaleOf(double factor) {
    return GlobePaint::ScaleOf(factor);
}
Colour Scaled(Colour colour, double factor) {
    return GlobePaint::Scaled(colour, ScaleOf(factor));
}

// --- Die ---------------------------------------------------------------

constexpr int kDieFaces = 6;
// Face colours by number of pips, 1..6: red, orange, yellow, green, blue,
// violet, light enough for black pips.
constexpr std::array<Colour, kDieFaces + 1> kDieColours{
    colours::kWhite,           Colour::FromRgb(0xE85040), Colour::FromRgb(0xF2A23A),
    Colour::FromRgb(0xF0DC48), Colour::FromRgb(0x58BE64), Colour::FromRgb(0x5C9CEC),
    Colour::FromRgb(0xB880DC)};
constexpr Colour kPipColour = Colour::FromRgb(0x1C1C1C);

// Pip centres in face coordinates (u, v) in [0, 1]^2, and the pip radius.
constexpr double kNear = 0.25;
constexpr double kMiddle = 0.5;
constexpr double kFar = 0.75;
constexpr double kPipRadius = 0.09;
struct Pip {
    double u;
    double v;
};
constexpr int kMostPips = 6;
struct PipPattern {
    int count;
    std::array<Pip, kMostPips> pips;
};
constexpr std::array<PipPattern, kDieFaces + 1> kPipPatterns{{
    {0, {}},
    {1, {{{kMiddle, kMiddle}}}},
    {2, {{{kNear, kNear}, {kFar, kFar}}}},
    {3, {{{kNear, kNear}, {kMiddle, kMiddle}, {kFar, kFar}}}},
    {4, {{{kNear, kNear}, {kFar, kNear}, {kNear, kFar}, {kFar, kFar}}}},
    {5, {{{kNear, kNear}, {kFar, kNear}, {kMiddle, kMiddle}, {kNear, kFar}, {kFar, kFar}}}},
    {6,
     {{{kNear, kNear},
       {kFar, kNear},
       {kNear, kMiddle},
       {kFar, kMiddle},
       {kNear, kFar},
       {kFar, kFar}}}},
}};

// The point's coordinates across the face, each 0..1 over the box.
Pip FaceCoordinates(const SolidPart& part, SolidFace face, const RestPoint& point) {
    const double u = (point.i - part.low.i) / (part.high.i - part.low.i);
    const double v = (point.y - part.low.y) / (part.high.y - part.low.y);
    const double w = (point.z - part.low.z) / (part.high.z - part.low.z);
    switch (face) {
        case SolidFace::kLeading:
        case SolidFace::kTrailing:
            return {w, v};
        case SolidFace::kTop:
        case SolidFace::kBottom:
            return {u, w};
        case SolidFace::kFront:
        case SolidFace::kBack:
        case SolidFace::kCurved:
            break;
    }
    return {u, v};
}

Colour DieColour(const SolidPart& part, SolidFace face, const RestPoint& point) {
    const int number = DieFaceNumber(face);
    const Pip at = FaceCoordinates(part, face, point);
    const PipPattern& pattern = kPipPatterns[number];
    for (int k = 0; k < pattern.count; ++k) {
        const double du = at.u - pattern.pips[k].u;
        const double dv = at.v - pattern.pips[k].v;
        if (du * du + dv * dv < kPipRadius * kPipRadius)
            return Shaded(kPipColour, ShadePercent(face));
    }
    return Shaded(kDieColours[number], ShadePercent(face));
}

// The range [low, high] of x - centre over a box whose coordinate is
// `at` at its low end and `to` at its high end, as the nearest and
// farthest |x - centre|: both subtractions are monotone in x.
struct Reach {
    double nearest;
    double farthest;
};
Reach ReachOf(double at, double to, double centre) {
    const double a = at - centre;
    const double b = to - centre;
    if (a <= 0.0 && b >= 0.0) return {0.0, std::max(-a, b)};
    return {std::min(std::abs(a), std::abs(b)), std::max(std::abs(a), std::abs(b))};
}

// All of the box's face points outside every pip (the face's colour) or
// all inside one (the pip's): du^2 + dv^2 is monotone in |du| and |dv|.
bool UniformDieColour(const SolidPart& part, SolidFace face, const RestPoint& low,
                      const RestPoint& high, Colour& colour) {
    const int number = DieFaceNumber(face);
    const Pip from = FaceCoordinates(part, face, low);
    const Pip to = FaceCoordinates(part, face, high);
    const PipPattern& pattern = kPipPatterns[number];
    constexpr double kPipRadiusSquared = kPipRadius * kPipRadius;
    bool outside = true;
    for (int k = 0; k < pattern.count; ++k) {
        const Reach u = ReachOf(from.u, to.u, pattern.pips[k].u);
        const Reach v = ReachOf(from.v, to.v, pattern.pips[k].v);
        if (u.farthest * u.farthest + v.farthest * v.farthest < kPipRadiusSquared) {
            colour = Shaded(kPipColour, ShadePercent(face));
            return true;
        }
        outside = outside && u.nearest * u.nearest + v.nearest * v.nearest >= kPipRadiusSquared;
    }
    if (!outside) return false;
    colour = Shaded(kDieColours[number], ShadePercent(face));
    return true;
}

// --- Ranging pole ------------------------------------------------------

// Bands of the pole's colour and dark grey, from the top down, 26 pixels
// each (ten on the built-in 260-pixel poles). Not white, as surveyors'
// poles are: a white band would vanish against the white background.
constexpr double kBandHeight = 26.0;
constexpr Colour kBandColour = Colour::FromRgb(0x3A3A3A);

int BandOf(const SolidPart& part, const RestPoint& point) {
    // The point lies on the pole, at or below its top: truncation is floor.
    return static_cast<int>((point.y - part.low.y) / kBandHeight);
}

Colour PoleColour(const SolidPart& part, SolidFace face, const RestPoint& point) {
    return Shaded(BandOf(part, point) % 2 == 0 ? part.colour : kBandColour, ShadePercent(face));
}

// --- Globe -------------------------------------------------------------

using Globe = GlobePaint;
constexpr double kSin30 = Globe::kSin30;
constexpr double kSin60 = Globe::kSin60;
constexpr double kLineHalfWidth = Globe::kLineHalfWidth;
constexpr double kPrimeHalfWidth = Globe::kPrimeHalfWidth;

double GlobeBrightness(const SolidPart& part, const RestPoint& point) {
    return GlobePaint(part).Brightness(point.z);
}

// Whether a comparison holds over a whole range [from, to] of a monotone
// quantity: the same answer at both ends, else unknown.
struct Answer {
    bool known;
    bool value;
};
constexpr Answer Same(bool atFrom, bool atTo) {
    return {atFrom == atTo, atFrom};
}
// |t| < width over t's range [from, to]: monotone on either side of 0;
// a range across 0 holds it throughout when both ends do.
constexpr Answer Within(double from, double to, double width) {
    const bool atFrom = std::abs(from) < width;
    const bool atTo = std::abs(to) < width;
    if (from < 0.0 && to > 0.0) return {atFrom && atTo, true};
    return Same(atFrom, atTo);
}

// The same tests as GlobePaint::At, each over the box's range: the normal's
// components are monotone in the point's, a = |n_i|, b = |n_z| and the
// height |n_y| are monotone while their signs stay (else: unknown), and
// the planes' distances are monotone in a and b.
bool UniformGlobePatch(const SolidPart& part, const RestPoint& low, const RestPoint& high,
                       Colour& patch) {
    const RestPoint centre = part.Centre();
    const double inverseRadius = 1.0 / part.Radius();
    const double niFrom = (low.i - centre.i) * inverseRadius;
    const double niTo = (high.i - centre.i) * inverseRadius;
    const double nyFrom = (low.y - centre.y) * inverseRadius;
    const double nyTo = (high.y - centre.y) * inverseRadius;
    const double nzFrom = (low.z - centre.z) * inverseRadius;
    const double nzTo = (high.z - centre.z) * inverseRadius;
    const auto oneSign = [](double from, double to) {
        return (from > 0.0 && to > 0.0) || (from < 0.0 && to < 0.0);
    };
    if (!oneSign(niFrom, niTo) || !oneSign(nyFrom, nyTo) || !oneSign(nzFrom, nzTo)) return false;

    const double aLow = std::min(std::abs(niFrom), std::abs(niTo));
    const double aHigh = std::max(std::abs(niFrom), std::abs(niTo));
    const double bLow = std::min(std::abs(nzFrom), std::abs(nzTo));
    const double bHigh = std::max(std::abs(nzFrom), std::abs(nzTo));
    const double heightLow = std::min(std::abs(nyFrom), std::abs(nyTo));
    const double heightHigh = std::max(std::abs(nyFrom), std::abs(nyTo));
    const bool facing = nzFrom > 0.0;
    if (facing) {
        const Answer prime = Same(aLow < kPrimeHalfWidth, aHigh < kPrimeHalfWidth);
        if (!prime.known) return false;
        if (prime.value) {
            patch = Globe::kPrimeColour;
            return true;
        }
    }
    const double across30Low = aLow * kSin60 - bHigh * kSin30;
    const double across30High = aHigh * kSin60 - bLow * kSin30;
    const double across60Low = aLow * kSin30 - bHigh * kSin60;
    const double across60High = aHigh * kSin30 - bLow * kSin60;
    const Answer lines[] = {
        Same(heightLow < kLineHalfWidth, heightHigh < kLineHalfWidth),
        Within(heightLow - kSin30, heightHigh - kSin30, kLineHalfWidth * kSin60),
        Within(heightLow - kSin60, heightHigh - kSin60, kLineHalfWidth * kSin30),
        Same(aLow < kLineHalfWidth, aHigh < kLineHalfWidth),
        Same(bLow < kLineHalfWidth, bHigh < kLineHalfWidth),
        Within(across30Low, across30High, kLineHalfWidth),
        Within(across60Low, across60High, kLineHalfWidth),
    };
    bool onLine = false;
    for (const Answer& line : lines) {
        if (!line.known) return false;
        onLine = onLine || line.value;
    }
    if (onLine) {
        patch = Globe::kLineColour;
        return true;
    }
    const Answer sides[] = {
        Same(heightLow > kSin30, heightHigh > kSin30),
        Same(heightLow > kSin60, heightHigh > kSin60),
        Same(across30Low > 0.0, across30High > 0.0),
        Same(across60Low > 0.0, across60High > 0.0),
    };
    int parity = (nyFrom < 0.0 ? 1 : 0) + ((niFrom < 0.0) != (nzFrom < 0.0) ? 1 : 0);
    for (const Answer& side : sides) {
        if (!side.known) return false;
        parity += side.value ? 1 : 0;
    }
    patch = parity % 2 == 0 ? Globe::kLightPatch : Globe::kDarkPatch;
    return true;
}

// One patch colour over the box and one brightness step (n_z's
// brightness is monotone in the point's z).
bool UniformGlobeColour(const SolidPart& part, const RestPoint& low, const RestPoint& high,
                        Colour& colour) {
    Colour patch;
    if (!UniformGlobePatch(part, low, high, patch)) return false;
    const double brightness = GlobeBrightness(part, low);
    if (ScaleOf(GlobeBrightness(part, high)) != ScaleOf(brightness)) return false;
    colour = Scaled(patch, brightness);
    return true;
}

// --- Picture -----------------------------------------------------------

Colour PictureColour(const SolidPart& part, const RestPoint& point) {
    const int index = std::clamp(static_cast<int>(std::floor(point.i + kHalf)), 1, kObjectWidth);
    const int row = std::clamp(static_cast<int>(std::floor(point.y + kCameraRow + kHalf)), 0,
                               kObjectHeight - 1);
    return part.picture->GetPixel(kObjectWidth - index, row);
}

}  // namespace

Colour SurfaceColour(const SolidPart& part, SolidFace face, const RestPoint& point) {
    switch (part.paint) {
        case SurfacePaint::kGlobe:
            return GlobePaint(part).At(point);
        case SurfacePaint::kRangingPole:
            return PoleColour(part, face, point);
        case SurfacePaint::kPicture:
            return PictureColour(part, point);
        case SurfacePaint::kDie:
            break;
    }
    return DieColour(part, face, point);
}

bool UniformColour(const SolidPart& part, SolidFace face, const RestPoint& low,
                   const RestPoint& high, Colour& colour) {
    switch (part.paint) {
        case SurfacePaint::kGlobe:
            return UniformGlobeColour(part, low, high, colour);
        case SurfacePaint::kRangingPole:
            if (BandOf(part, low) != BandOf(part, high)) return false;
            colour = PoleColour(part, face, low);
            return true;
        case SurfacePaint::kPicture:
            return false;
        case SurfacePaint::kDie:
            break;
    }
    return UniformDieColour(part, face, low, high, colour);
}

bool UniformUnshadedColour(const SolidPart& part, const RestPoint& low, const RestPoint& high,
                           Colour& unshaded) {
    return part.paint == SurfacePaint::kGlobe && UniformGlobePatch(part, low, high, unshaded);
}

Colour ShadedColour(const SolidPart& part, Colour unshaded, const RestPoint& point) {
    return Scaled(unshaded, GlobeBrightness(part, point));
}

bool UniformShadedColour(const SolidPart& part, Colour unshaded, const RestPoint& low,
                         const RestPoint& high, Colour& colour) {
    return GlobePaint(part).OneShadeOver(unshaded, low.z, high.z, colour);
}

int DieFaceNumber(SolidFace face) {
    switch (face) {
        case SolidFace::kFront:
            return 1;
        case SolidFace::kTop:
            return 2;
        case SolidFace::kLeading:
            return 3;
        case SolidFace::kTrailing:
            return 4;
        case SolidFace::kBottom:
            return 5;
        case SolidFace::kBack:
            return 6;
        case SolidFace::kCurved:
            break;
    }
    return 0;
}

GlobePosition GlobePositionOf(const SolidPart& globe, const RestPoint& point) {
    constexpr double kDegrees = 180.0 / std::numbers::pi;
    const RestPoint centre = globe.Centre();
    const double di = point.i - centre.i;
    const double dy = point.y - centre.y;
    const double dz = point.z - centre.z;
    return {std::atan2(-dy, std::hypot(di, dz)) * kDegrees, std::atan2(di, dz) * kDegrees};
}

}  // namespace relcam
