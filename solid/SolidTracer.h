#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#include "imaging/Geometry.h"
#include "imaging/RenderState.h"
#include "solid/RestPoint.h"
#include "solid/SolidFace.h"
#include "solid/SolidObject.h"
#include "solid/ValueRange.h"

// What a frame pixel sees of a solid: the first surface along its ray.
//
// The frame is the camera's picture projected onto the plane of motion:
// frame column x, row j looks along the ray from the camera (lab X = 0,
// y = 0, z = d) through the plane point X = 1150 - x, y = j - 150, z = 0,
// exactly as for flat pictures. Units: pixels, c = 1.
//
// With L = sqrt(X^2 + y^2 + d^2) and lambda the fraction of the way from
// the camera to the plane, the ray's point at lambda is lab
// (lambda X, lambda y, d - lambda d), its path length s = lambda L, and
// light that reaches the camera at lab time t left it at t - s. In the
// object's rest frame (RestPoint.h) that event is
//   camera        i = gamma (lambda X + (t - s) beta) = gamma (t beta + lambda g)
//   light travel  i = lambda X + (t - s) beta         = t beta + lambda g
//                 (no contraction), both with g = X - beta L;
//   contraction   i = gamma (lambda X + t beta)        = gamma (t beta + lambda g)
//                 with g = X (the lab shape at the one lab time t);
// y = lambda y and z = d - lambda d in every view. All three are straight
// lines in the rest frame, linear in lambda, starting for every pixel of a
// frame at the camera's rest position (a t beta, 0, d), a = gamma (or 1
// for light travel). Where the object rests, the first surface crossed
// (smallest lambda > 0) is what the camera sees: slabs for boxes, the
// quadratic for spheres, in the rest frame, exactly.
//
// On the plane z = 0 the depth slab gives lambda = (d - 0)/d = 1 exactly,
// and the rest point's i is a (t beta + g), the inverse map ColumnIndexAt
// of flat pictures, evaluated in the same order (in long double, the same
// value).
//
// Valid for cameras in front of the object (d > its front depth, so every
// ray starts outside it and lambda > 0 at every hit) and d >= 1.
namespace relcam {

// The frame columns a row's rays may meet something in, first..last
// (first > last: none).
struct ColumnSpan {
    int first = 0;
    int last = -1;
};

template <typename Real>
class SolidTracer {
  public:
    static constexpr unsigned kAllParts = (1u << SolidObject::kMaxParts) - 1;

    struct Hit {
        Real lambda = 0;
        int part = -1;
        SolidFace face = SolidFace::kFront;
    };

    SolidTracer(const SolidObject& object, const RenderState& state)
        : object_(object),
          beta_(state.speedRatio),
          gamma_(state.lorentzFactor),
          scale_(state.view == ViewKind::kLightTravel ? Real(1) : Real(state.lorentzFactor)),
          delayed_(state.view != ViewKind::kContraction),
          travelled_(static_cast<Real>(state.cameraTime) * static_cast<Real>(state.speedRatio)),
          cameraTime_(state.cameraTime),
          distance_(state.cameraDistance),
          distanceSquared_(distance_ * distance_) {
        const auto parts = object.Parts();
        for (size_t k = 0; k < parts.size(); ++k) {
            const SolidPart& part = parts[k];
            Terms& terms = terms_[k];
            terms.shape = part.shape;
            if (part.shape == SolidShape::kSphere) {
                sphereParts_ |= 1u << k;
                const RestPoint centre = part.Centre();
                const Real radius = part.Radius();
                terms.fromCentreI = scale_ * travelled_ - centre.i;
                terms.fromCentreY = -Real(centre.y);
                terms.fromCentreZ = distance_ - centre.z;
                terms.excess = terms.fromCentreI * terms.fromCentreI +
                               terms.fromCentreY * terms.fromCentreY +
                               terms.fromCentreZ * terms.fromCentreZ - radius * radius;
            } else {
                terms.laneLow = part.low.i / scale_ - travelled_;
                terms.laneHigh = part.high.i / scale_ - travelled_;
                terms.depthNear = (distance_ - part.high.z) / distance_;
                terms.depthFar = (distance_ - part.low.z) / distance_;
            }
        }
    }

