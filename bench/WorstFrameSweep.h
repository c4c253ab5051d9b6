#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "imaging/Raster.h"
#include "imaging/RenderState.h"
#include "imaging/Sampling.h"

// The worst frame of every run the program offers for one object: each
// view at 0.10 c, 0.60 c and 0.99 c, the object's least camera distance
// and 500, every 100th shift of the run, a frame's time the lesser of two
// draws (so that a moment of another process's load is not taken for the
// frame's own cost). The comparison on: the frame and the comparison frame
// of another view, as the window and the page draw them. Standard C++, for
// the native benchmark and the WebAssembly one alike.
namespace relcam {

struct WorstFrame {
    double milliseconds = 0.0;
    // With the comparison on: the two slowest views of one instant.
    double pairMilliseconds = 0.0;
    // "<view> <speed>c d<distance> s<shift>" of the worst frame.
    std::string where;
};

// `draw` draws one whole frame of a state and returns the time it took, in
// milliseconds (ElapsedMilliseconds of the drawing; several painters that
// draw at once report the slowest's).
WorstFrame PlayEveryRun(int leastDistance, Sampling sampling,
                        const std::function<double(const RenderState&)>& draw);

template <typename Work>
double ElapsedMilliseconds(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// The floor's frame drawn many times (FrameFloor: the bike at 0.80 c,
// distance 40, shift 500): its median, in microseconds.
double FloorMicroseconds(const Raster& bike, const Raster& background, Raster& frame);

// An own picture as the window makes one: a photograph-like 1200 x 900
// picture (smooth gradients and noise) fitted into the object.
Raster SweepOwnPicture();

}  // namespace relcam
