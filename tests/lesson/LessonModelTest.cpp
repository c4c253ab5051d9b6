// The lesson model: each setting's range, start value and clamping, the
// events it sends, what a run reads of it, the rule that a change shows at
// once while no run plays, the object choice, the notes, the readings for
// pictures and solids, and its snapshots.

#include "lesson/LessonModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

#include "imaging/ApparentPositionModel.h"
#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"
#include "imaging/SkyProjection.h"
#include "solid/ObjectFrame.h"
#include "solid/SolidRenderer.h"
#include "solid/SolidRestPicture.h"
#include "tests/simulation/FakeClock.h"
#include "tests/simulation/ScriptedView.h"

namespace relcam::testing {
namespace {

using namespace geometry;

// Each catalogue object a colour of its own with a dark left half, so that
// a frame shows which object it draws and where its columns lie.
LessonPictures TestPictures() {
    LessonPictures pictures{Raster(kFrameWidth, kFrameHeight, colours::kWhite), {}};
    for (std::size_t index = 0; index < pictures.objects.size(); ++index) {
        Raster object(kObjectWidth, kObjectHeight,
                      Colour::FromRgb(0x203040u + 0x301000u * static_cast<unsigned>(index)));
        for (int y = 0; y < kObjectHeight; ++y) {
            for (int x = 0; x < kObjectWidth / 2; ++x) object.SetPixel(x, y, colours::kBlack);
        }
        pictures.objects[index] = object;
    }
    return pictures;
}

struct ModelRig {
    ModelRig() {
        view.Attach(model.Run());
        model.Run().SetFramePeriod(std::chrono::nanoseconds{0});
        model.Listen([this](const LessonModel::Event& event) { events.push_back(event); });
    }

    // The frame the model's object and the shown state give, drawn afresh.
    Raster Expected() const {
        Raster frame(kFrameWidth, kFrameHeight);
        DrawObjectFrame(frame, model.Background(), model.Object().picture, model.Object().Solid(),
                        model.Run().LastComputedFrame().renderState);
        return frame;
    }

    int Count(LessonModel::Change change) const {
        int count = 0;
        for (const LessonModel::Event& event : events) count += event.change == change ? 1 : 0;
        return count;
    }

