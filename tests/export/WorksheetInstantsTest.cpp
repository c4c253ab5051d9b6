// The worksheet's instants over every speed and every camera distance,
// judged forwards: where the model's apparent positions put the object's
// columns in the frame on the camera's row (frame column 1150 - round(X)),
// pixel by pixel as the renderer places them; and, where the chooser finds
// no instant, by trying every shift of the run.

#include "export/WorksheetInstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "imaging/ApparentPositionModel.h"
#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"
#include "imaging/RenderState.h"
#include "simulation/Controls.h"

namespace relcam {
namespace {

using namespace geometry;

constexpr int kLeadingColumn = 1;
constexpr int kTrailingColumn = kObjectWidth;
constexpr int kMiddleLeading = kObjectWidth / 2;
constexpr int kMiddleTrailing = kMiddleLeading + 1;
constexpr int kLastFrameColumn = kFrameWidth - 1;
// The apparent positions of the frame's outer columns' centres.
constexpr double kLeftmostX = kCameraColumn;
constexpr double kRightmostX = kCameraColumn - kLastFrameColumn;

std::string PhaseName(PassPhase phase) {
    switch (phase) {
        case PassPhase::kApproaching:
            return "approaching";
        case PassPhase::kAbreast:
            return "abreast";
        case PassPhase::kReceding:
            return "receding";
    }
    return {};
}

// One setting's pass seen forwards, on the camera's row.
class ForwardPass {
  public:
    ForwardPass(int speedPosition, int distance)
        : speedRatio_(controls::SpeedRatioForPosition(speedPosition)),
          lorentzFactor_(LorentzFactor(speedRatio_)),
          distance_(distance) {}

    int TimeAt(int shift) const { return CameraTimeForShift(shift, speedRatio_, lorentzFactor_); }

    // The distinct camera times of the run's shifts, in order.
    std::vector<int> RunTimes() const {
        std::vector<int> times;
        for (int shift = controls::kShiftMinimum; shift <= controls::kShiftMaximum; ++shift) {
            if (times.empty() || TimeAt(shift) != times.back()) {
                times.push_back(TimeAt(shift));
            }
        }
        return times;
    }

    double X(int column, int cameraTime, ViewKind view) const {
        return ApparentPosition(column, 0.0, cameraTime, speedRatio_, lorentzFactor_, distance_,
                                view);
    }

    // Where the renderer puts the column on the camera's row.
    long FrameColumn(int column, int cameraTime, ViewKind view) const {
        return kCameraColumn - RoundHalfEven(X(column, cameraTime, view));
    }

    // The object's columns that land inside the frame, counted one by one.
    int RenderedColumnsInFrame(int cameraTime, ViewKind view) const {
        int inside = 0;
        for (int column = kLeadingColumn; column <= kTrailingColumn; ++column) {
            const long frameColumn = FrameColumn(column, cameraTime, view);
            inside += frameColumn >= 0 && frameColumn <= kLastFrameColumn ? 1 : 0;
        }
        return inside;
    }

    bool RenderedWhole(int cameraTime, ViewKind view) const {
        return FrameColumn(kLeadingColumn, cameraTime, view) <= kLastFrameColumn &&
               FrameColumn(kTrailingColumn, cameraTime, view) >= 0;
    }

    // What the rendered row shows: the camera's column (1150) lies right of
    // the whole object, between its middle columns, or left of it.
    bool RenderedPhase(PassPhase phase, int cameraTime, ViewKind view) const {
        switch (phase) {
            case PassPhase::kApproaching:
                return FrameColumn(kLeadingColumn, cameraTime, view) < kCameraColumn;
            case PassPhase::kAbreast:
                return FrameColumn(kMiddleTrailing, cameraTime, view) <= kCameraColumn &&
                       FrameColumn(kMiddleLeading, cameraTime, view) >= kCameraColumn;
            case PassPhase::kReceding:
                return FrameColumn(kTrailingColumn, cameraTime, view) > kCameraColumn;
        }
        return false;
    }

    // The phases and the frame as the chooser's header states them, in
    // apparent positions.
    bool Phase(PassPhase phase, int cameraTime, ViewKind view) const {
        switch (phase) {
            case PassPhase::kApproaching:
                return X(kLeadingColumn, cameraTime, view) >= WorksheetInstants::kPhaseMargin;
            case PassPhase::kAbreast:
                return X(kMiddleLeading, cameraTime, view) <=
                           WorksheetInstants::kAbreastTolerance &&
                       X(kMiddleTrailing, cameraTime, view) >=
                           -WorksheetInstants::kAbreastTolerance;
            case PassPhase::kReceding:
                return X(kTrailingColumn, cameraTime, view) <= -WorksheetInstants::kPhaseMargin;
        }
        return false;
    }

    bool Whole(int cameraTime, ViewKind view) const {
        return X(kLeadingColumn, cameraTime, view) >= kRightmostX &&
               X(kTrailingColumn, cameraTime, view) <= kLeftmostX;
    }

