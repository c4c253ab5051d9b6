#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/ObjectCatalogue.h"
#include "imaging/Raster.h"
#include "imaging/ViewKind.h"
#include "simulation/Simulation.h"
#include "simulation/SimulationClock.h"
#include "web/BindingName.h"
#include "web/OwnPicture.h"
#include "web/WebSimulationView.h"

namespace relcam {

// Everything the page's module holds: the pictures, the run control and the
// buffers the page reads. One instance for the page's lifetime; every
// buffer is made before the first frame, so nothing allocates per frame.
class WebApp {
  public:
    // Picture slots: the background, the info page in German and in
    // English, then the catalogue's objects in its order.
    enum class Slot { kBackground, kInfo, kInfoEnglish, kFirstObject };
    static constexpr int kObjectCount = static_cast<int>(ObjectCatalogue::kCount);
    static constexpr int kFirstObjectSlot = static_cast<int>(Slot::kFirstObject);
    static constexpr int kSlotCount = kFirstObjectSlot + kObjectCount;
    // The embedded pictures' file stems (assets/<stem>.bmp) of the slots
    // before the objects; an object's stem is its catalogue name.
    static constexpr std::array<std::string_view, kFirstObjectSlot> kFixedPictureNames{
        "background", "info", "info-en"};

    // What the page paints from: RGBA bytes in canvas order, by the
    // page's names.
    enum class Surface { kFrame, kComparison, kObject, kInfo, kInfoEnglish };
    static constexpr std::array kSurfaceNames{
        BindingName<Surface>{Surface::kFrame, "frame"},
        BindingName<Surface>{Surface::kComparison, "comparison"},
        BindingName<Surface>{Surface::kObject, "object"},
        BindingName<Surface>{Surface::kInfo, "info"},
        BindingName<Surface>{Surface::kInfoEnglish, "infoEnglish"},
    };
    static constexpr int kSurfaceCount = static_cast<int>(kSurfaceNames.size());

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
    // The page's own picture: its file's checks and its fitting.
    OwnPicture& Own() { return ownPicture_; }
    // The own picture ready (OwnPicture::Finish) becomes the object picture
    // and the run resets, as choosing an own picture in the window does;
    // false without one.
    bool ChooseOwnPicture();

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

  private:
    static void ToRgba(const Raster& raster, std::vector<std::uint8_t>& rgba);

    std::array<std::optional<Raster>, kSlotCount> pictures_;
    std::vector<std::uint8_t> staging_;
    Raster objectPicture_;
    OwnPicture ownPicture_;
    std::array<std::vector<std::uint8_t>, kSurfaceCount> surfaces_;
    Raster expectedFrame_;
    std::vector<double> status_;

    WebSimulationView view_;
    SteadySimulationClock clock_;
    std::optional<Simulation> simulation_;
};

// Positions in WebApp::Status(); the page reads them by the names of
// kStatusFieldNames, which CoreDescription hands it.
enum class StatusField {
    // The state of the frame being computed or last computed.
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
    // The settings as last told: what the controls' displays show. The
    // state adopts them at the start of the next frame.
    kSettingSpeedRatio,
    kSettingCameraDistance,
    kSettingStepWidth,
    kView,
    kComparisonView,
    // Tempo: how many frame periods a frame of a run stays on screen.
    kSlowdown,
    // Of the last frame's speed and shift, computed afresh: what its gamma
    // and camera time must be.
    kLastExpectedLorentzFactor,
    kLastExpectedCameraTime,
    kCount
};

// The page's names of the status fields.
inline constexpr std::array<BindingName<StatusField>, static_cast<std::size_t>(StatusField::kCount)>
    kStatusFieldNames{{
        {StatusField::kObjectShift, "objectShift"},
        {StatusField::kSpeedRatio, "speedRatio"},
        {StatusField::kLorentzFactor, "lorentzFactor"},
        {StatusField::kCameraDistance, "cameraDistance"},
        {StatusField::kStepWidth, "stepWidth"},
        {StatusField::kCameraTime, "cameraTime"},
        {StatusField::kPaused, "paused"},
        {StatusField::kStopRequested, "stopRequested"},
        {StatusField::kRunning, "running"},
        {StatusField::kLastShift, "lastShift"},
        {StatusField::kLastSpeedRatio, "lastSpeedRatio"},
        {StatusField::kLastLorentzFactor, "lastLorentzFactor"},
        {StatusField::kLastCameraDistance, "lastCameraDistance"},
        {StatusField::kLastCameraTime, "lastCameraTime"},
        {StatusField::kLastView, "lastView"},
        {StatusField::kSettingSpeedRatio, "settingSpeedRatio"},
        {StatusField::kSettingCameraDistance, "settingCameraDistance"},
        {StatusField::kSettingStepWidth, "settingStepWidth"},
        {StatusField::kView, "view"},
        {StatusField::kComparisonView, "comparisonView"},
        {StatusField::kSlowdown, "slowdown"},
        {StatusField::kLastExpectedLorentzFactor, "lastExpectedLorentzFactor"},
        {StatusField::kLastExpectedCameraTime, "lastExpectedCameraTime"},
    }};

static_assert(ListsEnumeratorsInOrder(kStatusFieldNames));
static_assert(ListsEnumeratorsInOrder(WebApp::kSurfaceNames));

}  // namespace relcam
