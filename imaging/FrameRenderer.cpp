#include "imaging/FrameRenderer.h"

#include <cmath>
#include <cstdint>

#include "imaging/ApparentPositionModel.h"
#include "imaging/Geometry.h"
#include "imaging/ReferenceRenderer.h"

// How the fast object pass stays exact.
//
// ApparentX = sqrt(A_i + C_y) * (gamma*beta) + B_i with, per column index i,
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

void ComputeColumnTerms(const RenderState& state, ColumnTerms& terms) {
    using Wide = long double;
    const Wide beta = state.speedRatio;
    const Wide gamma = state.lorentzFactor;
    const Wide gammaSquared = gamma * gamma;
    const Wide travelled = static_cast<Wide>(state.cameraTime) * beta;
    for (int k = 0; k < kPaddedColumns; ++k) {
        if (k >= kObjectWidth) {
            terms.quadratic[k] = 0.0;
            terms.linear[k] = 0.0;
            continue;
        }
        const Wide w = static_cast<Wide>(k + 1) / gamma - travelled;
        terms.quadratic[k] = static_cast<double>(gammaSquared * (w * w));
        terms.linear[k] = static_cast<double>(gammaSquared * w);
    }
}

// Frame columns of one row pair; returns whether any pixel lies near a
// rounding tie. Compiled for several instruction sets and chosen at load
// time, so the binary runs on any x86-64 and uses AVX2 where present.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("arch=x86-64-v4", "arch=x86-64-v3", "arch=x86-64-v2", "default")))
#endif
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

// A row with a pixel near a rounding tie is recomputed whole in long double.
// Such rows are rare (exact ties need special speeds, such as 0.60 with no
// distance), so this costs nothing on average and keeps the kernel simple.
void ResolveNearTies(const RenderState& state, int rowOffset, RowColumns& out) {
    for (int k = 0; k < kObjectWidth; ++k) {
        const double apparentX =
            ApparentPosition(k + 1, rowOffset, state.cameraTime, state.speedRatio,
                             state.lorentzFactor, state.cameraDistance);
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

}  // namespace

void ClearToBackground(Raster& frame, const Raster& background) {
    frame.Draw(0, 0, background);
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

    ColumnTerms terms;
    RowColumns columns;
    ComputeColumnTerms(state, terms);
    const double gammaBeta = static_cast<double>(static_cast<long double>(state.lorentzFactor) *
                                                 static_cast<long double>(state.speedRatio));
    const double distanceSquared =
        static_cast<double>(static_cast<long long>(state.cameraDistance) * state.cameraDistance);

    for (int offset = 0; offset <= kLastObjectRow - kCameraRow; ++offset) {
        const double rowTerm = static_cast<double>(offset) * offset + distanceSquared;
        if (ComputeRowColumns(terms, rowTerm, gammaBeta, columns))
            ResolveNearTies(state, offset, columns);
        const int below = kCameraRow + offset;
        const int above = kCameraRow - offset;
        TransferRow(objectPicture.Row(below), frame.Row(below), columns);
        if (offset != 0) TransferRow(objectPicture.Row(above), frame.Row(above), columns);
    }
    DrawCameraMarker(frame, state);
}

void DrawCameraMarker(Raster& frame, const RenderState& state) {
    using namespace geometry;
    const long markerX =
        kCameraColumn - RoundHalfEven(CameraMarkerPosition(state.speedRatio, state.lorentzFactor,
                                                           state.cameraDistance));
    frame.CurrentPen() = Raster::Pen{colours::kBlack, kMarkerPenWidth};
    frame.SetBrush(colours::kWhite);
    const int centre = static_cast<int>(markerX);
    frame.Ellipse(centre - kMarkerRadius, kCameraRow - kMarkerRadius, centre + kMarkerRadius,
                  kCameraRow + kMarkerRadius);
}

}  // namespace relcam
