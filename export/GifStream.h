#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace relcam {

// The pieces of an animated GIF, each encoded by giflib into memory, so
// that frames can be compressed on every core and written in order:
//   Header()   signature, screen, the global palette and the loop block
//   Frame()    graphic control (delay) and one full-size image
//   Trailer()  the end of the file
// A file is Header, the Frames in order, Trailer.
class GifStream {
  public:
    // Frame delay in centiseconds, the unit of GIF. The window shows at
    // most 60 frames a second (1.67 cs); a GIF delay is a whole number of
    // centiseconds, and browsers play delays below 2 cs as 10 cs, so 2 cs
    // (50 frames a second) is the closest that plays as written.
    static constexpr int kFrameDelayCentiseconds = 2;
    // The window's pace without slow motion (Simulation::kDefaultFramePeriod).
    static constexpr int kFramesPerSecond = 60;
    static constexpr int kCentisecondsPerSecond = 100;

    // The delay of a run played `slowdown` times slower (the window's
    // "Tempo" 1, 2, 4, 8): slowdown x 100 / 60 cs, rounded to the nearest
    // centisecond and at least kFrameDelayCentiseconds: 2, 3, 7 and 13 cs.
    static constexpr int FrameDelayCentiseconds(int slowdown) {
        const int rounded =
            (slowdown * kCentisecondsPerSecond + kFramesPerSecond / 2) / kFramesPerSecond;
        return rounded > kFrameDelayCentiseconds ? rounded : kFrameDelayCentiseconds;
    }

    // `palette` as 0xRRGGBB, 1..256 entries; padded to a power of two.
    // Loops forever. Nothing when giflib fails (out of memory).
    static std::optional<std::vector<std::uint8_t>> Header(
        int width, int height, const std::vector<std::uint32_t>& palette);

    // `indices`: width x height palette indices, row after row. giflib
    // writes into them: it masks each index to the palette's bits in place
    // (a no-op for indices below the palette's size), so they are the
    // caller's own scratch rows, never shared.
    // `delayCentiseconds`: how long the frame stays (FrameDelayCentiseconds).
    static std::optional<std::vector<std::uint8_t>> Frame(int width, int height,
                                                          const std::vector<std::uint32_t>& palette,
                                                          std::uint8_t* indices,
                                                          int delayCentiseconds);

    static std::vector<std::uint8_t> Trailer();
};

}  // namespace relcam
