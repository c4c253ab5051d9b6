#include "lesson/LessonGuide.h"

#include <cstddef>

namespace relcam {

LessonGuide::LessonGuide(LessonModel& model) : model_(model) {
    model_.Listen([this](const LessonModel::Event& event) { ModelChanged(event.change); });
}

const GuidedLesson* LessonGuide::Shown() const {
    return lesson_ ? &kGuidedLessons[static_cast<std::size_t>(*lesson_)] : nullptr;
}

void LessonGuide::Begin(int lesson) {
    if (lesson < 0 || lesson >= kGuidedLessonCount) return;
    const GuidedLesson& chosen = kGuidedLessons[static_cast<std::size_t>(lesson)];
    // Leaving the step first: the object choice below resets a run, which
    // must not count as this lesson's run.
    step_ = LessonStep::kNone;
    // The object first: choosing it resets the run, and the settings after
    // it then show on its start frame.
    model_.Set(chosen.objectKind, chosen.object);
    model_.Run().ResetButton();
    model_.Set(Setting::kSpeed, chosen.speed);
    model_.Set(Setting::kDistance, chosen.distance);
    model_.Set(Setting::kView, chosen.view);
    model_.Set(Setting::kComparisonView, chosen.comparisonView);
    model_.Set(Setting::kComparison, chosen.comparison);
    model_.Set(Setting::kSampling, chosen.sampling);
    model_.Set(Setting::kTempo, chosen.tempo);
    model_.Set(Setting::kStepWidth, kDefaultStepIndex);
    // The lessons' questions and explanations describe the plane view.
    model_.Set(Setting::kProjection, 0);
    lesson_ = lesson;
    MoveTo(LessonStep::kPrediction);
}

void LessonGuide::StartRun() {
    if (!lesson_) return;
    model_.StartRun();
}

void LessonGuide::Leave() {
    if (!lesson_) return;
    lesson_.reset();
    MoveTo(LessonStep::kNone);
}

void LessonGuide::Listen(Listener listener) {
    listeners_.push_back(std::move(listener));
}

// A run's first frame, whatever started it, makes it the lesson's run; its
// return brings the explanation where it ran to its end, else (Reset, a new
// object) the question again. The model tells of a run beginning before the
// run is going, so its frames mark it.
void LessonGuide::ModelChanged(LessonModel::Change change) {
    if (!lesson_) return;
    const Simulation& run = model_.Run();
    if (run.IsRunning()) {
        if (change == LessonModel::Change::kFrameShown && step_ != LessonStep::kRunning) {
            MoveTo(LessonStep::kRunning);
        }
        return;
    }
    if (change != LessonModel::Change::kRunState || step_ != LessonStep::kRunning) return;
    const bool ranToItsEnd = run.LastComputedFrame().objectShift > controls::kEndOfRunShift;
    MoveTo(ranToItsEnd ? LessonStep::kExplanation : LessonStep::kPrediction);
}

void LessonGuide::MoveTo(LessonStep step) {
    step_ = step;
    for (const Listener& listener : listeners_) listener();
}

}  // namespace relcam
