/*
 * Takes the page's pictures in through a byte buffer, builds the lesson model from them, and then
 * passes plain numbers and RGBA bytes between that model and the page. For each slot the page asks
 * for staging room, fills it and has it decoded; once every slot holds a picture, Create hands the
 * background and the objects to the lesson. Settings, readings, surfaces and status use the lesson
 * without checking for it, so they need a successful Create first. Results stay in member buffers
 * whose pointers the page reads, and the next call of the same kind overwrites them.
 */
#include "web/WebApp.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "assets/PictureSet.h"
#include "imaging/ApparentPositionModel.h"
#include "imaging/FrameReading.h"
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

// Widens both factors before multiplying, so the product is unsigned rather than an int that could
// overflow: 10 by 5 pixels give 10 * 5 * 4 = 200 bytes.
std::size_t RgbaSize(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kRgbaBytes;
}

}  // namespace

// Resizing may move the buffer, so a pointer from an earlier call must not be used after this one.
// LoadPicture and ReadTyped both read from here and refuse a byte count larger than the size last
// asked for.
std::uint8_t* WebApp::Staging(std::size_t bytes) {
    staging_.resize(bytes);
    return staging_.data();
}

// The slot is written only in the last step, so a refused file leaves the picture already held
// there untouched.
bool WebApp::LoadPicture(int slot, std::size_t bytes) {
    if (slot < 0 || slot >= kSlotCount || bytes > staging_.size()) {
        return false;
    }
    std::optional<Raster> picture =
        BmpFile::Decode(std::span<const std::uint8_t>(staging_.data(), bytes));
    if (!picture) {
        return false;
    }
    // The slots fall into three groups, each with its own size: 0 is the background, 1 and 2 are
    // the info pages, and objects start at 3. No slot lies outside these groups, so no picture
    // gets in with its size unchecked.
    const bool isObject = slot >= kFirstObjectSlot && slot < kFirstObjectSlot + kObjectCount;
    const bool isBackground = slot == static_cast<int>(Slot::kBackground);
    const bool isInfo =
        slot == static_cast<int>(Slot::kInfo) || slot == static_cast<int>(Slot::kInfoEnglish);
    // The surface buffers are sized from these same constants in Create, and ToRgba writes as many
    // pixels as the raster has, so a picture of another size would not fit its buffer.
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
    // A repeated call must stop here: the first one emptied the background and object slots, so
    // the check below would now fail although the lesson exists.
    if (lesson_) {
        return true;
    }
    // The moves below dereference the slots, which is undefined for an empty optional.
    if (!std::all_of(pictures_.begin(), pictures_.end(),
                     [](const std::optional<Raster>& picture) { return picture.has_value(); })) {
        return false;
    }
    // Clearing alone keeps the capacity; the second call asks for the memory back. The size is now
    // 0, so the page must call Staging again before it hands over a typed text.
    staging_.clear();
    staging_.shrink_to_fit();
    // The lesson keeps the background and the objects.
    LessonPictures lessonPictures{
        std::move(*pictures_[static_cast<std::size_t>(Slot::kBackground)]), {}};
    for (int index = 0; index < kObjectCount; ++index) {
        // Catalogue object 0 comes from slot 3, object 1 from slot 4, and so on.
        std::optional<Raster>& slot = pictures_[static_cast<std::size_t>(kFirstObjectSlot + index)];
        lessonPictures.objects[static_cast<std::size_t>(index)] = std::move(*slot);
        // Moving from the contents leaves the optional engaged with a moved-from raster; the reset
        // makes the slot truly empty.
        slot.reset();
    }
    // The two info pictures stay in their slots, since PrepareSurface converts them from there.
    pictures_[static_cast<std::size_t>(Slot::kBackground)].reset();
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
    // All fields start as NaN, so the page finds no value rather than a zero before the first
    // reading.
    reading_.assign(static_cast<std::size_t>(ReadingField::kCount), kMissing);
    settings_.assign(kSettingCount, 0.0);
    // The view and the clock are declared before the lesson and the guide after it. Members are
    // destroyed in reverse order, so the guide goes first and the view and clock outlast the
    // lesson.
    lesson_ = std::make_unique<LessonModel>(view_, clock_, std::move(lessonPictures));
    guide_.emplace(*lesson_);
    // The language is the page's own switch, which shows every text anew.
    lesson_->Listen([this](const LessonModel::Event& event) {
        // The listener captures this object's address, so the object must not be moved while the
        // lesson can still send events.
        if (event.change == LessonModel::Change::kSetting && event.setting != Setting::kLanguage) {
            ++settingsVersion_;
        }
    });
    Run().SetFramePeriod(Simulation::kDefaultFramePeriod -
                         WebSimulationView::kCallbackDelayTolerance);
    // The page's painter draws the frames shown; this module draws its own
    // only for a surface asked for (an export, a self-check).
    Run().SetDrawingOnDemand(true);
    return true;
}

