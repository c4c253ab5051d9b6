#pragma once

#include <array>
#include <vector>

#include "imaging/Geometry.h"
#include "imaging/ViewKind.h"

// The instants of a pass that the worksheet shows, chosen from where the
// object appears. Standard C++ only.
//
// Everything is judged on the camera's row (y = 0, frame row 150), the row
// whose lengths a worksheet asks for: away from it the camera sees the
// object's columns curved. Column index i runs 1..410 from the leading
// edge; frame column 1150 - round(X) shows apparent position X, so the
// frame holds X from -349 (column 1499) to 1150 (column 0).
namespace relcam {

// What the upper picture of a worksheet pair shows.
enum class PassPhase {
    kApproaching,  // the whole row appears before the camera: X(1) >= 1
    kAbreast,      // the row's middle appears at the camera's column:
                   // X(205) <= 0.49 and X(206) >= -0.49
    kReceding,     // the whole row appears past the camera: X(410) <= -1
};
inline constexpr std::array kPassPhases{PassPhase::kApproaching, PassPhase::kAbreast,
                                        PassPhase::kReceding};

// One instant of a worksheet: a shift that a run shows and the window's
// hand shift sets, with its camera time; or why no shift will do.
struct PassInstant {
    enum class Absence {
        kNone,
        kNotInRun,      // the upper picture shows the phase at no shift 0..1000
        kOutsideFrame,  // it does, but never while both pictures show the object
    };

    Absence absence = Absence::kNone;
    int shift = 0;       // 0..1000
    int cameraTime = 0;  // CameraTimeForShift(shift)

    bool Shown() const { return absence == Absence::kNone; }
};

class WorksheetInstants {
  public:
    // A picture shows the object when at least this many of its 410
    // columns lie inside the frame on the camera's row: a tenth, enough to
    // recognise it (an object approaching at 0.99 c from a camera on its
    // path is stretched 14-fold and shows a fifth of itself).
    static constexpr int kLeastShownColumns = geometry::kObjectWidth / 10;
    // How far beyond the camera's column (X = 0) the leading column must
    // appear while approaching, and the trailing one while receding: one
    // pixel, so the rendered frame puts them on the camera's side.
    static constexpr double kPhaseMargin = 1.0;
    // How far from the camera's column the two middle columns (205 and
    // 206) may appear while abreast: under half a pixel, so the camera's
    // column lies between their frame columns.
    static constexpr double kAbreastTolerance = 0.49;

    // The view shown under `view` on a worksheet: the contraction-only
    // view, or under that the camera's.
    static ViewKind Partner(ViewKind view);

    // The run at one speed: the camera time of each shift 0..1000, shared
    // by the settings of that speed.
    explicit WorksheetInstants(double speedRatio);

    // For each phase of kPassPhases the instant whose pair of pictures
    // (`view` above, Partner(view) below) shows it: among the shifts
    // 0..1000 at which `view` shows the phase and both pictures show the
    // object, the one at which the worse-filled picture holds the most of
    // the object's row (the whole row in both whenever some shift gives
    // that); of those that tie, the middle one, or while abreast the one
    // whose middle appears nearest the camera's column.
    std::array<PassInstant, kPassPhases.size()> Choose(int cameraDistance, ViewKind view) const;

  private:
    double speedRatio_;
    std::vector<int> times_;  // of shifts 0..1000
};

}  // namespace relcam
