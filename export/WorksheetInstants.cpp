#include "export/WorksheetInstants.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "imaging/ApparentPositionModel.h"
#include "simulation/Controls.h"

namespace relcam {

namespace {

using namespace geometry;
using Wide = long double;

constexpr int kLeadingColumn = 1;
constexpr int kTrailingColumn = kObjectWidth;
// The two columns either side of the object's middle, and the middle.
constexpr int kMiddleLeading = kObjectWidth / 2;
constexpr int kMiddleTrailing = kMiddleLeading + 1;
constexpr Wide kMiddle = (kLeadingColumn + kTrailingColumn) / 2.0L;
// The apparent positions the frame's first and last columns show.
constexpr Wide kLeftmostX = kCameraColumn;
constexpr Wide kRightmostX = kCameraColumn - (kFrameWidth - 1);
constexpr double kCameraRowOffset = 0.0;

// The column index that appears at one apparent position on the camera's
// row, as a line in the camera time: each view's inverse (ColumnIndexAt)
// is i = gamma (w + t beta) or w + t beta with w fixed by the position, so
// two of its values give every other. Long double, as the model.
class ColumnLine {
  public:
    ColumnLine(Wide apparentX, ViewKind view, double speedRatio, double lorentzFactor,
               int cameraDistance, int lastTime) {
        const auto at = [&](int cameraTime) {
            return ColumnIndexAt(apparentX, kCameraRowOffset, cameraTime, speedRatio, lorentzFactor,
                                 cameraDistance, view);
        };
        start_ = at(0);
        rate_ = (at(lastTime) - start_) / lastTime;
    }

    Wide At(int cameraTime) const { return start_ + rate_ * cameraTime; }

  private:
    Wide start_;
    Wide rate_;
};

// One setting's pass through the run seen through the inverse of the
// apparent position: the column index that appears at a position grows
// with the position and, at one position, with the camera time.
class Pass {
  public:
    Pass(double speedRatio, int cameraDistance, ViewKind view, const std::vector<int>& times)
        : line_([&](Wide apparentX, ViewKind lineView) {
              return ColumnLine(apparentX, lineView, speedRatio, LorentzFactor(speedRatio),
                                cameraDistance, times.back());
          }),
          approaching_(line_(WorksheetInstants::kPhaseMargin, view)),
          abreastBefore_(line_(WorksheetInstants::kAbreastTolerance, view)),
          abreast_(line_(0.0L, view)),
          abreastPast_(line_(-WorksheetInstants::kAbreastTolerance, view)),
          receding_(line_(-WorksheetInstants::kPhaseMargin, view)),
          frames_{Frame{line_(kRightmostX, view), line_(kLeftmostX, view)},
                  Frame{line_(kRightmostX, WorksheetInstants::Partner(view)),
                        line_(kLeftmostX, WorksheetInstants::Partner(view))}} {}

    bool Shows(PassPhase phase, int cameraTime) const {
        switch (phase) {
            case PassPhase::kApproaching:
                return approaching_.At(cameraTime) <= kLeadingColumn;
            case PassPhase::kAbreast:
                return abreastBefore_.At(cameraTime) >= kMiddleLeading &&
                       abreastPast_.At(cameraTime) <= kMiddleTrailing;
            case PassPhase::kReceding:
                return receding_.At(cameraTime) >= kTrailingColumn;
        }
        return false;
    }

    // The object's columns inside the frame on the camera's row in the
    // worse-filled of the two pictures.
    int ColumnsInBothFrames(int cameraTime) const {
        int fewest = kObjectWidth;
        for (const Frame& frame : frames_) {
            // The first and last whole column index between the edges,
            // clamped to the object's columns before rounding.
            const Wide right = frame.rightmost.At(cameraTime);
            const Wide left = frame.leftmost.At(cameraTime);
            const int first = right <= kLeadingColumn   ? kLeadingColumn
                              : right > kTrailingColumn ? kTrailingColumn + 1
                                                        : static_cast<int>(std::ceil(right));
            const int last = left >= kTrailingColumn ? kTrailingColumn
                             : left < kLeadingColumn ? kLeadingColumn - 1
                                                     : static_cast<int>(std::floor(left));
            fewest = std::min(fewest, std::max(0, last - first + 1));
        }
        return fewest;
    }