void WebApp::Set(int setting, int value) {
    // The range is checked on the plain number, before the cast turns it into an enumerator.
    if (setting < 0 || setting >= static_cast<int>(kSettingCount)) return;
    lesson_->Set(static_cast<Setting>(setting), value);
}

const double* WebApp::Settings() {
    for (std::size_t index = 0; index < kSettingCount; ++index) {
        settings_[index] = lesson_->Get(static_cast<Setting>(index));
    }
    return settings_.data();
}

// One int carries both outcomes: an accepted value as it is, a refusal as -1 minus its number. Not
// a number (1) gives -2, too many decimals (2) gives -3, out of range (3) gives -4.
int WebApp::ReadTyped(int field, std::size_t bytes) {
    if (field < 0 || field >= static_cast<int>(kTypedFieldNames.size()) ||
        bytes > staging_.size()) {
        // An unknown field or a length beyond the staging buffer is reported as not a number,
        // before any text is read.
        return -1 - static_cast<int>(TypedValue::Refusal::kNotANumber);
    }
    const auto typedField = static_cast<TypedField>(field);
    // The distance's largest value changes with the object, so it is asked of the lesson at each
    // call; the other fields pass no maximum.
    const std::optional<int> maximum =
        typedField == TypedField::kDistance
            ? std::optional(lesson_->Range(Setting::kDistance).maximum)
            : std::nullopt;
    const TypedValue typed = TypedValue::Read(
        typedField, std::string_view(reinterpret_cast<const char*>(staging_.data()), bytes),
        maximum);
    return typed.Value() ? *typed.Value() : -1 - static_cast<int>(typed.Why());
}

bool WebApp::ChooseOwnPicture() {
    std::optional<Raster> picture = ownPicture_.TakeReady();
    if (!picture) {
        return false;
    }
    lesson_->ChooseOwnPicture(*picture, std::string());
    return true;
}

namespace {

// Any surface but the comparison maps to the frame, even the object or an info page, so callers
// test ShowsFrame first.
FrameSurface ReadingSurface(WebApp::Surface surface) {
    return surface == WebApp::Surface::kComparison ? FrameSurface::kComparison
                                                   : FrameSurface::kFrame;
}

bool ShowsFrame(WebApp::Surface surface) {
    return surface == WebApp::Surface::kFrame || surface == WebApp::Surface::kComparison;
}

}  // namespace

void WebApp::ReadPoint(Surface surface, FramePoint point) {
    // Blanks the ruler's fields too, as both kinds of reading share this buffer. The size stays
    // the same, so the pointer from Reading() remains valid.
    reading_.assign(reading_.size(), kMissing);
    if (!ShowsFrame(surface)) return;
    const std::optional<PointReading> reading = lesson_->ReadPoint(ReadingSurface(surface), point);
    if (!reading) return;
    const auto set = [this](ReadingField field, double value) {
        reading_[static_cast<std::size_t>(field)] = value;
    };
    set(ReadingField::kColumnIndex, ValueOr(reading->seen.columnIndex));
    set(ReadingField::kRowOffset, reading->seen.rowOffset);
    set(ReadingField::kEmissionTime, reading->seen.emissionTime);
    // These values depend on what was hit; a field not set here keeps its NaN.
    if (reading->dieFace) set(ReadingField::kDieFace, *reading->dieFace);
    if (reading->dopplerFactor) set(ReadingField::kDopplerFactor, *reading->dopplerFactor);
    if (reading->globe) {
        set(ReadingField::kLatitude, reading->globe->latitude);
        set(ReadingField::kLongitude, reading->globe->longitude);
    }
}

