/*
 * Checks how command-line words become either a RenderRequest, a HelpRequest or a UsageError, the
 * alternatives these tests look for in ParsedArguments. The accepted lines start from one of two
 * base lines, a complete one for a single frame or one without --shift for runs and sheets, which
 * small helpers extend or alter. Tests of good input unwrap the result and compare its fields; a
 * table of bad lines checks the error text instead. The last tests hold the usage text against the
 * limits, endings and option names that the parser reports.
 */
#include "tools/render/RenderArguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace relcam {
namespace {

using Format = FrameFile::Format;

// Taking a vector by value lets a test pass a braced list or a helper's result directly. The views
// in it own no characters, so whatever they point to must outlive the call; string literals do.
ParsedArguments Parse(std::vector<std::string_view> arguments) {
    return RenderArguments::Parse(arguments);
}

// The request, or a failure showing what came instead.
RenderRequest Request(const ParsedArguments& parsed) {
    // ADD_FAILURE marks the test as failed but lets it go on. An ASSERT macro returns without a
    // value, so it would not compile in a function that returns a request.
    if (const UsageError* error = std::get_if<UsageError>(&parsed)) {
        ADD_FAILURE() << error->message;
    }
    // Asking first keeps std::get from throwing when another alternative came. The caller then
    // compares against a default request, and the test runs to its end.
    return std::holds_alternative<RenderRequest>(parsed) ? std::get<RenderRequest>(parsed)
                                                         : RenderRequest{};
}

// Every option at its place; `replace` swaps one "--name value" pair.
std::vector<std::string_view> Complete() {
    // Names and values alternate as separate words. With, Without and the range test rely on this:
    // they find the name and take the next element as its value. The options left out here, such
    // as --view, --sampling and --table, show their defaults in the tests below.
    return {"--object", "bike",    "--speed", "0.80",  "--distance",
            "40",       "--shift", "500",     "--out", "frame.png"};
}

// Appends and replaces nothing, so an option that Complete() already holds then stands twice:
// Plus({"--speed", "0.5"}) is the bad line for a repeated option.
std::vector<std::string_view> Plus(std::vector<std::string_view> extra) {
    std::vector<std::string_view> arguments = Complete();
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return arguments;
}

TEST(RenderArgumentsTest, ReadsACompleteCommandLine) {
    const RenderRequest parsed = Request(Parse(Complete()));
    EXPECT_EQ(parsed.object, "bike");
    // Speed is kept as whole hundredths of the speed of light, so "0.80" is 80.
    EXPECT_EQ(parsed.speedPosition, 80);
    // EXPECT_EQ compares doubles exactly, without tolerance. The ratio therefore has to come from
    // dividing the integer 80 by 100.0, not from a sum of steps that rounds differently.
    EXPECT_EQ(parsed.SpeedRatio(), 80 / 100.0) << "the same double as the speed scroll bar gives";
    EXPECT_EQ(parsed.cameraDistance, 40);
    EXPECT_EQ(parsed.objectShift, 500);
    EXPECT_EQ(parsed.out, "frame.png");
    EXPECT_EQ(parsed.format, Format::kPng);
    EXPECT_EQ(parsed.view, ViewKind::kCamera) << "without --view, the camera picture";
}

// The settings without --shift, followed by `rest`.
std::vector<std::string_view> Export(std::vector<std::string_view> rest) {
    // No --shift, because --run and --sheet refuse it, and no --out, so each caller names a target
    // that fits its output. The speed "0.9" has one decimal and reads as 90 hundredths.
    std::vector<std::string_view> arguments = {"--object", "ufo",        "--speed",
                                               "0.9",      "--distance", "0"};
    arguments.insert(arguments.end(), rest.begin(), rest.end());
    return arguments;
}

TEST(RenderArgumentsTest, ReadsRunsAndTheSheet) {
    using Output = RenderRequest::Output;
    // The ending decides the format whatever its case: .GIF is a GIF file. The same ending would
    // be refused for a single frame.
    const RenderRequest gif = Request(Parse(Export({"--run", "20", "--out", "x/run.GIF"})));
    EXPECT_EQ(gif.output, Output::kRun);
    EXPECT_EQ(gif.stepWidth, 20);
    EXPECT_EQ(gif.runFormat, RunExport::Format::kGif);
    EXPECT_EQ(gif.speedPosition, 90);

    // A trailing slash makes the target a folder of PNG frames. Here --out stands before --run, so
    // whether its value fits can only be judged once the whole line is read.
    const RenderRequest folder =
        Request(Parse(Export({"--out=frames/", "--run=1", "--view", "contraction"})));
    EXPECT_EQ(folder.output, Output::kRun);
    EXPECT_EQ(folder.stepWidth, 1);
    EXPECT_EQ(folder.runFormat, RunExport::Format::kPngFolder);
    EXPECT_EQ(folder.view, ViewKind::kContraction);

    const RenderRequest sheet = Request(Parse(Export({"--sheet", "--out", "sheet.Pdf"})));
    EXPECT_EQ(sheet.output, Output::kSheet);
    EXPECT_EQ(sheet.out, "sheet.Pdf");
    EXPECT_EQ(sheet.language, relcam::Language::kGerman);
    const RenderRequest english =
        Request(Parse(Export({"--sheet", "--lang", "en", "--out", "sheet.pdf"})));
    EXPECT_EQ(english.language, relcam::Language::kEnglish);
    // As relcam's own --lang: the code in any case.
    const RenderRequest upper =
        Request(Parse(Export({"--sheet", "--lang", "EN", "--out", "sheet.pdf"})));
    EXPECT_EQ(upper.language, relcam::Language::kEnglish);
}

// A table of a frame or of a run's frames needs no picture besides it; with
// --out both are written.
TEST(RenderArgumentsTest, ReadsATableWithOrWithoutPictures) {
    // With --table given, a missing --out is no error and leaves the path empty. Without either,
    // the line is refused, as the MissingOut case shows.
    const RenderRequest alone = Request(Parse(Export({"--shift", "250", "--table", "a.CSV"})));
    EXPECT_EQ(alone.output, RenderRequest::Output::kFrame);
    EXPECT_EQ(alone.objectShift, 250);
    EXPECT_EQ(alone.table, std::filesystem::path("a.CSV"));
    EXPECT_TRUE(alone.out.empty());
    const RenderRequest run =
        Request(Parse(Export({"--run", "10", "--table=run.csv", "--view", "light-travel"})));
    EXPECT_EQ(run.output, RenderRequest::Output::kRun);
    EXPECT_EQ(run.stepWidth, 10);
    EXPECT_EQ(run.view, ViewKind::kLightTravel);
    const RenderRequest both = Request(Parse(Plus({"--table", "frame.csv"})));
    EXPECT_EQ(both.out, "frame.png");
    EXPECT_EQ(both.table, std::filesystem::path("frame.csv"));
    // The table is an optional, so "not asked for" is told apart from a path, whereas a missing
    // --out shows as an empty path.
    EXPECT_FALSE(Request(Parse(Complete())).table.has_value());
}

TEST(RenderArgumentsTest, ReadsEveryViewByName) {
    // Goes through kViewKinds, so a view added to that list is tested here too: the name
    // ViewKindName gives must be read back as the same view.
    for (const ViewKind view : kViewKinds) {
        EXPECT_EQ(Request(Parse(Plus({"--view", ViewKindName(view)}))).view, view);
    }
}

TEST(RenderArgumentsTest, ReadsTheSamplingOfFramesRunsAndTheSheet) {
    // Plus({}) adds nothing and gives the plain complete line, so this checks the default for a
    // frame; the sheet's default is checked further down.
    EXPECT_EQ(Request(Parse(Plus({}))).sampling, Sampling::kPoints);
    EXPECT_EQ(Request(Parse(Plus({"--sampling", "area"}))).sampling, Sampling::kArea);
    EXPECT_EQ(Request(Parse(Export({"--run", "10", "--out", "a.gif", "--sampling=area"}))).sampling,
              Sampling::kArea);
    EXPECT_EQ(Request(Parse(Export({"--sheet", "--out", "a.pdf"}))).sampling, Sampling::kPoints);
    EXPECT_EQ(Request(Parse(Export({"--sheet", "--sampling", "area", "--out", "a.pdf"}))).sampling,
              Sampling::kArea);
}

TEST(RenderArgumentsTest, AcceptsEqualsFormInAnyOrder) {
    // The value is what follows the equals sign, spaces included. A speed may lack its leading
    // zero (".9" is 90), while "0." with nothing after the point is among the bad lines.
    const RenderRequest parsed = Request(Parse({"--out=dir/x.PPM", "--shift=0", "--distance=500",
                                                "--speed=.9", "--object=./my picture.png"}));
    EXPECT_EQ(parsed.object, "./my picture.png");
    EXPECT_EQ(parsed.speedPosition, 90);
    EXPECT_EQ(parsed.cameraDistance, 500);
    EXPECT_EQ(parsed.objectShift, 0);
    EXPECT_EQ(parsed.format, Format::kPpm);
}

TEST(RenderArgumentsTest, TakesFileNamesAsTheSystemsBytes) {
    // The byte 0xff occurs in no valid UTF-8 text, so a detour through decoded text would change
    // it. The names must come out byte for byte, and the ending after such a byte must still be
    // recognised.
    const RenderRequest parsed = Request(Parse({"--object", "car\xff.png", "--speed", "0.8",
                                                "--distance", "0", "--shift", "0", "--out",
                                                "o\xff"
                                                ".Bmp"}));
    EXPECT_EQ(parsed.object, "car\xff.png");
    EXPECT_EQ(parsed.out.native(),
              "o\xff"
              ".Bmp");
    EXPECT_EQ(parsed.format, Format::kBmp);
}

// One accepted value for one option. The name becomes part of the test's name, so it must be
// unique in the table and hold only letters and digits.
struct GoodValue {
    std::string name;
    std::string_view option;
    std::string_view value;
    int expected;  // speed in hundredths, or the integer
};

class RenderArgumentsRangeTest : public testing::TestWithParam<GoodValue> {};

TEST_P(RenderArgumentsRangeTest, AcceptsTheValue) {
    std::vector<std::string_view> arguments = Complete();
    // The option must be one that Complete() holds. For any other name find returns end(), and the
    // write one past it would be out of bounds.
    const auto at = std::find(arguments.begin(), arguments.end(), GetParam().option);
    *(at + 1) = GetParam().value;
    const RenderRequest parsed = Request(Parse(arguments));
    // Whatever is neither speed nor distance is compared with the shift, so a row for another
    // option needs its own branch here.
    const int actual = GetParam().option == "--speed"      ? parsed.speedPosition
                       : GetParam().option == "--distance" ? parsed.cameraDistance
                                                           : parsed.objectShift;
    EXPECT_EQ(actual, GetParam().expected);
}

// The outermost accepted values. Their neighbours just outside, such as 0.09, 1, 501, -1 and 1021,
// are in the table of bad lines, so a moved limit has to be changed in both.
INSTANTIATE_TEST_SUITE_P(Bounds, RenderArgumentsRangeTest,
                         testing::Values(GoodValue{"SlowestSpeed", "--speed", "0.10", 10},
                                         GoodValue{"FastestSpeed", "--speed", "0.99", 99},
                                         GoodValue{"OneDecimal", "--speed", "0.5", 50},
                                         GoodValue{"NearestDistance", "--distance", "0", 0},
                                         GoodValue{"FarthestDistance", "--distance", "500", 500},
                                         GoodValue{"LastShiftOfARun", "--shift", "1020", 1020}),
                         [](const testing::TestParamInfo<GoodValue>& info) {
                             return info.param.name;
                         });

// One refused command line. The arguments are views kept until the tests run, long after the table
// was built, so they must point to string literals and not to temporary strings.
struct BadLine {
    std::string name;
    std::vector<std::string_view> arguments;
    std::string message;  // part of the one-line error
};

class RenderArgumentsErrorTest : public testing::TestWithParam<BadLine> {};

TEST_P(RenderArgumentsErrorTest, NamesTheProblemAndTheAcceptedValues) {
    const ParsedArguments parsed = Parse(GetParam().arguments);
    // ASSERT ends the test here if the line was accepted; std::get below would otherwise throw.
    ASSERT_TRUE(std::holds_alternative<UsageError>(parsed));
    const std::string& message = std::get<UsageError>(parsed).message;
    EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
    // This also covers the value with a line break in it: the message must show a backslash and an
    // n in place of the break.
    EXPECT_EQ(message.find('\n'), std::string::npos) << "one line";
}

// Replaces the value after an option that Complete() holds; another name would write past the end.
std::vector<std::string_view> With(std::string_view option, std::string_view value) {
    std::vector<std::string_view> arguments = Complete();
    *(std::find(arguments.begin(), arguments.end(), option) + 1) = value;
    return arguments;
}

// Removes the name and its value: erase stops before at + 2. Removing the name alone would leave a
// stray value and cause a different error.
std::vector<std::string_view> Without(std::string_view option) {
    std::vector<std::string_view> arguments = Complete();
    const auto at = std::find(arguments.begin(), arguments.end(), option);
    arguments.erase(at, at + 2);
    return arguments;
}

// Some rows come in telling pairs. After --speed, "--distance" counts as the next option, so the
// value is missing, but "-0.5" is taken as the value and refused as such. For --out only the last
// part of the path counts: "a.png/frame" has no ending, and "out/.png" is an ending without a
// name. Where the text expected is only the quoted value, another row for that option usually
// checks the full wording.
INSTANTIATE_TEST_SUITE_P(
    BadInput, RenderArgumentsErrorTest,
    testing::Values(
        BadLine{"Nothing",
                {},
                "missing option --object: bike, car, rods-vertical, ufo, rods-horizontal, die, "
                "globe, poles or a 410x300"},
        BadLine{"UnknownOption", Plus({"--zoom", "2"}),
                "unknown option \"--zoom\"; options are --object"},
        BadLine{"StrayArgument", Plus({"extra"}), "unexpected argument \"extra\""},
        BadLine{"HelpWithOthers", Plus({"--help"}), "--help takes no other options"},
        BadLine{"RepeatedOption", Plus({"--speed", "0.5"}), "--speed is given twice"},
        BadLine{"MissingSpeed", Without("--speed"),
                "missing option --speed: a number from 0.10 to 0.99"},
        BadLine{"MissingOut", Without("--out"),
                "missing option --out: a file name ending in .png, .bmp or .ppm"},
        BadLine{"ValueMissingAtEnd",
                {"--object", "bike", "--speed"},
                "--speed needs a value: a number from 0.10"},
        BadLine{
            "ValueMissingBeforeOption", {"--speed", "--distance", "4"}, "--speed needs a value"},
        BadLine{"EmptyObject", With("--object", ""), "--object must be bike, car"},
        BadLine{"SpeedTooLow", With("--speed", "0.09"),
                "--speed must be a number from 0.10 to 0.99 with at most 2 decimals, not \"0.09\""},
        BadLine{"SpeedOfLight", With("--speed", "1"), "not \"1\""},
        BadLine{"SpeedThreeDecimals", With("--speed", "0.805"),
                "at most 2 decimals, not \"0.805\""},
        BadLine{"SpeedWithComma", With("--speed", "0,8"), "not \"0,8\""},
        BadLine{"SpeedNegative", With("--speed", "-0.5"), "not \"-0.5\""},
        BadLine{"SpeedExponent", With("--speed", "8e-1"), "not \"8e-1\""},
        BadLine{"SpeedTrailingPoint", With("--speed", "0."), "not \"0.\""},
        BadLine{"SpeedText", With("--speed", "fast"), "not \"fast\""},
        BadLine{"DistanceFraction", With("--distance", "40.5"),
                "--distance must be an integer from 0 to 500 (for a solid 0 to 10000), not "
                "\"40.5\""},
        BadLine{"DistanceTooFar", With("--distance", "501"), "0 to 10000), not \"501\""},
        BadLine{"DistanceNegative", With("--distance", "-1"), "not \"-1\""},
        BadLine{"DistanceHuge", With("--distance", "99999999999"), "not \"99999999999\""},
        BadLine{"ShiftPastTheRun", With("--shift", "1021"),
                "--shift must be an integer from 0 to 1020, not \"1021\""},
        BadLine{"ShiftPlusSign", With("--shift", "+5"), "not \"+5\""},
        BadLine{"OutUnknownFormat", With("--out", "frame.jpg"),
                "--out must be a file name ending in .png, .bmp or .ppm, not \"frame.jpg\""},
        BadLine{"OutNoExtension", With("--out", "frame"), "not \"frame\""},
        BadLine{"OutDotInFolderOnly", With("--out", "a.png/frame"), "not \"a.png/frame\""},
        BadLine{"OutOnlyExtension", With("--out", "out/.png"), "not \"out/.png\""},
        BadLine{"OutOnlyExtensionUpperCase", With("--out", "out/.PNG"), "not \"out/.PNG\""},
        BadLine{"OutFolder", With("--out", "out/"), "not \"out/\""},
        BadLine{"UnknownView", Plus({"--view", "x-ray"}),
                "--view must be camera, contraction or light-travel, not \"x-ray\""},
        BadLine{"UnknownSampling", Plus({"--sampling", "blur"}),
                "--sampling must be points or area, not \"blur\""},
        BadLine{"NoShiftRunOrSheet", Export({"--out", "frame.png"}),
                "missing option --shift, --run or --sheet"},
        BadLine{"ShiftWithRun", Plus({"--run", "10"}), "--shift is not allowed with --run"},
        BadLine{"ShiftWithSheet", Plus({"--sheet"}), "--shift is not allowed with --sheet"},
        BadLine{"RunAndSheet", Export({"--run", "10", "--sheet", "--out", "a.pdf"}),
                "--run and --sheet cannot be combined"},
        BadLine{"RunStepNotAStepWidth", Export({"--run", "3", "--out", "a.gif"}),
                "--run must be a step width of 1, 2, 5, 10 or 20, not \"3\""},
        BadLine{"RunWithoutStep", Export({"--out", "a.gif", "--run"}), "--run needs a value"},
        BadLine{"RunIntoPicture", Export({"--run", "10", "--out", "a.png"}),
                "--out must be a file name ending in .gif or a folder name ending in /, not "
                "\"a.png\""},
        BadLine{"RunIntoHiddenName", Export({"--run", "10", "--out", "out/.gif"}),
                "not \"out/.gif\""},
        BadLine{"SheetIntoGif", Export({"--sheet", "--out", "a.gif"}),
                "--out must be a file name ending in .pdf, not \"a.gif\""},
        BadLine{"SheetWithValue", Export({"--sheet=yes", "--out", "a.pdf"}),
                "--sheet takes no value"},
        BadLine{"LanguageUnknown", Export({"--sheet", "--lang", "fr", "--out", "a.pdf"}),
                "--lang must be de or en, not \"fr\""},
        BadLine{"LanguageAsLocale", Export({"--sheet", "--lang=en_US", "--out", "a.pdf"}),
                "--lang must be de or en, not \"en_US\""},
        BadLine{"LanguageForAFrame", Plus({"--lang", "en"}), "--lang is only allowed with --sheet"},
        BadLine{"TableNotCsv", Plus({"--table", "a.txt"}),
                "--table must be a file name ending in .csv, not \"a.txt\""},
        BadLine{"TableOnlyExtension", Plus({"--table", "out/.csv"}), "not \"out/.csv\""},
        BadLine{"TableOfASheet", Export({"--sheet", "--table", "a.csv", "--out", "a.pdf"}),
                "--table is only allowed with --shift or --run"},
        BadLine{"TableWithoutFrames", Export({"--table", "a.csv"}),
                "missing option --shift, --run or --sheet"},
        BadLine{"NewlineInValueIsEscaped", With("--speed", "0.8\nfast"), "not \"0.8\\nfast\""}),
    [](const testing::TestParamInfo<BadLine>& info) { return info.param.name; });

TEST(RenderArgumentsTest, HelpAloneAsksForTheUsage) {
    // Help is a result of its own and no error, but only when it stands alone; beside other
    // options it is refused.
    EXPECT_TRUE(std::holds_alternative<HelpRequest>(Parse({"--help"})));
    const std::string usage = RenderArguments::Usage();
    // Each text may stand anywhere in the usage, in any order. The limits and endings are written
    // out again here, so changing one in the tool means changing it here as well.
    for (const char* option : {"--object",
                               "--speed",
                               "--distance",
                               "--shift",
                               "--out",
                               "0.10 to 0.99",
                               "0 to 500",
                               "0 to 1020",
                               ".png, .bmp or .ppm",
                               "rods-horizontal",
                               "410x300",
                               "50000000 pixels",
                               "Exit status: 0",
                               "1 when FILE cannot be written",
                               "2 on bad input",
                               "--run STEP",
                               "1, 2, 5, 10 or 20",
                               "--sheet",
                               "frame-0001.png",
                               "--run 10 --out run.gif",
                               "--sheet --out sheet.pdf"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

// The message after an unknown option and the usage text come from one
// table: they name the same options in the same order.
TEST(RenderArgumentsTest, NamesEveryOptionOfTheUsageInItsOrder) {
    // Collects the option names that follow each occurrence of `after`, which must end in the two
    // dashes. Stepping back by 2 keeps them in the name: in "are --object, --speed" the text " --"
    // is found at 3, the name starts at 4 and the comma at 12 ends it, giving the 8 characters
    // "--object". A name at the very end has no delimiter; the length is then huge and substr cuts
    // it at the end of the text.
    const auto names = [](const std::string& text, const std::string& after) {
        std::vector<std::string> found;
        for (std::size_t at = text.find(after); at != std::string::npos;
             at = text.find(after, at + 1)) {
            const std::size_t start = at + after.size() - 2;
            found.push_back(text.substr(start, text.find_first_of(" ,\n", start) - start));
        }
        return found;
    };
    const ParsedArguments parsed = Parse({"--zoom"});
    ASSERT_TRUE(std::holds_alternative<UsageError>(parsed));
    const std::string message = std::get<UsageError>(parsed).message;
    // Searching from "options are" on leaves out the part that quotes the unknown option. Should
    // those words be missing, substr throws and the test fails.
    const std::vector<std::string> listed =
        names(message.substr(message.find("options are")), " --");
    // The line break and two spaces in the pattern pick only options that start a line of the
    // usage, not those mentioned within a line.
    const std::vector<std::string> described = names(RenderArguments::Usage(), "\n  --");
    EXPECT_EQ(listed, described);
    // Two empty lists would be equal too, so the count proves that names were found. It has to be
    // raised with each option added to the usage.
    EXPECT_EQ(described.size(), 13U);
}

}  // namespace
}  // namespace relcam
