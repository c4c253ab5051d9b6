// Runs of solids: the frames written are the tracer's (RenderSolidFrame
// over the white background), PNG frames exactly and GIF frames through
// the run's palette; the palette holds every colour of its sample frames
// exactly where they have few, and stays within a stated bound of every
// colour of every frame of the run; a camera too close and a cancel leave
// nothing behind.

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assets/RasterImage.h"
#include "export/FramePalette.h"
#include "export/RunExport.h"
#include "export/RunFrames.h"
#include "export/RunShifts.h"
#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"
#include "imaging/RenderState.h"
#include "solid/SolidRenderer.h"
#include "support/ScratchFolder.h"

namespace relcam {
namespace {

namespace fs = std::filesystem;
using test::ScratchFolder;
using Format = RunExport::Format;

constexpr double kSpeed = 0.80;
constexpr int kDistance = 200;
// For the export tests, which therefore write 51 frames; the palette cases bring their own step.
constexpr int kStep = 20;

// The largest difference in one channel between a colour of a frame
// between the palette's samples and its entry, over the cases below: an
// anti-aliased edge's mix of colours that no sample mixes in those shares
// (23 for the die's edges, where its thin trailing face with its pips
// first comes into view: 8 pixels of the 101 frames are off by 15 or
// more; 2 for the globe's point-sampled shades).
constexpr int kLargestPaletteError = 23;

// The reference frame, traced without the exporter. ForShift is not given the sampling, so it is
// set afterwards; left out, area and point runs would be compared with the wrong picture.
// settings.solid must be set. EXPECT is used because ASSERT cannot return from a function with a
// result.
Raster TracedFrame(const RunSettings& settings, int shift) {
    RenderState state =
        RenderState::ForShift(settings.speedRatio, settings.cameraDistance, shift, settings.view);
    state.sampling = settings.sampling;
    Raster frame(geometry::kFrameWidth, geometry::kFrameHeight);
    EXPECT_EQ(RenderSolidFrame(frame, *settings.solid, state), SolidFrameOutcome::kDrawn);
    return frame;
}

// Takes packed colours and returns the worst channel: 0x102030 against 0x10252E differs by 0, 5
// and 2, which gives 5.
int LargestChannelDifference(std::uint32_t a, std::uint32_t b) {
    const Colour x = Colour::FromRgb(a);
    const Colour y = Colour::FromRgb(b);
    return std::max({std::abs(x.Red() - y.Red()), std::abs(x.Green() - y.Green()),
                     std::abs(x.Blue() - y.Blue())});
}

struct PaletteCase {
    std::string name;
    BuiltInSolid solid;
    ViewKind view;
    Sampling sampling;
    int step;
    bool exact;  // the sample frames hold at most 256 colours
};

class SolidRunPaletteTest : public testing::TestWithParam<PaletteCase> {};

TEST_P(SolidRunPaletteTest, HoldsTheSampledColoursAndBoundsEveryFrame) {
    const PaletteCase& c = GetParam();
    const SolidObject solid = SolidObject::BuiltIn(c.solid);
    RunSettings settings{nullptr, kSpeed, kDistance, c.view, c.step};
    settings.sampling = c.sampling;
    settings.solid = &solid;
    const std::atomic<bool> cancel{false};
    const std::optional<FramePalette> palette = RunExport::SolidRunPalette(settings, cancel);
    ASSERT_TRUE(palette);
    EXPECT_EQ(palette->IsExact(), c.exact);
    ASSERT_LE(palette->Colours().size(), std::size_t{FramePalette::kMaxColours});

    const std::vector<int> shifts = RunShifts::ForStepWidth(c.step);
    int sampledError = 0;
    int largest = 0;
    for (std::size_t index = 0; index < shifts.size(); ++index) {
        const Raster frame = TracedFrame(settings, shifts[index]);
        int frameError = 0;
        for (int y = 0; y < frame.Height(); ++y) {
            for (int x = 0; x < frame.Width(); ++x) {
                const std::uint32_t rgb = frame.Row(y)[x] & Colour::kRgbMask;
                frameError =
                    std::max(frameError, LargestChannelDifference(rgb, palette->EntryOf(rgb)));
            }
        }
        if (shifts[index] % RunFrames::kPaletteSampleStep == 0) {
            sampledError = std::max(sampledError, frameError);
        } else {
            largest = std::max(largest, frameError);
        }
    }
    EXPECT_EQ(sampledError, palette->LargestChannelError());
    if (c.exact) {
        EXPECT_EQ(sampledError, 0);
    }
    EXPECT_LE(largest, kLargestPaletteError);
    RecordProperty("largest_channel_error", largest);
    RecordProperty("colours", static_cast<int>(palette->Colours().size()));
}

// The globe is the one case expected to have more sampled colours than the palette can hold, so
// its entries may be inexact; the other three must reproduce their sample frames without error.
INSTANTIATE_TEST_SUITE_P(
    Solids, SolidRunPaletteTest,
    testing::Values(PaletteCase{"DiePointsStep20", BuiltInSolid::kDie, ViewKind::kCamera,
                                Sampling::kPoints, 20, true},
                    PaletteCase{"PolesPointsContractionStep10", BuiltInSolid::kRangingPoles,
                                ViewKind::kContraction, Sampling::kPoints, 10, true},
                    PaletteCase{"GlobePointsStep10", BuiltInSolid::kGlobe, ViewKind::kCamera,
                                Sampling::kPoints, 10, false},
                    PaletteCase{"DieAreaStep10", BuiltInSolid::kDie, ViewKind::kCamera,
                                Sampling::kArea, 10, true}),
    [](const testing::TestParamInfo<PaletteCase>& info) { return info.param.name; });

// Closes the file on every way out of the test and frees the colour map and images that giflib
// holds for it.
struct GifDeleter {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

class SolidRunExportTest : public testing::Test {
  protected:
    // die_ is declared before settings_, so it exists when its address is taken and is destroyed
    // after the settings that point to it. Members not set here, such as the view, keep their
    // defaults.
    SolidRunExportTest() {
        settings_.speedRatio = kSpeed;
        settings_.cameraDistance = kDistance;
        settings_.stepWidth = kStep;
        settings_.sampling = Sampling::kArea;
        settings_.solid = &die_;
    }

