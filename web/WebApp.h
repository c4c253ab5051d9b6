#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/ObjectCatalogue.h"
#include "imaging/FrameReading.h"
#include "imaging/Raster.h"
#include "imaging/RenderState.h"
#include "imaging/Sampling.h"
#include "imaging/SkyProjection.h"
#include "imaging/ViewKind.h"
#include "lesson/LessonGuide.h"
#include "lesson/LessonModel.h"
#include "lesson/Setting.h"
#include "lesson/TypedValue.h"
#include "simulation/Simulation.h"
#include "simulation/SimulationClock.h"
#include "web/BindingName.h"
#include "web/OwnPicture.h"
#include "web/WebSimulationView.h"

namespace relcam {

// Everything the page's module holds: the pictures, the lesson model (the
// settings, the object, the readings and the run control) and the buffers
// the page reads. One instance for the page's lifetime; every
// buffer is made before the first frame, so nothing allocates per frame.
class WebApp {
  public:
    // Picture slots: the background, the info page in German and in
    // English, then the catalogue's objects in its order.
    enum class Slot { kBackground, kInfo, kInfoEnglish, kFirstObject };
    static constexpr int kObjectCount = static_cast<int>(ObjectCatalogue::kCount);
    static constexpr int kFirstObjectSlot = static_cast<int>(Slot::kFirstObject);
    static constexpr int kSlotCount = kFirstObjectSlot + kObjectCount;
    // The embedded pictures' file stems (assets/<stem>.bmp) of the slots
    // before the objects; an object's stem is its catalogue name.
    static constexpr std::array<std::string_view, kFirstObjectSlot> kFixedPictureNames{
        "background", "info", "info-en"};

    // What the page paints from: RGBA bytes in canvas order, by the
    // page's names.
    enum class Surface { kFrame, kComparison, kObject, kInfo, kInfoEnglish };
    static constexpr std::array kSurfaceNames{
        BindingName<Surface>{Surface::kFrame, "frame"},
        BindingName<Surface>{Surface::kComparison, "comparison"},
        BindingName<Surface>{Surface::kObject, "object"},
        BindingName<Surface>{Surface::kInfo, "info"},
        BindingName<Surface>{Surface::kInfoEnglish, "infoEnglish"},
    };
    static constexpr int kSurfaceCount = static_cast<int>(kSurfaceNames.size());

    // Room for one picture file handed over by the page.
    std::uint8_t* Staging(std::size_t bytes);
    // Decodes the BMP file in the staging buffer into a slot.
    bool LoadPicture(int slot, std::size_t bytes);
    // Creates the lesson once every picture is loaded.
    bool Create();
    bool Created() const { return lesson_ != nullptr; }

    LessonModel& Lesson() { return *lesson_; }
    // The guided lessons on that model.
    LessonGuide& Guide() { return *guide_; }
    Simulation& Run() { return lesson_->Run(); }
    // What the frames are drawn with: the background and the object
    // picture (which shows a solid at rest while one is the object).
    const Raster& Background() const { return lesson_->Background(); }
    const Raster& ObjectPicture() const { return lesson_->Object().picture; }

    // A setting by its index in lesson/Setting.h, as the window's controls
    // set it (the model clamps it; choosing an object resets the run); an
    // index that names no setting is ignored.
    void Set(int setting, int value);
    // Every setting's value, by its index; refreshed on each call.
    const double* Settings();
    // A value typed into a box (TypedValue), its text of `bytes` UTF-8
    // bytes in the staging buffer: the control's value, or -1 - the
    // refusal (TypedValue::Refusal) where it is refused.
    int ReadTyped(int field, std::size_t bytes);
    // The page's own picture: its file's checks and its fitting.
    OwnPicture& Own() { return ownPicture_; }
    // The own picture ready (OwnPicture::Finish) becomes the object picture
    // and the run resets, as choosing an own picture in the window does;
    // false without one.
    bool ChooseOwnPicture();

    // Reading a frame shown back (imaging/FrameReading.h) into the fields of
    // ReadingField (Reading()); NaN where a value is missing (the
    // background, no rest length, a surface without a frame). Each call
    // sets every field.
    const double* Reading() const { return reading_.data(); }
    void ReadPoint(Surface surface, FramePoint point);
    void ReadRuler(Surface surface, FramePoint from, FramePoint to);
    // The column index abreast of the camera (NaN without a frame), and
    // whether the object appears to have passed it.
    double ColumnAbreast(Surface surface) const;
    bool AppearsPastCamera(Surface surface) const;
    bool PassedCameraInLab(Surface surface) const;

