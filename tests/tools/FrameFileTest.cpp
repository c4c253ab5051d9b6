// The frame writer on a real folder: which targets it refuses, and that a
// failed write leaves nothing behind.

#include "tools/render/FrameFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace relcam {
namespace {

namespace fs = std::filesystem;
using Format = FrameFile::Format;

struct PathCase {
    std::string name;
    std::string path;
    std::optional<Format> format;
};

class FrameFileFormatTest : public testing::TestWithParam<PathCase> {};

TEST_P(FrameFileFormatTest, FollowsTheExtensionInAnyCase) {
    EXPECT_EQ(FrameFile::FormatForPath(GetParam().path), GetParam().format);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, FrameFileFormatTest,
    testing::Values(PathCase{"Png", "frame.png", Format::kPng},
                    PathCase{"UpperCase", "dir/FRAME.PNG", Format::kPng},
                    PathCase{"MixedCaseBmp", "frame.Bmp", Format::kBmp},
                    PathCase{"Ppm", "a.b/frame.ppm", Format::kPpm},
                    PathCase{"NotUtf8", "o\xff.png", Format::kPng},
                    PathCase{"HiddenNameOnly", "out/.png", std::nullopt},
                    PathCase{"HiddenNameOnlyUpperCase", "out/.PNG", std::nullopt},
                    PathCase{"NoExtension", "frame", std::nullopt},
                    PathCase{"DotInFolder", "a.png/frame", std::nullopt},
                    PathCase{"TrailingSlash", "frame.png/", std::nullopt},
                    PathCase{"OtherFormat", "frame.jpg", std::nullopt}),
    [](const testing::TestParamInfo<PathCase>& info) { return info.param.name; });

class FrameFileTest : public testing::Test {
  protected:
    void SetUp() override {
        char name[] = "/tmp/relcam-frame-file-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        folder_ = name;
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path Path(const std::string& name) const { return folder_ / name; }

    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    static std::string Contents(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    fs::path folder_;
    Raster frame_{3, 2, colours::kWhite};
};

TEST_F(FrameFileTest, RefusesTargetsThatAreNotRegularFiles) {
    ASSERT_EQ(::mkfifo(Path("pipe.png").c_str(), 0600), 0);
    fs::create_directory(Path("folder.png"));
    fs::create_symlink("/dev/full", Path("full.png"));
    fs::create_symlink("folder.png", Path("to-folder.png"));
    fs::create_symlink("missing.png", Path("dangling.png"));
    fs::create_symlink("loop.png", Path("loop.png"));
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"pipe.png", "not a regular file"},
        {"folder.png", "is a folder"},
        {"full.png", "not a regular file"},
        {"to-folder.png", "is a folder"},
        {"dangling.png", "symbolic link to nothing"},
        {"loop.png", "Too many levels of symbolic links"},
    };
    const std::vector<std::string> before = Entries();
    for (const auto& target : cases) {
        const std::optional<std::string> problem = FrameFile::CheckTarget(Path(target.name));
        ASSERT_TRUE(problem) << target.name;
        EXPECT_NE(problem->find(target.reason), std::string::npos) << target.name << ": " << *problem;
    }
    EXPECT_EQ(Entries(), before);
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(Path("pipe.png"))));
    EXPECT_TRUE(fs::is_character_file(fs::status(Path("full.png"))));
}

TEST_F(FrameFileTest, ReplacesARegularFileKeepingItsPermissions) {
    std::ofstream(Path("old.png")) << "earlier frame";
    fs::permissions(Path("old.png"), fs::perms(0640));
    fs::create_symlink("old.png", Path("link.png"));
    ASSERT_EQ(FrameFile::CheckTarget(Path("link.png")), std::nullopt);
    ASSERT_EQ(FrameFile::Write(frame_, Path("link.png"), Format::kBmp), std::nullopt);

    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(Path("link.png")))) << "the link stays";
    EXPECT_EQ(Contents(Path("old.png")).substr(0, 2), "BM");
    EXPECT_EQ(fs::status(Path("old.png")).permissions(), fs::perms(0640));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"link.png", "old.png"}));
}

TEST_F(FrameFileTest, NamesTheSystemsReasonAndLeavesNothingBehind) {
    const std::optional<std::string> missingFolder =
        FrameFile::Write(frame_, Path("no/such/frame.png"), Format::kPng);
    ASSERT_TRUE(missingFolder);
    EXPECT_EQ(*missingFolder, "No such file or directory");
    EXPECT_TRUE(Entries().empty());
}

TEST_F(FrameFileTest, WritesANameThatIsNotUtf8AsItsBytes) {
    ASSERT_EQ(FrameFile::Write(frame_, Path("o\xff.ppm"), Format::kPpm), std::nullopt);
    EXPECT_EQ(Entries(), std::vector<std::string>{"o\xff.ppm"});
    EXPECT_EQ(Contents(Path("o\xff.ppm")).substr(0, 2), "P6");
}

}  // namespace
}  // namespace relcam
