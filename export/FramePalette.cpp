/*
 * Reduces the pixel colours of one picture, or of several sampled frames, to a palette of at most
 * 256 entries and fills a table that turns a 24-bit colour into its entry's index. Both ways in
 * end in Build, which takes a colour histogram, fixes white and black as entries 0 and 1 and fills
 * the rest, exactly if the colours fit, else by MedianCut followed by Refine. For sampled colours
 * MapEveryColour must follow Build, as it needs the finished entries to extend the table to
 * colours that were never counted. After that Map is a plain table lookup per pixel.
 */
#include "export/FramePalette.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <span>
#include <unordered_map>
#include <utility>

namespace relcam {

namespace {

constexpr int kChannels = 3;
// Channel 0 is red, 1 green, 2 blue, matching 0xRRGGBB.
constexpr int kChannelShift[kChannels] = {16, 8, 0};
constexpr std::uint32_t kChannelMask = 0xFF;
// One table slot for each of the 2^24 = 16,777,216 colours, so a masked colour can index the table
// without a bounds check.
constexpr std::size_t kColourSpace = std::size_t{1} << 24;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;
// Entries kept exact for the background and the marker.
constexpr int kReservedEntries = 2;
// Lloyd iterations after the median cut; the centres settle within a few.
constexpr int kRefinements = 8;

// The level 0 to 255 of one channel: for 0x123456, channel 1 gives 0x34.
int Channel(std::uint32_t rgb, int channel) {
    return static_cast<int>((rgb >> kChannelShift[channel]) & kChannelMask);
}

struct WeightedColour {
    std::uint32_t rgb;
    // A whole pixel count, kept as double for the means. It must be positive, as Mean divides by
    // the sum of the weights.
    double weight;  // pixels of the picture with this colour
};

// At most 3 x 255^2 = 195075. No root is taken, since the callers only compare or add distances
// and whole numbers keep ties exact.
std::int64_t SquaredDistance(std::uint32_t a, std::uint32_t b) {
    std::int64_t sum = 0;
    for (int channel = 0; channel < kChannels; ++channel) {
        const std::int64_t d = Channel(a, channel) - Channel(b, channel);
        sum += d * d;
    }
    return sum;
}

std::size_t Nearest(std::uint32_t rgb, const std::vector<std::uint32_t>& palette) {
    std::size_t best = 0;
    std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
    for (std::size_t index = 0; index < palette.size(); ++index) {
        const std::int64_t distance = SquaredDistance(rgb, palette[index]);
        // Strictly less, so the lower index wins a tie. MapEveryColour has to break ties the same
        // way to agree with this function.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = index;
        }
    }
    return best;
}

// Weighted mean of `colours`, each channel rounded to the nearest level.
std::uint32_t Mean(std::span<const WeightedColour> colours) {
    // The range must not be empty, or the division by `total` below has no meaning. Callers keep
    // to this: boxes hold at least one colour, and Refine skips empty clusters.
    double sums[kChannels] = {};
    double total = 0.0;
    for (const WeightedColour& colour : colours) {
        for (int channel = 0; channel < kChannels; ++channel) {
            sums[channel] += colour.weight * Channel(colour.rgb, channel);
        }
        total += colour.weight;
    }
    std::uint32_t rgb = 0;
    for (int channel = 0; channel < kChannels; ++channel) {
        // A weighted mean lies between the smallest and largest level, so the rounded value stays
        // within 0 to 255 and cannot spill into the next channel. Levels 0 and 255 with equal
        // weight give 127.5, rounded to 128.
        rgb |= static_cast<std::uint32_t>(std::lround(sums[channel] / total))
               << kChannelShift[channel];
    }
    return rgb;
}

// Sum of weight x squared distance to the mean: how much a box loses by
// being one entry.
double WeightedError(std::span<const WeightedColour> colours) {
    const std::uint32_t mean = Mean(colours);
    double error = 0.0;
    for (const WeightedColour& colour : colours) {
        error += colour.weight * static_cast<double>(SquaredDistance(colour.rgb, mean));
    }
    return error;
}

// Median cut: the box that loses most is split across its widest channel
// at the weighted median, until there are `count` boxes or nothing left to
// split. Returns the boxes' weighted means.
std::vector<std::uint32_t> MedianCut(std::vector<WeightedColour>& colours, std::size_t count) {
    struct Box {
        // A half-open range of `colours`. The boxes partition the vector, so sorting inside one
        // box leaves the others as they are.
        std::size_t begin, end;
        double error;
    };
    const auto makeBox = [&colours](std::size_t begin, std::size_t end) {
        return Box{begin, end, WeightedError(std::span(colours).subspan(begin, end - begin))};
    };
    std::vector<Box> boxes{makeBox(0, colours.size())};
    while (boxes.size() < count) {
        const auto worst =
            std::max_element(boxes.begin(), boxes.end(),
                             [](const Box& a, const Box& b) { return a.error < b.error; });
        // A box of one colour equals its mean and has error 0. When even the worst box is like
        // that, no split can gain anything and fewer than `count` boxes are returned.
        if (worst->end - worst->begin < 2 || worst->error <= 0.0) {
            break;
        }
        // A copy, because the box is overwritten by its lower half before its old end is needed
        // for the upper half.
        const Box box = *worst;
        int widest = 0;
        int widestRange = -1;
        for (int channel = 0; channel < kChannels; ++channel) {
            const auto [low, high] =
                std::minmax_element(colours.begin() + static_cast<std::ptrdiff_t>(box.begin),
                                    colours.begin() + static_cast<std::ptrdiff_t>(box.end),
                                    [channel](const WeightedColour& a, const WeightedColour& b) {
                                        return Channel(a.rgb, channel) < Channel(b.rgb, channel);
                                    });
            const int range = Channel(high->rgb, channel) - Channel(low->rgb, channel);
            // On equal ranges the earlier channel stays, red before green before blue. Starting at
            // -1 lets the first channel be taken even with range 0.
            if (range > widestRange) {
                widestRange = range;
                widest = channel;
            }
        }
        const auto first = colours.begin() + static_cast<std::ptrdiff_t>(box.begin);
        const auto last = colours.begin() + static_cast<std::ptrdiff_t>(box.end);
        // Ties broken by the colour: a total order, so every standard
        // library's sort gives the same split and the same palette (the
        // window's and the page's).
        std::sort(first, last, [widest](const WeightedColour& a, const WeightedColour& b) {
            const int levelA = Channel(a.rgb, widest);
            const int levelB = Channel(b.rgb, widest);
            return levelA < levelB || (levelA == levelB && a.rgb < b.rgb);
        });
        double total = 0.0;
        for (auto it = first; it != last; ++it) {
            total += it->weight;
        }
        double below = 0.0;
        // The split stays between begin + 1 and end - 1, so neither half is empty. Weights 5, 1, 1
        // reach half of 7 at the first colour and split after it; weights 1, 1, 5 do not reach it
        // before the loop ends and split after the second.
        std::size_t split = box.begin + 1;
        for (std::size_t index = box.begin; index + 1 < box.end; ++index) {
            below += colours[index].weight;
            split = index + 1;
            if (below >= total / 2) {
                break;
            }
        }
        *worst = makeBox(box.begin, split);
        // Appending may move the vector's storage, so `worst` must not be used after this.
        boxes.push_back(makeBox(split, box.end));
    }
    std::vector<std::uint32_t> means;
    means.reserve(boxes.size());
    for (const Box& box : boxes) {
        means.push_back(Mean(std::span(colours).subspan(box.begin, box.end - box.begin)));
    }
    return means;
}

// Weighted k-means (Lloyd) with the reserved entries held fixed.
void Refine(const std::vector<WeightedColour>& colours, std::vector<std::uint32_t>& palette) {
    // Allocated once for all rounds: clearing the lists keeps their storage for the next round.
    std::vector<std::vector<WeightedColour>> members(palette.size());
    for (int round = 0; round < kRefinements; ++round) {
        for (auto& list : members) {
            list.clear();
        }
        for (const WeightedColour& colour : colours) {
            members[Nearest(colour.rgb, palette)].push_back(colour);
        }
        bool moved = false;
        // Colours closest to white or black are gathered in lists 0 and 1, but those entries are
        // never averaged, so they stay exact and do not drag their neighbours' means along.
        for (std::size_t index = kReservedEntries; index < palette.size(); ++index) {
            // An entry that no colour is nearest to, for instance a duplicate of a lower entry,
            // keeps its value, as there is nothing to average.
            if (members[index].empty()) {
                continue;
            }
            const std::uint32_t mean = Mean(members[index]);
            moved = moved || mean != palette[index];
            palette[index] = mean;
        }
        // With no entry changed the next round would assign every colour as before, so further
        // rounds change nothing.
        if (!moved) {
            break;
        }
    }
}

}  // namespace