    // Sets the row offset y = j - 150 of the rays that follow (fractional
    // for sub-pixel rays).
    void SetRow(Real rowOffset) {
        rowOffset_ = rowOffset;
        rowSquared_ = rowOffset * rowOffset;
        const auto parts = object_.Parts();
        for (size_t k = 0; k < parts.size(); ++k) {
            const SolidPart& part = parts[k];
            Terms& terms = terms_[k];
            if (part.shape == SolidShape::kSphere) {
                terms.rowQuadratic = rowSquared_ + distanceSquared_;
                terms.rowLinear = rowOffset * terms.fromCentreY - distance_ * terms.fromCentreZ;
                continue;
            }
            Interval height;
            if (!HeightInterval(part.low.y, part.high.y, height)) {
                terms.rowOpen = false;
                continue;
            }
            terms.rowNear = terms.depthNear;
            terms.rowFace = SolidFace::kFront;
            if (height.near > terms.rowNear) {
                terms.rowNear = height.near;
                terms.rowFace = rowOffset > 0 ? SolidFace::kTop : SolidFace::kBottom;
            }
            terms.rowFar = std::min(terms.depthFar, height.far);
            terms.rowOpen = terms.rowNear <= terms.rowFar;
        }
    }

    // The path length L of the ray through plane point X of the row.
    Real PathLength(Real apparentX) const {
        return std::sqrt(apparentX * apparentX + rowSquared_ + distanceSquared_);
    }

    // g of the ray through plane point X: X - beta L, or X without delay.
    Real Offset(Real apparentX) const {
        return delayed_ ? apparentX - beta_ * PathLength(apparentX) : apparentX;
    }

    // Offset of each of `count` plane points X, the same values, in a loop
    // without branches that the compiler vectorises.
    void Offsets(const Real* apparentX, Real* offsets, int count) const {
        if (!delayed_) {
            std::copy_n(apparentX, count, offsets);
            return;
        }
        const Real beta = beta_;
        const Real rowSquared = rowSquared_;
        const Real distanceSquared = distanceSquared_;
        for (int k = 0; k < count; ++k) {
            const Real x = apparentX[k];
            offsets[k] = x - beta * std::sqrt(x * x + rowSquared + distanceSquared);
        }
    }

    // The first surface along the row's ray of offset g among the parts
    // whose bit is set in `parts`; false when it meets none.
    bool FirstHit(Real offset, unsigned parts, Hit& hit) const {
        hit.part = -1;
        const int count = static_cast<int>(object_.Parts().size());
        for (int k = 0; k < count; ++k) {
            if (((parts >> k) & 1u) == 0) continue;
            Real lambda;
            SolidFace face;
            const bool met = terms_[k].shape == SolidShape::kSphere
                                 ? SphereHit(terms_[k], offset, lambda, face)
                                 : BoxHit(terms_[k], offset, lambda, face);
            if (met && (hit.part < 0 || lambda < hit.lambda)) {
                hit.lambda = lambda;
                hit.part = k;
                hit.face = face;
            }
        }
        return hit.part >= 0;
    }