    const SolidObject die_ = SolidObject::BuiltIn(BuiltInSolid::kDie);
    RunSettings settings_;
    ScratchFolder folder_;
    std::atomic<bool> cancel_{false};
};

// The first, middle and last frames: every frame comes from the same call.
TEST_F(SolidRunExportTest, WritesTheTracersFrames) {
    const std::vector<int> shifts = RunShifts::ForStepWidth(kStep);
    const std::vector<std::size_t> compared{0, shifts.size() / 2, shifts.size() - 1};

    const fs::path folder = folder_.Path() / "frames/";
    ASSERT_TRUE(RunExport::Write(settings_, folder, Format::kPngFolder, cancel_).Written());
    for (const std::size_t index : compared) {
        const QImage image(QString::fromStdString(
            (folder / RunFrames::FrameFileName(static_cast<int>(index) + 1)).string()));
        EXPECT_EQ(RasterFromImage(image), TracedFrame(settings_, shifts[index]))
            << "shift " << shifts[index];
    }

    const fs::path file = folder_.Path() / "run.gif";
    ASSERT_TRUE(RunExport::Write(settings_, file, Format::kGif, cancel_).Written());
    const std::optional<FramePalette> palette = RunExport::SolidRunPalette(settings_, cancel_);
    ASSERT_TRUE(palette);
    int error = 0;
    std::unique_ptr<GifFileType, GifDeleter> gif(DGifOpenFileName(file.c_str(), &error));
    ASSERT_TRUE(gif) << GifErrorString(error);
    ASSERT_EQ(DGifSlurp(gif.get()), GIF_OK);
    ASSERT_EQ(gif->ImageCount, static_cast<int>(shifts.size()));
    const ColorMapObject* map = gif->SColorMap;
    for (const std::size_t index : compared) {
        const Raster expected = TracedFrame(settings_, shifts[index]);
        const GifByteType* bits = gif->SavedImages[index].RasterBits;
        int wrong = 0;
        for (int y = 0; y < expected.Height(); ++y) {
            for (int x = 0; x < expected.Width(); ++x) {
                const GifColorType& entry = map->Colors[*bits++];
                const std::uint32_t decoded =
                    Colour::FromRgb(entry.Red, entry.Green, entry.Blue).Value() & Colour::kRgbMask;
                wrong += decoded != palette->EntryOf(expected.Row(y)[x]) ? 1 : 0;
            }
        }
        EXPECT_EQ(wrong, 0) << "shift " << shifts[index];
    }
}

TEST_F(SolidRunExportTest, ACameraTooCloseOrACancelWritesNothing) {
    for (const Format format : {Format::kGif, Format::kPngFolder}) {
        const fs::path target = folder_.Path() / (format == Format::kGif ? "run.gif" : "frames/");
        RunSettings close = settings_;
        close.cameraDistance = MinimumCameraDistance(die_) - 1;
        const ExportOutcome refused = RunExport::Write(close, target, format, cancel_);
        ASSERT_TRUE(refused.failure);
        EXPECT_EQ(refused.failure->kind, WriteFailure::Kind::kInvalidSettings);
        EXPECT_TRUE(folder_.Entries().empty());

        const ExportOutcome cancelled =
            RunExport::Write(settings_, target, format, cancel_, [this](int done, int) {
                if (done == 2) cancel_ = true;
            });
        EXPECT_TRUE(cancelled.Cancelled());
        EXPECT_TRUE(folder_.Entries().empty());
        cancel_ = false;
    }
}

}  // namespace
}  // namespace relcam