    // How far, in columns, the column at the camera's position lies from
    // the object's middle in the upper picture.
    Wide MiddleOffset(int cameraTime) const { return std::fabs(abreast_.At(cameraTime) - kMiddle); }

  private:
    struct Frame {
        ColumnLine rightmost;  // the column at the frame's right edge
        ColumnLine leftmost;   // at its left edge
    };

    std::function<ColumnLine(Wide, ViewKind)> line_;
    ColumnLine approaching_;
    ColumnLine abreastBefore_;
    ColumnLine abreast_;
    ColumnLine abreastPast_;
    ColumnLine receding_;
    std::array<Frame, 2> frames_;
};

// The best instant of one phase so far, offered the run's shifts in order.
class PhaseChoice {
  public:
    explicit PhaseChoice(PassPhase phase) : phase_(phase) {}

    // A shift at whose camera time the upper picture shows the phase, and
    // how many of the object's columns the worse-filled picture holds.
    void Offer(const Pass& pass, int shift, int cameraTime, int columnsInBothFrames) {
        reached_ = true;
        // First the columns, then, while abreast, how near the middle
        // appears to the camera's column.
        const Score score{columnsInBothFrames,
                          phase_ == PassPhase::kAbreast ? -pass.MiddleOffset(cameraTime) : 0.0L};
        if (score < bestScore_) {
            return;
        }
        if (bestScore_ < score) {
            bestScore_ = score;
            best_.clear();
        }
        best_.push_back(shift);
    }

    PassInstant Result(const std::vector<int>& times) const {
        PassInstant instant;
        if (best_.empty()) {
            instant.absence =
                reached_ ? PassInstant::Absence::kOutsideFrame : PassInstant::Absence::kNotInRun;
            return instant;
        }
        instant.shift = best_[best_.size() / 2];
        instant.cameraTime =
            times[static_cast<std::size_t>(instant.shift - controls::kShiftMinimum)];
        return instant;
    }

  private:
    using Score = std::pair<int, Wide>;

    PassPhase phase_;
    bool reached_ = false;
    // Below it a picture does not show the object.
    Score bestScore_{WorksheetInstants::kLeastShownColumns, -std::numeric_limits<Wide>::infinity()};
    std::vector<int> best_;  // the shifts that tie at bestScore_
};

}  // namespace

ViewKind WorksheetInstants::Partner(ViewKind view) {
    return view == ViewKind::kContraction ? ViewKind::kCamera : ViewKind::kContraction;
}

WorksheetInstants::WorksheetInstants(double speedRatio) : speedRatio_(speedRatio) {
    const double lorentzFactor = LorentzFactor(speedRatio);
    times_.reserve(controls::kShiftMaximum - controls::kShiftMinimum + 1);
    for (int shift = controls::kShiftMinimum; shift <= controls::kShiftMaximum; ++shift) {
        times_.push_back(CameraTimeForShift(shift, speedRatio, lorentzFactor));
    }
}

std::array<PassInstant, kPassPhases.size()> WorksheetInstants::Choose(int cameraDistance,
                                                                      ViewKind view) const {
    const Pass pass(speedRatio_, cameraDistance, view, times_);
    std::array<PhaseChoice, kPassPhases.size()> choices{
        PhaseChoice(kPassPhases[0]), PhaseChoice(kPassPhases[1]), PhaseChoice(kPassPhases[2])};
    // Neighbouring shifts often share a camera time, and so their pictures.
    int lastTime = -1;
    int columns = 0;
    std::array<bool, kPassPhases.size()> shows{};
    for (std::size_t index = 0; index < times_.size(); ++index) {
        const int cameraTime = times_[index];
        if (cameraTime != lastTime) {
            lastTime = cameraTime;
            columns = pass.ColumnsInBothFrames(cameraTime);
            for (std::size_t phase = 0; phase < kPassPhases.size(); ++phase) {
                shows[phase] = pass.Shows(kPassPhases[phase], cameraTime);
            }
        }
        for (std::size_t phase = 0; phase < kPassPhases.size(); ++phase) {
            if (shows[phase]) {
                choices[phase].Offer(pass, controls::kShiftMinimum + static_cast<int>(index),
                                     cameraTime, columns);
            }
        }
    }
    std::array<PassInstant, kPassPhases.size()> instants;
    for (std::size_t phase = 0; phase < kPassPhases.size(); ++phase) {
        instants[phase] = choices[phase].Result(times_);
    }
    return instants;
}

}  // namespace relcam