    // FirstHit of four rays of the row at once, to the last bit, where every
    // part in `parts` is a box: each box's slab test is made for all four
    // without branches (a division by 1 in place of one by 0), in GCC's
    // vector extension, which GCC and Clang turn into packed instructions
    // of the target. Of equal path fractions the lower index, as FirstHit.
    // Worth it where a ray tries several boxes (the ranging poles); for one
    // part the scalar test's early outs are as fast.
    [[gnu::always_inline]] void FirstBoxHits(
        const double* offsets, unsigned parts,
        std::array<Hit, 4>& hits) const requires std::is_same_v<Real, double> {
        constexpr int kLanes = 4;
        using Lanes = double __attribute__((vector_size(kLanes * sizeof(double))));
        using Mask = long long __attribute__((vector_size(kLanes * sizeof(double))));
        constexpr Mask kNone{};
        constexpr Mask kAll = kNone - 1;
        Lanes offset;
        std::memcpy(&offset, offsets, sizeof offset);
        const Lanes ones = Lanes{} + 1.0;
        Lanes best{};
        Mask part = kAll;
        Mask face = kNone;
        const int count = static_cast<int>(object_.Parts().size());
        for (int k = 0; k < count; ++k) {
            const Terms& terms = terms_[k];
            if (((parts >> k) & 1u) == 0 || !terms.rowOpen) continue;
            // BoxHit, lane by lane.
            const Mask zero = offset == 0.0;
            const Mask forward = offset > 0.0;
            const Lanes divisor = zero ? ones : offset;
            const Lanes a = terms.laneLow / divisor;
            const Lanes b = terms.laneHigh / divisor;
            const Lanes laneNear = forward ? a : b;
            const Lanes laneFar = forward ? b : a;
            const Mask enters = ~zero & (laneNear > terms.rowNear);
            const Lanes near = enters ? laneNear : Lanes{} + terms.rowNear;
            const Lanes far = (~zero & (laneFar < terms.rowFar)) ? laneFar : Lanes{} + terms.rowFar;
            const bool openAtZero = !(terms.laneLow > 0 || terms.laneHigh < 0);
            const Mask met = (openAtZero ? kAll : ~zero) & (near <= far);
            const Mask side = forward ? kNone + static_cast<long long>(SolidFace::kLeading)
                                      : kNone + static_cast<long long>(SolidFace::kTrailing);
            const Mask seen = enters ? side : kNone + static_cast<long long>(terms.rowFace);
            // FirstHit's choice.
            const Mask nearer = met & ((part < 0) | (near < best));
            best = nearer ? near : best;
            part = nearer ? kNone + k : part;
            face = nearer ? seen : face;
        }
        for (int l = 0; l < kLanes; ++l) {
            hits[l].lambda = best[l];
            hits[l].part = static_cast<int>(part[l]);
            hits[l].face = static_cast<SolidFace>(face[l]);
        }
    }

    // The row terms of one or more rows of a frame (the sub-rows of a
    // pixel) as ranges: every ray of those rows uses values within them.
    struct RowRange {
        struct Part {
            // Box: whether every row's slabs are open (false: unknown
            // unless none is), and the face where the rows enter them.
            bool open = false;
            bool shut = false;
            SolidFace face = SolidFace::kFront;
            ValueRange near;
            ValueRange far;
            // Sphere.
            ValueRange quadratic;
            ValueRange linear;
        };
        ValueRange offset;
        std::array<Part, SolidObject::kMaxParts> parts{};

        void Join(const RowRange& other) {
            offset = Hull(offset, other.offset);
            for (size_t k = 0; k < parts.size(); ++k) {
                Part& part = parts[k];
                const Part& more = other.parts[k];
                part.open = part.open && more.open && part.face == more.face;
                part.shut = part.shut && more.shut;
                part.near = Hull(part.near, more.near);
                part.far = Hull(part.far, more.far);
                part.quadratic = Hull(part.quadratic, more.quadratic);
                part.linear = Hull(part.linear, more.linear);
            }
        }
    };

    // This row's terms (SetRow's) as a RowRange.
    RowRange Rows() const requires std::is_same_v<Real, double> {
        RowRange rows;
        rows.offset = ValueRange::Of(rowOffset_);
        const int count = static_cast<int>(object_.Parts().size());
        for (int k = 0; k < count; ++k) {
            const Terms& terms = terms_[k];
            typename RowRange::Part& part = rows.parts[k];
            part.open = terms.rowOpen;
            part.shut = !terms.rowOpen;
            part.face = terms.rowFace;
            part.near = ValueRange::Of(terms.rowNear);
            part.far = ValueRange::Of(terms.rowFar);
            part.quadratic = ValueRange::Of(terms.rowQuadratic);
            part.linear = ValueRange::Of(terms.rowLinear);
        }
        return rows;
    }

