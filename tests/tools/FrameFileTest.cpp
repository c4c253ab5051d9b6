// The frame writer on a real folder: the formats by extension, and what
// it writes. Which targets it refuses is FileWriter's (tests/fileio).

#include "tools/render/FrameFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace relcam {
namespace {

namespace fs = std::filesystem;
using Format = FrameFile::Format;

// The name becomes the end of the test's name in gtest, so it must be unique in the table and made
// of letters, digits and underscores. An empty format means that the path names no picture format.
struct PathCase {
    std::string name;
    std::string path;
    std::optional<Format> format;
};

class FrameFileFormatTest : public testing::TestWithParam<PathCase> {};

TEST_P(FrameFileFormatTest, FollowsTheExtensionInAnyCase) {
    EXPECT_EQ(FrameFile::FormatForPath(GetParam().path), GetParam().format);
}

// An extension counts in the last part of the path and needs a name before its dot:
// "a.b/frame.ppm" gives PPM, while "a.png/frame" and "out/.png" give nothing.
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
        // mkdtemp writes the chosen name over the six X, so this must be a writable array and not
        // a pointer to a literal.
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
        // directory_iterator gives entries in no set order; sorting lets tests compare with a
        // fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Reads the bytes untranslated; a file that cannot be opened gives an empty string.
    static std::string Contents(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    fs::path folder_;
    Raster frame_{3, 2, colours::kWhite};
};

TEST_F(FrameFileTest, ReplacesARegularFileKeepingItsPermissions) {
    // The unnamed stream closes at the end of this statement, so the old text is on disk before
    // Write runs.
    std::ofstream(Path("old.bmp")) << "earlier frame";
    // Under the common umask 022 a newly created file would get 0644, so finding 0640 afterwards
    // shows that the mode was carried over.
    fs::permissions(Path("old.bmp"), fs::perms(0640));
    ASSERT_EQ(FrameFile::Write(frame_, Path("old.bmp"), Format::kBmp), std::nullopt);

    EXPECT_EQ(Contents(Path("old.bmp")).substr(0, 2), "BM");
    EXPECT_EQ(fs::status(Path("old.bmp")).permissions(), fs::perms(0640));
    // The folder's whole listing is compared, so a temporary file left beside the target would
    // fail here.
    EXPECT_EQ(Entries(), std::vector<std::string>{"old.bmp"});
}

TEST_F(FrameFileTest, NamesTheSystemsReasonAndLeavesNothingBehind) {
    const std::optional<WriteFailure> missingFolder =
        FrameFile::Write(frame_, Path("no/such/frame.png"), Format::kPng);
    ASSERT_TRUE(missingFolder);
    EXPECT_EQ(missingFolder->EnglishText(), "No such file or directory");
    // Neither the missing folders "no/such" nor a partial file may have been created.
    EXPECT_TRUE(Entries().empty());
}

TEST_F(FrameFileTest, WritesANameThatIsNotUtf8AsItsBytes) {
    // The byte 0xFF occurs in no valid UTF-8 text, so any conversion of the name would change it
    // or fail.
    ASSERT_EQ(FrameFile::Write(frame_, Path("o\xff.ppm"), Format::kPpm), std::nullopt);
    EXPECT_EQ(Entries(), std::vector<std::string>{"o\xff.ppm"});
    EXPECT_EQ(Contents(Path("o\xff.ppm")).substr(0, 2), "P6");
}

}  // namespace
}  // namespace relcam