// The table starts out zeroed, so a colour that is never given an index reads as entry 0, which
// Build makes white.
FramePalette::FramePalette() : indexOfColour_(std::make_unique<std::uint8_t[]>(kColourSpace)) {}

// Only the picture's own colours, white and black get an index here; MapEveryColour is not run.
FramePalette::FramePalette(const Raster& objectPicture) : FramePalette() {
    ColourCounts counts;
    CountColours(objectPicture, counts);
    Build(std::move(counts));
}

// MapEveryColour leaves the counted colours at the entries Build chose, since both take the
// nearest entry with the same tie rule. IsExact() and LargestChannelError() still speak of the
// counted colours only.
FramePalette FramePalette::FromSampledColours(const ColourCounts& counts) {
    FramePalette palette;
    palette.Build(counts);
    palette.MapEveryColour();
    return palette;
}

// Runs of one colour are counted at once: frames are mostly background.
void FramePalette::CountColours(const Raster& frame, ColourCounts& counts) {
    for (int y = 0; y < frame.Height(); ++y) {
        const Raster::Word* row = frame.Row(y);
        int x = 0;
        while (x < frame.Width()) {
            // Masked so that bits outside the 24 colour bits neither split a run nor make a second
            // key for the same colour.
            const std::uint32_t rgb = row[x] & Colour::kRgbMask;
            int end = x + 1;
            while (end < frame.Width() && (row[end] & Colour::kRgbMask) == rgb) {
                ++end;
            }
            // Added to what is already there, so one map can collect several frames in turn.
            counts[rgb] += static_cast<std::uint64_t>(end - x);
            x = end;
        }
    }
}