    // What every ray of the rows `rows` whose offset lies in `offsets`
    // meets among the parts in `parts`, where the ranges alone tell:
    // FirstHit's tests made on ValueRange bounds (exact: each decision
    // holds for the whole range or the answer is kUnknown), and bounds on
    // the points (PointAt's).
    struct RangeHit {
        enum class Kind { kUnknown, kNone, kOne };
        Kind kind = Kind::kUnknown;
        int part = -1;
        SolidFace face = SolidFace::kFront;
        ValueRange lambda;
        RestPoint low;
        RestPoint high;
    };
    RangeHit HitsOver(const RowRange& rows, ValueRange offsets,
                      unsigned parts) const requires std::is_same_v<Real, double> {
        RangeHit result;
        result.kind = RangeHit::Kind::kNone;
        const int count = static_cast<int>(object_.Parts().size());
        for (int k = 0; k < count; ++k) {
            if (((parts >> k) & 1u) == 0) continue;
            const RangeHit part = terms_[k].shape == SolidShape::kSphere
                                      ? SphereHitsOver(terms_[k], rows.parts[k], offsets)
                                      : BoxHitsOver(terms_[k], rows.parts[k], offsets);
            if (part.kind == RangeHit::Kind::kUnknown) return {};
            if (part.kind == RangeHit::Kind::kNone) continue;
            // FirstHit keeps the nearer, of equal ones the lower index.
            if (result.kind == RangeHit::Kind::kOne && result.lambda.high <= part.lambda.low)
                continue;
            if (result.kind == RangeHit::Kind::kOne && !(part.lambda.high < result.lambda.low))
                return {};
            result = part;
            result.part = k;
        }
        if (result.kind != RangeHit::Kind::kOne) return result;
        // PointAt, operation by operation.
        const ValueRange i = scale_ * (result.lambda * offsets + travelled_);
        const ValueRange y = result.lambda * rows.offset;
        const ValueRange z = distance_ - result.lambda * distance_;
        result.low = {i.low, y.low, z.low};
        result.high = {i.high, y.high, z.high};
        return result;
    }

    // SphereHit of four rays of the row at once for the sphere `part`, to
    // the last bit: the same operations lane by lane without branches, in
    // GCC's vector extension as FirstBoxHits (the square roots in a loop
    // of their own, which the compiler packs). hits[l].part is `part`
    // where ray l meets it, else -1.
    [[gnu::always_inline]] void SphereHits(
        const double* offsets, int part,
        std::array<Hit, 4>& hits) const requires std::is_same_v<Real, double> {
        constexpr int kLanes = 4;
        using Lanes = double __attribute__((vector_size(kLanes * sizeof(double))));
        using Mask = long long __attribute__((vector_size(kLanes * sizeof(double))));
        const Terms& terms = terms_[part];
        Lanes offset;
        std::memcpy(&offset, offsets, sizeof offset);
        const Lanes lane = scale_ * offset;
        const Lanes quadratic = lane * lane + terms.rowQuadratic;
        const Lanes linear = lane * terms.fromCentreI + terms.rowLinear;
        const Lanes discriminant = linear * linear - quadratic * terms.excess;
        const Mask met = (linear < 0.0) & (discriminant >= 0.0);
        const Lanes radicand = met ? discriminant : Lanes{};
        std::array<double, kLanes> roots{};
        for (int l = 0; l < kLanes; ++l) roots[l] = std::sqrt(radicand[l]);
        Lanes root;
        std::memcpy(&root, roots.data(), sizeof root);
        const Lanes lambda = terms.excess / (root - (met ? linear : Lanes{} - 1.0));
        for (int l = 0; l < kLanes; ++l) {
            hits[l].lambda = lambda[l];
            hits[l].part = met[l] != 0 ? part : -1;
            hits[l].face = SolidFace::kCurved;
        }
    }

