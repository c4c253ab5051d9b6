#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "imaging/Raster.h"
#include "imaging/ViewKind.h"
#include "simulation/Simulation.h"
#include "simulation/SimulationClock.h"
#include "web/WebSimulationView.h"

namespace relcam {

// Everything the page's module holds: the pictures, the run control and the
// buffers the page reads. One instance for the page's lifetime; every
// buffer is made before the first frame, so nothing allocates per frame.
class WebApp {
  public:
    // Picture slots, in the order the page hands the pictures over; the
    // info page in German and in English.
    enum class Slot {
        kBackground,
        kBike,
        kCar,
        kRodsVertical,
        kUfo,
        kRodsHorizontal,
        kInfo,
        kInfoEnglish
    };
    static constexpr int kSlotCount = 8;
    static constexpr int kObjectCount = 5;
    static constexpr int kFirstObjectSlot = static_cast<int>(Slot::kBike);

    // What the page paints from: RGBA bytes in canvas order.
    enum class Surface { kFrame, kComparison, kObject, kInfo, kInfoEnglish };
    static constexpr int kSurfaceCount = 5;

    // Room for one picture file handed over by the page.
    std::uint8_t* Staging(std::size_t bytes);
    // Decodes the BMP file in the staging buffer into a slot.
    bool LoadPicture(int slot, std::size_t bytes);
    // Creates the run control once every picture is loaded.
    bool Create();
    bool Created() const { return simulation_.has_value(); }

    Simulation& Run() { return *simulation_; }

    // Copies a built-in object picture into the simulation's object
    // picture and resets, as choosing an object in the window does.
    void ChooseObject(int index);
    // The page's own picture: kObjectWidth x kObjectHeight RGBA bytes,
    // already scaled, centred and flattened onto white.
    std::uint8_t* OwnPicturePixels() { return ownRgba_.data(); }
    void ChooseOwnPicture();

    void SetView(ViewKind view);
    void SetComparisonView(std::optional<ViewKind> view);

    // Converts a surface to RGBA and returns its bytes.
    const std::uint8_t* PrepareSurface(Surface surface);

    // The numbers behind the readouts and the page's self-checks, filled
    // in on each call; see StatusField.
    const double* Status();

    // Whether FrameBitmap is exactly the frame its record describes, of the
    // current object picture, rendered afresh.
    bool FrameIsExpected();

    // The setting ranges and view names, for the page (JSON).
    static const char* ControlsJson();

  private:
    static void ToRgba(const Raster& raster, std::vector<std::uint8_t>& rgba);

    std::array<std::optional<Raster>, kSlotCount> pictures_;
    std::vector<std::uint8_t> staging_;
    Raster objectPicture_;
    std::vector<std::uint8_t> ownRgba_;
    std::array<std::vector<std::uint8_t>, kSurfaceCount> surfaces_;
    Raster expectedFrame_;
    std::vector<double> status_;

    WebSimulationView view_;
    SteadySimulationClock clock_;
    std::optional<Simulation> simulation_;
};

// Positions in WebApp::Status(); page/relcam.js reads them by these names.
enum class StatusField {
    kObjectShift,
    kSpeedRatio,
    kLorentzFactor,
    kCameraDistance,
    kStepWidth,
    kCameraTime,
    kPaused,
    kStopRequested,
    kRunning,
    kLastShift,
    kLastSpeedRatio,
    kLastLorentzFactor,
    kLastCameraDistance,
    kLastCameraTime,
    kLastView,
    kView,
    kComparisonView,
    // Of the last frame's speed and shift, computed afresh: what its gamma
    // and camera time must be.
    kLastExpectedLorentzFactor,
    kLastExpectedCameraTime,
    kCount
};

}  // namespace relcam
