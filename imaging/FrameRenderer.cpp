#include "imaging/FrameRenderer.h"

#include <cmath>
#include <cstdint>

#include "imaging/ApparentPositionModel.h"
#include "imaging/AreaRenderer.h"
#include "imaging/Geometry.h"
#include "imaging/ReferenceRenderer.h"
#include "imaging/SkyProjection.h"
#include "imaging/VectorKernel.h"

// How the fast object pass stays exact.
//
// Camera view. ApparentX = sqrt(A_i + C_y) * (gamma*beta) + B_i with, per
// column index i,
//   w_i = i/gamma - t*beta,  A_i = gamma^2 * w_i^2,  B_i = gamma^2 * w_i,
// and per row C_y = y^2 + d^2. A_i and B_i are formed in long double once per
// frame (410 columns) and rounded to double; every pixel then costs one
// double sqrt, one multiply and one add. Rows y and -y have the same C_y and
// so land on the same columns: 150 row kernels serve the 299 rows.
//
// With u = 2^-53, the double result x differs from the long double result
// rounded to double by at most about 7u * (|P| + |B|), P = sqrt(..)*gamma*beta
// (each of the five roundings contributes at most u of its operand). Where
// x lies further than kTieTolerance * (|P| + |B|) = 256u * (|P| + |B|) from a
// half-integer, both round to the same integer. The rare pixels closer to a
// tie are recomputed in long double, exactly as the reference does.
//
// Light-travel view. The same kernel with w_i = i - t*beta. The bound above
// uses only that A_i and C_y are not negative, that C_y (at most
// 149^2 + 500^2) is an exact double, and that A_i, B_i and gamma*beta are the
// long double values rounded once to double; it bounds the error relative to
// |P| + |B|, which the kernel computes per pixel, so it holds for any w_i.
// What grows is the size: |B_i| = gamma^2 |i - t*beta| instead of
// gamma |i - gamma*t*beta|. In a run t <= 1020/(beta*gamma) + 1/2, so
// |w_i| <= max(410, 1020/gamma + 1) and |B_i| <= 50.25 * 410 < 2.1e4
// (beta = 0.99); P = gamma*beta*sqrt(A_i + C_y) stays below 2.1e4 as well.
// Even at t = 10149, |P| + |B| < 2^21. So x stays far inside |x| < 2^51,
// where kRoundMagic rounds exactly, and the tie band
// 2^-45 * (|P| + |B|) stays narrower than 2^-24, so fallbacks remain as rare
// as in the camera view. While the object recedes (w_i < 0), x = P + B
// cancels down to about (1 - beta) |B|; the bound, taken on |P| + |B| and
// not on |x|, covers that.
//
// Contraction view. ApparentX = w_i depends on the column index alone, so
// one column map, the long double values of the reference rounded half to
// even (410 evaluations per frame), serves every row; ties are decided there
// exactly as the reference decides them.
//
// Results must not depend on contraction into fused multiply-adds, so the
// file is compiled with -ffp-contract=off.