    // The points (PointAt's) where four rays of the row meet the sphere
    // `part`, for rays that are known to meet it first (HitsOver's kOne):
    // SphereHits' lambda, then PointAt, the same operations lane by lane,
    // without the hits' bookkeeping. SphereDepths: their depths z alone.
    [[gnu::always_inline]] void SpherePoints(
        const double* offsets, int part, std::array<double, 4>& i, std::array<double, 4>& y,
        std::array<double, 4>& z) const requires std::is_same_v<Real, double> {
        using Lanes = double __attribute__((vector_size(4 * sizeof(double))));
        Lanes offset;
        std::memcpy(&offset, offsets, sizeof offset);
        Lanes lambda;
        SphereLambdas(offset, terms_[part], lambda);
        const Lanes pointI = scale_ * (travelled_ + lambda * offset);
        const Lanes pointY = lambda * rowOffset_;
        const Lanes pointZ = distance_ - lambda * distance_;
        std::memcpy(i.data(), &pointI, sizeof pointI);
        std::memcpy(y.data(), &pointY, sizeof pointY);
        std::memcpy(z.data(), &pointZ, sizeof pointZ);
    }
    [[gnu::always_inline]] void SphereDepths(
        const double* offsets, int part,
        std::array<double, 4>& depths) const requires std::is_same_v<Real, double> {
        using Lanes = double __attribute__((vector_size(4 * sizeof(double))));
        Lanes offset;
        std::memcpy(&offset, offsets, sizeof offset);
        Lanes lambda;
        SphereLambdas(offset, terms_[part], lambda);
        const Lanes depth = distance_ - lambda * distance_;
        std::memcpy(depths.data(), &depth, sizeof depth);
    }