// Takes its own copy because it removes entries. White and black go first, so they neither use up
// free entries nor appear twice in the palette.
void FramePalette::Build(ColourCounts counts) {
    counts.erase(kWhite);
    counts.erase(kBlack);
    std::vector<WeightedColour> colours;
    colours.reserve(counts.size());
    for (const auto& [rgb, count] : counts) {
        colours.push_back({rgb, static_cast<double>(count)});
    }
    // A fixed order makes the palette independent of the hash table's.
    std::sort(colours.begin(), colours.end(),
              [](const WeightedColour& a, const WeightedColour& b) { return a.rgb < b.rgb; });

    // This order is relied on below, by the fixed indices 0 and 1, and by Refine, which leaves the
    // first kReservedEntries entries alone.
    colours_ = {kWhite, kBlack};
    // 256 - 2 = 254 entries: 254 other colours are still held exactly, 255 are quantised.
    const std::size_t free = kMaxColours - kReservedEntries;
    if (colours.size() <= free) {
        for (const WeightedColour& colour : colours) {
            colours_.push_back(colour.rgb);
        }
    } else {
        exact_ = false;
        // MedianCut reorders what it is given, so it works on a copy and `colours` stays in colour
        // order.
        std::vector<WeightedColour> sorted = colours;
        for (const std::uint32_t mean : MedianCut(sorted, free)) {
            colours_.push_back(mean);
        }
        Refine(colours, colours_);
    }

    indexOfColour_[kWhite] = 0;
    indexOfColour_[kBlack] = 1;
    for (const WeightedColour& colour : colours) {
        // In the exact case the colour is known to be in the palette, so the search always finds
        // it. Otherwise white and black compete as well, and a very light colour may end up at
        // entry 0.
        const std::size_t index =
            exact_ ? static_cast<std::size_t>(
                         std::find(colours_.begin(), colours_.end(), colour.rgb) - colours_.begin())
                   : Nearest(colour.rgb, colours_);
        indexOfColour_[colour.rgb] = static_cast<std::uint8_t>(index);
        for (int channel = 0; channel < kChannels; ++channel) {
            // The largest difference in a single channel, not a distance: an entry that is off by
            // 3, 5 and 2 levels counts as 5.
            largestError_ = std::max(largestError_, std::abs(Channel(colour.rgb, channel) -
                                                             Channel(colours_[index], channel)));
        }
    }
}

