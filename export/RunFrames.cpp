/*
 * Draws the single frames of a run and decides whether a run can be drawn at all. Draw renders the
 * picture or the solid at one shift; for the sky view it calls itself for a plane frame and remaps
 * that. The palette functions pick sample shifts from the run's own and count the colours of
 * frames made by the same Draw. Nothing is kept between calls except what the caller passes in, so
 * threads can work side by side with their own frame and SkyProjection. Callers check Valid first,
 * since Draw uses the settings unchecked.
 */
#include "export/RunFrames.h"

#include <cstddef>

#include "export/RunShifts.h"
#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"
#include "imaging/RenderState.h"
#include "imaging/SkyProjection.h"
#include "solid/SolidRenderer.h"

namespace relcam {

namespace {

constexpr std::size_t kFrameNumberDigits = 4;

}  // namespace

std::string RunFrames::FrameFileName(int number) {
    std::string digits = std::to_string(number);
    // Pads to four digits, so names sort in frame order up to 9999: 7 gives "frame-0007.png". A
    // longer number is kept whole.
    if (digits.size() < kFrameNumberDigits) {
        digits.insert(0, kFrameNumberDigits - digits.size(), '0');
    }
    return "frame-" + digits + ".png";
}

bool RunFrames::Valid(const RunSettings& settings) {
    if (!RunShifts::IsStepWidth(settings.stepWidth)) {
        return false;
    }
    // A solid takes precedence: the picture is then neither needed nor checked.
    if (settings.solid != nullptr) {
        return settings.cameraDistance >= MinimumCameraDistance(*settings.solid);
    }
    return settings.objectPicture != nullptr &&
           settings.objectPicture->Width() == geometry::kObjectWidth &&
           settings.objectPicture->Height() == geometry::kObjectHeight;
}

bool RunFrames::Draw(Raster& frame, const Raster& background, const RunSettings& settings,
                     int shift, SkyProjection* sky) {
    if (settings.projection == Projection::kSky && sky != nullptr) {
        sky->Prepare(settings.cameraDistance, settings.sampling);
        // The plane frame of a sky state, without the ring, which is drawn
        // after the remap.
        const bool drawn = Draw(sky->PlaneFrame(), background, settings, shift);
        sky->Remap(sky->PlaneFrame(), background, frame);
        if (settings.solid == nullptr) {
            // The inner call's state is gone, so it is built again from the same settings for the
            // marker, which has to lie on the remapped frame.
            RenderState state = RenderState::ForShift(settings.speedRatio, settings.cameraDistance,
                                                      shift, settings.view);
            state.projection = Projection::kSky;
            DrawSkyCameraMarker(frame, state);
        }
        return drawn;
    }
    RenderState state =
        RenderState::ForShift(settings.speedRatio, settings.cameraDistance, shift, settings.view);
    state.sampling = settings.sampling;
    state.projection = settings.projection;
    if (settings.solid == nullptr) {
        RenderFreshFrame(frame, background, *settings.objectPicture, state);
        return true;
    }
    ClearToBackground(frame, background);
    return RenderSolidFrame(frame, *settings.solid, state) == SolidFrameOutcome::kDrawn;
}

std::vector<int> RunFrames::PaletteSampleShifts(int stepWidth) {
    std::vector<int> samples;
    for (const int shift : RunShifts::ForStepWidth(stepWidth)) {
        // Step 1 gives shifts 1 to 1001, of which 20, 40, ... 1000 are kept, 50 samples; step 20
        // gives 20 to 1020 and keeps all 51.
        if (shift % kPaletteSampleStep == 0) samples.push_back(shift);
    }
    return samples;
}

void RunFrames::CountSampleColours(const RunSettings& settings, int shift, Raster& frame,
                                   const Raster& background, FramePalette::ColourCounts& counts,
                                   SkyProjection* sky) {
    // The result is not looked at, so the settings must have passed Valid; otherwise an undrawn
    // frame would be counted.
    Draw(frame, background, settings, shift, sky);
    FramePalette::CountColours(frame, counts);
}

}  // namespace relcam