    // Bounds on the depths z of the points where the rays of four pixels
    // of the rows `rows` meet the sphere `part`, pixel by pixel (lane l:
    // the rays whose offsets lie in [lowOffsets[l], highOffsets[l]]), for
    // rays that are known to meet it first, as HitsOver's kOne over ranges
    // that hold every pixel's: HitsOver's range operations for the sphere
    // and PointAt's z, four pixels at once. (Each operation on ranges
    // keeps its result within its result over wider ranges, so the tests
    // HitsOver made over the wider ranges hold for each pixel's.)
    [[gnu::always_inline]] void SphereDepthBounds(
        const RowRange& rows, int part, const std::array<double, 4>& lowOffsets,
        const std::array<double, 4>& highOffsets, std::array<double, 4>& lowZ,
        std::array<double, 4>& highZ) const requires std::is_same_v<Real, double> {
        constexpr int kLanes = 4;
        using Lanes = double __attribute__((vector_size(kLanes * sizeof(double))));
        using Mask = long long __attribute__((vector_size(kLanes * sizeof(double))));
        // A double times a range: the ends swap for a negative factor.
        const auto times = [](double factor, Lanes& low, Lanes& high) {
            const Lanes a = factor * low;
            const Lanes b = factor * high;
            low = factor >= 0.0 ? a : b;
            high = factor >= 0.0 ? b : a;
        };
        // Square(): 0 where the range holds zero.
        const auto square = [](const Lanes& low, const Lanes& high, Lanes& squareLow,
                               Lanes& squareHigh) {
            const Lanes p = low * low;
            const Lanes q = high * high;
            const Mask zero = (low <= 0.0) & (high >= 0.0);
            squareLow = zero ? Lanes{} : (p < q ? p : q);
            squareHigh = p > q ? p : q;
        };
        const Terms& terms = terms_[part];
        const typename RowRange::Part& row = rows.parts[part];
        Lanes laneLow;
        Lanes laneHigh;
        std::memcpy(&laneLow, lowOffsets.data(), sizeof laneLow);
        std::memcpy(&laneHigh, highOffsets.data(), sizeof laneHigh);
        times(scale_, laneLow, laneHigh);
        Lanes quadraticLow;
        Lanes quadraticHigh;
        square(laneLow, laneHigh, quadraticLow, quadraticHigh);
        quadraticLow += row.quadratic.low;
        quadraticHigh += row.quadratic.high;
        Lanes linearLow = laneLow;
        Lanes linearHigh = laneHigh;
        times(terms.fromCentreI, linearLow, linearHigh);
        linearLow += row.linear.low;
        linearHigh += row.linear.high;
        Lanes discriminantLow;
        Lanes discriminantHigh;
        square(linearLow, linearHigh, discriminantLow, discriminantHigh);
        times(terms.excess, quadraticLow, quadraticHigh);
        discriminantLow -= quadraticHigh;
        discriminantHigh -= quadraticLow;
        std::array<double, kLanes> rootLow{};
        std::array<double, kLanes> rootHigh{};
        for (int l = 0; l < kLanes; ++l) {
            rootLow[l] = std::sqrt(discriminantLow[l]);
            rootHigh[l] = std::sqrt(discriminantHigh[l]);
        }
        Lanes rootsLow;
        Lanes rootsHigh;
        std::memcpy(&rootsLow, rootLow.data(), sizeof rootsLow);
        std::memcpy(&rootsHigh, rootHigh.data(), sizeof rootsHigh);
        const Lanes a = terms.excess / (rootsLow - linearHigh);
        const Lanes b = terms.excess / (rootsHigh - linearLow);
        Lanes lambdaLow = a < b ? a : b;
        Lanes lambdaHigh = a > b ? a : b;
        times(distance_, lambdaLow, lambdaHigh);
        const Lanes depthLow = distance_ - lambdaHigh;
        const Lanes depthHigh = distance_ - lambdaLow;
        std::memcpy(lowZ.data(), &depthLow, sizeof depthLow);
        std::memcpy(highZ.data(), &depthHigh, sizeof depthHigh);
    }

    // Whether `part` is a sphere.
    bool IsSphere(int part) const { return ((sphereParts_ >> part) & 1u) != 0; }

    // Whether every part in `parts` is a box.
    bool AllBoxes(unsigned parts) const { return (parts & sphereParts_) == 0; }

    // The rest-frame point at lambda on the row's ray of offset g.
    RestPoint PointAt(Real offset, Real lambda) const {
        return {static_cast<double>(scale_ * (travelled_ + lambda * offset)),
                static_cast<double>(lambda * rowOffset_),
                static_cast<double>(distance_ - lambda * distance_)};
    }

    // The lab time at which the light on a path of length s left the
    // surface: t - s, or t in the contraction view.
    Real EmissionTime(Real pathLength) const {
        return delayed_ ? cameraTime_ - pathLength : cameraTime_;
    }

    // The frame columns whose rays in this row may meet the box
    // [low, high] (conservatively, one column wider on each side).
    ColumnSpan Columns(const RestPoint& low, const RestPoint& high) const {
        ColumnSpan span;
        Interval height;
        if (!HeightInterval(low.y, high.y, height)) return span;
        const Real nearest = std::max(height.near, (distance_ - high.z) / distance_);
        const Real farthest = std::min(height.far, (distance_ - low.z) / distance_);
        if (!(nearest <= farthest)) return span;
        // lambda g must reach [laneLow, laneHigh] for some lambda in
        // [nearest, farthest], both > 0.
        const Real laneLow = low.i / scale_ - travelled_;
        const Real laneHigh = high.i / scale_ - travelled_;
        const Real lowest = std::min(laneLow / nearest, laneLow / farthest);
        const Real highest = std::max(laneHigh / nearest, laneHigh / farthest);
        constexpr Real kSafety = 1;
        const Real firstColumn = std::ceil(geometry::kCameraColumn - ApparentX(highest)) - kSafety;
        const Real lastColumn = std::floor(geometry::kCameraColumn - ApparentX(lowest)) + kSafety;
        constexpr Real kLastColumn = geometry::kFrameWidth - 1;
        if (firstColumn > kLastColumn || lastColumn < 0) return span;
        span.first = static_cast<int>(std::max(firstColumn, Real(0)));
        span.last = static_cast<int>(std::min(lastColumn, kLastColumn));
        return span;
    }