// The colour cube in cells of kCellLevels^3 colours: an entry can be the
// nearest to some colour of a cell only when its distance to the cell is
// at most the smallest distance within which some entry covers the whole
// cell (the least over the entries of the distance to the cell's farthest
// corner). Each colour is then compared with those candidates only, in
// index order, which gives the same entry as Nearest.
void FramePalette::MapEveryColour() {
    // Cells of 8 x 8 x 8 colours, 32 along each channel: 32768 cells, each with one candidate list
    // shared by its 512 colours.
    constexpr int kCellBits = 3;
    constexpr int kCellLevels = 1 << kCellBits;
    constexpr int kCells = (kChannelMask + 1) >> kCellBits;
    const auto gap = [](int level, int low) {
        // The distance of `level` to the levels low .. low + kCellLevels - 1.
        return level < low ? low - level : std::max(0, level - (low + kCellLevels - 1));
    };
    // The distance from `level` to the farther end of the cell. For levels 16 to 23, level 30 has
    // reach 14 and gap 7, while level 18 has reach 5 and gap 0.
    const auto reach = [](int level, int low) {
        return std::max(std::abs(level - low), std::abs(level - (low + kCellLevels - 1)));
    };
    std::vector<std::uint8_t> candidates;
    candidates.reserve(colours_.size());
    for (int cellR = 0; cellR < kCells; ++cellR) {
        for (int cellG = 0; cellG < kCells; ++cellG) {
            for (int cellB = 0; cellB < kCells; ++cellB) {
                const int low[kChannels] = {cellR << kCellBits, cellG << kCellBits,
                                            cellB << kCellBits};
                std::int64_t cover = std::numeric_limits<std::int64_t>::max();
                for (const std::uint32_t entry : colours_) {
                    std::int64_t far = 0;
                    for (int channel = 0; channel < kChannels; ++channel) {
                        const std::int64_t d = reach(Channel(entry, channel), low[channel]);
                        far += d * d;
                    }
                    cover = std::min(cover, far);
                }
                candidates.clear();
                for (std::size_t index = 0; index < colours_.size(); ++index) {
                    std::int64_t near = 0;
                    for (int channel = 0; channel < kChannels; ++channel) {
                        const std::int64_t d = gap(Channel(colours_[index], channel), low[channel]);
                        near += d * d;
                    }
                    // Must include equality. The entry that set `cover` is no farther from the
                    // cell than that, so the list is never empty and front() below is valid; an
                    // entry that could tie is kept too.
                    if (near <= cover) {
                        candidates.push_back(static_cast<std::uint8_t>(index));
                    }
                }
                for (int r = low[0]; r < low[0] + kCellLevels; ++r) {
                    for (int g = low[1]; g < low[1] + kCellLevels; ++g) {
                        for (int b = low[2]; b < low[2] + kCellLevels; ++b) {
                            const std::uint32_t rgb = static_cast<std::uint32_t>(
                                (r << kChannelShift[0]) | (g << kChannelShift[1]) | b);
                            std::uint8_t best = candidates.front();
                            std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
                            for (const std::uint8_t index : candidates) {
                                const std::int64_t distance = SquaredDistance(rgb, colours_[index]);
                                if (distance < bestDistance) {
                                    bestDistance = distance;
                                    best = index;
                                }
                            }
                            indexOfColour_[rgb] = best;
                        }
                    }
                }
            }
        }
    }
}

// Writes exactly Width() x Height() indices without gaps between rows. It only reads the table, so
// the palette is unchanged by any number of frames.
void FramePalette::Map(const Raster& frame, std::uint8_t* indices) const {
    for (int y = 0; y < frame.Height(); ++y) {
        const Raster::Word* row = frame.Row(y);
        for (int x = 0; x < frame.Width(); ++x) {
            *indices++ = indexOfColour_[row[x] & Colour::kRgbMask];
        }
    }
}

}  // namespace relcam
