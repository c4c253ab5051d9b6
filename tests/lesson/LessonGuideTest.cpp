// The guided lessons: their steps (question, run, explanation) on the
// lesson model, the settings they leave behind, and what they tell the
// class, read back from the frames the program draws at their settings.

#include "lesson/LessonGuide.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "imaging/Geometry.h"
#include "tests/simulation/FakeClock.h"
#include "tests/simulation/ScriptedView.h"

namespace relcam::testing {
namespace {

using namespace geometry;

LessonPictures PlainPictures() {
    LessonPictures pictures{Raster(kFrameWidth, kFrameHeight, colours::kWhite), {}};
    for (Raster& object : pictures.objects) {
        object = Raster(kObjectWidth, kObjectHeight, colours::kBlack);
    }
    return pictures;
}

struct GuideRig {
    GuideRig() {
        view.Attach(model.Run());
        model.Run().SetFramePeriod(std::chrono::nanoseconds{0});
        guide.Listen([this] { steps.push_back(guide.Step()); });
    }

    // The frame at a hand-set shift, as "Bild berechnen" shows it.
    void ShowShift(int shift) {
        view.manualShiftPosition = shift;
        model.Run().ComputeAtShift();
    }

    // The frame columns of the camera's row that see the object.
    struct Extent {
        int first = -1;
        int last = -1;
    };
    Extent ObjectOnCameraRow(FrameSurface surface) const {
        Extent extent;
        for (int x = 0; x < kFrameWidth; ++x) {
            const auto point = model.ReadPoint(surface, {double(x), double(kCameraRow)});
            if (!point || !point->seen.columnIndex) continue;
            if (extent.first < 0) extent.first = x;
            extent.last = x;
        }
        return extent;
    }

    double Ratio(FrameSurface surface, double from, double to) const {
        const auto ruler =
            model.ReadRuler(surface, {from, double(kCameraRow)}, {to, double(kCameraRow)});
        EXPECT_TRUE(ruler && ruler->ratio);
        return ruler && ruler->ratio ? *ruler->ratio : 0.0;
    }

