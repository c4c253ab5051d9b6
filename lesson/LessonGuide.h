#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "lesson/GuidedLesson.h"
#include "lesson/LessonModel.h"

namespace relcam {

// Where a guided lesson stands. The class first predicts (kPrediction: the
// question is shown, nothing runs), then watches (kRunning: what to look
// for), then hears why (kExplanation, once the run has reached its end).
enum class LessonStep { kNone, kPrediction, kRunning, kExplanation };

// Leads the class through one guided lesson (kGuidedLessons) at a time, on
// the lesson model that every surface shows: Begin sets the lesson's
// settings through the model, any start of a run (the lesson's button or
// the ordinary Start and ▶) moves from the prediction to the run, and the
// run's end to the explanation; a run stopped before its end (Reset, a new
// object) goes back to the prediction. Leaving keeps every setting as it
// is, so the free program goes on from the lesson's state. Standard C++,
// on the surface's event thread; one per model, made at set-up.
class LessonGuide {
  public:
    using Listener = std::function<void()>;

    explicit LessonGuide(LessonModel& model);

    LessonGuide(const LessonGuide&) = delete;
    LessonGuide& operator=(const LessonGuide&) = delete;

    // Sets the lesson's settings and shows its question; an index that
    // names no lesson changes nothing.
    void Begin(int lesson);
    // Starts the lesson's run (from the question, or again after the
    // explanation); returns when the run does.
    void StartRun();
    void Leave();

    // The lesson shown, and its step; nothing and kNone in the free program.
    std::optional<int> Lesson() const { return lesson_; }
    const GuidedLesson* Shown() const;
    LessonStep Step() const { return step_; }

    // Called on every change of lesson or step, in the order registered
    // (at set-up).
    void Listen(Listener listener);

  private:
    void ModelChanged(LessonModel::Change change);
    void MoveTo(LessonStep step);

    LessonModel& model_;
    std::optional<int> lesson_;
    LessonStep step_ = LessonStep::kNone;
    std::vector<Listener> listeners_;
};

}  // namespace relcam