  private:
    struct Interval {
        Real near;
        Real far;
    };

    struct Terms {
        SolidShape shape = SolidShape::kBox;
        // Box: i = a (t beta + lambda g) lies in [low.i, high.i] where
        // lambda g lies in [laneLow, laneHigh]; z in [low.z, high.z] where
        // lambda lies in [depthNear, depthFar].
        Real laneLow = 0;
        Real laneHigh = 0;
        Real depthNear = 0;
        Real depthFar = 0;
        // The row's depth and height slabs together.
        bool rowOpen = false;
        Real rowNear = 0;
        Real rowFar = 0;
        SolidFace rowFace = SolidFace::kFront;
        // Sphere: f = camera - centre in the rest frame, |f|^2 - r^2, and
        // per row y^2 + d^2 and f.(0, y, -d).
        Real fromCentreI = 0;
        Real fromCentreY = 0;
        Real fromCentreZ = 0;
        Real excess = 0;
        Real rowQuadratic = 0;
        Real rowLinear = 0;
    };

    // SphereHits' lambda of four rays that meet the sphere of `terms`.
    template <typename Lanes>
    [[gnu::always_inline]] void SphereLambdas(const Lanes& offset, const Terms& terms,
                                              Lanes& lambda) const {
        constexpr int kLanes = sizeof(Lanes) / sizeof(double);
        const Lanes lane = scale_ * offset;
        const Lanes quadratic = lane * lane + terms.rowQuadratic;
        const Lanes linear = lane * terms.fromCentreI + terms.rowLinear;
        const Lanes discriminant = linear * linear - quadratic * terms.excess;
        std::array<double, kLanes> roots{};
        for (int l = 0; l < kLanes; ++l) roots[l] = std::sqrt(discriminant[l]);
        Lanes root;
        std::memcpy(&root, roots.data(), sizeof root);
        lambda = terms.excess / (root - linear);
    }

    // Where lambda y lies in [low, high]; false when never.
    bool HeightInterval(Real low, Real high, Interval& interval) const {
        constexpr Real kUnbounded = std::numeric_limits<Real>::infinity();
        if (rowOffset_ == 0) {
            interval = {-kUnbounded, kUnbounded};
            return low <= 0 && 0 <= high;
        }
        const Real a = low / rowOffset_;
        const Real b = high / rowOffset_;
        interval = {std::min(a, b), std::max(a, b)};
        return true;
    }

    bool BoxHit(const Terms& terms, Real offset, Real& lambda, SolidFace& face) const {
        if (!terms.rowOpen) return false;
        Real near = terms.rowNear;
        Real far = terms.rowFar;
        face = terms.rowFace;
        if (offset == 0) {
            if (terms.laneLow > 0 || terms.laneHigh < 0) return false;
        } else {
            const Real a = terms.laneLow / offset;
            const Real b = terms.laneHigh / offset;
            // Moving toward +i the ray enters through the leading face.
            const Real laneNear = offset > 0 ? a : b;
            const Real laneFar = offset > 0 ? b : a;
            if (laneNear > near) {
                near = laneNear;
                face = offset > 0 ? SolidFace::kLeading : SolidFace::kTrailing;
            }
            far = std::min(far, laneFar);
        }
        lambda = near;
        return near <= far;
    }

