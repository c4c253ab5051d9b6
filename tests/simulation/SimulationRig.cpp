/*
 * Builds the test pictures, wires the rig together and composes reference frames. The constructor
 * links the view back to the simulation, while ExpectedFrame goes straight to the imaging layer
 * with the same background and object that the simulation uses. A test can therefore compare the
 * simulation's bitmap with one that the run control had no part in.
 */
#include "tests/simulation/SimulationRig.h"

#include <chrono>
#include <iterator>

#include "imaging/ApparentPositionModel.h"
#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"
#include "imaging/RenderState.h"
#include "simulation/Controls.h"

namespace relcam::testing {
namespace {

using namespace geometry;

constexpr Colour kHorizonColour = Colour::FromRgb(0xC0C0C0);
constexpr int kHorizonRow = 200;
constexpr Colour kStripeColours[] = {Colour::FromRgb(0xFF0000), Colour::FromRgb(0x00A000),
                                     Colour::FromRgb(0x0000FF)};
constexpr int kStripeWidth = 7;

// White with one grey row, so a frame that misses the background copy
// shows.
Raster TestBackground() {
    Raster picture(kFrameWidth, kFrameHeight, colours::kWhite);
    for (int x = 0; x < kFrameWidth; ++x) {
        picture.SetPixel(x, kHorizonRow, kHorizonColour);
    }
    return picture;
}

// Vertical stripes of three colours: every column's place in the frame
// depends on the camera time.
Raster TestObject() {
    Raster picture(kObjectWidth, kObjectHeight);
    constexpr int kColourCount = static_cast<int>(std::size(kStripeColours));
    for (int x = 0; x < kObjectWidth; ++x) {
        // The pattern repeats every 21 columns: x = 20 gives index 2, and x = 21 wraps round to
        // index 0.
        const Colour colour = kStripeColours[(x / kStripeWidth) % kColourCount];
        for (int y = 0; y < kObjectHeight; ++y) {
            picture.SetPixel(x, y, colour);
        }
    }
    return picture;
}

}  // namespace

SimulationRig::SimulationRig() : background(TestBackground()), object(TestObject()) {
    // The simulation needs the view at construction, so the view is built first and learns of the
    // simulation only here, before any scripted action can run.
    view.Attach(sim);
    sim.SetFramePeriod(std::chrono::nanoseconds{0});
}

Raster SimulationRig::ExpectedFrame(int speedPosition, int distance, int objectShift,
                                    ViewKind view) const {
    const RenderState state = RenderState::ForShift(controls::SpeedRatioForPosition(speedPosition),
                                                    distance, objectShift, view);
    Raster frame(kFrameWidth, kFrameHeight);
    ClearToBackground(frame, background);
    RenderFrame(frame, object, state);
    return frame;
}

}  // namespace relcam::testing
