#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "export/FramePalette.h"
#include "export/RunSettings.h"
#include "fileio/WriteFailure.h"

namespace relcam {

// How an export ended: written, or why not (WriteFailure::Kind::kCancelled
// when it was cancelled). Only a written export leaves a file or folder
// behind.
struct ExportOutcome {
    std::optional<WriteFailure> failure;

    bool Written() const { return !failure.has_value(); }
    bool Cancelled() const {
        return failure.has_value() && failure->kind == WriteFailure::Kind::kCancelled;
    }
};

// Writes a run's frames. Frames are rendered and encoded on every CPU the
// process may use and written in order; the target appears complete at
// the end or not at all (see FileWriter).
class RunExport {
  public:
    enum class Format {
        kGif,        // one animated GIF, looping, FramePalette colours (for a solid:
                     // SolidRunPalette)
        kPngFolder,  // frame-0001.png, frame-0002.png, ... exact colours
    };

    // Called on the calling thread after each written frame.
    using Progress = std::function<void(int framesWritten, int frameCount)>;

    // The palette of a solid's run: FramePalette::FromSampledColours of
    // the colours of its sample frames (RunFrames::PaletteSampleShifts,
    // rendered on `threads` cores, 0: every CPU the process may use,
    // UsableCpuCount). Each colour of those frames maps to itself when
    // they hold at most 256 colours, as the die's and the poles'
    // point-sampled frames do (a few painted colours in five shades), else
    // to the nearest of 256 entries (the globe's brightness steps of
    // 1/256, anti-aliased edges). A frame between the samples may hold
    // colours they lack (an edge's mix of other shares): those map to the
    // nearest entry (tests/export states the largest error found).
    // Nothing when cancelled or the camera is too close.
    static std::optional<FramePalette> SolidRunPalette(const RunSettings& settings,
                                                       const std::atomic<bool>& cancel,
                                                       unsigned threads = 0);

    // `target`: the GIF file, or the folder for PNG frames (created; an
    // existing folder must be empty). `cancel` may be set from any thread;
    // the export then ends soon, cancelled, and leaves nothing behind. A
    // solid needs a camera distance of at least MinimumCameraDistance
    // (kInvalidSettings otherwise, and nothing is written).
    // `threads` 0 uses every CPU the process may use (UsableCpuCount).
    static ExportOutcome Write(const RunSettings& settings, const std::filesystem::path& target,
                               Format format, const std::atomic<bool>& cancel,
                               const Progress& progress = {}, unsigned threads = 0);
};

}  // namespace relcam