    FakeClock clock;
    ScriptedView view{clock};
    LessonModel model{view, clock, TestPictures()};
    std::vector<LessonModel::Event> events;
};

// A point on the camera's row a little inside the object's first column
// seen (past the camera marker's ring, which may lie at its edge).
FramePoint OnObject(const LessonModel& model) {
    constexpr int kInside = 12;
    int column = 0;
    while (column < kFrameWidth &&
           model.Run().FrameBitmap().GetPixel(column, kCameraRow) == colours::kWhite) {
        ++column;
    }
    return {static_cast<double>(column + kInside), static_cast<double>(kCameraRow)};
}

struct RangeCase {
    Setting setting;
    int minimum, maximum, start;
};

TEST(LessonModel, EverySettingStartsAtItsStartValueAndClampsToItsRange) {
    const RangeCase cases[] = {
        {Setting::kSpeed, 10, 99, 80},   {Setting::kDistance, 0, 500, 40},
        {Setting::kStepWidth, 0, 4, 3},  {Setting::kView, 0, 2, 0},
        {Setting::kComparison, 0, 1, 0}, {Setting::kComparisonView, 0, 2, 1},
        {Setting::kSampling, 0, 1, 0},   {Setting::kTempo, 0, 3, 0},
        {Setting::kZoom, 0, 3, 0},       {Setting::kLanguage, 0, 1, 0},
        {Setting::kObject, 0, 4, 0},     {Setting::kSolid, 0, 2, -1},
        {Setting::kProjection, 0, 1, 0},
    };
    ASSERT_EQ(std::size(cases), kSettingCount);
    for (const RangeCase& range : cases) {
        SCOPED_TRACE(kSettingNames[static_cast<std::size_t>(range.setting)]);
        ModelRig rig;
        EXPECT_EQ(rig.model.Get(range.setting), range.start);
        rig.model.Set(range.setting, range.maximum + 7);
        EXPECT_EQ(rig.model.Get(range.setting), range.maximum);
        const bool objectKind =
            range.setting == Setting::kObject || range.setting == Setting::kSolid;
        EXPECT_EQ(rig.model.Set(range.setting, range.minimum - 7), !objectKind);
        EXPECT_EQ(rig.model.Get(range.setting), objectKind ? range.maximum : range.minimum);
    }
}

TEST(LessonModel, ASettingSendsOneEventWhenItChangesAndNoneWhenItStays) {
    ModelRig rig;
    EXPECT_TRUE(rig.model.Set(Setting::kTempo, 2));
    ASSERT_EQ(rig.events.size(), 1u);
    EXPECT_EQ(rig.events[0].change, LessonModel::Change::kSetting);
    EXPECT_EQ(rig.events[0].setting, Setting::kTempo);
    EXPECT_FALSE(rig.model.Set(Setting::kTempo, 2));
    EXPECT_EQ(rig.events.size(), 1u);
}

TEST(LessonModel, TheRunReadsTheSettingsInItsOwnUnits) {
    ModelRig rig;
    rig.model.Set(Setting::kSpeed, 57);
    rig.model.Set(Setting::kDistance, 250);
    rig.model.Set(Setting::kStepWidth, 1);
    rig.model.Set(Setting::kView, 2);
    rig.model.Set(Setting::kComparisonView, 0);
    rig.model.Set(Setting::kSampling, 1);
    rig.model.Set(Setting::kTempo, 3);
    const SimulationSettings& settings = rig.model.Run().Settings();
    EXPECT_DOUBLE_EQ(settings.speedRatio, 0.57);
    EXPECT_EQ(settings.cameraDistance, 250);
    EXPECT_EQ(settings.stepWidth, 2);
    EXPECT_EQ(settings.view, ViewKind::kLightTravel);
    EXPECT_FALSE(settings.comparisonView) << "the comparison is off";
    rig.model.Set(Setting::kComparison, 1);
    EXPECT_EQ(settings.comparisonView, ViewKind::kCamera);
    EXPECT_EQ(settings.sampling, Sampling::kArea);
    EXPECT_EQ(settings.slowdown, 8);
}

// Idle after the start frame and in a paused run: the frame shown is
// computed again at its shift, and the state and readouts with it.
TEST(LessonModel, WhileNoRunPlaysAChangeShowsAtOnce) {
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused at shift 290" : "idle at the start frame");
        ModelRig rig;
        rig.model.Run().ResetSimulation();
        if (paused) {
            rig.view.AfterFrame(30, EventSite::kPump, [&rig] {
                rig.model.Run().Pause();
                const std::size_t painted = rig.view.frames.size();
                rig.model.Set(Setting::kSpeed, 10);
                rig.model.Set(Setting::kDistance, 200);
                EXPECT_EQ(rig.view.frames.size(), painted + 2);
                EXPECT_EQ(rig.model.Run().LastComputedFrame().objectShift, 290);
                EXPECT_EQ(rig.model.Run().FrameBitmap(), rig.Expected());
                rig.model.Run().ResetButton();
            });
            rig.model.StartRun();
            continue;
        }
        const int frameEvents = rig.Count(LessonModel::Change::kFrameShown);
        rig.model.Set(Setting::kSpeed, 10);
        const RenderState& shown = rig.model.Run().LastComputedFrame().renderState;
        EXPECT_DOUBLE_EQ(shown.speedRatio, 0.1);
        EXPECT_DOUBLE_EQ(shown.lorentzFactor, LorentzFactor(0.1));
        EXPECT_EQ(shown.cameraTime, 0);
        EXPECT_DOUBLE_EQ(rig.model.Run().State().speedRatio, 0.1);
        EXPECT_EQ(rig.Count(LessonModel::Change::kFrameShown), frameEvents + 1);
        rig.model.Set(Setting::kDistance, 321);
        EXPECT_EQ(shown.cameraDistance, 321);
        EXPECT_EQ(rig.model.Run().FrameBitmap(), rig.Expected());
    }
}

// The readouts follow the frames: one event for each frame shown, none
// for a paint that shows nothing new.
TEST(LessonModel, EveryFrameShownIsToldOnce) {
    ModelRig rig;
    rig.model.Run().ResetSimulation();
    rig.model.StartRun();
    // The start frame and the run's 101 frames at step width 10.
    EXPECT_EQ(rig.Count(LessonModel::Change::kFrameShown), 102);
    EXPECT_EQ(rig.view.frames.size(), 102u);
}

// A playing run: the speed takes effect with its next frame, not by a
// redraw of the instant shown; a view change redraws that instant.
TEST(LessonModel, WhileARunPlaysSpeedWaitsForTheNextFrameAndViewsRedraw) {
    ModelRig rig;
    rig.model.Run().ResetSimulation();
    std::size_t paintedAtChange = 0;
    rig.view.AfterFrame(10, EventSite::kPump, [&] {
        paintedAtChange = rig.view.frames.size();
        rig.model.Set(Setting::kSpeed, 50);
        EXPECT_EQ(rig.view.frames.size(), paintedAtChange) << "no redraw for the speed";
        rig.model.Set(Setting::kView, 1);
        EXPECT_EQ(rig.view.frames.size(), paintedAtChange + 1);
        EXPECT_EQ(rig.model.Run().LastComputedFrame().renderState.view, ViewKind::kContraction);
        EXPECT_DOUBLE_EQ(rig.model.Run().LastComputedFrame().renderState.speedRatio, 0.8);
    });
    rig.model.StartRun();
    ASSERT_GT(rig.view.frames.size(), paintedAtChange + 1);
    EXPECT_DOUBLE_EQ(rig.view.frames[paintedAtChange + 1].speedRatio, 0.5);
    EXPECT_EQ(rig.view.frames[paintedAtChange + 1].objectShift, 100);
}

// The die at the start distance 40 is too close; moving the camera to 200
// draws it at once, and the note goes.
TEST(LessonModel, ASolidTooCloseIsNotedAndDrawnOnceTheCameraMovesBack) {
    ModelRig rig;
    rig.model.Run().ResetSimulation();
    rig.model.Set(Setting::kSolid, 0);
    EXPECT_EQ(rig.model.Get(Setting::kObject), -1);
    EXPECT_EQ(rig.model.LeastCameraDistance(), 81);
    rig.model.Set(Setting::kDistance, 40);
    EXPECT_TRUE(rig.model.CameraTooClose());
    const Raster blank = rig.model.Run().FrameBitmap();
    const int notes = rig.Count(LessonModel::Change::kNotes);

    rig.model.Set(Setting::kDistance, 200);
    EXPECT_FALSE(rig.model.CameraTooClose());
    EXPECT_EQ(rig.Count(LessonModel::Change::kNotes), notes + 1);
    EXPECT_NE(rig.model.Run().FrameBitmap(), blank);
    EXPECT_EQ(rig.model.Run().FrameBitmap(), rig.Expected());

    rig.model.Set(Setting::kObject, 2);
    EXPECT_EQ(rig.model.LeastCameraDistance(), 0);
    EXPECT_FALSE(rig.model.Object().solid);
}

// The sky view is undefined with the camera in the plane of the path: the
// note is on while the sky view is chosen at distance 0 and goes with a
// distance above 0 or the plane view; each change is one notice.
TEST(LessonModel, SkyViewAtDistanceZeroIsNoted) {
    ModelRig rig;
    rig.model.Run().ResetSimulation();
    rig.model.Set(Setting::kDistance, 0);
    EXPECT_FALSE(rig.model.SkyViewUndefined());
    int notes = rig.Count(LessonModel::Change::kNotes);
    for (const auto& [setting, value, undefined] :
         {std::tuple{Setting::kProjection, 1, true}, std::tuple{Setting::kDistance, 1, false},
          std::tuple{Setting::kDistance, 0, true}, std::tuple{Setting::kProjection, 0, false}}) {
        rig.model.Set(setting, value);
        EXPECT_EQ(rig.model.SkyViewUndefined(), undefined) << value;
        EXPECT_EQ(rig.Count(LessonModel::Change::kNotes), ++notes) << value;
    }
}

// A solid's camera may stand up to 10000 away, a picture's up to 500.
// Choosing a solid after a picture sets 5000, where the die shows its
// apparent turn; a picture chosen again gets back the pictures' distance,
// and the frame shown belongs to it.
TEST(LessonModel, ASolidSetsItsFarDistanceAndAPictureGetsItsOwnBack) {
    ModelRig rig;
    rig.model.Run().ResetSimulation();
    rig.model.Set(Setting::kDistance, 9000);
    EXPECT_EQ(rig.model.Get(Setting::kDistance), controls::kDistanceMaximum);
    rig.model.Set(Setting::kDistance, 120);
    EXPECT_EQ(rig.model.Range(Setting::kDistance).maximum, controls::kDistanceMaximum);

    rig.model.Set(Setting::kSolid, 0);
    EXPECT_EQ(rig.model.Get(Setting::kDistance), controls::kSolidDistanceChosen);
    EXPECT_EQ(rig.model.Settings().cameraDistance, controls::kSolidDistanceChosen);
    EXPECT_EQ(rig.model.Range(Setting::kDistance).maximum, controls::kSolidDistanceMaximum);
    EXPECT_EQ(rig.model.Run().FrameBitmap(), rig.Expected());
    rig.model.Set(Setting::kDistance, 20000);
    EXPECT_EQ(rig.model.Get(Setting::kDistance), controls::kSolidDistanceMaximum);
    rig.model.Set(Setting::kSolid, 1);
    EXPECT_EQ(rig.model.Get(Setting::kDistance), controls::kSolidDistanceMaximum)
        << "another solid keeps the solids' distance";

    rig.model.Set(Setting::kObject, 1);
    EXPECT_EQ(rig.model.Get(Setting::kDistance), 120);
    EXPECT_EQ(rig.model.Run().FrameBitmap(), rig.Expected());
    rig.model.Set(Setting::kSolid, 2);
    Raster own(kObjectWidth, kObjectHeight, Colour::FromRgb(0x00FF00));
    rig.model.ChooseOwnPicture(own, "Wiese.png");
    EXPECT_EQ(rig.model.Get(Setting::kDistance), 120);
}

TEST(LessonModel, ChoosingAnObjectResetsAndCountsTheChoice) {
    ModelRig rig;
    rig.model.Run().ResetSimulation();
    rig.view.AfterFrame(5, EventSite::kPump, [&rig] { rig.model.Set(Setting::kObject, 3); });
    rig.model.StartRun();
    EXPECT_EQ(rig.model.Run().LastComputedFrame().objectShift, 0) << "the start frame";
    EXPECT_EQ(rig.model.Object().picture, TestPictures().objects[3]);
    EXPECT_EQ(rig.model.ObjectVersion(), 1u);
    EXPECT_EQ(rig.Count(LessonModel::Change::kObject), 1);
    EXPECT_FALSE(rig.model.Set(Setting::kObject, 3)) << "the chosen object again: no reset";

    Raster own(kObjectWidth, kObjectHeight, Colour::FromRgb(0x00FF00));
    rig.model.ChooseOwnPicture(own, "Wiese.png");
    EXPECT_EQ(rig.model.Get(Setting::kObject), -1);
    EXPECT_EQ(rig.model.Get(Setting::kSolid), -1);
    EXPECT_EQ(rig.model.OwnPictureName(), "Wiese.png");
    EXPECT_EQ(rig.model.ObjectVersion(), 2u);
    EXPECT_EQ(rig.model.Run().FrameBitmap(), rig.Expected());
    rig.model.Set(Setting::kObject, 0);
    EXPECT_TRUE(rig.model.OwnPictureName().empty());
}

TEST(LessonModel, AFastRunThatEndsBeforeTheObjectAppearsToPassIsNoted) {
    for (const auto& [speed, distance, noted] : {std::tuple{80, 40, false}, {99, 500, true}}) {
        ModelRig rig;
        rig.model.Set(Setting::kSpeed, speed);
        rig.model.Set(Setting::kDistance, distance);
        rig.model.Run().ResetSimulation();
        rig.model.StartRun();
        EXPECT_EQ(rig.model.RunEndNoteShown(), noted) << speed << ", " << distance;
        rig.model.Run().ResetButton();
        EXPECT_FALSE(rig.model.RunEndNoteShown()) << "another frame is shown";
    }
}

TEST(LessonModel, ReadingsServePicturesAndSolidsAlike) {
    ModelRig rig;
    EXPECT_FALSE(rig.model.ReadPoint(FrameSurface::kFrame, {1000, 150})) << "no frame yet";
    rig.model.Set(Setting::kDistance, 300);
    rig.model.Run().ResetSimulation();
    const RenderState state = rig.model.Run().LastComputedFrame().renderState;
    const FramePoint onObject = OnObject(rig.model);

    const auto picture = rig.model.ReadPoint(FrameSurface::kFrame, onObject);
    ASSERT_TRUE(picture && picture->seen.columnIndex);
    EXPECT_DOUBLE_EQ(*picture->seen.columnIndex, *SeenAt(state, onObject).columnIndex);
    EXPECT_FALSE(picture->dieFace);
    EXPECT_FALSE(rig.model.ReadPoint(FrameSurface::kComparison, onObject)) << "comparison off";
    rig.model.Set(Setting::kComparison, 1);
    EXPECT_TRUE(rig.model.ReadRuler(FrameSurface::kComparison, {1000, 150}, {1100, 150}));
    const FramePoint along{onObject.column + 30, kCameraRow};
    const auto ruler = rig.model.ReadRuler(FrameSurface::kFrame, onObject, along);
    ASSERT_TRUE(ruler && ruler->restLength);
    EXPECT_DOUBLE_EQ(*ruler->restLength, *Measure(state, onObject, along).restLength);

    rig.model.Set(Setting::kSolid, 0);
    const RenderState dieState = rig.model.Run().LastComputedFrame().renderState;
    const FramePoint onDie = OnObject(rig.model);
    const auto die = rig.model.ReadPoint(FrameSurface::kFrame, onDie);
    ASSERT_TRUE(die && die->dieFace && die->seen.columnIndex);
    const auto hit = SolidHitAt(*rig.model.Object().solid, dieState, onDie.column, onDie.row);
    ASSERT_TRUE(hit);
    EXPECT_EQ(*die->dieFace, DieFaceNumber(hit->face));
    EXPECT_DOUBLE_EQ(*die->seen.columnIndex, hit->point.i);
    EXPECT_DOUBLE_EQ(die->seen.emissionTime, hit->emissionTime);
    const auto background = rig.model.ReadPoint(FrameSurface::kFrame, {10, 10});
    ASSERT_TRUE(background);
    EXPECT_FALSE(background->seen.columnIndex);

    rig.model.Set(Setting::kSolid, 1);
    const auto globe = rig.model.ReadPoint(FrameSurface::kFrame, OnObject(rig.model));
    ASSERT_TRUE(globe && globe->globe);
    EXPECT_FALSE(globe->dieFace);
}

// The sky view shows the plane frame remapped to directions; its readings
// name what the plane frame shows at the point the direction meets, and its
// ruler gives the angle between two directions.
TEST(LessonModel, SkyViewRemapsTheFrameAndReadsThePlanePoints) {
    constexpr int kDistance = 300;
    ModelRig rig;
    rig.model.Set(Setting::kDistance, kDistance);
    rig.model.Run().ResetSimulation();
    const Raster plane = rig.model.Run().FrameBitmap();
    const FramePoint onObject = OnObject(rig.model);
    const auto planeReading = rig.model.ReadPoint(FrameSurface::kFrame, onObject);
    ASSERT_TRUE(planeReading && planeReading->seen.columnIndex);
    const FramePoint along{onObject.column + 30, kCameraRow + 20};
    const auto planeRuler = rig.model.ReadRuler(FrameSurface::kFrame, onObject, along);
    ASSERT_TRUE(planeRuler && planeRuler->restLength);
    EXPECT_FALSE(planeRuler->angleDegrees);

    rig.model.Set(Setting::kProjection, 1);
    // The plane frame without its ring, remapped, and the ring drawn round
    // where its direction lies.
    const RenderState state = *rig.model.ShownState(FrameSurface::kFrame);
    Raster withoutRing(kFrameWidth, kFrameHeight);
    DrawObjectFrame(withoutRing, rig.model.Background(), rig.model.Object().picture, nullptr,
                    state);
    EXPECT_NE(withoutRing, plane);
    SkyProjection sky;
    sky.Prepare(kDistance, Sampling::kPoints);
    Raster expected(kFrameWidth, kFrameHeight);
    sky.Remap(withoutRing, rig.model.Background(), expected);
    DrawSkyCameraMarker(expected, state);
    EXPECT_TRUE(rig.model.Run().FrameBitmap() == expected);

    const FramePoint skyObject = SkyProjection::SkyPoint(kDistance, onObject);
    const auto reading = rig.model.ReadPoint(FrameSurface::kFrame, skyObject);
    ASSERT_TRUE(reading && reading->seen.columnIndex);
    EXPECT_NEAR(*reading->seen.columnIndex, *planeReading->seen.columnIndex, 1e-9);
    EXPECT_NEAR(reading->seen.emissionTime, planeReading->seen.emissionTime, 1e-9);
    const auto ruler = rig.model.ReadRuler(FrameSurface::kFrame, skyObject,
                                           SkyProjection::SkyPoint(kDistance, along));
    ASSERT_TRUE(ruler && ruler->restLength && ruler->angleDegrees);
    EXPECT_NEAR(*ruler->restLength, *planeRuler->restLength, 1e-9);
    EXPECT_FALSE(ruler->ratio);
    // From the foot point to 2f tan 15 degrees off it: 30 degrees.
    const double focal = SkyProjection::FocalLength(kDistance);
    const double r = 2 * focal * std::tan(15 * M_PI / 180);
    const auto angle = rig.model.ReadRuler(FrameSurface::kFrame, {kCameraColumn, kCameraRow},
                                           {kCameraColumn - r, kCameraRow});
    ASSERT_TRUE(angle && angle->angleDegrees);
    EXPECT_NEAR(*angle->angleDegrees, 30.0, 1e-9);
    // Beyond 90 degrees nothing is seen.
    EXPECT_FALSE(
        rig.model.ReadPoint(FrameSurface::kFrame, {kCameraColumn - 2.0 * focal - 1, kCameraRow}));

    rig.model.Set(Setting::kProjection, 0);
    EXPECT_TRUE(rig.model.Run().FrameBitmap() == plane);
}

// The column abreast of the camera in the lab runs over the object's 410
// columns; beyond its last edge (410½) none is abreast any more, whatever
// the camera still shows.
TEST(LessonModel, NoColumnIsAbreastOnceTheObjectHasPassedInTheLab) {
    ModelRig rig;
    rig.model.Run().ResetSimulation();
    EXPECT_FALSE(rig.model.PassedCameraInLab(FrameSurface::kFrame));
    for (const auto& [shift, passed] : {std::pair{400, false}, {410, false}, {420, true}}) {
        rig.view.manualShiftPosition = shift;
        rig.model.Run().ComputeAtShift();
        EXPECT_EQ(rig.model.PassedCameraInLab(FrameSurface::kFrame), passed) << shift;
    }
    // Without contraction only shift/γ is abreast: at 0,8 c, 420 is column 252.
    rig.model.Set(Setting::kView, 2);
    EXPECT_FALSE(rig.model.PassedCameraInLab(FrameSurface::kFrame));
}

// Dragging the instant in the diagram: idle, the frame at that shift (within
// the manual shift's range); in a paused run the run stays paused there and
// ▶ steps on from it; while a run plays nothing changes.
// The Doppler factor comes with a point of the object in the camera view,
// for pictures and solids alike, and with none on the background or in
// the views that show no arriving light.
TEST(LessonModel, APointOfTheObjectInTheCameraViewCarriesItsDopplerFactor) {
    ModelRig rig;
    rig.model.Run().ResetSimulation();
    rig.model.ShowShift(300);
    const FramePoint onObject = OnObject(rig.model);
    const auto reading = rig.model.ReadPoint(FrameSurface::kFrame, onObject);
    ASSERT_TRUE(reading && reading->dopplerFactor);
    const double x = kCameraColumn - onObject.column;
    EXPECT_NEAR(*reading->dopplerFactor, 1 / ((5.0 / 3) * (1 - 0.8 * x / std::hypot(x, 40))), 1e-9);
    EXPECT_FALSE(rig.model.ReadPoint(FrameSurface::kFrame, {2, 2})->dopplerFactor);
    rig.model.Set(Setting::kView, 1);
    EXPECT_FALSE(rig.model.ReadPoint(FrameSurface::kFrame, OnObject(rig.model))->dopplerFactor);
    rig.model.Set(Setting::kView, 0);
    rig.model.Set(Setting::kDistance, 200);
    rig.model.Set(Setting::kSolid, 0);
    rig.model.ShowShift(300);
    int onDie = 0;
    for (int column = 0; column < kFrameWidth; ++column) {
        const auto point = rig.model.ReadPoint(FrameSurface::kFrame, {double(column), 150});
        if (!point->seen.columnIndex) continue;
        ++onDie;
        EXPECT_TRUE(point->dopplerFactor) << column;
    }
    EXPECT_GT(onDie, 0);
}

TEST(LessonModel, ShowShiftShowsThatFrameAndKeepsAPausedRunPaused) {
    ModelRig rig;
    rig.model.Run().ResetSimulation();
    rig.model.ShowShift(300);
    EXPECT_EQ(rig.model.Run().LastComputedFrame().renderState.cameraTime,
              RenderState::ForShift(0.8, 40, 300).cameraTime);
    rig.model.ShowShift(5000);
    EXPECT_EQ(rig.model.Run().State().objectShift, 1000);

    bool steppedOn = false;
    rig.view.AfterFrame(3, EventSite::kPump, [&] { rig.model.Run().Pause(); });
    rig.view.When(
        EventSite::kWait, [&] { return rig.model.Run().State().paused && !steppedOn; },
        [&] {
            const int playing = rig.model.Run().State().objectShift;
            rig.model.ShowShift(500);
            EXPECT_TRUE(rig.model.Run().State().paused);
            EXPECT_EQ(rig.model.Run().State().objectShift, 500) << "from " << playing;
            steppedOn = true;
            rig.model.Run().StepForward();
            EXPECT_EQ(rig.model.Run().State().objectShift, 510);
            rig.model.Run().Continue();
        });
    rig.model.StartRun();
    EXPECT_TRUE(steppedOn);

    rig.view.AfterFrame(rig.view.frames.size() + 2, EventSite::kPump, [&] {
        const int shown = rig.model.Run().State().objectShift;
        rig.model.ShowShift(100);
        EXPECT_EQ(rig.model.Run().State().objectShift, shown) << "a playing run goes on";
    });
    rig.model.StartRun();
}

TEST(LessonModel, ASnapshotKeepsItsValuesWhenTheLessonChanges) {
    ModelRig rig;
    rig.model.Set(Setting::kSpeed, 60);
    rig.model.Set(Setting::kSolid, 2);
    const LessonSnapshot snapshot = rig.model.Snapshot();
    rig.model.Set(Setting::kSpeed, 90);
    rig.model.Set(Setting::kObject, 1);
    EXPECT_EQ(snapshot.speedPosition, 60);
    EXPECT_DOUBLE_EQ(snapshot.settings.speedRatio, 0.6);
    EXPECT_EQ(snapshot.solid, 2);
    EXPECT_EQ(snapshot.builtInObject, -1);
    ASSERT_TRUE(snapshot.object.solid);
    EXPECT_EQ(snapshot.object.picture, SolidRestPicture(*snapshot.object.solid));
}

}  // namespace
}  // namespace relcam::testing
