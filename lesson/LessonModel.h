#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "imaging/FrameReading.h"
#include "imaging/Raster.h"
#include "imaging/RenderState.h"
#include "lesson/LessonSnapshot.h"
#include "lesson/PointReading.h"
#include "lesson/Setting.h"
#include "simulation/RunObject.h"
#include "simulation/Simulation.h"
#include "simulation/SimulationClock.h"
#include "simulation/SimulationSettings.h"
#include "simulation/SimulationView.h"

namespace relcam {

// The pictures a lesson starts from: the background (1500 x 300) and the
// catalogue's object pictures (410 x 300 each) in the catalogue's order.
struct LessonPictures {
    Raster background;
    std::array<Raster, kBuiltInObjectCount> objects;
};

// Which of the two frames a reading is about.
enum class FrameSurface { kFrame, kComparison };

// The lesson: every setting (Setting) with its range and start value, the
// object, the notes derived from them, the readings of the frames shown,
// and the run control that draws them. The window, its menus, its
// presentation mode and the page all show this one state: each control
// tells the model (Set, the run operations), and follows the model's
// events back. Standard C++, on the surface's event thread.
//
// While no run plays (idle, or a run paused) a change of speed, distance,
// view, comparison, sampling or object shows at once: the frame shown is
// computed again at its shift with the new settings (an object choice
// resets, as Reset does). While a run plays, speed and distance take effect
// with its next frame, and a change of view, comparison or sampling redraws
// the instant shown in the new views.
class LessonModel {
  public:
    enum class Change {
        kSetting,     // Event::setting has a new value
        kObject,      // another object (ObjectVersion counts them)
        kFrameShown,  // a new frame is on show (SimulationView::FrameComputed)
        kNotes,       // CameraTooClose, SkyViewUndefined or RunEndNoteShown changed
        kRunState,    // a run began or returned, or was paused or continued
    };
    struct Event {
        Change change;
        Setting setting = Setting::kCount;  // for kSetting
    };
    using Listener = std::function<void(const Event&)>;

    // `view` is the surface's side of the run control (the model wraps it
    // to learn of every frame painted); `view`, `clock` outlive the model.
    // Every setting at its start value, the catalogue's first object.
    LessonModel(SimulationView& view, const SimulationClock& clock, LessonPictures pictures);

    LessonModel(const LessonModel&) = delete;
    LessonModel& operator=(const LessonModel&) = delete;

    int Get(Setting setting) const;
    // The setting's range now: RangeOf, but the distance's reaches
    // kSolidDistanceRange while a solid is the object.
    const SettingRange& Range(Setting setting) const;
    // Clamps `value` into the setting's range; false where nothing changed
    // (the same value, or -1 for the object or the solid). Choosing an
    // object or a solid resets the run, as Reset does. Choosing a solid
    // after a picture sets the distance it shows its turn at
    // (controls::kSolidDistanceChosen); choosing a picture after a solid
    // gives back the distance the pictures had.
    bool Set(Setting setting, int value);
    // Called on every change, in the order registered; a listener is
    // registered once, at set-up (nothing allocates per frame).
    void Listen(Listener listener);

    // The run control: its operations are the run buttons'. Its settings
    // and object are the model's.
    Simulation& Run() { return *run_; }
    const Simulation& Run() const { return *run_; }
    // Start and ▶: the run, and once it has returned the note on a run that
    // ended before the object appeared to pass the camera.
    void StartRun();
    void StepForward();
    // A run is going and not paused.
    bool IsPlaying() const;
    // The frame at `shift` (clamped to the manual shift's range), as the
    // manual shift and its compute button show it: what dragging the
    // instant in the spacetime diagram asks for. A paused run stays paused
    // there, and ◀ ▶ step on from it; nothing happens while a run plays.
    void ShowShift(int shift);

    const SimulationSettings& Settings() const { return settings_; }
    const Raster& Background() const { return pictures_.background; }
    const RunObject& Object() const { return object_; }
    // Counts the choices of an object, so a surface that keeps a copy (the
    // page's painter) knows when to take it anew.
    std::uint32_t ObjectVersion() const { return objectVersion_; }
    // The own picture's file name while it is the object, else empty.
    const std::string& OwnPictureName() const { return ownPictureName_; }
    // An own picture (fitted to 410 x 300) becomes the object; the run
    // resets.
    void ChooseOwnPicture(const Raster& picture, std::string name);

