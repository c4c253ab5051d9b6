#include "imaging/AreaRenderer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "imaging/ApparentPositionModel.h"
#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"
#include "imaging/VectorKernel.h"

namespace relcam {

namespace {

using namespace geometry;

constexpr int kChannels = 3;
constexpr double kWhiteLevel = 255.0;
// The object's extent in column indices: [1/2, 410 1/2].
constexpr double kObjectStart = 0.5;
constexpr double kObjectEnd = kObjectWidth + 0.5;
constexpr double kHalf = 0.5;
// Frame column x sees X in [kCameraColumn - x - 1/2, kCameraColumn - x + 1/2];
// edge e (0..kFrameWidth) is the apparent position kCameraColumn - e + 1/2.
constexpr int kEdges = kFrameWidth + 1;

std::array<int, kChannels> Channels(Colour colour) {
    return {colour.Red(), colour.Green(), colour.Blue()};
}

Colour FromLevels(const std::array<double, kChannels>& levels) {
    // nearbyint rounds half to even in the default rounding mode.
    const auto level = [](double value) {
        return static_cast<std::uint8_t>(std::clamp(std::nearbyint(value), 0.0, kWhiteLevel));
    };
    return Colour::FromRgb(level(levels[0]), level(levels[1]), level(levels[2]));
}

// The average over [lo, hi] of the object and the white around it, or
// nothing when the stretch misses the object.
template <typename Real, typename Part>
bool Average(Real lo, Real hi, Part part, std::array<double, kChannels>& levels) {
    const Real start = std::max(lo, static_cast<Real>(kObjectStart));
    const Real end = std::min(hi, static_cast<Real>(kObjectEnd));
    if (end <= start) return false;
    const Real length = hi - lo;
    const Real white = (length - (end - start)) * static_cast<Real>(kWhiteLevel);
    for (int channel = 0; channel < kChannels; ++channel) {
        levels[channel] = static_cast<double>((part(start, end, channel) + white) / length);
    }
    return true;
}

// ---- The fast renderer -------------------------------------------------
//
// Per row pair (rows y and -y share y^2, so every edge, weight and column
// range below serves both; the contraction view's edges do not depend on
// the row at all and are computed once per frame):
//
// 1. Column range. The forward map gives the apparent positions of the
//    object's ends, column indices 1/2 and 410 1/2; the edges between them,
//    widened by one edge on either side, are evaluated, and the range is
//    widened further while an end edge's column index still lies inside
//    the object (the map is strictly increasing, so the columns that see
//    the object are one run). The run's end columns that miss the object
//    are trimmed off; every column in between sees it (see Accuracy).
// 2. Edges: the inverse map in double at the range's edges, vectorised
//    (VectorKernel.h).
// 3. Weights per column, vectorised: the stretch [lo, hi] splits into the
//    object pixels (or white stretches beyond the object) a and b that hold
//    its ends and the whole object pixels a+1..b-1 between them, so
//      level = (S[b-1] - S[a]) * r + C[a] * wa + C[b] * wb,
//    r = 1/(hi - lo), with the row's prefix sums S and colours C; index 0
//    stands for all the white before the object, 411 for all after it,
//    both with white colour, wa = (a + 1/2 - lo) r, wb = (hi - (b - 1/2)) r.
//    Where [lo, hi] lies in one object pixel (a = b) the sum term is
//    S[a] - S[a] = 0, wa = 1 and wb = 0: the level is C[a], exactly.
// 4. Per row pair the prefix sums and colours of both rows, B G R A of the
//    lower row and of the upper in the eight lanes of a table entry, as
//    float (sums up to 410 * 255 are exact integers); then each column's
//    eight levels from the entries S[max(b-1, a)], S[a], C[a], C[b] in
//    float, rounded half to even and packed into the two rows' words.
//
// Accuracy. The edges differ from the long double ones by about 1e-11 at
// most (terms below 2e4, a few roundings each); a level moves by at most
// 255 / (hi - lo) per unit of edge, and hi - lo >= 1 - beta >= 0.01, so by
// below 1e-6. The float evaluation of the level (every term non-negative,
// sum at most 255) errs by below 1e-4. So a level is the reference's
// except where the exact average lies within about 1e-4 of a half, where
// it may round the other way: one level apart at most. The same bounds
// keep the computed edges strictly decreasing (true neighbours differ by
// at least sqrt((1 - beta)/(1 + beta)) > 0.07 in the camera view,
// 1 - beta in the light-travel view and gamma in the contraction view),
// so every column of a trimmed run sees the object with hi > lo.
//
// No fused multiply-adds (relcam_exact_floating_point): every instruction
// set computes the same frame.

using Word = Raster::Word;

// Edge e (0..kFrameWidth) lies at the apparent position kEdgeOrigin - e.
constexpr double kEdgeOrigin = kCameraColumn + kHalf;
// The lanes of a table entry: B, G, R, A of the lower row, then of the
// upper, a word's bytes in the order they lie in memory.
constexpr int kLanes = 8;
constexpr int kBytesPerWord = 4;
static_assert(std::endian::native == std::endian::little, "lanes are bytes of 0xAARRGGBB");
// Table entries: 0 white before the object, 1..410 the object, 411 white
// after it.
constexpr int kWhiteAfter = kObjectWidth + 1;
constexpr int kEntries = kObjectWidth + 2;
// Adding and subtracting 1.5 * 2^23 rounds a float in [0, 2^22) to an
// integer, halves to even, in the default rounding mode.
constexpr float kFloatRoundMagic = 12582912.0f;

struct InverseTerms {
    double beta;
    double gamma;
    double travelled;  // t * beta
    double rowTerm;    // y^2 + d^2
};

// ColumnIndexAt in double.
template <ViewKind kView>
inline double EdgeIndex(double apparentX, const InverseTerms& terms) {
    if constexpr (kView == ViewKind::kContraction) {
        return terms.gamma * (apparentX + terms.travelled);
    } else {
        const double w = apparentX - terms.beta * std::sqrt(apparentX * apparentX + terms.rowTerm);
        if constexpr (kView == ViewKind::kLightTravel) return w + terms.travelled;
        return terms.gamma * (w + terms.travelled);
    }
}

double EdgeIndex(ViewKind view, int edge, const InverseTerms& terms) {
    const double apparentX = kEdgeOrigin - static_cast<double>(edge);
    switch (view) {
        case ViewKind::kContraction:
            return EdgeIndex<ViewKind::kContraction>(apparentX, terms);
        case ViewKind::kLightTravel:
            return EdgeIndex<ViewKind::kLightTravel>(apparentX, terms);
        case ViewKind::kCamera:
            break;
    }
    return EdgeIndex<ViewKind::kCamera>(apparentX, terms);
}

// The column indices of edges first..last, bit for bit EdgeIndex's.
template <ViewKind kView>
inline void EdgeRun(const InverseTerms& terms, int first, int last, double* edges) {
    for (int edge = first; edge <= last; ++edge) {
        edges[edge] = EdgeIndex<kView>(kEdgeOrigin - static_cast<double>(edge), terms);
    }
}

RELCAM_VECTOR_KERNEL
void ComputeEdges(ViewKind view, const InverseTerms& terms, int first, int last, double* edges) {
    switch (view) {
        case ViewKind::kContraction:
            EdgeRun<ViewKind::kContraction>(terms, first, last, edges);
            return;
        case ViewKind::kLightTravel:
            EdgeRun<ViewKind::kLightTravel>(terms, first, last, edges);
            return;
        case ViewKind::kCamera:
            break;
    }
    EdgeRun<ViewKind::kCamera>(terms, first, last, edges);
}

// Step 4's tables of one row pair.
struct PairTables {
    struct Entry {
        alignas(64) float sums[kLanes];  // S[k]: entries 1..k
        float colours[kLanes];           // C[k]
    };
    Entry entries[kEntries];
};
// The kernels address entries by byte offset: an index times 64 is no
// addressing mode of its own.
constexpr std::uint32_t kEntryBytes = sizeof(PairTables::Entry);
static_assert(kEntryBytes == 2 * kLanes * sizeof(float));

const PairTables::Entry& EntryAt(const PairTables& tables, std::uint32_t offset) {
    return *reinterpret_cast<const PairTables::Entry*>(
        reinterpret_cast<const unsigned char*>(tables.entries) + offset);
}

// Step 3's weights by frame column.
struct ColumnWeights {
    // Entry offsets (index times kEntryBytes) of a, b and max(b - 1, a).
    alignas(64) std::uint32_t first[kFrameWidth];
    alignas(64) std::uint32_t last[kFrameWidth];
    alignas(64) std::uint32_t high[kFrameWidth];
    alignas(64) float whole[kFrameWidth];        // r
    alignas(64) float firstWeight[kFrameWidth];  // wa
    alignas(64) float lastWeight[kFrameWidth];   // wb
};

// Columns first..last, which all see the object (lo < 410 1/2, hi > 1/2).
// The choices are made on integers and bits: a comparison or a choice of
// doubles (std::min, ?:) would keep the compiler, which must not raise
// floating-point exceptions the source does not, from vectorising the loop.
RELCAM_VECTOR_KERNEL
void ComputeWeights(const double* edges, int first, int last, ColumnWeights& weights) {
    constexpr float kOne = 1.0f;
    std::uint32_t oneBits;
    std::memcpy(&oneBits, &kOne, sizeof oneBits);
    for (int x = first; x <= last; ++x) {
        const double hi = edges[x];
        const double lo = edges[x + 1];
        // Below 1/2 the index 0 (white), from 410 1/2 on the index 411;
        // truncation is the floor for the positive values it keeps.
        const std::int32_t a = std::max(static_cast<std::int32_t>(lo + kHalf), 0);
        const std::int32_t b = std::min(static_cast<std::int32_t>(hi + kHalf), kWhiteAfter);
        const double whole = 1.0 / (hi - lo);
        const auto firstWeight = static_cast<float>(((a + kHalf) - lo) * whole);
        const auto lastWeight = static_cast<float>((hi - (b - kHalf)) * whole);
        // Inside one object pixel (a = b): C[a] with weight 1, exactly.
        const std::uint32_t inside = a == b ? ~std::uint32_t{0} : 0;
        std::uint32_t firstBits;
        std::uint32_t lastBits;
        std::memcpy(&firstBits, &firstWeight, sizeof firstBits);
        std::memcpy(&lastBits, &lastWeight, sizeof lastBits);
        firstBits = (oneBits & inside) | (firstBits & ~inside);
        lastBits &= ~inside;
        weights.first[x] = static_cast<std::uint32_t>(a) * kEntryBytes;
        weights.last[x] = static_cast<std::uint32_t>(b) * kEntryBytes;
        weights.high[x] = static_cast<std::uint32_t>(std::max(b - 1, a)) * kEntryBytes;
        weights.whole[x] = static_cast<float>(whole);
        std::memcpy(&weights.firstWeight[x], &firstBits, sizeof firstBits);
        std::memcpy(&weights.lastWeight[x], &lastBits, sizeof lastBits);
    }
}

#if defined(__GNUC__)
// GCC's and Clang's vector types: the running sums stay in one register.
typedef std::uint32_t WordLanes __attribute__((vector_size(kLanes * sizeof(std::uint32_t))));
typedef std::int32_t IntLanes __attribute__((vector_size(kLanes * sizeof(std::int32_t))));
typedef float FloatLanes __attribute__((vector_size(kLanes * sizeof(float))));
#endif

RELCAM_VECTOR_KERNEL
void FillTables(const Word* lower, const Word* upper, PairTables& tables) {
    for (int lane = 0; lane < kLanes; ++lane) {
        tables.entries[0].sums[lane] = 0.0f;
        tables.entries[0].colours[lane] = static_cast<float>(kWhiteLevel);
        tables.entries[kWhiteAfter].colours[lane] = static_cast<float>(kWhiteLevel);
    }
#if defined(__GNUC__)
    // Each word's bytes into its four lanes, by shifts: the compilers turn
    // a conversion of eight bytes into eight integers into single-byte
    // moves. The words are made opaque for BlendRows.
    constexpr Word kByte = 8;
    constexpr Word kByteMask = 0xFF;
    const WordLanes shifts = {0, kByte, 2 * kByte, 3 * kByte, 0, kByte, 2 * kByte, 3 * kByte};
    const WordLanes byteMask = WordLanes{} + kByteMask;
    IntLanes running{};
    for (int index = 1; index <= kObjectWidth; ++index) {
        const Word lowerWord = lower[kObjectWidth - index] | Raster::kOpaque;
        const Word upperWord = upper[kObjectWidth - index] | Raster::kOpaque;
        const WordLanes words = {lowerWord, lowerWord, lowerWord, lowerWord,
                                 upperWord, upperWord, upperWord, upperWord};
        const auto levels = reinterpret_cast<IntLanes>((words >> shifts) & byteMask);
        running += levels;
        const FloatLanes sums = __builtin_convertvector(running, FloatLanes);
        const FloatLanes colours = __builtin_convertvector(levels, FloatLanes);
        std::memcpy(tables.entries[index].sums, &sums, sizeof sums);
        std::memcpy(tables.entries[index].colours, &colours, sizeof colours);
    }
    const FloatLanes sums = __builtin_convertvector(running, FloatLanes);
    std::memcpy(tables.entries[kWhiteAfter].sums, &sums, sizeof sums);
#else
    std::int32_t running[kLanes] = {};
    for (int index = 1; index <= kObjectWidth; ++index) {
        const Word words[] = {lower[kObjectWidth - index] | Raster::kOpaque,
                              upper[kObjectWidth - index] | Raster::kOpaque};
        std::uint8_t levels[kLanes];
        std::memcpy(levels, words, sizeof levels);
        PairTables::Entry& entry = tables.entries[index];
        for (int lane = 0; lane < kLanes; ++lane) {
            running[lane] += levels[lane];
            entry.sums[lane] = static_cast<float>(running[lane]);
            entry.colours[lane] = static_cast<float>(levels[lane]);
        }
    }
    for (int lane = 0; lane < kLanes; ++lane) {
        tables.entries[kWhiteAfter].sums[lane] = static_cast<float>(running[lane]);
    }
#endif
}

// Each level plus 1.5 * 2^23 is a float whose low byte is the level
// rounded half to even (levels lie in [0, 255 + 1e-4]). Every entry's
// alpha lanes hold 255, so their level is 255 times the sum of the
// weights, (hi - lo) r = 1: the words come out opaque.
RELCAM_VECTOR_KERNEL
void BlendRows(const PairTables& tables, const ColumnWeights& weights, int first, int last,
               Word* lower, Word* upper) {
    for (int x = first; x <= last; ++x) {
        const PairTables::Entry& high = EntryAt(tables, weights.high[x]);
        const PairTables::Entry& a = EntryAt(tables, weights.first[x]);
        const PairTables::Entry& b = EntryAt(tables, weights.last[x]);
        const float whole = weights.whole[x];
        const float firstWeight = weights.firstWeight[x];
        const float lastWeight = weights.lastWeight[x];
        std::uint8_t levels[kLanes];
        for (int lane = 0; lane < kLanes; ++lane) {
            const float level = (high.sums[lane] - a.sums[lane]) * whole +
                                a.colours[lane] * firstWeight + b.colours[lane] * lastWeight;
            const float biased = level + kFloatRoundMagic;
            std::uint32_t bits;
            std::memcpy(&bits, &biased, sizeof bits);
            levels[lane] = static_cast<std::uint8_t>(bits);
        }
        Word lowerWord;
        Word upperWord;
        std::memcpy(&lowerWord, levels, kBytesPerWord);
        std::memcpy(&upperWord, levels + kBytesPerWord, kBytesPerWord);
        lower[x] = lowerWord;
        upper[x] = upperWord;
    }
}

// The apparent position of the real column index `index`: ApparentPosition
// in double, for step 1's estimate only.
double ApparentPositionOf(double index, const RenderState& state, double rowTerm) {
    const double gamma = state.lorentzFactor;
    const double rest = state.view == ViewKind::kLightTravel ? index : index / gamma;
    const double w = rest - state.cameraTime * state.speedRatio;
    if (state.view == ViewKind::kContraction) return w;
    return std::sqrt(gamma * gamma * w * w + rowTerm) * (gamma * state.speedRatio) +
           gamma * gamma * w;
}

// The edge (clamped to 0..kFrameWidth) at apparent position `apparentX`,
// rounded down (`up` false) or up.
int EdgeNear(double apparentX, bool up) {
    const double edge = std::clamp(kEdgeOrigin - apparentX, 0.0, static_cast<double>(kFrameWidth));
    return static_cast<int>(up ? std::ceil(edge) : std::floor(edge));
}

struct ColumnRange {
    int first;
    int last;  // first > last: no column sees the object
};

// Steps 1 to 3 for one row pair (any row in the contraction view).
ColumnRange PrepareColumns(const RenderState& state, const InverseTerms& terms, double* edges,
                           ColumnWeights& weights) {
    // Edges up to `first` have indices >= 410 1/2, edges from `last` on
    // indices <= 1/2; the estimates are widened by one edge, then checked.
    int first =
        std::max(EdgeNear(ApparentPositionOf(kObjectEnd, state, terms.rowTerm), false) - 1, 0);
    int last = std::min(EdgeNear(ApparentPositionOf(kObjectStart, state, terms.rowTerm), true) + 1,
                        kFrameWidth);
    ComputeEdges(state.view, terms, first, last, edges);
    while (first > 0 && edges[first] < kObjectEnd) {
        --first;
        edges[first] = EdgeIndex(state.view, first, terms);
    }
    while (last < kFrameWidth && edges[last] > kObjectStart) {
        ++last;
        edges[last] = EdgeIndex(state.view, last, terms);
    }
    // Columns first..last-1 lie between those edges; trim the ends that
    // miss the object.
    const auto sees = [edges](int x) {
        return edges[x] > kObjectStart && edges[x + 1] < kObjectEnd && edges[x] > edges[x + 1];
    };
    int firstColumn = first;
    int lastColumn = last - 1;
    while (firstColumn <= lastColumn && !sees(firstColumn)) ++firstColumn;
    while (lastColumn >= firstColumn && !sees(lastColumn)) --lastColumn;
    if (firstColumn <= lastColumn) ComputeWeights(edges, firstColumn, lastColumn, weights);
    return {firstColumn, lastColumn};
}

}  // namespace

void RenderAreaFrame(Raster& frame, const Raster& objectPicture, const RenderState& state) {
    const bool standardSizes = frame.Width() == kFrameWidth && frame.Height() == kFrameHeight &&
                               objectPicture.Width() == kObjectWidth &&
                               objectPicture.Height() == kObjectHeight;
    if (!standardSizes) {
        // Odd sizes only come from tests and tools; the clipped per-pixel
        // definition handles them.
        RenderAreaFrameReference(frame, objectPicture, state);
        return;
    }
    alignas(64) double edges[kEdges];
    ColumnWeights weights;
    PairTables tables;
    const double distanceSquared =
        static_cast<double>(static_cast<long long>(state.cameraDistance) * state.cameraDistance);
    InverseTerms terms{state.speedRatio, state.lorentzFactor, state.cameraTime * state.speedRatio,
                       distanceSquared};
    const bool perRow = state.view != ViewKind::kContraction;
    ColumnRange columns{0, -1};
    if (!perRow) columns = PrepareColumns(state, terms, edges, weights);
    for (int offset = 0; offset <= kLastObjectRow - kCameraRow; ++offset) {
        if (perRow) {
            terms.rowTerm = static_cast<double>(offset) * offset + distanceSquared;
            columns = PrepareColumns(state, terms, edges, weights);
        }
        if (columns.first > columns.last) continue;
        const int lower = kCameraRow + offset;
        const int upper = kCameraRow - offset;
        FillTables(objectPicture.Row(lower), objectPicture.Row(upper), tables);
        BlendRows(tables, weights, columns.first, columns.last, frame.Row(lower), frame.Row(upper));
    }
    DrawCameraMarker(frame, state);
}

void RenderAreaFrameReference(Raster& frame, const Raster& objectPicture,
                              const RenderState& state) {
    using Wide = long double;
    std::array<double, kChannels> levels{};
    for (int j = kFirstObjectRow; j <= kLastObjectRow; ++j) {
        const double rowOffset = j - kCameraRow;
        const auto columnIndex = [&](Wide apparentX) {
            return ColumnIndexAt(apparentX, rowOffset, state.cameraTime, state.speedRatio,
                                 state.lorentzFactor, state.cameraDistance, state.view);
        };
        // Each object pixel's overlap with [start, end], weighted by its colour.
        const auto part = [&](Wide start, Wide end, int channel) {
            Wide sum = 0;
            const int first = static_cast<int>(std::floor(start + kHalf));
            const int last = std::min(static_cast<int>(std::floor(end + kHalf)), kObjectWidth);
            for (int index = std::max(first, 1); index <= last; ++index) {
                const Wide overlap = std::min(end, index + static_cast<Wide>(kHalf)) -
                                     std::max(start, index - static_cast<Wide>(kHalf));
                if (overlap > 0) {
                    sum += overlap *
                           Channels(objectPicture.GetPixel(kObjectWidth - index, j))[channel];
                }
            }
            return sum;
        };
        for (int x = 0; x < kFrameWidth; ++x) {
            const Wide centre = static_cast<Wide>(kCameraColumn - x);
            if (Average(columnIndex(centre - kHalf), columnIndex(centre + kHalf), part, levels)) {
                frame.SetPixel(x, j, FromLevels(levels));
            }
        }
    }
    DrawCameraMarker(frame, state);
}

void RenderSampledFrame(Raster& frame, const Raster& objectPicture, const RenderState& state) {
    if (state.sampling == Sampling::kArea) {
        RenderAreaFrame(frame, objectPicture, state);
    } else {
        RenderFrame(frame, objectPicture, state);
    }
}

}  // namespace relcam