    // |f + lambda D|^2 = r^2 with D = (a g, y, -d): A lambda^2 + 2 B lambda
    // + C = 0; the camera is outside (C > 0), so the near root
    // C / (-B + sqrt(B^2 - A C)) exists where B < 0 and B^2 >= A C.
    bool SphereHit(const Terms& terms, Real offset, Real& lambda, SolidFace& face) const {
        const Real lane = scale_ * offset;
        const Real quadratic = lane * lane + terms.rowQuadratic;
        const Real linear = lane * terms.fromCentreI + terms.rowLinear;
        if (linear >= 0) return false;
        const Real discriminant = linear * linear - quadratic * terms.excess;
        if (discriminant < 0) return false;
        lambda = terms.excess / (std::sqrt(discriminant) - linear);
        face = SolidFace::kCurved;
        return true;
    }

    // BoxHit over ranges of offsets of one sign and of row terms.
    RangeHit BoxHitsOver(const Terms& terms, const typename RowRange::Part& row,
                         ValueRange offset) const {
        using Kind = typename RangeHit::Kind;
        RangeHit hit;
        if (row.shut) {
            hit.kind = Kind::kNone;
            return hit;
        }
        const bool forward = offset.low > 0;
        if (!row.open || (!forward && !(offset.high < 0))) return hit;
        const ValueRange a = terms.laneLow / offset;
        const ValueRange b = terms.laneHigh / offset;
        const ValueRange laneNear = forward ? a : b;
        const ValueRange laneFar = forward ? b : a;
        ValueRange near;
        if (laneNear.low > row.near.high) {
            near = laneNear;
            hit.face = forward ? SolidFace::kLeading : SolidFace::kTrailing;
        } else if (laneNear.high <= row.near.low) {
            near = row.near;
            hit.face = row.face;
        } else {
            return hit;
        }
        const ValueRange far = Smaller(row.far, laneFar);
        if (near.high <= far.low) {
            hit.kind = Kind::kOne;
            hit.lambda = near;
        } else if (near.low > far.high) {
            hit.kind = Kind::kNone;
        }
        return hit;
    }

    // SphereHit over ranges of offsets and of row terms.
    RangeHit SphereHitsOver(const Terms& terms, const typename RowRange::Part& row,
                            ValueRange offset) const {
        using Kind = typename RangeHit::Kind;
        RangeHit hit;
        const ValueRange lane = scale_ * offset;
        const ValueRange quadratic = Square(lane) + row.quadratic;
        const ValueRange linear = lane * terms.fromCentreI + row.linear;
        if (linear.AtOrAbove(0)) {
            hit.kind = Kind::kNone;
            return hit;
        }
        if (!linear.Below(0)) return hit;
        const ValueRange discriminant = Square(linear) - quadratic * terms.excess;
        if (discriminant.Below(0)) {
            hit.kind = Kind::kNone;
            return hit;
        }
        if (!discriminant.AtOrAbove(0)) return hit;
        hit.kind = Kind::kOne;
        hit.face = SolidFace::kCurved;
        hit.lambda = terms.excess / (SquareRoot(discriminant) - linear);
        return hit;
    }

    // The plane point X whose ray has offset g: the inverse of
    // g = X - beta sqrt(X^2 + y^2 + d^2), X = gamma^2 g + gamma beta
    // sqrt(gamma^2 g^2 + y^2 + d^2) (ApparentPosition's formula), or g.
    Real ApparentX(Real offset) const {
        if (!delayed_) return offset;
        const Real scaled = gamma_ * offset;
        return gamma_ * scaled +
               gamma_ * beta_ * std::sqrt(scaled * scaled + rowSquared_ + distanceSquared_);
    }

    const SolidObject& object_;
    Real beta_;
    Real gamma_;
    Real scale_;
    bool delayed_;
    Real travelled_;
    Real cameraTime_;
    Real distance_;
    Real distanceSquared_;
    unsigned sphereParts_ = 0;
    Real rowOffset_ = 0;
    Real rowSquared_ = 0;
    std::array<Terms, SolidObject::kMaxParts> terms_{};
};

}  // namespace relcam
