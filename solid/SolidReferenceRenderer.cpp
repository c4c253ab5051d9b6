#include "solid/SolidReferenceRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"
#include "solid/SurfacePaint.h"

namespace relcam {

namespace {

using namespace geometry;
using Wide = long double;

struct Vector {
    Wide i = 0;
    Wide y = 0;
    Wide z = 0;
};

Vector operator+(const Vector& a, const Vector& b) {
    return {a.i + b.i, a.y + b.y, a.z + b.z};
}
Vector operator-(const Vector& a, const Vector& b) {
    return {a.i - b.i, a.y - b.y, a.z - b.z};
}
Vector operator*(Wide u, const Vector& a) {
    return {u * a.i, u * a.y, u * a.z};
}
Wide Dot(const Vector& a, const Vector& b) {
    return a.i * b.i + a.y * b.y + a.z * b.z;
}
Vector FromRest(const RestPoint& p) {
    return {p.i, p.y, p.z};
}
RestPoint ToRest(const Vector& v) {
    return {static_cast<double>(v.i), static_cast<double>(v.y), static_cast<double>(v.z)};
}

constexpr Wide kHalf = 0.5L;
// The march stops this close to a surface (pixels, rest frame).
constexpr Wide kSurfaceTolerance = 1e-12L;
// A bound on the steps, far above what a line needs: one or two to a box,
// about ten to a sphere it grazes.
constexpr int kMostSteps = 1000;

// The signed distance from p to the part (negative inside) and its
// gradient (the unit vector away from the nearest surface point, outside),
// with the face a box point lies nearest to.
Wide Distance(const SolidPart& part, const Vector& p, Vector& gradient, SolidFace& face) {
    const Vector centre = kHalf * (FromRest(part.low) + FromRest(part.high));
    const Vector offset = p - centre;
    if (part.shape == SolidShape::kSphere) {
        face = SolidFace::kCurved;
        const Wide length = std::sqrt(Dot(offset, offset));
        gradient = (1 / length) * offset;
        return length - part.Radius();
    }
    const Vector half = kHalf * (FromRest(part.high) - FromRest(part.low));
    const std::array<Wide, 3> sides{offset.i, offset.y, offset.z};
    const std::array<Wide, 3> beyond{std::abs(offset.i) - half.i, std::abs(offset.y) - half.y,
                                     std::abs(offset.z) - half.z};
    const std::array<SolidFace, 3> lowFaces{SolidFace::kLeading, SolidFace::kTop, SolidFace::kBack};
    const std::array<SolidFace, 3> highFaces{SolidFace::kTrailing, SolidFace::kBottom,
                                             SolidFace::kFront};
    const auto axis =
        static_cast<size_t>(std::max_element(beyond.begin(), beyond.end()) - beyond.begin());
    face = sides[axis] < 0 ? lowFaces[axis] : highFaces[axis];
    if (beyond[axis] <= 0) return beyond[axis];
    // Outside: the step from the nearest point of the box to p.
    std::array<Wide, 3> away{};
    for (size_t k = 0; k < away.size(); ++k) {
        away[k] = std::max(beyond[k], Wide(0)) * (sides[k] < 0 ? -1 : 1);
    }
    const Vector step{away[0], away[1], away[2]};
    const Wide length = std::sqrt(Dot(step, step));
    gradient = (1 / length) * step;
    return length;
}

// The first point of the part along origin + u step with u in [0, limit):
// u and the face, or false. A part is convex, so its distance f(u) along
// the line is a convex function: the tangent's root never lies beyond the
// line's first point on the surface (steps to the tangent's root, at least
// as long as the distance itself, never step over the surface), and once
// f stops falling
// the line never reaches the part. Only the stretch inside the sphere
// around the part's box is searched.
bool MarchPart(const SolidPart& part, const Vector& origin, const Vector& step, Wide limit, Wide& u,
               SolidFace& face) {
    const Vector low = FromRest(part.low);
    const Vector high = FromRest(part.high);
    const Vector centre = kHalf * (low + high);
    constexpr Wide kMargin = 1;
    const Wide radius = kHalf * std::sqrt(Dot(high - low, high - low)) + kMargin;
    const Wide speed = std::sqrt(Dot(step, step));
    const Wide closest = Dot(centre - origin, step) / (speed * speed);
    const Vector across = origin + closest * step - centre;
    const Wide missing = radius * radius - Dot(across, across);
    if (missing < 0) return false;
    const Wide half = std::sqrt(missing) / speed;
    const Wide end = std::min(closest + half, limit);
    u = std::max(closest - half, Wide(0));
    for (int steps = 0; steps < kMostSteps && u < end; ++steps) {
        Vector gradient;
        const Wide distance = Distance(part, origin + u * step, gradient, face);
        if (distance <= kSurfaceTolerance) return true;
        const Wide slope = Dot(gradient, step);
        if (slope >= 0) return false;
        u -= distance / slope;
    }
    return false;
}

std::optional<LineHit> March(const SolidObject& object, const Vector& origin, const Vector& step) {
    std::optional<LineHit> first;
    const auto parts = object.Parts();
    for (size_t k = 0; k < parts.size(); ++k) {
        const Wide limit = first ? first->u : std::numeric_limits<Wide>::infinity();
        Wide u = 0;
        SolidFace face = SolidFace::kFront;
        if (!MarchPart(parts[k], origin, step, limit, u, face)) continue;
        first = LineHit{u, static_cast<int>(k), face, ToRest(origin + u * step)};
    }
    return first;
}

}  // namespace

std::optional<LineHit> FirstSurfaceAlong(const SolidObject& object, const RestPoint& origin,
                                         const RestPoint& step) {
    return March(object, FromRest(origin), FromRest(step));
}

std::optional<SolidHit> SolidHitReference(const SolidObject& object, const RenderState& state,
                                          double frameX, double frameRow) {
    if (state.cameraDistance < MinimumCameraDistance(object)) return std::nullopt;
    const Wide beta = state.speedRatio;
    const Wide gamma = state.lorentzFactor;
    const Wide t = state.cameraTime;
    const Wide d = state.cameraDistance;
    // The ray from the camera (0, 0, d) through the plane point (X, y, 0).
    const Wide planeX = kCameraColumn - static_cast<Wide>(frameX);
    const Wide planeY = static_cast<Wide>(frameRow) - kCameraRow;
    const Wide length = std::sqrt(planeX * planeX + planeY * planeY + d * d);
    // The rest-frame event of path length s.
    const auto event = [&](Wide s) {
        const Wide labX = s * planeX / length;
        Wide i = 0;
        switch (state.view) {
            case ViewKind::kContraction:
                i = gamma * (labX + t * beta);
                break;
            case ViewKind::kLightTravel:
                i = labX + (t - s) * beta;
                break;
            case ViewKind::kCamera:
                i = gamma * (labX + (t - s) * beta);
                break;
        }
        return Vector{i, s * planeY / length, d - s * d / length};
    };
    const Vector origin = event(0);
    const std::optional<LineHit> hit = March(object, origin, event(1) - origin);
    if (!hit) return std::nullopt;
    SolidHit seen;
    seen.part = hit->part;
    seen.face = hit->face;
    seen.point = hit->point;
    seen.pathLength = static_cast<double>(hit->u);
    seen.emissionTime = static_cast<double>(state.view == ViewKind::kContraction ? t : t - hit->u);
    seen.colour = SurfaceColour(object.Parts()[hit->part], hit->face, hit->point);
    return seen;
}

void RenderSolidFrameReference(Raster& frame, const SolidObject& object, const RenderState& state) {
    if (state.cameraDistance < MinimumCameraDistance(object)) return;
    for (int j = kFirstObjectRow; j <= kLastObjectRow; ++j) {
        for (int x = 0; x < kFrameWidth; ++x) {
            const std::optional<SolidHit> hit = SolidHitReference(object, state, x, j);
            if (hit) frame.SetPixel(x, j, hit->colour);
        }
    }
}

}  // namespace relcam
