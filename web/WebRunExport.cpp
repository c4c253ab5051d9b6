/*
 * Draws the frames of one run on demand and hands them out as palette indices or as RGBA bytes.
 * Begin comes first: it checks the settings and fills the shifts that later calls index. Indices
 * also need MakePalette, which for a solid works on the colours gathered by CountSample. Frames
 * and samples are drawn into the same raster and the output buffers are reused, so a returned
 * pointer shows only the latest frame of its kind.
 */
#include "web/WebRunExport.h"

#include <cstddef>

#include "export/GifStream.h"
#include "export/RunFrames.h"
#include "export/RunShifts.h"
#include "imaging/Geometry.h"
#include "web/RgbaSurface.h"

namespace relcam {

namespace {

using namespace geometry;

constexpr std::size_t kFramePixels =
    static_cast<std::size_t>(kFrameWidth) * static_cast<std::size_t>(kFrameHeight);

}  // namespace

// The frames are drawn over a white background, as the window exports them.
WebRunExport::WebRunExport()
    : background_(kFrameWidth, kFrameHeight),
      objectPicture_(kObjectWidth, kObjectHeight),
      frame_(kFrameWidth, kFrameHeight),
      indices_(kFramePixels),
      rgba_(kFramePixels * kRgbaBytes) {}

int WebRunExport::Begin(double speedRatio, int cameraDistance, int view, int stepWidth,
                        int slowdown, bool gapFree, int solid, bool sky) {
    // Emptied before any check: after a refused Begin the empty lists make CountSample,
    // MakePalette and the frame calls return early, so they never reach the old settings.
    shifts_.clear();
    samples_.clear();
    counts_.clear();
    palette_.reset();
    const std::optional<ViewKind> runView = ViewKindFromIndex(view);
    if (!runView) return 0;
    solid_.reset();
    if (solid != -1) {
        if (solid < 0 || solid >= static_cast<int>(kBuiltInSolids.size())) return 0;
        solid_.emplace(SolidObject::BuiltIn(kBuiltInSolids[static_cast<std::size_t>(solid)]));
    }
    // The settings hold the addresses of objectPicture_ and solid_, so both must stay in place
    // while the run is in use.
    settings_ = RunSettings{&objectPicture_,
                            speedRatio,
                            cameraDistance,
                            *runView,
                            stepWidth,
                            slowdown,
                            gapFree ? Sampling::kArea : Sampling::kPoints,
                            solid_ ? &*solid_ : nullptr,
                            sky ? Projection::kSky : Projection::kPlane};
    if (!RunFrames::Valid(settings_)) return 0;
    shifts_ = RunShifts::ForStepWidth(stepWidth);
    if (solid_) samples_ = RunFrames::PaletteSampleShifts(stepWidth);
    return static_cast<int>(shifts_.size());
}

void WebRunExport::CountSample(int sample) {
    // For an object picture samples_ is empty, so every index is turned away here.
    if (sample < 0 || sample >= PaletteSamples()) return;
    RunFrames::CountSampleColours(settings_, samples_[static_cast<std::size_t>(sample)], frame_,
                                  background_, counts_, &sky_);
}

int WebRunExport::MakePalette() {
    if (shifts_.empty()) return 0;
    palette_ = solid_ ? FramePalette::FromSampledColours(counts_) : FramePalette(objectPicture_);
    // The counts are used up here; another palette for a solid needs its samples counted again.
    counts_.clear();
    return static_cast<int>(palette_->Colours().size());
}

int WebRunExport::FrameDelayCentiseconds() const {
    return GifStream::FrameDelayCentiseconds(settings_.slowdown);
}

void WebRunExport::DrawFrame(int index) {
    // The index is not checked here; both callers do that first.
    RunFrames::Draw(frame_, background_, settings_, shifts_[static_cast<std::size_t>(index)],
                    &sky_);
}

const std::uint8_t* WebRunExport::FrameIndices(int index) {
    if (!palette_ || index < 0 || index >= static_cast<int>(shifts_.size())) return nullptr;
    DrawFrame(index);
    palette_->Map(frame_, indices_.data());
    return indices_.data();
}

const std::uint8_t* WebRunExport::FrameRgba(int index) {
    if (index < 0 || index >= static_cast<int>(shifts_.size())) return nullptr;
    DrawFrame(index);
    ToRgba(frame_, rgba_.data());
    return rgba_.data();
}

const char* WebRunExport::FrameFileName(int index) {
    // Names count from 1: index 0 asks for the name of frame 1. The pointer lasts until the next
    // call replaces fileName_.
    fileName_ = RunFrames::FrameFileName(index + 1);
    return fileName_.c_str();
}

}  // namespace relcam
