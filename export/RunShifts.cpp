/*
 * Checks a step width against the ones on offer and lists the shifts a run goes through with it.
 */
#include "export/RunShifts.h"

#include <algorithm>

#include "simulation/Controls.h"

namespace relcam {

bool RunShifts::IsStepWidth(int stepWidth) {
    return std::find(controls::kStepWidths.begin(), controls::kStepWidths.end(), stepWidth) !=
           controls::kStepWidths.end();
}

std::vector<int> RunShifts::ForStepWidth(int stepWidth) {
    std::vector<int> shifts;
    if (!IsStepWidth(stepWidth)) {
        return shifts;
    }
    int shift = 0;
    // Testing after the push keeps the first shift past the end: with step 20, 1000 still
    // continues and 1020 closes the list.
    do {
        shift += stepWidth;
        shifts.push_back(shift);
    } while (shift <= controls::kEndOfRunShift);
    return shifts;
}

}  // namespace relcam