void WebApp::ReadRuler(Surface surface, FramePoint from, FramePoint to) {
    reading_.assign(reading_.size(), kMissing);
    if (!ShowsFrame(surface)) return;
    if (const std::optional<RulerReading> ruler =
            lesson_->ReadRuler(ReadingSurface(surface), from, to)) {
        // The frame length exists for every ruler reading, while the other three can each be
        // missing on their own.
        reading_[static_cast<std::size_t>(ReadingField::kFrameLength)] = ruler->frameLength;
        reading_[static_cast<std::size_t>(ReadingField::kRestLength)] = ValueOr(ruler->restLength);
        reading_[static_cast<std::size_t>(ReadingField::kRatio)] = ValueOr(ruler->ratio);
        reading_[static_cast<std::size_t>(ReadingField::kAngle)] = ValueOr(ruler->angleDegrees);
    }
}

double WebApp::ColumnAbreast(Surface surface) const {
    return ShowsFrame(surface) ? lesson_->ColumnAbreast(ReadingSurface(surface)).value_or(kMissing)
                               : kMissing;
}

bool WebApp::AppearsPastCamera(Surface surface) const {
    return ShowsFrame(surface) && lesson_->AppearsPastCamera(ReadingSurface(surface));
}

bool WebApp::PassedCameraInLab(Surface surface) const {
    return ShowsFrame(surface) && lesson_->PassedCameraInLab(ReadingSurface(surface));
}

const std::uint8_t* WebApp::PrepareSurface(Surface surface) {
    const Raster* raster = nullptr;
    switch (surface) {
        case Surface::kFrame:
            raster = &Run().FrameBitmap();
            break;
        case Surface::kComparison:
            raster = &Run().ComparisonBitmap();
            break;
        case Surface::kObject:
            raster = &ObjectPicture();
            break;
        case Surface::kInfo:
            raster = &*pictures_[static_cast<std::size_t>(Slot::kInfo)];
            break;
        case Surface::kInfoEnglish:
            raster = &*pictures_[static_cast<std::size_t>(Slot::kInfoEnglish)];
            break;
    }
    // Create gave this buffer its size and ToRgba checks no bounds, so the raster must have
    // exactly the dimensions used there.
    std::vector<std::uint8_t>& rgba = surfaces_[static_cast<std::size_t>(surface)];
    ToRgba(*raster, rgba.data());
    return rgba.data();
}

