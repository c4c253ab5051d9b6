#pragma once

#include <string>

#include "simulation/RunObject.h"
#include "simulation/SimulationSettings.h"

namespace relcam {

// A lesson's settings and object as value copies, for work that outlives
// the moment it was asked for (a run export, a worksheet on a worker
// thread): later changes of the lesson do not reach it.
struct LessonSnapshot {
    SimulationSettings settings;
    int speedPosition = 0;  // v/c in hundredths, as the speed control shows it
    RunObject object;
    // Which object it is: a catalogue index, a solid's index (each -1 when
    // the object is not of that kind), or else the own picture's file name.
    int builtInObject = -1;
    int solid = -1;
    std::string ownPictureName;
};

}  // namespace relcam
