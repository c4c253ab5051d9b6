#pragma once

#include <vector>

namespace relcam {

// The object shifts of the frames a run shows with a step width: the run
// starts from the reset frame (shift 0, not part of the run) and adds the
// step before each frame; the frame whose shift first exceeds the end of a
// run (controls::kEndOfRunShift) is the last one shown.
class RunShifts {
  public:
    // True for one of controls::kStepWidths.
    static bool IsStepWidth(int stepWidth);

    // step, 2 step, ... up to and including the first shift above the end
    // of a run: 1001 shifts for step 1, 51 for step 20. Empty for a step
    // width that is not one of controls::kStepWidths.
    static std::vector<int> ForStepWidth(int stepWidth);
};

}  // namespace relcam