    // Converts a surface to RGBA and returns its bytes.
    const std::uint8_t* PrepareSurface(Surface surface);

    // The numbers behind the readouts and the page's self-checks, filled
    // in on each call; see StatusField.
    const double* Status();

    // Whether FrameBitmap is exactly the frame its record describes, of the
    // current object picture, rendered afresh.
    bool FrameIsExpected();

  private:
    std::array<std::optional<Raster>, kSlotCount> pictures_;
    std::vector<std::uint8_t> staging_;
    OwnPicture ownPicture_;
    std::array<std::vector<std::uint8_t>, kSurfaceCount> surfaces_;
    Raster expectedFrame_;
    // The sky view's check: its own map and the remapped frame, made at the
    // first check of a sky frame.
    std::unique_ptr<SkyProjection> expectedSky_;
    Raster expectedSkyFrame_;
    std::vector<double> status_;
    std::vector<double> reading_;
    std::vector<double> settings_;
    // Counts the model's setting changes (StatusField::kSettingsVersion).
    int settingsVersion_ = 0;

    WebSimulationView view_;
    SteadySimulationClock clock_;
    std::unique_ptr<LessonModel> lesson_;
    std::optional<LessonGuide> guide_;
};

// Positions in WebApp::Status(); the page reads them by the names of
// kStatusFieldNames, which CoreDescription hands it.
enum class StatusField {
    // The state of the frame being computed or last computed.
    kObjectShift,
    kSpeedRatio,
    kLorentzFactor,
    kCameraDistance,
    kStepWidth,
    kCameraTime,
    kPaused,
    kStopRequested,
    kRunning,
    kLastShift,
    kLastSpeedRatio,
    kLastLorentzFactor,
    kLastCameraDistance,
    kLastCameraTime,
    kLastView,
    // The settings as last told, in the run's units: what the controls'
    // displays show. The state adopts them at the start of the next frame.
    // The comparison view is -1 while the comparison is off.
    kSettingSpeedRatio,
    kSettingCameraDistance,
    kSettingStepWidth,
    kView,
    kComparisonView,
    // Tempo: how many frame periods a frame of a run stays on screen.
    kSlowdown,
    // Of the last frame's speed and shift, computed afresh: what its gamma
    // and camera time must be.
    kLastExpectedLorentzFactor,
    kLastExpectedCameraTime,
    // "Lückenlos": 1 for area sampling, 0 for points; as told, and of the
    // last frame.
    kSampling,
    kLastSampling,
    // The solid that is the object (an index of kBuiltInSolids; -1 while a
    // picture is) and the least camera distance it allows (0 for a
    // picture).
    kSolid,
    kSolidMinimumDistance,
    // The distance's largest value now: larger while a solid is the object
    // (LessonModel::Range).
    kDistanceMaximum,
    // Counts the choices of an object (a picture, an own picture, a
    // solid): the page's painter takes the new object before its next
    // frame.
    kObjectVersion,
    // The lesson's notes: the camera closer than the solid allows, and a
    // run that ended before the object appeared to pass the camera (1 or 0).
    kCameraTooClose,
    kRunEndNote,
    // Counts the changes of the settings the page's controls show (all but
    // the language): the page shows them anew (Settings()) when it has
    // changed.
    kSettingsVersion,
    // The frame columns between which the object of the last frame appears
    // (imaging/FrameReading.h ApparentSpan), for a view that keeps it in
    // sight; both 0 before the first frame.
    kObjectLeftColumn,
    kObjectRightColumn,
    // The sky view: 1 for directions, 0 for the plane of the path; of the
    // last frame.
    kLastProjection,
    // The sky view as told (a run export follows it).
    kProjection,
    // The sky view chosen at distance 0, where it is undefined and the
    // frames show the plane (1 or 0).
    kSkyViewUndefined,
    kCount
};

// The page's names of the status fields.
inline constexpr std::array<BindingName<StatusField>, static_cast<std::size_t>(StatusField::kCount)>
    kStatusFieldNames{{
        {StatusField::kObjectShift, "objectShift"},
        {StatusField::kSpeedRatio, "speedRatio"},
        {StatusField::kLorentzFactor, "lorentzFactor"},
        {StatusField::kCameraDistance, "cameraDistance"},
        {StatusField::kStepWidth, "stepWidth"},
        {StatusField::kCameraTime, "cameraTime"},
        {StatusField::kPaused, "paused"},
        {StatusField::kStopRequested, "stopRequested"},
        {StatusField::kRunning, "running"},
        {StatusField::kLastShift, "lastShift"},
        {StatusField::kLastSpeedRatio, "lastSpeedRatio"},
        {StatusField::kLastLorentzFactor, "lastLorentzFactor"},
        {StatusField::kLastCameraDistance, "lastCameraDistance"},
        {StatusField::kLastCameraTime, "lastCameraTime"},
        {StatusField::kLastView, "lastView"},
        {StatusField::kSettingSpeedRatio, "settingSpeedRatio"},
        {StatusField::kSettingCameraDistance, "settingCameraDistance"},
        {StatusField::kSettingStepWidth, "settingStepWidth"},
        {StatusField::kView, "view"},
        {StatusField::kComparisonView, "comparisonView"},
        {StatusField::kSlowdown, "slowdown"},
        {StatusField::kLastExpectedLorentzFactor, "lastExpectedLorentzFactor"},
        {StatusField::kLastExpectedCameraTime, "lastExpectedCameraTime"},
        {StatusField::kSampling, "sampling"},
        {StatusField::kLastSampling, "lastSampling"},
        {StatusField::kSolid, "solid"},
        {StatusField::kSolidMinimumDistance, "solidMinimumDistance"},
        {StatusField::kDistanceMaximum, "distanceMaximum"},
        {StatusField::kObjectVersion, "objectVersion"},
        {StatusField::kCameraTooClose, "cameraTooClose"},
        {StatusField::kRunEndNote, "runEndNote"},
        {StatusField::kSettingsVersion, "settingsVersion"},
        {StatusField::kObjectLeftColumn, "objectLeftColumn"},
        {StatusField::kObjectRightColumn, "objectRightColumn"},
        {StatusField::kLastProjection, "lastProjection"},
        {StatusField::kProjection, "projection"},
        {StatusField::kSkyViewUndefined, "skyViewUndefined"},
    }};

// Positions in WebApp's readings (ReadPoint, ReadRuler), by the names of
// kReadingFieldNames. A point: the object's column index seen there and
// its row offset, the emission time of the light, and on a solid the die's
// face (its pips) or the globe's latitude and longitude (degrees); a
// ruler: its length in frame pixels, the rest length in object pixels (on
// a solid the distance of the two surface points, depth included), their
// ratio; and for a point in the camera view on the object the Doppler
// factor of the light arriving there.
enum class ReadingField {
    kColumnIndex,
    kRowOffset,
    kEmissionTime,
    kDieFace,
    kLatitude,
    kLongitude,
    kFrameLength,
    kRestLength,
    kRatio,
    kDopplerFactor,
    kAngle,  // the sky view's ruler: degrees between the ends' directions
    kCount
};

inline constexpr std::array<BindingName<ReadingField>,
                            static_cast<std::size_t>(ReadingField::kCount)>
    kReadingFieldNames{{
        {ReadingField::kColumnIndex, "columnIndex"},
        {ReadingField::kRowOffset, "rowOffset"},
        {ReadingField::kEmissionTime, "emissionTime"},
        {ReadingField::kDieFace, "dieFace"},
        {ReadingField::kLatitude, "latitude"},
        {ReadingField::kLongitude, "longitude"},
        {ReadingField::kFrameLength, "frameLength"},
        {ReadingField::kRestLength, "restLength"},
        {ReadingField::kRatio, "ratio"},
        {ReadingField::kDopplerFactor, "dopplerFactor"},
        {ReadingField::kAngle, "angle"},
    }};

// The page's names of the typed fields and of the refusals.
inline constexpr std::array kTypedFieldNames{
    BindingName<TypedField>{TypedField::kSpeed, "speed"},
    BindingName<TypedField>{TypedField::kDistance, "distance"},
    BindingName<TypedField>{TypedField::kShift, "shift"},
};
inline constexpr std::array kTypedRefusalNames{
    BindingName<TypedValue::Refusal>{TypedValue::Refusal::kNone, "none"},
    BindingName<TypedValue::Refusal>{TypedValue::Refusal::kNotANumber, "notANumber"},
    BindingName<TypedValue::Refusal>{TypedValue::Refusal::kTooManyDecimals, "tooManyDecimals"},
    BindingName<TypedValue::Refusal>{TypedValue::Refusal::kOutOfRange, "outOfRange"},
};

static_assert(ListsEnumeratorsInOrder(kTypedFieldNames));
static_assert(ListsEnumeratorsInOrder(kTypedRefusalNames));
static_assert(ListsEnumeratorsInOrder(kStatusFieldNames));
static_assert(ListsEnumeratorsInOrder(WebApp::kSurfaceNames));
static_assert(ListsEnumeratorsInOrder(kReadingFieldNames));

}  // namespace relcam