    // The least camera distance the solid allows (0 for pictures), and
    // whether the camera is closer: the frames then show the background,
    // and the exports refuse.
    int LeastCameraDistance() const;
    bool CameraTooClose() const;
    // The sky view is chosen with the camera in the plane of the path
    // (distance 0), where it is undefined: the frames show the plane
    // (SkyProjection::Defined), and a note says so (FrameNotes).
    bool SkyViewUndefined() const;
    // A run ran to its end before the object appeared to pass the camera
    // (the light of its end has not arrived yet); shown until another frame
    // is, or the frame shown no longer says so.
    bool RunEndNoteShown() const { return runEndNote_; }

    // What a surface's frame was computed from: the last frame's state, for
    // the comparison in its view; nothing before the first frame or for the
    // comparison while it is off.
    std::optional<RenderState> ShownState(FrameSurface surface) const;
    std::optional<PointReading> ReadPoint(FrameSurface surface, FramePoint point) const;
    // On a solid the rest length is the distance of the two surface points
    // in its rest frame, depth included.
    std::optional<RulerReading> ReadRuler(FrameSurface surface, FramePoint from,
                                          FramePoint to) const;
    std::optional<double> ColumnAbreast(FrameSurface surface) const;
    bool AppearsPastCamera(FrameSurface surface) const;
    // The object has passed the camera's foot point in the lab at the
    // frame's camera time (PassedCameraInLab): no column is abreast.
    bool PassedCameraInLab(FrameSurface surface) const;

    LessonSnapshot Snapshot() const;
    // The measurements on the camera's row (MeasurementTable) of the frames
    // at `shifts` (a run's) with the speed, distance and view set, as CSV;
    // none while the object is a solid, which has no leading and trailing
    // columns.
    std::optional<std::string> MeasurementCsv(std::span<const int> shifts) const;

  private:
    static std::optional<FramePoint> PlanePointOf(const RenderState& state, FramePoint point);
    // The surface's view, and the model's ear on every frame painted.
    class ShownFrameView final : public SimulationView {
      public:
        ShownFrameView(SimulationView& view, LessonModel& model) : view_(view), model_(model) {}
        int ManualShiftPosition() const override { return view_.ManualShiftPosition(); }
        void SetManualShiftPosition(int position) override {
            view_.SetManualShiftPosition(position);
        }
        void MoveRestView(int left) override { view_.MoveRestView(left); }
        void ShowPauseButton(bool pauseShown) override;
        void PaintFrame() override { view_.PaintFrame(); }
        void FrameComputed() override;
        void PumpEvents() override { view_.PumpEvents(); }
        void WaitForEvents(TimePoint deadline) override { view_.WaitForEvents(deadline); }

      private:
        SimulationView& view_;
        LessonModel& model_;
    };

    void Apply(Setting setting);
    // A setting that changes the frame: redrawn at once while no run
    // plays; while one plays only a change of the views redraws.
    void ShowChange(bool viewsOnly);
    void ObjectChosen();
    // The object or the solid reads -1: the object is of another kind.
    void LeaveObjectKind(Setting setting);
    // The distance for the kind of object just chosen (Set's rule).
    void DistanceForKind(bool solid);
    void FrameShown();
    void UpdateNotes();
    void RunReturned();
    void Notify(const Event& event) const;

    LessonPictures pictures_;
    std::array<int, kSettingCount> values_{};
    SimulationSettings settings_;
    RunObject object_;
    std::string ownPictureName_;
    std::uint32_t objectVersion_ = 0;
    bool cameraTooClose_ = false;
    bool skyViewUndefined_ = false;
    bool runEndNote_ = false;
    // The pictures' distance while a solid is the object.
    int pictureDistance_ = controls::kDistanceInitial;
    // The shift of the frame the run-end note was shown for.
    int runEndNoteShift_ = 0;
    std::vector<Listener> listeners_;
    ShownFrameView view_;
    std::optional<Simulation> run_;
};

}  // namespace relcam