    // Columns with kRightmostX <= X <= kLeftmostX; X grows with the column.
    int ColumnsInFrame(int cameraTime, ViewKind view) const {
        const int first = FirstColumnWhere(
            [&](int column) { return X(column, cameraTime, view) >= kRightmostX; });
        const int beyond =
            FirstColumnWhere([&](int column) { return X(column, cameraTime, view) > kLeftmostX; });
        return std::max(0, beyond - first);
    }

  private:
    // The first column for which `holds` (true from some column on), or
    // kTrailingColumn + 1.
    template <typename Predicate>
    static int FirstColumnWhere(Predicate holds) {
        int low = kLeadingColumn;
        int high = kTrailingColumn + 1;
        while (low < high) {
            const int middle = (low + high) / 2;
            if (holds(middle)) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        return low;
    }

    double speedRatio_;
    double lorentzFactor_;
    int distance_;
};

struct GridCase {
    std::string name;
    ViewKind view;
    int distanceStep;
};

class WorksheetInstantsGridTest : public testing::TestWithParam<GridCase> {};

// For every setting and phase: a chosen instant is a shift of the run whose
// rendered upper picture shows the phase on the camera's row, with a tenth
// of the object or more inside the frame in both pictures, and the whole
// row in both whenever some shift of the run gives that; a phase left out
// has no shift of the run that shows it so, and the reason given is true.
TEST_P(WorksheetInstantsGridTest, ShowsEachPhaseInBothPicturesOrSaysWhyNot) {
    const ViewKind view = GetParam().view;
    const ViewKind partner = WorksheetInstants::Partner(view);
    ASSERT_NE(partner, view);
    int shownCount = 0;
    for (int speed = controls::kSpeedMinimum; speed <= controls::kSpeedMaximum; ++speed) {
        const WorksheetInstants chooser(controls::SpeedRatioForPosition(speed));
        const std::vector<int> runTimes = ForwardPass(speed, 0).RunTimes();
        for (int distance = controls::kDistanceMinimum; distance <= controls::kDistanceMaximum;
             distance += GetParam().distanceStep) {
            const ForwardPass pass(speed, distance);
            const auto instants = chooser.Choose(distance, view);
            for (std::size_t index = 0; index < kPassPhases.size(); ++index) {
                const PassPhase phase = kPassPhases[index];
                const PassInstant& instant = instants[index];
                const std::string where = "v/c " + std::to_string(speed) + "/100, distance " +
                                          std::to_string(distance) + ", " + PhaseName(phase);

                bool phaseInRun = false;
                bool shownInRun = false;
                bool wholeInRun = false;
                for (const int time : runTimes) {
                    if (!pass.Phase(phase, time, view)) {
                        continue;
                    }
                    phaseInRun = true;
                    if (instant.Shown()) {
                        wholeInRun = pass.Whole(time, view) && pass.Whole(time, partner);
                    } else {
                        shownInRun = pass.ColumnsInFrame(time, view) >=
                                         WorksheetInstants::kLeastShownColumns &&
                                     pass.ColumnsInFrame(time, partner) >=
                                         WorksheetInstants::kLeastShownColumns;
                    }
                    if (wholeInRun || shownInRun) {
                        break;
                    }
                }

                if (!instant.Shown()) {
                    EXPECT_FALSE(shownInRun) << where;
                    EXPECT_EQ(instant.absence, phaseInRun ? PassInstant::Absence::kOutsideFrame
                                                          : PassInstant::Absence::kNotInRun)
                        << where;
                    continue;
                }
                ++shownCount;
                ASSERT_GE(instant.shift, controls::kShiftMinimum) << where;
                ASSERT_LE(instant.shift, controls::kShiftMaximum) << where;
                ASSERT_EQ(instant.cameraTime, pass.TimeAt(instant.shift)) << where;
                const int time = instant.cameraTime;
                EXPECT_TRUE(pass.RenderedPhase(phase, time, view)) << where;
                EXPECT_GE(pass.RenderedColumnsInFrame(time, view),
                          WorksheetInstants::kLeastShownColumns)
                    << where;
                EXPECT_GE(pass.RenderedColumnsInFrame(time, partner),
                          WorksheetInstants::kLeastShownColumns)
                    << where;
                if (wholeInRun) {
                    EXPECT_TRUE(pass.RenderedWhole(time, view) && pass.RenderedWhole(time, partner))
                        << where;
                }
            }
        }
    }
    EXPECT_GT(shownCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Views, WorksheetInstantsGridTest,
                         testing::Values(GridCase{"Camera", ViewKind::kCamera, 1},
                                         GridCase{"Contraction", ViewKind::kContraction, 5},
                                         GridCase{"LightTravel", ViewKind::kLightTravel, 5}),
                         [](const testing::TestParamInfo<GridCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace relcam