// Gathers three sources that may differ at the same moment: the run's state, the record of the
// last computed frame, and the settings as last told.
const double* WebApp::Status() {
    const SimulationState& state = Run().State();
    const ComputedFrame& last = Run().LastComputedFrame();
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
    set(StatusField::kRunning, Run().IsRunning() ? 1.0 : 0.0);
    set(StatusField::kLastShift, last.objectShift);
    set(StatusField::kLastSpeedRatio, frame.speedRatio);
    set(StatusField::kLastLorentzFactor, frame.lorentzFactor);
    set(StatusField::kLastCameraDistance, frame.cameraDistance);
    set(StatusField::kLastCameraTime, frame.cameraTime);
    set(StatusField::kLastView, static_cast<double>(frame.view));
    const SimulationSettings& settings = lesson_->Settings();
    set(StatusField::kSettingSpeedRatio, settings.speedRatio);
    set(StatusField::kSettingCameraDistance, settings.cameraDistance);
    set(StatusField::kSettingStepWidth, settings.stepWidth);
    set(StatusField::kView, static_cast<double>(settings.view));
    set(StatusField::kSampling, settings.sampling == Sampling::kArea ? 1.0 : 0.0);
    set(StatusField::kLastSampling, frame.sampling == Sampling::kArea ? 1.0 : 0.0);
    set(StatusField::kLastProjection, frame.projection == Projection::kSky ? 1.0 : 0.0);
    set(StatusField::kProjection, settings.projection == Projection::kSky ? 1.0 : 0.0);
    const std::optional<ViewKind> comparison = settings.comparisonView;
    set(StatusField::kComparisonView, comparison ? static_cast<double>(*comparison) : -1.0);
    set(StatusField::kSlowdown, settings.slowdown);
    set(StatusField::kSolid, lesson_->Get(Setting::kSolid));
    set(StatusField::kSolidMinimumDistance, lesson_->LeastCameraDistance());
    set(StatusField::kDistanceMaximum, lesson_->Range(Setting::kDistance).maximum);
    set(StatusField::kObjectVersion, lesson_->ObjectVersion());
    set(StatusField::kCameraTooClose, lesson_->CameraTooClose() ? 1.0 : 0.0);
    set(StatusField::kRunEndNote, lesson_->RunEndNoteShown() ? 1.0 : 0.0);
    set(StatusField::kSkyViewUndefined, lesson_->SkyViewUndefined() ? 1.0 : 0.0);
    set(StatusField::kSettingsVersion, settingsVersion_);
    // The Lorentz factor 1 / sqrt(1 - v * v) is finite only below the speed of light: 0.80 gives 1
    // / 0.6, about 1.667. Outside the open range the fields get gamma 0, time -1 and default
    // columns.
    const bool speedValid = frame.speedRatio > 0.0 && frame.speedRatio < 1.0;
    const double gamma = speedValid ? LorentzFactor(frame.speedRatio) : 0.0;
    set(StatusField::kLastExpectedLorentzFactor, gamma);
    set(StatusField::kLastExpectedCameraTime,
        speedValid
            ? CameraTimeForShift(last.objectShift, frame.speedRatio, gamma, frame.cameraDistance)
            : -1.0);
    const ApparentColumns object = speedValid ? ApparentSpan(frame) : ApparentColumns{};
    set(StatusField::kObjectLeftColumn, object.left);
    set(StatusField::kObjectRightColumn, object.right);
    return status_.data();
}

// Draws the last frame a second time from its record into buffers of its own and compares the
// result with the run's bitmap for equality. The steps depend on whether the object is a solid and
// on the projection.
bool WebApp::FrameIsExpected() {
    const Raster& background = Background();
    const RenderState& state = Run().LastComputedFrame().renderState;
    const SolidObject* const solid = lesson_->Object().Solid();
    if (!solid) {
        RenderFreshFrame(expectedFrame_, background, ObjectPicture(), state);
    } else {
        // Where the camera is too close, the background alone.
        ClearToBackground(expectedFrame_, background);
        // The result can be dropped because the frame was cleared first: if nothing is drawn, the
        // background is already the expected picture.
        static_cast<void>(RenderSolidFrame(expectedFrame_, *solid, state));
    }
    if (state.projection != Projection::kSky) return expectedFrame_ == Run().FrameBitmap();
    // The plane frame drawn afresh, remapped by a map of its own.
    if (!expectedSky_) {
        // Made once and kept for later checks, so a page that never checks a sky frame never pays
        // for the map.
        expectedSky_ = std::make_unique<SkyProjection>();
        expectedSkyFrame_ = Raster(background.Width(), background.Height());
    }
    // The map depends on the distance and the sampling of this frame, so it must be prepared
    // before the remap uses it.
    expectedSky_->Prepare(state.cameraDistance, state.sampling);
    expectedSky_->Remap(expectedFrame_, background, expectedSkyFrame_);
    // The marker goes on after the remap, straight into the sky frame, and only where the object
    // is a picture.
    if (!solid) DrawSkyCameraMarker(expectedSkyFrame_, state);
    return expectedSkyFrame_ == Run().FrameBitmap();
}

}  // namespace relcam
