// What the sheet skeleton promises every sheet it is given: it draws the
// pictures of the shown instants only, each in the state of its instant's
// shift and view at the settings' speed, distance and sampling; it gives
// up at once where a picture cannot be drawn, where it is cancelled and
// where the target may not be written, and leaves nothing behind. (The
// pages it writes are read back from relcam-render's sheets in tools/.)

#include "export/SheetSkeleton.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "export/SheetPdf.h"
#include "imaging/Geometry.h"
#include "support/ScratchFolder.h"

namespace relcam {
namespace {

namespace fs = std::filesystem;
using test::ScratchFolder;
using Kind = WriteFailure::Kind;

struct DrawCall {
    std::size_t instant;
    std::size_t picture;
    RenderState state;
};

// A sheet that shows the first and the last instant (shifts 120 and 640),
// records what it is asked to draw and can draw `drawable` pictures.
class RecordingContent final : public SheetSkeleton::Content {
  public:
    explicit RecordingContent(std::size_t drawable) : drawable_(drawable) {}

    std::array<PassInstant, sheet::kInstants> Choose(double) const override {
        ++choices;
        return {PassInstant{PassInstant::Absence::kNone, 120, 0},
                PassInstant{PassInstant::Absence::kNotInRun, 0, 0},
                PassInstant{PassInstant::Absence::kNone, 640, 0}};
    }
    std::optional<Raster> Draw(std::size_t instant, std::size_t picture,
                               const RenderState& state) override {
        calls.push_back({instant, picture, state});
        if (calls.size() > drawable_) return std::nullopt;
        return Raster(geometry::kFrameWidth, geometry::kFrameHeight);
    }
    const Raster& Rest() override {
        ++rests;
        return rest_;
    }
    SheetSkeleton::Table StudentsTable() const override { return {}; }
    SheetSkeleton::Table TeachersTable(const sheet::SheetPage&) const override { return {}; }
    std::vector<std::string> Measured(const sheet::SheetPage&, const SheetSkeleton::Printed&,
                                      std::size_t, std::size_t) const override {
        return {};
    }
    std::vector<std::string> Meanings(const sheet::SheetPage&) const override { return {}; }

    mutable int choices = 0;
    int rests = 0;
    std::vector<DrawCall> calls;

  private:
    std::size_t drawable_;
    Raster rest_{geometry::kObjectWidth, geometry::kObjectHeight};
};

// v/c 0.7, the camera 60 pixels from the path, light travel above.
const SheetSkeleton::Settings kSettings{"Fahrrad", 70, 60, ViewKind::kLightTravel, Sampling::kArea};
const std::array<std::string, SheetSkeleton::kTexts> kTexts{};

// The sheet drawn and written as the window writes it.
ExportOutcome Write(RecordingContent& content, const fs::path& target, bool cancelled = false) {
    const std::atomic<bool> cancel{cancelled};
    return sheet::SheetPdf::Write(
        [&] { return SheetSkeleton::Draw(kSettings, kTexts, {'.'}, content, cancel); }, target,
        cancel);
}

TEST(SheetSkeletonTest, DrawsOnlyTheShownInstantsAndStopsAtAPictureItCannotDraw) {
    ScratchFolder folder;
    RecordingContent content(2);
    const ExportOutcome outcome = Write(content, folder.Path() / "sheet.pdf");
    ASSERT_TRUE(outcome.failure);
    EXPECT_EQ(outcome.failure->kind, Kind::kInvalidSettings);
    EXPECT_TRUE(folder.Entries().empty());
    EXPECT_EQ(content.rests, 0);

    // The first instant's pair, then the last instant's upper picture,
    // which fails: the missing middle instant is never drawn.
    const double speedRatio = 0.7;
    const std::vector<DrawCall> expected{
        {0, 0, RenderState::ForShift(speedRatio, 60, 120, ViewKind::kLightTravel)},
        {0, 1,
         RenderState::ForShift(speedRatio, 60, 120,
                               WorksheetInstants::Partner(ViewKind::kLightTravel))},
        {2, 0, RenderState::ForShift(speedRatio, 60, 640, ViewKind::kLightTravel)},
    };
    ASSERT_EQ(content.calls.size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index) {
        const DrawCall& call = content.calls[index];
        const DrawCall& want = expected[index];
        SCOPED_TRACE(index);
        EXPECT_EQ(call.instant, want.instant);
        EXPECT_EQ(call.picture, want.picture);
        EXPECT_DOUBLE_EQ(call.state.speedRatio, want.state.speedRatio);
        EXPECT_EQ(call.state.cameraDistance, 60);
        EXPECT_EQ(call.state.cameraTime, want.state.cameraTime);
        EXPECT_EQ(call.state.view, want.state.view);
        EXPECT_EQ(call.state.sampling, Sampling::kArea);
    }
}

TEST(SheetSkeletonTest, GivesUpBeforeItsFirstPictureWhenCancelled) {
    ScratchFolder folder;
    RecordingContent content(6);
    const ExportOutcome outcome = Write(content, folder.Path() / "sheet.pdf", true);
    ASSERT_TRUE(outcome.failure);
    EXPECT_EQ(outcome.failure->kind, Kind::kCancelled);
    EXPECT_TRUE(content.calls.empty());
    EXPECT_TRUE(folder.Entries().empty());
}

// A folder where the PDF goes is refused before anything is drawn.
TEST(SheetSkeletonTest, RefusesATargetItMayNotReplaceBeforeDrawing) {
    ScratchFolder folder;
    fs::create_directory(folder.Path() / "sheet.pdf");
    RecordingContent content(6);
    const ExportOutcome outcome = Write(content, folder.Path() / "sheet.pdf");
    ASSERT_TRUE(outcome.failure);
    EXPECT_EQ(outcome.failure->kind, Kind::kIsFolder);
    EXPECT_EQ(content.choices, 0);
    EXPECT_TRUE(content.calls.empty());
    EXPECT_TRUE(fs::is_directory(folder.Path() / "sheet.pdf"));
}

}  // namespace
}  // namespace relcam