namespace relcam {

namespace {

using namespace geometry;

// Column arrays padded to whole vector registers (8 doubles).
constexpr int kPaddedColumns = (kObjectWidth + 7) / 8 * 8;

// Adding and subtracting 1.5 * 2^52 rounds a double of magnitude below 2^51
// to an integer, halves to even, in the default rounding mode.
constexpr double kRoundMagic = 6755399441055744.0;

// 2^-45 = 256 ulp of 1: generous against the ~7 ulp error bound above.
constexpr double kTieTolerance = 1.0 / 35184372088832.0;

constexpr double kHalf = 0.5;

struct ColumnTerms {
    alignas(64) double quadratic[kPaddedColumns];  // A_i = gamma^2 w_i^2
    alignas(64) double linear[kPaddedColumns];     // B_i = gamma^2 w_i
};

struct RowColumns {
    alignas(64) std::int32_t column[kPaddedColumns];  // frame column per column index
};

// The per-column terms of the camera and light-travel views.
void ComputeColumnTerms(const RenderState& state, ColumnTerms& terms) {
    using Wide = long double;
    const Wide gamma = state.lorentzFactor;
    const Wide gammaSquared = gamma * gamma;
    for (int k = 0; k < kObjectWidth; ++k) {
        const Wide w =
            LabPosition(k + 1, state.cameraTime, state.speedRatio, state.lorentzFactor, state.view);
        terms.quadratic[k] = static_cast<double>(gammaSquared * (w * w));
        terms.linear[k] = static_cast<double>(gammaSquared * w);
    }
    for (int k = kObjectWidth; k < kPaddedColumns; ++k) {
        terms.quadratic[k] = 0.0;
        terms.linear[k] = 0.0;
    }
}

// Frame columns of one row pair; returns whether any pixel lies near a
// rounding tie. Compiled for several instruction sets and chosen at load
// time (VectorKernel.h), so the binary runs on any x86-64 and uses AVX2
// where present.
RELCAM_VECTOR_KERNEL
bool ComputeRowColumns(const ColumnTerms& terms, double rowTerm, double gammaBeta,
                       RowColumns& out) {
    int anyNearTie = 0;  // an int, not a bool: the OR reduction then vectorises
    for (int k = 0; k < kPaddedColumns; ++k) {
        const double projected = std::sqrt(terms.quadratic[k] + rowTerm) * gammaBeta;
        const double apparentX = projected + terms.linear[k];
        const double rounded = (apparentX + kRoundMagic) - kRoundMagic;
        const double tolerance = (projected + std::fabs(terms.linear[k])) * kTieTolerance;
        const int nearTie = std::fabs(apparentX - rounded) >= kHalf - tolerance;
        out.column[k] = kCameraColumn - static_cast<std::int32_t>(rounded);
        anyNearTie |= nearTie;
    }
    return anyNearTie != 0;
}

// Frame columns of one row in long double, exactly as the reference. A row
// with a pixel near a rounding tie is recomputed whole this way: such rows
// are rare (exact ties need special speeds, such as 0.60 with no distance),
// so this costs nothing on average and keeps the kernel simple. The
// contraction view computes its one column map this way.
void ComputeRowColumnsExactly(const RenderState& state, int rowOffset, RowColumns& out) {
    for (int k = 0; k < kObjectWidth; ++k) {
        const double apparentX =
            ApparentPosition(k + 1, rowOffset, state.cameraTime, state.speedRatio,
                             state.lorentzFactor, state.cameraDistance, state.view);
        out.column[k] = static_cast<std::int32_t>(kCameraColumn - RoundHalfEven(apparentX));
    }
}

// Rising column index i = k + 1 reads picture column kObjectWidth - i and
// writes in that order, so where columns collapse the largest i wins.
void TransferRow(const Raster::Word* source, Raster::Word* target, const RowColumns& columns) {
    for (int k = 0; k < kObjectWidth; ++k) {
        const auto column = static_cast<std::uint32_t>(columns.column[k]);
        if (column < static_cast<std::uint32_t>(kFrameWidth))
            target[column] = source[kObjectWidth - 1 - k];
    }
}

// The object pass of the camera and light-travel views, row pair by row pair.
void TransferKernelRows(Raster& frame, const Raster& objectPicture, const RenderState& state,
                        RowColumns& columns) {
    ColumnTerms terms;
    ComputeColumnTerms(state, terms);
    const double gammaBeta = static_cast<double>(static_cast<long double>(state.lorentzFactor) *
                                                 static_cast<long double>(state.speedRatio));
    const double distanceSquared =
        static_cast<double>(static_cast<long long>(state.cameraDistance) * state.cameraDistance);

    for (int offset = 0; offset <= kLastObjectRow - kCameraRow; ++offset) {
        const double rowTerm = static_cast<double>(offset) * offset + distanceSquared;
        if (ComputeRowColumns(terms, rowTerm, gammaBeta, columns))
            ComputeRowColumnsExactly(state, offset, columns);
        const int below = kCameraRow + offset;
        const int above = kCameraRow - offset;
        TransferRow(objectPicture.Row(below), frame.Row(below), columns);
        if (offset != 0) TransferRow(objectPicture.Row(above), frame.Row(above), columns);
    }
}

}  // namespace

void ClearToBackground(Raster& frame, const Raster& background) {
    frame.Draw(0, 0, background);
}

void RenderFreshFrame(Raster& frame, const Raster& background, const Raster& objectPicture,
                      const RenderState& state) {
    ClearToBackground(frame, background);
    RenderSampledFrame(frame, objectPicture, state);
}

Raster FreshFrame(const Raster& objectPicture, const RenderState& state) {
    Raster frame(kFrameWidth, kFrameHeight);
    RenderSampledFrame(frame, objectPicture, state);
    return frame;
}

void RenderFrame(Raster& frame, const Raster& objectPicture, const RenderState& state) {
    const bool standardSizes = frame.Width() == kFrameWidth && frame.Height() == kFrameHeight &&
                               objectPicture.Width() == kObjectWidth &&
                               objectPicture.Height() == kObjectHeight;
    if (!standardSizes) {
        // Odd sizes only come from tests and tools; the clipped per-pixel
        // path handles them with the same result.
        RenderFrameReference(frame, objectPicture, state);
        return;
    }

    RowColumns columns;
    if (state.view == ViewKind::kContraction) {
        constexpr int kAnyRowOffset = 0;
        ComputeRowColumnsExactly(state, kAnyRowOffset, columns);
        for (int j = kFirstObjectRow; j <= kLastObjectRow; ++j)
            TransferRow(objectPicture.Row(j), frame.Row(j), columns);
    } else {
        TransferKernelRows(frame, objectPicture, state, columns);
    }
    DrawCameraMarker(frame, state);
}

int MarkerColumn(const RenderState& state) {
    return static_cast<int>(geometry::kCameraColumn - RoundHalfEven(CameraMarkerPosition(
                                                          state.speedRatio, state.lorentzFactor,
                                                          state.cameraDistance, state.view)));
}

namespace {

void DrawMarkerRing(Raster& frame, int centre) {
    using namespace geometry;
    frame.CurrentPen() = Raster::Pen{colours::kBlack, kMarkerPenWidth};
    frame.SetBrush(colours::kWhite);
    frame.Ellipse(centre - kMarkerRadius, kCameraRow - kMarkerRadius, centre + kMarkerRadius,
                  kCameraRow + kMarkerRadius);
}

}  // namespace

void DrawCameraMarker(Raster& frame, const RenderState& state) {
    if (state.projection == Projection::kSky) return;
    DrawMarkerRing(frame, MarkerColumn(state));
}

void DrawSkyCameraMarker(Raster& frame, const RenderState& state) {
    const int plane = MarkerColumn(state);
    if (plane < 0 || plane >= frame.Width()) return;
    // On the camera's row the sky point stays on the row (same azimuth).
    const FramePoint sky = SkyProjection::SkyPoint(
        state.cameraDistance, {static_cast<double>(plane), static_cast<double>(kCameraRow)});
    DrawMarkerRing(frame, static_cast<int>(std::lround(sky.column)));
}

}  // namespace relcam
