// The paint a student reads the faces by: each die face shows its number
// of separate pips in its own colour, and the globe's patches alternate
// across every grid line, which lies where the readout says.

#include "solid/SurfacePaint.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <set>
#include <vector>

namespace relcam {
namespace {

constexpr std::array kBoxFaces{SolidFace::kLeading, SolidFace::kTrailing, SolidFace::kTop,
                               SolidFace::kBottom,  SolidFace::kFront,    SolidFace::kBack};

// The point at (u, v) in [0, 1]^2 across a face of the box [low, high].
RestPoint OnFace(const SolidPart& part, SolidFace face, double u, double v) {
    const auto along = [](double low, double high, double t) { return low + (high - low) * t; };
    const RestPoint& l = part.low;
    const RestPoint& h = part.high;
    switch (face) {
        case SolidFace::kLeading:
            return {l.i, along(l.y, h.y, v), along(l.z, h.z, u)};
        case SolidFace::kTrailing:
            return {h.i, along(l.y, h.y, v), along(l.z, h.z, u)};
        case SolidFace::kTop:
            return {along(l.i, h.i, u), l.y, along(l.z, h.z, v)};
        case SolidFace::kBottom:
            return {along(l.i, h.i, u), h.y, along(l.z, h.z, v)};
        case SolidFace::kBack:
            return {along(l.i, h.i, u), along(l.y, h.y, v), l.z};
        case SolidFace::kFront:
        case SolidFace::kCurved:
            break;
    }
    return {along(l.i, h.i, u), along(l.y, h.y, v), h.z};
}

TEST(SurfacePaint, EachDieFaceShowsItsNumberOfPipsInItsOwnColour) {
    constexpr int kSamples = 120;
    const SolidObject die = SolidObject::BuiltIn(BuiltInSolid::kDie);
    const SolidPart& part = die.Parts()[0];
    std::set<std::uint32_t> faceColours;
    std::set<int> numbers;
    for (const SolidFace face : kBoxFaces) {
        // The face colour is the one at its corner; every other colour is a
        // pip. Pips are counted as 4-connected regions of the sample grid.
        const Colour background = SurfaceColour(part, face, OnFace(part, face, 0.0, 0.0));
        faceColours.insert(background.Value());
        std::vector<std::vector<bool>> pip(kSamples, std::vector<bool>(kSamples));
        for (int a = 0; a < kSamples; ++a) {
            for (int b = 0; b < kSamples; ++b) {
                const double u = (a + 0.5) / kSamples;
                const double v = (b + 0.5) / kSamples;
                pip[a][b] = SurfaceColour(part, face, OnFace(part, face, u, v)) != background;
            }
        }
        int regions = 0;
        for (int a = 0; a < kSamples; ++a) {
            for (int b = 0; b < kSamples; ++b) {
                if (!pip[a][b]) continue;
                ++regions;
                std::vector<std::array<int, 2>> open{{a, b}};
                pip[a][b] = false;
                while (!open.empty()) {
                    const auto [p, q] = open.back();
                    open.pop_back();
                    for (const auto& [dp, dq] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                        const int np = p + dp;
                        const int nq = q + dq;
                        if (np < 0 || nq < 0 || np >= kSamples || nq >= kSamples || !pip[np][nq])
                            continue;
                        pip[np][nq] = false;
                        open.push_back({np, nq});
                    }
                }
            }
        }
        EXPECT_EQ(regions, DieFaceNumber(face)) << SolidFaceName(face);
        numbers.insert(DieFaceNumber(face));
    }
    EXPECT_EQ(faceColours.size(), kBoxFaces.size());
    EXPECT_EQ(numbers, (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(DieFaceNumber(SolidFace::kFront) + DieFaceNumber(SolidFace::kBack), 7);
    EXPECT_EQ(DieFaceNumber(SolidFace::kLeading) + DieFaceNumber(SolidFace::kTrailing), 7);
    EXPECT_EQ(DieFaceNumber(SolidFace::kTop) + DieFaceNumber(SolidFace::kBottom), 7);
}

RestPoint OnGlobe(const SolidPart& globe, double latitude, double longitude) {
    constexpr double kRadians = std::numbers::pi / 180.0;
    const RestPoint centre = globe.Centre();
    const double r = globe.Radius();
    const double lat = latitude * kRadians;
    const double lon = longitude * kRadians;
    return {centre.i + r * std::cos(lat) * std::sin(lon), centre.y - r * std::sin(lat),
            centre.z + r * std::cos(lat) * std::cos(lon)};
}

// The two patch colours differ most in red (0x8C and 0x2F before the
// painted shading, which keeps at least 55 %).
bool IsLightPatch(Colour colour) {
    constexpr int kBetweenPatches = 64;
    return colour.Red() > kBetweenPatches;
}

TEST(SurfacePaint, GlobePatchesAlternateAcrossTheGrid) {
    constexpr int kGrid = 30;
    const SolidObject globe = SolidObject::BuiltIn(BuiltInSolid::kGlobe);
    const SolidPart& part = globe.Parts()[0];
    // Patch centres: latitudes -75..75, longitudes -165..165 (the red
    // meridian at 0 is a line, not a patch boundary, and lies between).
    for (int latitude = -75; latitude <= 75; latitude += kGrid) {
        for (int longitude = -165; longitude <= 165; longitude += kGrid) {
            const bool light = IsLightPatch(
                SurfaceColour(part, SolidFace::kCurved, OnGlobe(part, latitude, longitude)));
            if (latitude + kGrid <= 75) {
                EXPECT_NE(light,
                          IsLightPatch(SurfaceColour(part, SolidFace::kCurved,
                                                     OnGlobe(part, latitude + kGrid, longitude))))
                    << latitude << ", " << longitude;
            }
            if (longitude + kGrid <= 165) {
                EXPECT_NE(light,
                          IsLightPatch(SurfaceColour(part, SolidFace::kCurved,
                                                     OnGlobe(part, latitude, longitude + kGrid))))
                    << latitude << ", " << longitude;
            }
            // The readout gives back where the point lies.
            const GlobePosition at = GlobePositionOf(part, OnGlobe(part, latitude, longitude));
            EXPECT_NEAR(at.latitude, latitude, 1e-9);
            EXPECT_NEAR(at.longitude, longitude, 1e-9);
        }
    }
    // On a parallel or meridian the line's grey (equal channels) shows.
    for (const auto& [latitude, longitude] :
         {std::pair{30.0, 45.0}, {-60.0, 100.0}, {0.0, -130.0}, {20.0, 60.0}, {-40.0, 150.0}}) {
        const Colour colour =
            SurfaceColour(part, SolidFace::kCurved, OnGlobe(part, latitude, longitude));
        EXPECT_EQ(colour.Red(), colour.Blue()) << latitude << ", " << longitude;
        EXPECT_EQ(colour.Green(), colour.Blue()) << latitude << ", " << longitude;
    }
}

// UniformColour's claim (and UniformUnshadedColour's, the globe's patch
// before shading) holds at every point of the box (its corners, a
// lattice inside, points on its faces), for boxes of a thousandth of a pixel
// to twenty pixels placed anywhere on each built-in solid, and it is made for
// most small boxes (the renderer's shortcut is used).
TEST(SurfacePaint, UniformColourHoldsOverTheWholeBox) {
    std::mt19937 random(20270104);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    constexpr int kBoxes = 20000;
    constexpr int kLattice = 6;
    for (const BuiltInSolid solid : kBuiltInSolids) {
        const SolidObject object = SolidObject::BuiltIn(solid);
        int claimed = 0;
        int small = 0;
        for (int box = 0; box < kBoxes; ++box) {
            const SolidPart& part =
                object.Parts()[static_cast<size_t>(unit(random) * object.Parts().size())];
            SolidFace face = SolidFace::kCurved;
            RestPoint centre;
            if (part.shape == SolidShape::kSphere) {
                const double z = 2 * unit(random) - 1;
                const double phi = 2 * std::numbers::pi * unit(random);
                const double rim = std::sqrt(1 - z * z);
                const RestPoint c = part.Centre();
                centre = {c.i + part.Radius() * rim * std::cos(phi),
                          c.y + part.Radius() * rim * std::sin(phi), c.z + part.Radius() * z};
            } else {
                face = kBoxFaces[static_cast<size_t>(unit(random) * kBoxFaces.size())];
                centre = OnFace(part, face, unit(random), unit(random));
            }
            const double size = std::pow(10.0, -3.0 + 4.3 * unit(random));
            const RestPoint low{centre.i - size * unit(random), centre.y - size * unit(random),
                                centre.z - size * unit(random)};
            const RestPoint high{centre.i + size * unit(random), centre.y + size * unit(random),
                                 centre.z + size * unit(random)};
            small += size < 0.1 ? 1 : 0;
            Colour colour;
            const bool uniform = UniformColour(part, face, low, high, colour);
            Colour unshaded;
            const bool patch = UniformUnshadedColour(part, low, high, unshaded);
            claimed += uniform && size < 0.1 ? 1 : 0;
            for (int a = 0; a <= kLattice; ++a) {
                for (int b = 0; b <= kLattice; ++b) {
                    for (int c = 0; c <= kLattice; ++c) {
                        const auto at = [](double from, double to, int step) {
                            return step == kLattice ? to : from + (to - from) * step / kLattice;
                        };
                        const RestPoint point{at(low.i, high.i, a), at(low.y, high.y, b),
                                              at(low.z, high.z, c)};
                        const Colour seen = SurfaceColour(part, face, point);
                        if (uniform) {
                            ASSERT_EQ(seen, colour)
                                << BuiltInSolidName(solid) << " box " << box << " size " << size;
                        }
                        if (patch) {
                            ASSERT_EQ(seen, ShadedColour(part, unshaded, point))
                                << BuiltInSolidName(solid) << " box " << box << " size " << size;
                        }
                    }
                }
            }
        }
        EXPECT_GT(claimed * 2, small) << BuiltInSolidName(solid);
    }
}

}  // namespace
}  // namespace relcam
