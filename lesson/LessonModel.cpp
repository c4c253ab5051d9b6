/*
 * Holds a lesson's state as plain numbers and turns each change into run settings, a redraw or
 * reset, and events. Set stores a clamped number in values_, Apply translates it into settings_ or
 * object_, which the run works from, and listeners are told after that. Frames come back through
 * ShownFrameView, which serves the surface first and then raises the model's own events. The
 * readings start from the state of the last computed frame rather than from settings_, so they
 * describe the picture on show even while a new speed waits for its frame.
 */
#include "lesson/LessonModel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "imaging/DopplerFactor.h"
#include "imaging/Geometry.h"
#include "imaging/SkyProjection.h"
#include "lesson/MeasurementTable.h"
#include "solid/SolidRenderer.h"
#include "solid/SolidRestPicture.h"

namespace relcam {

namespace {

std::size_t Index(Setting setting) {
    return static_cast<std::size_t>(setting);
}

// The value must not be negative: -1, which marks an unchosen object or solid, would wrap to a
// huge index.
std::size_t Index(int value) {
    return static_cast<std::size_t>(value);
}

}  // namespace

LessonModel::LessonModel(SimulationView& view, const SimulationClock& clock,
                         LessonPictures pictures)
    : pictures_(std::move(pictures)), view_(view, *this) {
    for (std::size_t index = 0; index < kSettingCount; ++index) {
        values_[index] = kSettingRanges[index].start;
    }
    // The start object is set by hand and the loop below skips both object settings, because Apply
    // on either one replaces object_ and the later of the two would win. The run is built last,
    // once the settings and object handed to it hold their start values.
    object_.picture = pictures_.objects[Index(values_[Index(Setting::kObject)])];
    for (std::size_t index = 0; index < kSettingCount; ++index) {
        const auto setting = static_cast<Setting>(index);
        if (setting != Setting::kObject && setting != Setting::kSolid) Apply(setting);
    }
    run_.emplace(view_, clock, pictures_.background, settings_, object_);
}

int LessonModel::Get(Setting setting) const {
    return values_[Index(setting)];
}

const SettingRange& LessonModel::Range(Setting setting) const {
    if (setting == Setting::kDistance && object_.solid) return kSolidDistanceRange;
    return RangeOf(setting);
}

// Clamping comes before the comparison, so a value beyond the limit is no change when the setting
// already stands at that limit. An object index below the minimum is turned away earlier, since
// the clamp would lift -1 to a valid index and choose that object.
bool LessonModel::Set(Setting setting, int value) {
    const SettingRange& range = Range(setting);
    const bool isObject = setting == Setting::kObject || setting == Setting::kSolid;
    if (isObject && value < range.minimum) return false;
    value = std::clamp(value, range.minimum, range.maximum);
    if (value == values_[Index(setting)]) return false;
    // Read before Apply, which replaces the object and with it the answer.
    const bool wasSolid = object_.solid.has_value();
    values_[Index(setting)] = value;
    Apply(setting);
    // Listeners find the new value already applied, but the other object kind still reads its old
    // index here; it goes to -1 only in the step below.
    Notify({Change::kSetting, setting});
    if (isObject) {
        // The other kind of object is left.
        ownPictureName_.clear();
        LeaveObjectKind(setting == Setting::kObject ? Setting::kSolid : Setting::kObject);
        // Only a change of kind moves the distance: going from one solid to another, or from one
        // picture to another, keeps it.
        if (wasSolid != object_.solid.has_value()) DistanceForKind(object_.solid.has_value());
    }
    switch (setting) {
        case Setting::kSpeed:
        case Setting::kDistance:
            ShowChange(false);
            break;
        case Setting::kView:
        case Setting::kComparison:
        case Setting::kComparisonView:
        case Setting::kSampling:
        case Setting::kProjection:
            ShowChange(true);
            break;
        case Setting::kObject:
        case Setting::kSolid:
            ObjectChosen();
            break;
        // These settings alter nothing in the frame on show, so storing and announcing them is
        // enough.
        case Setting::kStepWidth:
        case Setting::kTempo:
        case Setting::kZoom:
        case Setting::kLanguage:
        case Setting::kCount:
            break;
    }
    // Comes after the distance and the object have settled, since both notes are worked out from
    // them.
    UpdateNotes();
    return true;
}

// The settings a run reads, from the values.
void LessonModel::Apply(Setting setting) {
    // The value is used as a table index without a check, so it must already lie in the setting's
    // range. Apply must not run for an object setting that LeaveObjectKind has put to -1.
    const int value = values_[Index(setting)];
    switch (setting) {
        case Setting::kSpeed:
            settings_.speedRatio = controls::SpeedRatioForPosition(value);
            break;
        case Setting::kDistance:
            settings_.cameraDistance = value;
            break;
        case Setting::kStepWidth:
            settings_.stepWidth = controls::kStepWidths[Index(value)];
            break;
        case Setting::kView:
            settings_.view = kViewKinds[Index(value)];
            break;
        // Both settings feed one optional: it is empty while the comparison is off, whatever view
        // is chosen. The chosen view stays in values_ and takes effect when the comparison is
        // switched on.
        case Setting::kComparison:
        case Setting::kComparisonView:
            settings_.comparisonView =
                Get(Setting::kComparison) != 0
                    ? std::optional(kViewKinds[Index(Get(Setting::kComparisonView))])
                    : std::nullopt;
            break;
        case Setting::kSampling:
            settings_.sampling = value != 0 ? Sampling::kArea : Sampling::kPoints;
            break;
        case Setting::kProjection:
            settings_.projection = value != 0 ? Projection::kSky : Projection::kPlane;
            break;
        case Setting::kTempo:
            settings_.slowdown = controls::kSlowdowns[Index(value)];
            break;
        case Setting::kObject:
            object_.solid.reset();
            object_.picture = pictures_.objects[Index(value)];
            break;
        case Setting::kSolid:
            object_.solid.emplace(SolidObject::BuiltIn(kBuiltInSolids[Index(value)]));
            // The rest picture is drawn from the solid, so the solid has to be in place first.
            object_.picture = SolidRestPicture(*object_.solid);
            break;
        case Setting::kZoom:
        case Setting::kLanguage:
        case Setting::kCount:
            break;
    }
}

void LessonModel::Listen(Listener listener) {
    listeners_.push_back(std::move(listener));
}

// Listeners run inside this call, so callers store their new state before notifying. Registering a
// listener from within one could reallocate the vector under this loop.
void LessonModel::Notify(const Event& event) const {
    for (const Listener& listener : listeners_) listener(event);
}

bool LessonModel::IsPlaying() const {
    return run_->IsRunning() && !run_->State().paused;
}

void LessonModel::ShowShift(int shift) {
    if (IsPlaying()) return;
    // Past the check above, a running run can only be a paused one. The flag is taken before the
    // frame is computed, and the pause is asked for again afterwards so that the run stays held at
    // the new shift.
    const bool paused = run_->IsRunning();
    view_.SetManualShiftPosition(
        std::clamp(shift, controls::kShiftMinimum, controls::kShiftMaximum));
    run_->ComputeAtShift();
    if (paused) run_->Pause();
}

void LessonModel::ShowChange(bool viewsOnly) {
    if (!IsPlaying()) {
        run_->RedrawShownFrame();
    } else if (viewsOnly) {
        run_->RedrawViews();
    }
}

// As the Reset button after a new object: a run ends, a pause is released,
// the rest view goes back to 0 and the new object's start frame shows.
void LessonModel::ObjectChosen() {
    // The count rises before the event, so a listener comparing versions already sees the new one.
    // The reset comes last, so that the start frame is drawn after listeners have heard of the new
    // object.
    ++objectVersion_;
    runEndNote_ = false;
    Notify({Change::kObject});
    run_->ResetButton();
}

// Writes the value directly instead of calling Set, which would redraw at once; both callers go on
// to ObjectChosen, whose reset shows the new distance. With a picture at distance 150, choosing a
// solid stores 150 in pictureDistance_ and takes kSolidDistanceChosen; the next picture gets 150
// back.
void LessonModel::DistanceForKind(bool solid) {
    int& distance = values_[Index(Setting::kDistance)];
    if (solid) {
        pictureDistance_ = distance;
        distance = controls::kSolidDistanceChosen;
    } else {
        distance = pictureDistance_;
    }
    Apply(Setting::kDistance);
    Notify({Change::kSetting, Setting::kDistance});
}

void LessonModel::ChooseOwnPicture(const Raster& picture, std::string name) {
    const bool wasSolid = object_.solid.has_value();
    object_.solid.reset();
    object_.picture = picture;
    ownPictureName_ = std::move(name);
    LeaveObjectKind(Setting::kObject);
    LeaveObjectKind(Setting::kSolid);
    if (wasSolid) DistanceForKind(false);
    ObjectChosen();
    UpdateNotes();
}

// The -1 also lets the same index be chosen again later: if picture 0 kept its 0 while a solid was
// shown, Set(kObject, 0) would see no change and return false. A setting already at -1 raises no
// second event.
void LessonModel::LeaveObjectKind(Setting setting) {
    if (values_[Index(setting)] == -1) return;
    values_[Index(setting)] = -1;
    Notify({Change::kSetting, setting});
}

void LessonModel::StartRun() {
    runEndNote_ = false;
    // run_->StartRun returns only when the run does, so the beginning must be announced before the
    // call, while IsRunning is still false. A start from inside a running run skips this event,
    // but still passes through RunReturned.
    const bool nested = run_->IsRunning();
    if (!nested) Notify({Change::kRunState});
    run_->StartRun();
    RunReturned();
}

void LessonModel::StepForward() {
    if (!run_->IsRunning()) Notify({Change::kRunState});
    run_->StepForward();
    RunReturned();
}

// Only the call that ran the run to its end finds its last frame shown;
// after a nested restart or a reset the frame shown is another's.
void LessonModel::RunReturned() {
    if (run_->State().stopRequested) return;
    const ComputedFrame& frame = run_->LastComputedFrame();
    // LessonGuide::ModelChanged uses the same comparison to decide whether to show the
    // explanation, so the two must stay alike.
    const bool ranToItsEnd = frame.objectShift > controls::kEndOfRunShift;
    // The relcam:: qualifier is needed because the member function of the same name hides the free
    // one.
    const bool note = ranToItsEnd && !relcam::AppearsPastCamera(frame.renderState);
    runEndNoteShift_ = frame.objectShift;
    // The note is settled before kRunState goes out, so a listener to the run's return can already
    // rely on RunEndNoteShown.
    if (note != runEndNote_) {
        runEndNote_ = note;
        Notify({Change::kNotes});
    }
    Notify({Change::kRunState});
}

void LessonModel::ShownFrameView::ShowPauseButton(bool pauseShown) {
    // The surface is updated first, so listeners that react to the event find its button already
    // changed.
    view_.ShowPauseButton(pauseShown);
    model_.Notify({Change::kRunState});
}

void LessonModel::ShownFrameView::FrameComputed() {
    view_.FrameComputed();
    model_.FrameShown();
}

void LessonModel::FrameShown() {
    const ComputedFrame& frame = run_->LastComputedFrame();
    // The same shift can be drawn again with another speed or distance, so the shift alone does
    // not decide: the note also goes once the redrawn object appears past the camera.
    if (runEndNote_ &&
        (frame.objectShift != runEndNoteShift_ || relcam::AppearsPastCamera(frame.renderState))) {
        runEndNote_ = false;
        Notify({Change::kNotes});
    }
    Notify({Change::kFrameShown});
}

int LessonModel::LeastCameraDistance() const {
    return object_.solid ? MinimumCameraDistance(*object_.solid) : 0;
}

bool LessonModel::CameraTooClose() const {
    // A camera exactly at the least distance is still allowed; only a smaller distance counts as
    // too close.
    return object_.solid && settings_.cameraDistance < LeastCameraDistance();
}

bool LessonModel::SkyViewUndefined() const {
    return settings_.projection == Projection::kSky &&
           !SkyProjection::DefinedAt(settings_.cameraDistance);
}

void LessonModel::UpdateNotes() {
    // The stored flags serve only to detect a change, since the public queries compute their
    // answer anew. An event goes out only when at least one of the two has flipped.
    if (CameraTooClose() == cameraTooClose_ && SkyViewUndefined() == skyViewUndefined_) return;
    cameraTooClose_ = CameraTooClose();
    skyViewUndefined_ = SkyViewUndefined();
    Notify({Change::kNotes});
}

std::optional<RenderState> LessonModel::ShownState(FrameSurface surface) const {
    // Before the first frame the record holds speed 0, which no frame has.
    if (run_->LastComputedFrame().renderState.speedRatio <= 0.0) return std::nullopt;
    RenderState state = run_->LastComputedFrame().renderState;
    if (surface == FrameSurface::kFrame) return state;
    if (!run_->ComparisonView()) return std::nullopt;
    state.view = *run_->ComparisonView();
    return state;
}

// The plane frame point a frame point of `state` shows: in the sky view the
// point whose ray has its direction; none where the sky frame shows the
// background for want of one (beyond 90 degrees from the axis, or outside
// the plane frame).
std::optional<FramePoint> LessonModel::PlanePointOf(const RenderState& state, FramePoint point) {
    using namespace geometry;
    constexpr double kHalfPixel = 0.5;
    if (state.projection != Projection::kSky) return point;
    const std::optional<FramePoint> plane = SkyProjection::PlanePoint(state.cameraDistance, point);
    // Pixel centres lie on whole numbers, so the frame's area reaches half a pixel beyond the
    // first and last centres: column -0.4 still belongs to column 0, while -0.6 is outside.
    if (!plane || plane->column < -kHalfPixel || plane->column > kFrameWidth - kHalfPixel ||
        plane->row < -kHalfPixel || plane->row > kFrameHeight - kHalfPixel) {
        return std::nullopt;
    }
    return plane;
}

std::optional<PointReading> LessonModel::ReadPoint(FrameSurface surface, FramePoint shown) const {
    const std::optional<RenderState> state = ShownState(surface);
    if (!state) return std::nullopt;
    const std::optional<FramePoint> plane = PlanePointOf(*state, shown);
    if (!plane) return std::nullopt;
    const FramePoint point = *plane;
    PointReading reading;
    reading.seen = SeenAt(*state, point);
    const SolidObject* const solid = object_.Solid();
    if (!solid) {
        // The factor is given only where the point lies on the object; on the background it stays
        // empty.
        if (reading.seen.columnIndex) reading.dopplerFactor = DopplerFactor(*state, point);
        return reading;
    }
    // The first surface along the pixel's ray: its rest column index and
    // the emission time of that surface point; on the background the
    // picture's inverse map gives the time, as for pictures.
    reading.seen.columnIndex.reset();
    // SeenAt's column belongs to the flat picture, so it was cleared above and is filled again
    // only on a hit. A ray that misses returns with the emission time from SeenAt and no column.
    const std::optional<SolidHit> hit = SolidHitAt(*solid, *state, point.column, point.row);
    if (!hit) return reading;
    reading.seen.columnIndex = hit->point.i;
    reading.seen.emissionTime = hit->emissionTime;
    reading.dopplerFactor = DopplerFactor(*state, point);
    const SolidPart& part = solid->Parts()[static_cast<std::size_t>(hit->part)];
    if (part.paint == SurfacePaint::kDie) {
        reading.dieFace = DieFaceNumber(hit->face);
    } else if (part.paint == SurfacePaint::kGlobe) {
        reading.globe = GlobePositionOf(part, hit->point);
    }
    return reading;
}

std::optional<RulerReading> LessonModel::ReadRuler(FrameSurface surface, FramePoint from,
                                                   FramePoint to) const {
    const std::optional<RenderState> state = ShownState(surface);
    if (!state) return std::nullopt;
    const std::optional<FramePoint> planeFrom = PlanePointOf(*state, from);
    const std::optional<FramePoint> planeTo = PlanePointOf(*state, to);
    RulerReading reading;
    // If either end has no plane point, the reading keeps its defaults, and in the sky view only
    // the length and angle below are filled in.
    if (planeFrom && planeTo) {
        const SolidObject* const solid = object_.Solid();
        reading = solid ? MeasureSolid(*solid, *state, *planeFrom, *planeTo)
                        : Measure(*state, *planeFrom, *planeTo);
    }
    // At distance 0 the frames show the plane even with the sky view chosen, so the plane
    // measurement stands.
    if (state->projection == Projection::kSky && state->cameraDistance > 0) {
        // The ruler in the sky view measures directions: its length in sky
        // frame pixels and the angle between them; the ratio of a sky
        // length to a rest length is no stretch factor.
        reading.frameLength = std::hypot(to.column - from.column, to.row - from.row);
        reading.angleDegrees = SkyProjection::AngleDegrees(state->cameraDistance, from, to);
        reading.ratio.reset();
    }
    return reading;
}

std::optional<double> LessonModel::ColumnAbreast(FrameSurface surface) const {
    const std::optional<RenderState> state = ShownState(surface);
    if (!state) return std::nullopt;
    return relcam::ColumnAbreast(*state);
}

bool LessonModel::AppearsPastCamera(FrameSurface surface) const {
    const std::optional<RenderState> state = ShownState(surface);
    // False also covers the case that this surface has no frame to judge.
    return state && relcam::AppearsPastCamera(*state);
}

bool LessonModel::PassedCameraInLab(FrameSurface surface) const {
    const std::optional<RenderState> state = ShownState(surface);
    return state && relcam::PassedCameraInLab(*state);
}

// Taken from the current settings, not from the last frame. The speed is stored twice, as the
// ratio in settings and as the control's position, for example 0.6 and 60. With an own picture
// both object indices are -1 and its name identifies it.
LessonSnapshot LessonModel::Snapshot() const {
    LessonSnapshot snapshot;
    snapshot.settings = settings_;
    snapshot.speedPosition = Get(Setting::kSpeed);
    snapshot.object = object_;
    snapshot.builtInObject = Get(Setting::kObject);
    snapshot.solid = Get(Setting::kSolid);
    snapshot.ownPictureName = ownPictureName_;
    return snapshot;
}

std::optional<std::string> LessonModel::MeasurementCsv(std::span<const int> shifts) const {
    if (object_.Solid() != nullptr) return std::nullopt;
    // The rows are computed from the settings as they stand now, so they need no run or frame
    // beforehand.
    return MeasurementTable::Csv(MeasurementTable::Rows(
        settings_.speedRatio, settings_.cameraDistance, settings_.view, shifts));
}

}  // namespace relcam
