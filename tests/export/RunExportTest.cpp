// The run exports read back: every frame is there, named and in order, and
// the first, middle and last PNG frames equal the renderer's frames pixel
// for pixel, GIF frames decoded by giflib equal them exactly for the rods
// and within the palette's error for the other pictures; a cancelled or
// failed export leaves the folder as it was. (Every frame of a run comes
// from the same renderer call, so three of them show a wrong shift, order
// or palette as well as all would.)

#include "export/RunExport.h"
#include "export/RunFrames.h"

#include <gif_lib.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <QImage>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "assets/PictureSet.h"
#include "assets/RasterImage.h"
#include "export/FramePalette.h"
#include "export/GifStream.h"
#include "export/RunShifts.h"
#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"
#include "imaging/RenderState.h"
#include "support/FileSizeLimit.h"
#include "support/ScratchFolder.h"

namespace relcam {
namespace {

using test::FileSizeLimit;
using test::ScratchFolder;

namespace fs = std::filesystem;
using Format = RunExport::Format;
using Kind = WriteFailure::Kind;

// Each test builds its settings from an embedded object picture, lets RunExport::Write fill a path
// inside its own ScratchFolder, then checks the outcome and what the folder holds. The
// parameterised tests read the files back and compare them with ExpectedFrame, which calls
// RenderFrame directly for the shifts that RunShifts::ForStepWidth lists. The end tests reuse the
// same fixture for runs that are cancelled, refused or stopped by the file system. Speed and
// distance are constants shared by the exported and the expected frames, so both describe the same
// scene.
constexpr double kSpeed = 0.80;
constexpr int kDistance = 40;

// Why an export failed, in relcam-render's words, or "written".
std::string Reason(const ExportOutcome& outcome) {
    // The text is read only when a failure is present; a written run has none.
    return outcome.failure ? outcome.failure->EnglishText() : "written";
}

// Builds the reference without the export: the frame is cleared first, then the object is rendered
// into it. Only object, shift and view vary; speed and distance must be those that Settings
// passes, or no frame would match.
Raster ExpectedFrame(const Raster& object, int shift, ViewKind view) {
    Raster frame(geometry::kFrameWidth, geometry::kFrameHeight);
    ClearToBackground(frame, Raster(geometry::kFrameWidth, geometry::kFrameHeight));
    RenderFrame(frame, object, RenderState::ForShift(kSpeed, kDistance, shift, view));
    return frame;
}

// Takes the worst single channel, not the sum, because the result is held against the palette's
// LargestChannelError. For (10, 20, 30) and (12, 15, 30) the differences are 2, 5 and 0, so the
// result is 5.
int LargestChannelDifference(Colour a, Colour b) {
    return std::max({std::abs(a.Red() - b.Red()), std::abs(a.Green() - b.Green()),
                     std::abs(a.Blue() - b.Blue())});
}

// The frames compared pixel by pixel: first, middle and last.
std::vector<std::size_t> ComparedFrames(std::size_t count) {
    // A run of 51 frames gives 0, 25 and 50. The count must be at least 1, since count - 1 is
    // unsigned; a single frame is simply compared three times.
    return {0, count / 2, count - 1};
}

// unique_ptr calls this only for a handle that is not null, so a failed open needs no check here.
// Closing also frees the images and the colour map that DGifSlurp stored, so references into them
// last only as long as the owner.
struct GifDeleter {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

struct ExportCase {
    // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores
    // and must differ from case to case.
    std::string name;
    // A view, not a copy: the text has to outlive the test, as the string literals in the
    // instantiation do.
    std::string_view object;
    ViewKind view;
    int step;
    int slowdown = 1;  // the GIF's pace
};

class RunExportTest : public testing::TestWithParam<ExportCase> {
  public:
    // Runs once per suite, not once per test, so the pictures are decoded once and shared.
    // RunExportEndTest is a suite of its own and loads its own set.
    static void SetUpTestSuite() { pictures_ = new PictureSet(PictureSet::LoadEmbedded()); }
    static void TearDownTestSuite() {
        delete pictures_;
        pictures_ = nullptr;
    }

