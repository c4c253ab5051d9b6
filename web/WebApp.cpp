/*
 * Holds the decoded pictures, the chosen object, the simulation, and the buffers through which
 * pixels and numbers leave the module. Pictures come in through Staging and LoadPicture, and
 * Create builds the simulation once every slot is filled; the methods that choose, set, read or
 * draw use simulation_ and so need a Create that returned true. Choosing an object changes
 * objectPicture_ and the solid together and resets the run, while a change of view or sampling
 * only redraws. Status and PrepareSurface return pointers into vectors that Create has sized.
 */
#include "web/WebApp.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "assets/PictureSet.h"
#include "imaging/ApparentPositionModel.h"
#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"
#include "pictureio/BmpFile.h"
#include "solid/SolidRenderer.h"
#include "solid/SolidRestPicture.h"
#include "solid/SurfacePaint.h"
#include "web/RgbaSurface.h"

namespace relcam {

namespace {

using namespace geometry;

// A reading that has no value.
constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();

double ValueOr(const std::optional<double>& value) {
    return value.value_or(kMissing);
}

std::size_t RgbaSize(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kRgbaBytes;
}

}  // namespace

// Growing the vector may move it, so a pointer from an earlier call must not be used after a new
// one.
std::uint8_t* WebApp::Staging(std::size_t bytes) {
    staging_.resize(bytes);
    return staging_.data();
}

bool WebApp::LoadPicture(int slot, std::size_t bytes) {
    if (slot < 0 || slot >= kSlotCount || bytes > staging_.size()) {
        return false;
    }
    std::optional<Raster> picture =
        BmpFile::Decode(std::span<const std::uint8_t>(staging_.data(), bytes));
    if (!picture) {
        return false;
    }
    const bool isObject = slot >= kFirstObjectSlot && slot < kFirstObjectSlot + kObjectCount;
    const bool isBackground = slot == static_cast<int>(Slot::kBackground);
    const bool isInfo =
        slot == static_cast<int>(Slot::kInfo) || slot == static_cast<int>(Slot::kInfoEnglish);
    // Create sizes the object and info buffers from these constants, and ToRgba writes as many
    // pixels as the raster has, so a larger picture would run past its buffer.
    if ((isObject && (picture->Width() != kObjectWidth || picture->Height() != kObjectHeight)) ||
        (isBackground && (picture->Width() != kFrameWidth || picture->Height() != kFrameHeight)) ||
        (isInfo && (picture->Width() != PictureSet::kInfoWidth ||
                    picture->Height() != PictureSet::kInfoHeight))) {
        return false;
    }
    pictures_[static_cast<std::size_t>(slot)] = std::move(picture);
    return true;
}

bool WebApp::Create() {
    // A second call succeeds without rebuilding, so the run and the chosen object are kept.
    if (simulation_) {
        return true;
    }
    if (!std::all_of(pictures_.begin(), pictures_.end(),
                     [](const std::optional<Raster>& picture) { return picture.has_value(); })) {
        return false;
    }
    // The pictures are decoded by now, so the staging memory is given up. Loading another picture
    // later needs a new Staging call first.
    staging_.clear();
    staging_.shrink_to_fit();
    // A copy, because later choices draw over objectPicture_ while pictures_ has to keep the
    // original for a return to it.
    objectPicture_ = *pictures_[kFirstObjectSlot];
    expectedFrame_ = Raster(kFrameWidth, kFrameHeight);
    surfaces_[static_cast<std::size_t>(Surface::kFrame)].resize(
        RgbaSize(kFrameWidth, kFrameHeight));
    surfaces_[static_cast<std::size_t>(Surface::kComparison)].resize(
        RgbaSize(kFrameWidth, kFrameHeight));
    surfaces_[static_cast<std::size_t>(Surface::kObject)].resize(
        RgbaSize(kObjectWidth, kObjectHeight));
    for (const Surface info : {Surface::kInfo, Surface::kInfoEnglish}) {
        surfaces_[static_cast<std::size_t>(info)].resize(
            RgbaSize(PictureSet::kInfoWidth, PictureSet::kInfoHeight));
    }
    status_.assign(static_cast<std::size_t>(StatusField::kCount), 0.0);
    reading_.assign(static_cast<std::size_t>(ReadingField::kCount), kMissing);
    simulation_.emplace(view_, clock_, Background(), objectPicture_);
    simulation_->SetFramePeriod(Simulation::kDefaultFramePeriod -
                                WebSimulationView::kCallbackDelayTolerance);
    // The page's painter draws the frames shown; this module draws its own
    // only for a surface asked for (an export, a self-check).
    simulation_->SetDrawingOnDemand(true);
    return true;
}

// An index outside the catalogue is ignored and leaves object and run as they are. Otherwise the
// picture is drawn over the existing raster, objectVersion_ counts up so that a reader of Status
// can tell the object changed, and the run is reset.
void WebApp::ChooseObject(int index) {
    if (index < 0 || index >= kObjectCount) {
        return;
    }
    LeaveSolid();
    objectPicture_.Draw(0, 0, *pictures_[static_cast<std::size_t>(kFirstObjectSlot + index)]);
    ++objectVersion_;
    simulation_->ResetButton();
}

void WebApp::ChooseSolid(int index) {
    if (index < 0 || index >= static_cast<int>(kBuiltInSolids.size())) {
        return;
    }
    // The optional stores the solid inside itself, so the address passed to SetSolid stays valid
    // until LeaveSolid. Choosing another solid builds it at that same address.
    solid_.emplace(SolidObject::BuiltIn(kBuiltInSolids[static_cast<std::size_t>(index)]));
    solidIndex_ = index;
    simulation_->SetSolid(&*solid_);
    objectPicture_.Draw(0, 0, SolidRestPicture(*solid_));
    ++objectVersion_;
    simulation_->ResetButton();
}

void WebApp::LeaveSolid() {
    // The simulation is told to drop the solid before it is destroyed; the other order would leave
    // it for a moment with a pointer to a dead object.
    simulation_->SetSolid(nullptr);
    solid_.reset();
    solidIndex_ = -1;
}

bool WebApp::ChooseOwnPicture() {
    std::optional<Raster> picture = ownPicture_.TakeReady();
    // With no picture ready the call ends before LeaveSolid, so the present object stays.
    if (!picture) {
        return false;
    }
    LeaveSolid();
    objectPicture_.Draw(0, 0, *picture);
    ++objectVersion_;
    simulation_->ResetButton();
    return true;
}

void WebApp::SetView(ViewKind view) {
    simulation_->SetView(view);
    simulation_->RedrawViews();
}

void WebApp::SetComparisonView(std::optional<ViewKind> view) {
    simulation_->SetComparisonView(view);
    simulation_->RedrawViews();
}

void WebApp::SetSampling(Sampling sampling) {
    simulation_->SetSampling(sampling);
    simulation_->RedrawViews();
}

// The state comes from the last computed frame, not from the settings, so a reading belongs to
// that frame even when the speed or distance setting has changed since. The comparison is the same
// state with its view replaced; other surfaces, and a comparison that is off, have no state.
std::optional<RenderState> WebApp::ShownState(Surface surface) const {
    RenderState state = simulation_->LastComputedFrame().renderState;
    if (surface == Surface::kFrame) return state;
    const std::optional<ViewKind> comparison = simulation_->ComparisonView();
    if (surface != Surface::kComparison || !comparison) return std::nullopt;
    state.view = *comparison;
    return state;
}

void WebApp::ReadPoint(Surface surface, FramePoint point) {
    // Fields that a point reading does not set must not keep numbers from an earlier reading, and
    // the early return below leaves them all missing.
    reading_.assign(reading_.size(), kMissing);
    const std::optional<RenderState> state = ShownState(surface);
    if (!state) return;
    const auto set = [this](ReadingField field, double value) {
        reading_[static_cast<std::size_t>(field)] = value;
    };
    SeenPoint seen = relcam::SeenAt(*state, point);
    // A solid's point is the first surface along the pixel's ray: its rest
    // column index and the emission time of that surface point; on the
    // background the picture's inverse map gives the time, as for pictures.
    std::optional<SolidHit> hit;
    if (solid_) {
        hit = SolidHitAt(*solid_, *state, point.column, point.row);
        // The flat picture's column index does not apply to a solid, so it is cleared and stays
        // missing when the ray hits nothing.
        seen.columnIndex.reset();
        if (hit) {
            seen.columnIndex = hit->point.i;
            seen.emissionTime = hit->emissionTime;
        }
    }
    set(ReadingField::kColumnIndex, ValueOr(seen.columnIndex));
    set(ReadingField::kRowOffset, seen.rowOffset);
    set(ReadingField::kEmissionTime, seen.emissionTime);
    // No hit means a flat picture or the background, which have neither a die face nor a globe
    // position.
    if (!hit) return;
    const SolidPart& part = solid_->Parts()[static_cast<std::size_t>(hit->part)];
    if (part.paint == SurfacePaint::kDie) {
        set(ReadingField::kDieFace, DieFaceNumber(hit->face));
    } else if (part.paint == SurfacePaint::kGlobe) {
        const GlobePosition where = GlobePositionOf(part, hit->point);
        set(ReadingField::kLatitude, where.latitude);
        set(ReadingField::kLongitude, where.longitude);
    }
}

// On a solid the rest length is the distance of the two surface points in
// its rest frame, depth included.
RulerReading WebApp::MeasureObject(const RenderState& state, FramePoint from, FramePoint to) const {
    if (!solid_) return relcam::Measure(state, from, to);
    return MeasureSolid(*solid_, state, from, to);
}

void WebApp::ReadRuler(Surface surface, FramePoint from, FramePoint to) {
    reading_.assign(reading_.size(), kMissing);
    if (const std::optional<RenderState> state = ShownState(surface)) {
        const RulerReading ruler = MeasureObject(*state, from, to);
        reading_[static_cast<std::size_t>(ReadingField::kFrameLength)] = ruler.frameLength;
        // Rest length and ratio are optional and become NaN when the measurement gives none.
        reading_[static_cast<std::size_t>(ReadingField::kRestLength)] = ValueOr(ruler.restLength);
        reading_[static_cast<std::size_t>(ReadingField::kRatio)] = ValueOr(ruler.ratio);
    }
}

// NaN when the surface has no state, whereas AppearsPastCamera answers false in that case.
double WebApp::ColumnAbreast(Surface surface) const {
    const std::optional<RenderState> state = ShownState(surface);
    return state ? relcam::ColumnAbreast(*state) : kMissing;
}

bool WebApp::AppearsPastCamera(Surface surface) const {
    const std::optional<RenderState> state = ShownState(surface);
    return state && relcam::AppearsPastCamera(*state);
}

// Converts the raster anew on each call into the surface's own buffer, so an earlier pointer for
// the same surface then shows the new pixels, while other surfaces keep theirs.
const std::uint8_t* WebApp::PrepareSurface(Surface surface) {
    const Raster* raster = nullptr;
    switch (surface) {
        case Surface::kFrame:
            raster = &simulation_->FrameBitmap();
            break;
        case Surface::kComparison:
            raster = &simulation_->ComparisonBitmap();
            break;
        case Surface::kObject:
            raster = &objectPicture_;
            break;
        case Surface::kInfo:
            raster = &*pictures_[static_cast<std::size_t>(Slot::kInfo)];
            break;
        case Surface::kInfoEnglish:
            raster = &*pictures_[static_cast<std::size_t>(Slot::kInfoEnglish)];
            break;
    }
    std::vector<std::uint8_t>& rgba = surfaces_[static_cast<std::size_t>(surface)];
    ToRgba(*raster, rgba.data());
    return rgba.data();
}

// Gathers values that can differ at one moment: the simulation's present state, the state behind
// the last computed frame, and the settings. The array is reused, so a caller comparing two
// moments has to copy the values first.
const double* WebApp::Status() {
    const SimulationState& state = simulation_->State();
    const ComputedFrame& last = simulation_->LastComputedFrame();
    const RenderState& frame = last.renderState;
    const auto set = [this](StatusField field, double value) {
        status_[static_cast<std::size_t>(field)] = value;
    };
    set(StatusField::kObjectShift, state.objectShift);
    set(StatusField::kSpeedRatio, state.speedRatio);
    set(StatusField::kLorentzFactor, state.lorentzFactor);
    set(StatusField::kCameraDistance, state.cameraDistance);
    set(StatusField::kStepWidth, state.stepWidth);
    set(StatusField::kCameraTime, state.cameraTime);
    set(StatusField::kPaused, state.paused ? 1.0 : 0.0);
    set(StatusField::kStopRequested, state.stopRequested ? 1.0 : 0.0);
    set(StatusField::kRunning, simulation_->IsRunning() ? 1.0 : 0.0);
    set(StatusField::kLastShift, last.objectShift);
    set(StatusField::kLastSpeedRatio, frame.speedRatio);
    set(StatusField::kLastLorentzFactor, frame.lorentzFactor);
    set(StatusField::kLastCameraDistance, frame.cameraDistance);
    set(StatusField::kLastCameraTime, frame.cameraTime);
    set(StatusField::kLastView, static_cast<double>(frame.view));
    const SimulationSettings& settings = simulation_->Settings();
    set(StatusField::kSettingSpeedRatio, settings.speedRatio);
    set(StatusField::kSettingCameraDistance, settings.cameraDistance);
    set(StatusField::kSettingStepWidth, settings.stepWidth);
    set(StatusField::kView, static_cast<double>(settings.view));
    set(StatusField::kSampling, settings.sampling == Sampling::kArea ? 1.0 : 0.0);
    set(StatusField::kLastSampling, frame.sampling == Sampling::kArea ? 1.0 : 0.0);
    // -1 stands for no comparison, as painter_paint also takes it, since 0 is a view's own index.
    const std::optional<ViewKind> comparison = settings.comparisonView;
    set(StatusField::kComparisonView, comparison ? static_cast<double>(*comparison) : -1.0);
    set(StatusField::kSlowdown, simulation_->Slowdown());
    set(StatusField::kSolid, solidIndex_);
    set(StatusField::kSolidMinimumDistance, solid_ ? MinimumCameraDistance(*solid_) : 0.0);
    set(StatusField::kObjectVersion, objectVersion_);
    // The expected values are worked out again from speed and shift, beside those the frame
    // carries. The Lorentz factor 1/sqrt(1 - v*v) has no finite value at speed 1, hence the guard:
    // 0.6 gives 1.25, while 1 gives a factor of 0 and a camera time of -1.
    const bool speedValid = frame.speedRatio > 0.0 && frame.speedRatio < 1.0;
    const double gamma = speedValid ? LorentzFactor(frame.speedRatio) : 0.0;
    set(StatusField::kLastExpectedLorentzFactor, gamma);
    set(StatusField::kLastExpectedCameraTime,
        speedValid ? CameraTimeForShift(last.objectShift, frame.speedRatio, gamma) : -1.0);
    return status_.data();
}

// Draws the last computed state a second time, into expectedFrame_, and compares the result with
// the simulation's own bitmap. The comparison view is not covered.
bool WebApp::FrameIsExpected() {
    const Raster& background = *pictures_[static_cast<std::size_t>(Slot::kBackground)];
    const RenderState& state = simulation_->LastComputedFrame().renderState;
    // RenderFreshFrame takes the background itself, whereas the solid's path clears to it first,
    // or pixels of an earlier check could remain around the solid.
    if (!solid_) {
        RenderFreshFrame(expectedFrame_, background, objectPicture_, state);
    } else {
        // Where the camera is too close, the background and the marker.
        ClearToBackground(expectedFrame_, background);
        if (RenderSolidFrame(expectedFrame_, *solid_, state) != SolidFrameOutcome::kDrawn) {
            DrawCameraMarker(expectedFrame_, state);
        }
    }
    return expectedFrame_ == simulation_->FrameBitmap();
}

}  // namespace relcam