    FakeClock clock;
    ScriptedView view{clock};
    LessonModel model{view, clock, PlainPictures()};
    LessonGuide guide{model};
    std::vector<LessonStep> steps;
};

int IndexOf(std::string_view name) {
    for (int index = 0; index < kGuidedLessonCount; ++index) {
        if (kGuidedLessons[static_cast<std::size_t>(index)].name == name) return index;
    }
    ADD_FAILURE() << "no lesson " << name;
    return 0;
}

TEST(LessonGuideTest, EachLessonSetsItsSettingsAndLeadsFromQuestionToExplanation) {
    for (int index = 0; index < kGuidedLessonCount; ++index) {
        SCOPED_TRACE(index);
        GuideRig rig;
        // A state the lesson must not depend on.
        rig.model.Set(Setting::kSolid, 1);
        rig.model.Set(Setting::kSpeed, 33);
        rig.model.Set(Setting::kComparison, 1);
        rig.model.Set(Setting::kStepWidth, 0);
        rig.model.Set(Setting::kProjection, 1);
        const GuidedLesson& lesson = kGuidedLessons[static_cast<std::size_t>(index)];
        rig.guide.Begin(index);
        EXPECT_EQ(rig.guide.Lesson(), index);
        EXPECT_EQ(rig.guide.Step(), LessonStep::kPrediction);
        EXPECT_EQ(rig.model.Get(lesson.objectKind), lesson.object);
        EXPECT_EQ(rig.model.Get(Setting::kSpeed), lesson.speed);
        EXPECT_EQ(rig.model.Get(Setting::kDistance), lesson.distance);
        EXPECT_EQ(rig.model.Get(Setting::kView), lesson.view);
        EXPECT_EQ(rig.model.Get(Setting::kComparison), lesson.comparison);
        EXPECT_EQ(rig.model.Get(Setting::kComparisonView), lesson.comparisonView);
        EXPECT_EQ(rig.model.Get(Setting::kSampling), lesson.sampling);
        EXPECT_EQ(rig.model.Get(Setting::kTempo), lesson.tempo);
        EXPECT_EQ(rig.model.Get(Setting::kStepWidth), kDefaultStepIndex);
        EXPECT_EQ(rig.model.Get(Setting::kProjection), 0);
        EXPECT_FALSE(rig.model.CameraTooClose());

        rig.steps.clear();
        rig.guide.StartRun();
        EXPECT_EQ(rig.steps, (std::vector{LessonStep::kRunning, LessonStep::kExplanation}));
        // Every lesson's run shows the object pass the camera.
        EXPECT_FALSE(rig.model.RunEndNoteShown());

        rig.guide.Leave();
        EXPECT_EQ(rig.guide.Lesson(), std::nullopt);
        EXPECT_EQ(rig.guide.Step(), LessonStep::kNone);
        EXPECT_EQ(rig.model.Get(Setting::kDistance), lesson.distance);
        EXPECT_EQ(rig.model.Get(Setting::kTempo), lesson.tempo);
    }
}

TEST(LessonGuideTest, TheOrdinaryStartCountsAndAStopBeforeTheEndAsksAgain) {
    GuideRig rig;
    rig.guide.Begin(0);
    rig.model.StartRun();
    EXPECT_EQ(rig.guide.Step(), LessonStep::kExplanation);

    rig.steps.clear();
    rig.view.AfterFrame(3, EventSite::kAny, [&rig] { rig.model.Run().ResetButton(); });
    rig.guide.StartRun();
    EXPECT_EQ(rig.steps, (std::vector{LessonStep::kRunning, LessonStep::kPrediction}));

    // A lesson begun during a run ends the run and asks its own question.
    rig.view.AfterFrame(rig.view.frames.size() + 3, EventSite::kAny,
                        [&rig] { rig.guide.Begin(IndexOf("die")); });
    rig.guide.StartRun();
    EXPECT_FALSE(rig.model.Run().IsRunning());
    EXPECT_EQ(rig.guide.Lesson(), IndexOf("die"));
    EXPECT_EQ(rig.guide.Step(), LessonStep::kPrediction);
    EXPECT_EQ(rig.model.Get(Setting::kDistance), lessonvalues::kDieLessonDistance);
    EXPECT_EQ(rig.model.Run().LastComputedFrame().objectShift, 0);

    // In the free program runs change nothing.
    rig.guide.Leave();
    rig.steps.clear();
    rig.model.StartRun();
    EXPECT_TRUE(rig.steps.empty());
    rig.guide.Begin(kGuidedLessonCount);
    EXPECT_EQ(rig.guide.Lesson(), std::nullopt);
}

// Lesson 1: longer while approaching, shorter while receding.
TEST(LessonGuideTest, TheBikeLooksStretchedApproachingAndSqueezedReceding) {
    GuideRig rig;
    rig.guide.Begin(IndexOf("camera"));
    for (const auto& [shift, longer] : {std::pair{0, true}, std::pair{1000, false}}) {
        rig.ShowShift(shift);
        const GuideRig::Extent seen = rig.ObjectOnCameraRow(FrameSurface::kFrame);
        ASSERT_GE(seen.first, 0);
        const double ratio = rig.Ratio(FrameSurface::kFrame, seen.first, seen.last);
        EXPECT_EQ(ratio > 1.0, longer) << shift << ": " << ratio;
    }
}

// Lesson 2: measured 0.6 of the rest width, seen otherwise.
TEST(LessonGuideTest, TheMeasuredRodsAreShortenedToThreeFifthsAndTheSeenAreNot) {
    GuideRig rig;
    rig.guide.Begin(IndexOf("measured"));
    for (const int shift : {0, 400, 800}) {
        rig.ShowShift(shift);
        const GuideRig::Extent measured = rig.ObjectOnCameraRow(FrameSurface::kComparison);
        EXPECT_NEAR(rig.Ratio(FrameSurface::kComparison, measured.first, measured.last), 0.6, 0.01);
        const GuideRig::Extent seen = rig.ObjectOnCameraRow(FrameSurface::kFrame);
        EXPECT_GT(std::abs(rig.Ratio(FrameSurface::kFrame, seen.first, seen.last) - 0.6), 0.1);
    }
}

// Lesson 3 at 0.6 c: 2 far ahead of the camera, 1/2 far behind, between
// near it; without the contraction 2.5 and 0.625.
TEST(LessonGuideTest, TheCarsFarFieldRatiosAreTwoAndAHalf) {
    GuideRig rig;
    rig.guide.Begin(IndexOf("stretched"));
    constexpr double kShortRuler = 40.0;
    rig.ShowShift(0);
    const GuideRig::Extent approaching = rig.ObjectOnCameraRow(FrameSurface::kFrame);
    ASSERT_LT(approaching.first, 400);
    const double far = rig.Ratio(FrameSurface::kFrame, approaching.first + 2.0,
                                 approaching.first + 2.0 + kShortRuler);
    EXPECT_NEAR(far, 2.0, 0.02);
    const double whole = rig.Ratio(FrameSurface::kFrame, approaching.first, approaching.last);
    EXPECT_GT(whole, 1.0);
    EXPECT_LT(whole, far);

    rig.ShowShift(1000);
    const GuideRig::Extent receding = rig.ObjectOnCameraRow(FrameSurface::kFrame);
    ASSERT_GT(receding.last, kCameraColumn + 200);
    const double behind =
        rig.Ratio(FrameSurface::kFrame, receding.last - 2.0 - kShortRuler / 4, receding.last - 2.0);
    EXPECT_NEAR(behind, 0.5, 0.02);

    rig.model.Set(Setting::kView, 2);
    rig.ShowShift(0);
    const GuideRig::Extent uncontracted = rig.ObjectOnCameraRow(FrameSurface::kFrame);
    EXPECT_NEAR(rig.Ratio(FrameSurface::kFrame, uncontracted.first + 2.0,
                          uncontracted.first + 2.0 + kShortRuler),
                2.5, 0.03);
}

// Lesson 4: in front of the camera the die shows its front (1) and its
// trailing face, 129 and 95 of its 160 pixels from the lesson's far camera,
// as its explanation says (0.8 and 0.6 of the edge in the far limit).
TEST(LessonGuideTest, TheDieInFrontOfTheCameraShowsItsTrailingFace) {
    GuideRig rig;
    rig.guide.Begin(IndexOf("die"));
    // The shift at which the seen die is centred on the foot point.
    int centred = -1;
    double nearest = kFrameWidth;
    for (int shift = 0; shift <= controls::kShiftMaximum; shift += 10) {
        rig.ShowShift(shift);
        const GuideRig::Extent seen = rig.ObjectOnCameraRow(FrameSurface::kFrame);
        if (seen.first < 0) continue;
        const double offset = std::abs((seen.first + seen.last) / 2.0 - kCameraColumn);
        if (offset < nearest) {
            nearest = offset;
            centred = shift;
        }
    }
    ASSERT_GE(centred, 0);
    rig.ShowShift(centred);
    std::array<int, 7> columnsOfFace{};
    for (int x = 0; x < kFrameWidth; ++x) {
        const auto point =
            rig.model.ReadPoint(FrameSurface::kFrame, {double(x), double(kCameraRow)});
        if (point && point->dieFace) ++columnsOfFace.at(static_cast<std::size_t>(*point->dieFace));
    }
    constexpr std::size_t kFront = 1;
    constexpr std::size_t kTrailing = 4;
    EXPECT_EQ(columnsOfFace[kFront] + columnsOfFace[kTrailing],
              std::accumulate(columnsOfFace.begin(), columnsOfFace.end(), 0));
    // The shift scan in steps of 10 finds the centre to within 5 columns.
    EXPECT_NEAR(columnsOfFace[kFront], 129, 2);
    EXPECT_NEAR(columnsOfFace[kTrailing], 95, 2);
    rig.model.StartRun();
    EXPECT_FALSE(rig.model.RunEndNoteShown());
}

// What the explanations say of a run's clock: every run has the same frames
// whatever the speed, and at 0.1 c about 13 times the camera time of 0.8 c
// passes in it.
TEST(LessonGuideTest, EveryRunHasTheSameFramesAndTheCameraTimeTellsThePhysicalTime) {
    std::array<std::size_t, 2> frames{};
    std::array<double, 2> lastTime{};
    const std::array<int, 2> speeds{controls::kSpeedMinimum, controls::kSpeedInitial};
    for (std::size_t index = 0; index < speeds.size(); ++index) {
        GuideRig rig;
        rig.model.Set(Setting::kSpeed, speeds[index]);
        rig.model.StartRun();
        frames[index] = rig.view.frames.size();
        lastTime[index] = rig.view.frames.back().cameraTime;
    }
    EXPECT_EQ(frames[0], frames[1]);
    EXPECT_NEAR(lastTime[0] / lastTime[1], 13.0, 0.5);
}

}  // namespace
}  // namespace relcam::testing