  protected:
    // The result of the lookup is dereferenced at once, so the name must be one of the embedded
    // objects.
    static const Raster& Object(std::string_view name) { return *pictures_->ObjectByName(name); }
    static RunSettings Settings(std::string_view object, ViewKind view, int step,
                                int slowdown = 1) {
        // Hands over the object's address, not a copy of its pixels, so the pictures must stay
        // loaded until the export has ended.
        return RunSettings{&Object(object), kSpeed, kDistance, view, step, slowdown};
    }
    static PictureSet* pictures_;
    ScratchFolder folder_;
    // Every test gets a new fixture and so starts with false. A test that sets it must reset it
    // before it exports again.
    std::atomic<bool> cancel_{false};
};
PictureSet* RunExportTest::pictures_ = nullptr;

TEST_P(RunExportTest, PngFramesAreTheRenderersFrames) {
    const ExportCase& c = GetParam();
    // The folder does not exist yet, so the export has to create it.
    const fs::path target = folder_.Path() / "frames/";
    // The callback's count starts at 1 and must rise by exactly one, so a skipped, repeated or
    // swapped frame breaks the chain.
    int lastProgress = 0;
    const ExportOutcome outcome =
        RunExport::Write(Settings(c.object, c.view, c.step), target, Format::kPngFolder, cancel_,
                         [&lastProgress](int done, int) {
                             EXPECT_EQ(done, lastProgress + 1) << "frames are written in order";
                             lastProgress = done;
                         });
    // Stops here on failure, because the directory iterator below throws if the folder is absent.
    ASSERT_TRUE(outcome.Written()) << Reason(outcome);

    const std::vector<int> shifts = RunShifts::ForStepWidth(c.step);
    EXPECT_EQ(lastProgress, static_cast<int>(shifts.size()));
    std::vector<std::string> written;
    for (const auto& entry : fs::directory_iterator(target)) {
        written.push_back(entry.path().filename().string());
    }
    // A directory is listed in no particular order. Sorting by name and comparing with the run's
    // order shows that the numbers are padded: without padding, 10 would come before 2.
    std::sort(written.begin(), written.end());
    std::vector<std::string> expectedNames;
    for (std::size_t index = 0; index < shifts.size(); ++index) {
        // Shifts are indexed from 0, but the file names count from 1.
        expectedNames.push_back(RunFrames::FrameFileName(static_cast<int>(index) + 1));
    }
    EXPECT_EQ(written, expectedNames) << "names sort in the run's order";
    EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"frames"}) << "no temporary left";
    for (const std::size_t index : ComparedFrames(shifts.size())) {
        const fs::path file = target / RunFrames::FrameFileName(static_cast<int>(index) + 1);
        const QImage image(QString::fromStdString(file.string()));
        ASSERT_FALSE(image.isNull()) << file;
        ASSERT_EQ(RasterFromImage(image), ExpectedFrame(Object(c.object), shifts[index], c.view))
            << "shift " << shifts[index];
    }
}

TEST_P(RunExportTest, GifFramesAreTheRenderersFramesInThePalette) {
    const ExportCase& c = GetParam();
    const fs::path target = folder_.Path() / "run.gif";
    const ExportOutcome outcome = RunExport::Write(Settings(c.object, c.view, c.step, c.slowdown),
                                                   target, Format::kGif, cancel_);
    ASSERT_TRUE(outcome.Written()) << Reason(outcome);

    int error = 0;
    std::unique_ptr<GifFileType, GifDeleter> gif(DGifOpenFileName(target.c_str(), &error));
    ASSERT_TRUE(gif) << GifErrorString(error);
    // Reads the whole file into memory, which fills ImageCount, SavedImages and the extension
    // blocks used below.
    ASSERT_EQ(DGifSlurp(gif.get()), GIF_OK) << GifErrorString(gif->Error);
    const std::vector<int> shifts = RunShifts::ForStepWidth(c.step);
    // Must stop the test on a mismatch, since the loops below index SavedImages by the number of
    // shifts.
    ASSERT_EQ(gif->ImageCount, static_cast<int>(shifts.size()));
    EXPECT_EQ(gif->SWidth, geometry::kFrameWidth);
    EXPECT_EQ(gif->SHeight, geometry::kFrameHeight);

    // The loop block ("NETSCAPE2.0", loop count 0 = forever) precedes the
    // first frame.
    const SavedImage& first = gif->SavedImages[0];
    bool loops = false;
    // giflib keeps the name and the data that follows it as two neighbouring blocks, so they are
    // looked at in pairs. The bound keeps the second one in range, also when there are no blocks.
    // The byte counts are tested before the bytes are read.
    for (int block = 0; block + 1 < first.ExtensionBlockCount; ++block) {
        const ExtensionBlock& name = first.ExtensionBlocks[block];
        const ExtensionBlock& data = first.ExtensionBlocks[block + 1];
        loops = loops || (name.Function == APPLICATION_EXT_FUNC_CODE && name.ByteCount == 11 &&
                          std::string(reinterpret_cast<char*>(name.Bytes), 11) == "NETSCAPE2.0" &&
                          data.ByteCount == 3 && data.Bytes[0] == 1 && data.Bytes[1] == 0 &&
                          data.Bytes[2] == 0);
    }
    EXPECT_TRUE(loops);

    const FramePalette palette(Object(c.object));
    const int allowed = palette.LargestChannelError();
    const ColorMapObject* map = gif->SColorMap;
    // The pixels below are decoded through this global map, so the file must have one.
    ASSERT_NE(map, nullptr);
    int largest = 0;
    // Delay and size are cheap to check, so this covers every frame. The size has to be confirmed
    // before the pixel loop, which computes its offsets from the expected width and height.
    for (std::size_t index = 0; index < shifts.size(); ++index) {
        GraphicsControlBlock control{};
        ASSERT_EQ(DGifSavedExtensionToGCB(gif.get(), static_cast<int>(index), &control), GIF_OK);
        EXPECT_EQ(control.DelayTime, GifStream::FrameDelayCentiseconds(c.slowdown));
        const SavedImage& image = gif->SavedImages[index];
        ASSERT_EQ(image.ImageDesc.Width, geometry::kFrameWidth);
        ASSERT_EQ(image.ImageDesc.Height, geometry::kFrameHeight);
    }
    for (const std::size_t index : ComparedFrames(shifts.size())) {
        const SavedImage& image = gif->SavedImages[index];
        const Raster expected = ExpectedFrame(Object(c.object), shifts[index], c.view);
        for (int y = 0; y < geometry::kFrameHeight; ++y) {
            // RasterBits holds one palette index per pixel, row after row, so the pixel at x = 3,
            // y = 2 lies at 2 * width + 3.
            for (int x = 0; x < geometry::kFrameWidth; ++x) {
                const GifColorType entry =
                    map->Colors
                        [image.RasterBits[static_cast<std::size_t>(y) * geometry::kFrameWidth + x]];
                const Colour decoded = Colour::FromRgb(entry.Red, entry.Green, entry.Blue);
                largest =
                    std::max(largest, LargestChannelDifference(decoded, expected.GetPixel(x, y)));
            }
        }
    }
    EXPECT_LE(largest, allowed);
    // An exact palette must give no error at all, whatever bound it reports.
    if (palette.IsExact()) {
        EXPECT_EQ(largest, 0);
    }
    // Puts the measured error into the test report, so that it can be read even when the test
    // passes.
    RecordProperty("largest_channel_error", largest);
}

// GIF delays: 1× 2 cs (1.67 rounded up to what browsers play), ¼× 7 cs
// (6.67), ⅛× 13 cs (13.3).
static_assert(GifStream::FrameDelayCentiseconds(1) == 2);
// At half pace a frame lasts twice 1.67 cs, or 3.33, which rounds down to 3.
static_assert(GifStream::FrameDelayCentiseconds(2) == 3);
static_assert(GifStream::FrameDelayCentiseconds(4) == 7);
static_assert(GifStream::FrameDelayCentiseconds(8) == 13);

// Each case runs through both the PNG and the GIF test. Cases without a fifth value keep the
// normal pace of 1; the pace matters to the GIF test alone.
INSTANTIATE_TEST_SUITE_P(
    ObjectsViewsSteps, RunExportTest,
    testing::Values(ExportCase{"RodsVerticalCameraStep20", "rods-vertical", ViewKind::kCamera, 20},
                    ExportCase{"RodsHorizontalContractionStep20", "rods-horizontal",
                               ViewKind::kContraction, 20},
                    ExportCase{"BikeCameraStep10", "bike", ViewKind::kCamera, 10},
                    ExportCase{"CarLightTravelStep20Tempo4", "car", ViewKind::kLightTravel, 20, 4},
                    ExportCase{"UfoCameraStep20Tempo8", "ufo", ViewKind::kCamera, 20, 8}),
    [](const testing::TestParamInfo<ExportCase>& info) { return info.param.name; });

// Gives the tests without parameters a suite of their own. They use TEST_F, so they must not call
// GetParam.
class RunExportEndTest : public RunExportTest {};

TEST_F(RunExportEndTest, CancelLeavesNothingBehind) {
    for (const Format format : {Format::kGif, Format::kPngFolder}) {
        const fs::path target = folder_.Path() / (format == Format::kGif ? "run.gif" : "frames/");
        const ExportOutcome outcome =
            RunExport::Write(Settings("bike", ViewKind::kCamera, 10), target, format, cancel_,
                             [this](int done, int) {
                                 // Cancels from inside the run, after three frames are done, so
                                 // there is already work to be removed.
                                 if (done == 3) {
                                     cancel_ = true;
                                 }
                             });
        EXPECT_TRUE(outcome.Cancelled()) << Reason(outcome);
        EXPECT_TRUE(folder_.Entries().empty());
        // Without this reset the second format would be cancelled before its first frame.
        cancel_ = false;
    }
}

TEST_F(RunExportEndTest, RefusesAFolderThatIsNotEmptyAndKeepsIt) {
    const fs::path target = folder_.Path() / "frames";
    // The note is then written in a block of its own, so that the stream is closed and the file
    // complete before the export looks at the folder.
    fs::create_directory(target);
    { std::ofstream(target / "notes.txt") << "keep"; }
    const ExportOutcome outcome = RunExport::Write(Settings("car", ViewKind::kCamera, 20), target,
                                                   Format::kPngFolder, cancel_);
    ASSERT_TRUE(outcome.failure);
    EXPECT_EQ(outcome.failure->kind, Kind::kFolderNotEmpty);
    EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"frames"});
    // Still one entry: no frame was put beside the note.
    EXPECT_EQ(std::distance(fs::directory_iterator(target), {}), 1);
}

