#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "export/FramePalette.h"
#include "export/RunSettings.h"
#include "imaging/Raster.h"
#include "imaging/SkyProjection.h"
#include "solid/SolidObject.h"

namespace relcam {

// The page's run export, in the export worker's own module instance: the
// frames of a run as the window exports them (export/RunFrames.h), as
// palette indices for a GIF (the window's FramePalette) or as RGBA for
// PNG frames. The worker encodes them; it asks for one frame at a time, so
// it can report progress between frames, and it is ended to cancel.
class WebRunExport {
  public:
    WebRunExport();

    // Where the page writes the object picture's 0xAARRGGBB words (410 x 300).
    Raster::Word* ObjectWords() { return objectPicture_.Row(0); }

    // A run of these settings (the run's units, as the main module's status
    // gives them; `view` an index of kViewKinds, `solid` one of
    // kBuiltInSolids or -1 for the object picture, `sky` the sky view): its
    // frame count, 0 where it cannot be drawn (the camera too close to the
    // solid).
    int Begin(double speedRatio, int cameraDistance, int view, int stepWidth, int slowdown,
              bool gapFree, int solid, bool sky);

    // A GIF's palette. A picture's comes from its colours at once (0 sample
    // frames); a solid's from the colours of its sample frames, each
    // counted by CountSample(0 .. PaletteSamples() - 1), then MakePalette.
    int PaletteSamples() const { return static_cast<int>(samples_.size()); }
    void CountSample(int sample);
    // The palette's entry count; PaletteColours() holds them as 0xRRGGBB.
    int MakePalette();
    const std::uint32_t* PaletteColours() const { return palette_->Colours().data(); }
    // How long a GIF frame stays, in centiseconds (the run's Tempo).
    int FrameDelayCentiseconds() const;

    // Frame `index` (0 .. count - 1) drawn and mapped to the palette: 1500 x
    // 300 indices, row after row.
    const std::uint8_t* FrameIndices(int index);
    // Frame `index` drawn, as RGBA bytes.
    const std::uint8_t* FrameRgba(int index);
    // Frame `index`'s file name among PNG frames, as the window names it.
    const char* FrameFileName(int index);

  private:
    void DrawFrame(int index);

    Raster background_;
    Raster objectPicture_;
    Raster frame_;
    SkyProjection sky_;
    std::optional<SolidObject> solid_;
    RunSettings settings_;
    std::vector<int> shifts_;
    std::vector<int> samples_;
    FramePalette::ColourCounts counts_;
    std::optional<FramePalette> palette_;
    std::vector<std::uint8_t> indices_;
    std::vector<std::uint8_t> rgba_;
    std::string fileName_;
};

}  // namespace relcam