TEST_F(RunExportEndTest, FillsAnEmptyFolder) {
    const fs::path target = folder_.Path() / "frames";
    fs::create_directory(target);
    const ExportOutcome outcome = RunExport::Write(Settings("car", ViewKind::kCamera, 20), target,
                                                   Format::kPngFolder, cancel_);
    ASSERT_TRUE(outcome.Written()) << Reason(outcome);
    // The frame count at step 20, written out instead of taken from RunShifts, so a change in the
    // run's length shows here.
    EXPECT_EQ(std::distance(fs::directory_iterator(target), {}), 51);
}

TEST_F(RunExportEndTest, AFailedWriteLeavesNothingBehind) {
    // A file that cannot grow (the smallest frame file has about 20 KB)
    // fails during the run.
    for (const Format format : {Format::kGif, Format::kPngFolder}) {
        const fs::path target = folder_.Path() / (format == Format::kGif ? "run.gif" : "frames/");
        constexpr rlim_t kSmallerThanAFrameFile = 16'384;
        // Made before the export and given a name, so that it lives until the end of this pass; an
        // unnamed object would be gone before Write begins.
        const FileSizeLimit full(kSmallerThanAFrameFile);
        const ExportOutcome outcome =
            RunExport::Write(Settings("ufo", ViewKind::kCamera, 20), target, format, cancel_);
        // This is the system's own text for a file over the size limit, so the cause has to reach
        // the caller unchanged.
        EXPECT_EQ(Reason(outcome), "File too large");
        EXPECT_TRUE(folder_.Entries().empty());
    }
}

TEST_F(RunExportEndTest, AMissingOrReadOnlyFolderLeavesNothingBehind) {
    // A missing folder fails at the start; a read-only folder (not for the
    // superuser, who may write anyway) fails at the first file.
    const ExportOutcome missing =
        RunExport::Write(Settings("bike", ViewKind::kCamera, 20),
                         folder_.Path() / "absent" / "run.gif", Format::kGif, cancel_);
    EXPECT_EQ(Reason(missing), "No such file or directory");
    EXPECT_TRUE(folder_.Entries().empty());
    // Stands after the missing-folder checks, so those also run for the superuser; only the rest
    // is skipped.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "the superuser writes into read-only folders";
    }
    // Takes away the right to write but keeps read and execute, which Entries needs to list the
    // folder.
    fs::permissions(folder_.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    for (const Format format : {Format::kGif, Format::kPngFolder}) {
        const fs::path target = folder_.Path() / (format == Format::kGif ? "run.gif" : "frames/");
        const ExportOutcome outcome =
            RunExport::Write(Settings("bike", ViewKind::kCamera, 20), target, format, cancel_);
        ASSERT_TRUE(outcome.failure);
        EXPECT_EQ(outcome.failure->kind, Kind::kPermissionDenied);
        EXPECT_EQ(Reason(outcome), "Permission denied");
        EXPECT_TRUE(folder_.Entries().empty());
    }
}

}  // namespace
}  // namespace relcam
