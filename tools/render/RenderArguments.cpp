/*
 * Turns the command line into a RenderRequest, a help request or a usage error, and builds the
 * usage text. One table, kOptions, drives both. Parse collects the raw values by table position,
 * checks that the required ones are there, settles which output is chosen, and only then has Read
 * convert them in table order. The chosen Mode decides which options fit and what --out may name.
 * The table's order carries meaning: --object stands before --distance, whose range depends on it,
 * and --shift is the first option that chooses an output. Values are judged by their text alone;
 * no file is opened.
 */
#include "tools/render/RenderArguments.h"
#include "solid/SolidObject.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "assets/PictureSet.h"
#include "export/FramePalette.h"
#include "export/GifStream.h"
#include "export/RunFrames.h"
#include "imaging/ApparentPositionModel.h"
#include "imaging/Geometry.h"
#include "pictureio/decoding/PictureFile.h"
#include "tools/render/TerminalText.h"

namespace relcam {

namespace {

using namespace controls;

// Parse uses the prefix twice: to recognise an option, and to refuse the next argument as a value.
// A value that itself starts with "--" must therefore be written "--name=value".
constexpr std::string_view kOptionPrefix = "--";
constexpr std::string_view kHelp = "--help";
constexpr char kValueSeparator = '=';

constexpr std::string_view kGifExtension = ".gif";
constexpr std::string_view kPdfExtension = ".pdf";
constexpr std::string_view kCsvExtension = ".csv";
// Read takes a run's --out as a folder only by this last character, without looking at the disk,
// so "frames" without the slash is refused as neither a folder nor a .gif name.
constexpr char kFolderSeparator = '/';

// The usage text: the options' descriptions start in this column, and the
// synopsis breaks its lines before this width.
constexpr std::size_t kHelpColumn = 19;
constexpr std::size_t kSynopsisWidth = 80;
constexpr std::string_view kProgram = "relcam-render";
constexpr std::string_view kUsagePrefix = "Usage: ";

// The items' names as "a, b or c", or with `last` " and " "a, b and c".
template <typename Items, typename Name>
std::string List(const Items& items, Name name, std::string_view last = " or ") {
    // `name` turns one item into text. Three items give "a, b or c", two give "a or b", one stands
    // alone, and an empty range gives an empty string.
    std::string list;
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (index > 0) {
            // The last joiner goes before the final item only; with three items, index 1 gets ", "
            // and index 2 gets `last`.
            list += index + 1 == items.size() ? last : ", ";
        }
        list += name(items[index]);
    }
    return list;
}

template <typename Items, typename Name>
std::string OrList(const Items& items, Name name) {
    return List(items, name);
}

std::string StepWidthList() {
    // Read looks a step up in the same kStepWidths, so the widths named in messages are the ones
    // it accepts.
    return OrList(kStepWidths, [](int width) { return std::to_string(width); });
}

std::string LanguageList() {
    return OrList(kLanguages,
                  [](Language language) { return LanguageInfo::Code(language).toStdString(); });
}

std::string ViewList() {
    return OrList(kViewKinds, [](ViewKind view) { return std::string(ViewKindName(view)); });
}

bool EndsWithoutCase(std::string_view text, std::string_view ending) {
    // The size test must come first, since otherwise the iterator below would point before the
    // start of `text`. It asks for more than the ending, so a bare ".gif" does not count as a file
    // name.
    return text.size() > ending.size() &&
           std::equal(ending.begin(), ending.end(),
                      text.end() - static_cast<std::ptrdiff_t>(ending.size()), [](char a, char b) {
                          // std::tolower is undefined for negative values other than EOF, and a
                          // plain char holding a byte above 127, as in UTF-8 names, may be
                          // negative. Hence the casts.
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

// More digits than any accepted value has; keeps the sum below overflow.
constexpr std::size_t kMaxDigits = 6;
// With at most six digits ParseDigits yields no more than 999999, and ParseSpeedPosition's product
// no more than 999999 * 100, which still fits a 32-bit int.
constexpr int kDecimalBase = 10;

constexpr int PowerOfTen(int exponent) {
    // The exponent must not be negative, or the recursion would never reach 0. ParseSpeedPosition
    // refuses surplus decimals before it computes its exponent.
    return exponent == 0 ? 1 : kDecimalBase * PowerOfTen(exponent - 1);
}
// SpeedText and ParseSpeedPosition both rest on this: one pads the remainder to kSpeedDecimals
// digits, the other scales a short fraction up to a whole position. Two decimals go with 100
// positions.
static_assert(PowerOfTen(kSpeedDecimals) == kSpeedPositionsPerLightSpeed,
              "a speed position is one unit of the last decimal");

std::string SolidList() {
    // Joined by commas alone, like ObjectList, because ObjectAccepted strings both lists together
    // and adds its own closing "or" before the picture file.
    std::string list;
    for (const BuiltInSolid solid : kBuiltInSolids) {
        if (!list.empty()) list += ", ";
        list += BuiltInSolidName(solid);
    }
    return list;
}

std::string ObjectList() {
    const std::span<const std::string_view> names = PictureSet::ObjectNames();
    std::string list;
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (index > 0) {
            list += ", ";
        }
        list += names[index];
    }
    return list;
}

std::string PictureSize() {
    return std::to_string(geometry::kObjectWidth) + "x" + std::to_string(geometry::kObjectHeight);
}

// A speed position as v/c with kSpeedDecimals decimals: 10 -> "0.10".
std::string SpeedText(int position) {
    std::string fraction = std::to_string(position % kSpeedPositionsPerLightSpeed);
    // Pads on the left: position 5 has the remainder "5", which becomes "05" and then "0.05". The
    // subtraction is unsigned but cannot wrap, as the remainder is below 10 to the power
    // kSpeedDecimals. Positions are expected to be non-negative.
    fraction.insert(0, static_cast<std::size_t>(kSpeedDecimals) - fraction.size(), '0');
    return std::to_string(position / kSpeedPositionsPerLightSpeed) + "." + fraction;
}

std::string Range(int low, int high) {
    return std::to_string(low) + " to " + std::to_string(high);
}

bool IsDigit(char c) {
    // The cast keeps bytes above 127 from reaching std::isdigit as negative values, which it does
    // not allow.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// A non-negative decimal integer of at most kMaxDigits digits.
std::optional<int> ParseDigits(std::string_view text) {
    // Signs, spaces and the empty string are refused, so "-5" and "+5" both fail. Leading zeros
    // are accepted but count as digits: "040" is 40, while "0000040" is one digit too long.
    if (text.empty() || text.size() > kMaxDigits ||
        !std::all_of(text.begin(), text.end(), IsDigit)) {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : text) {
        value = value * kDecimalBase + (c - '0');
    }
    return value;
}

// "0.8", "0.80", ".8" or "1" as a speed position (hundredths); no more
// decimals than a position carries.
std::optional<int> ParseSpeedPosition(std::string_view text) {
    // Without a point, find returns npos: `whole` is then the entire text and `fraction` is empty.
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    // Refuses the empty text, a lone ".", a point with nothing after it such as "1.", and too many
    // decimals such as "0.800". A second point is not caught here but by ParseDigits, or by the
    // length test.
    if ((whole.empty() && fraction.empty()) ||
        (point != std::string_view::npos && fraction.empty()) ||
        fraction.size() > static_cast<std::size_t>(kSpeedDecimals)) {
        return std::nullopt;
    }
    // ParseDigits refuses empty text, so a missing side is set to 0 here. That is what makes ".8"
    // and "1" valid.
    const std::optional<int> wholeValue = whole.empty() ? 0 : ParseDigits(whole);
    const std::optional<int> fractionValue = fraction.empty() ? 0 : ParseDigits(fraction);
    if (!wholeValue || !fractionValue) {
        return std::nullopt;
    }
    // The scale makes up for decimals left out. "0.8" has one, so the scale is 10 and the result 0
    // * 100 + 8 * 10 = 80; "0.80" has two, so the scale is 1 and the result is 80 again. The range
    // is not checked here; Read does that with InRange.
    const int fractionScale = PowerOfTen(kSpeedDecimals - static_cast<int>(fraction.size()));
    return *wholeValue * kSpeedPositionsPerLightSpeed + *fractionValue * fractionScale;
}

std::optional<int> InRange(std::optional<int> value, int low, int high) {
    // Both bounds are inclusive. An empty value stays empty, so callers can pass a parser's result
    // straight in and handle bad syntax and a bad range with one test.
    return value && *value >= low && *value <= high ? value : std::nullopt;
}

// The outputs relcam-render writes; each option belongs to some of them.
enum Mode : unsigned {
    // As `selects` this means that an option chooses no output. As `modes` it keeps --help out of
    // each synopsis, since no output's bit matches it.
    kNoMode = 0,
    kFrameMode = 1U << 0U,  // --shift
    kRunMode = 1U << 1U,    // --run
    kSheetMode = 1U << 2U,  // --sheet
    // The outputs are separate bits so that one option can belong to several. A new output needs
    // its bit here, an entry in kOutputs, a case in OutputOf (which otherwise yields a frame) and
    // an option that selects it.
    kEveryMode = kFrameMode | kRunMode | kSheetMode,
};

// What an option's value is read as.
enum class Value {
    // An option without a value. Parse records it as given by storing an empty string, and Read
    // has nothing to convert.
    kNone,
    kObject,
    kSpeed,
    kDistance,
    kShift,
    kOut,
    kStep,
    kLanguage,
    kView,
    kSampling,
    kTable,
    kProjection
};

// One option: parsing, its messages and its part of the usage text.
struct OptionEntry {
    std::string_view name;
    std::string_view placeholder;  // its value in the usage text; empty without a value
    Value value;
    // Parse makes one exception: --out may be missing when --table is given.
    bool required;               // needed for every output
    unsigned modes;              // the outputs it may be given with
    Mode selects;                // the output that giving it chooses, if any
    // Ends an error message after a colon. Options that fit every output leave it empty, and so do
    // --run and --sheet, since Parse reports a clash between outputs before it would need their
    // reason.
    std::string_view misplaced;  // why it does not fit the other outputs
    // Functions rather than strings, because kOptions is constexpr while these texts are put
    // together at run time from limits and name lists. For --out the entry holds the frame's
    // names; Read asks kOutputs for those of the chosen output.
    std::string (*accepted)();   // what its value must be, for messages
    std::string (*help)();       // its description in the usage text, lines split by '\n'
};

// Accepted values, for messages.
std::string ObjectAccepted() {
    return ObjectList() + ", " + SolidList() + " or a " + PictureSize() + " picture file";
}
std::string SpeedAccepted() {
    return "a number from " + SpeedText(kSpeedMinimum) + " to " + SpeedText(kSpeedMaximum) +
           " with at most " + std::to_string(kSpeedDecimals) + " decimals";
}
std::string DistanceAccepted() {
    // Names both ranges because the text is built without knowing the object; Read applies the one
    // that fits the given --object.
    return "an integer from " + Range(kDistanceMinimum, kDistanceMaximum) + " (for a solid " +
           Range(kDistanceMinimum, kSolidDistanceMaximum) + ")";
}
std::string ShiftAccepted() {
    return "an integer from " + Range(kShiftMinimum, kLargestRunShift);
}
std::string FrameOutAccepted() {
    return "a file name ending in " + FrameFile::ExtensionList();
}
std::string RunOutAccepted() {
    return "a file name ending in " + std::string(kGifExtension) + " or a folder name ending in " +
           kFolderSeparator;
}
std::string SheetOutAccepted() {
    return "a file name ending in " + std::string(kPdfExtension);
}
std::string TableAccepted() {
    return "a file name ending in " + std::string(kCsvExtension);
}
std::string StepAccepted() {
    return "a step width of " + StepWidthList();
}
std::string NoValue() {
    return {};
}

// The descriptions in the usage text.
std::string ObjectHelp() {
    // Here and in the other descriptions '\n' only ends a line; Usage adds the indent after it.
    // Limits come from the constants the code uses, so they follow a change by themselves, but the
    // line breaks are set by hand.
    return "one of the built-in pictures: " + ObjectList() +
           ";\n"
           "or a picture file of exactly " +
           PictureSize() +
           " pixels: PNG, JPEG, BMP, GIF or SVG,\n"
           "recognised by content, at most " +
           std::to_string(PictureFile::kMaxPixels) +
           " pixels. An SVG drawing\n"
           "may draw at most " +
           std::to_string(PictureFile::kMaxSvgElements) +
           " elements (a <use> counting what it repeats),\n"
           "have at most " +
           std::to_string(PictureFile::kMaxSvgBytes) + " bytes and must be drawn within " +
           std::to_string(limits::kSvgTimeLimitSeconds) +
           " seconds.\n"
           "Transparent parts count as white. A name wins over a file of that name;\n"
           "write ./bike for the file.\n"
           "Or one of the solid objects: " +
           SolidList() +
           "\n"
           "(a die, a globe, a row of posts; each needs a camera distance beyond its\n"
           "depth in front of the plane); their worksheet asks for the apparent rotation.";
}
std::string SpeedHelp() {
    return "speed of the object as a fraction of the speed of light,\n" + SpeedText(kSpeedMinimum) +
           " to " + SpeedText(kSpeedMaximum) + ", at most " + std::to_string(kSpeedDecimals) +
           " decimals (0.8 = 0.80).";
}
std::string DistanceHelp() {
    return "distance of the camera from the object plane in pixels,\n"
           "an integer from " +
           Range(kDistanceMinimum, kDistanceMaximum) + "; for a solid " +
           Range(kDistanceMinimum, kSolidDistanceMaximum) + "\n(beyond " +
           std::to_string(kLeadFreeDistance) + " the camera's clock starts D - " +
           std::to_string(kLeadFreeDistance) + " later).";
}
std::string ShiftHelp() {
    // For example, at v/c = 0.80 gamma is 1 / 0.6, so v/c * gamma is 4/3 and shift 40 uses camera
    // time 40 / (4/3) = 30.
    return "how far the object has moved, in its own pixels, an\n"
           "integer from " +
           Range(kShiftMinimum, kLargestRunShift) +
           ". Shift N uses the camera time\n"
           "round(N / (v/c * gamma)) of the animation (0 at shift 0);\n"
           "a solid's camera beyond distance " +
           std::to_string(kLeadFreeDistance) + " adds D - " + std::to_string(kLeadFreeDistance) +
           ".";
}
std::string OutHelp() {
    return "the picture to write; the format follows the extension,\n"
           "in any case: " +
           FrameFile::ExtensionList() +
           " (BMP: 24-bit). An existing regular\n"
           "file is replaced; anything else (a folder, a pipe, a\n"
           "device, a symbolic link) is refused.";
}
std::string RunHelp() {
    return "every frame a run shows with step width STEP (" + StepWidthList() +
           "):\n"
           "shifts STEP, 2 STEP, ... up to the first shift above " +
           std::to_string(kEndOfRunShift) +
           ".\n"
           "--out NAME" +
           std::string(kGifExtension) + " writes an animated GIF that loops forever,\n" +
           std::to_string(GifStream::kFrameDelayCentiseconds) +
           " centiseconds a frame, with one palette of at most " +
           std::to_string(FramePalette::kMaxColours) +
           "\n"
           "colours (exact for pictures with that few colours);\n"
           "--out FOLDER" +
           kFolderSeparator + " writes " + RunFrames::FrameFileName(1) + ", " +
           RunFrames::FrameFileName(2) +
           ", ...\n"
           "into FOLDER, which is created (an existing folder must\n"
           "be empty).";
}
std::string SheetHelp() {
    return "a worksheet (A4 landscape) for a lesson: the settings,\n"
           "the rest picture, and the pictures in which the object\n"
           "appears before reaching the camera, with its middle\n"
           "abreast of it and after passing it, each above its\n"
           "Lorentz-contraction-only picture, all at one scale; a\n"
           "second page holds the teacher's solutions. --out must end\n"
           "in " +
           std::string(kPdfExtension) + ".";
}
std::string TableHelp() {
    // The column indices, 1150 and 409 are written out here rather than taken from constants, so a
    // change of the picture or frame geometry must be carried over by hand. 409 is the distance
    // between the columns 1 and 410.
    return "the measurements on the camera's row as comma-separated\n"
           "values: one line per frame (--run: every frame of the run;\n"
           "--shift: that frame), after the header line\n"
           "shift,camera_time,leading_x,trailing_x,length,ratio,\n"
           "leading_emitted,trailing_emitted: the frame's shift and\n"
           "camera time; the apparent X (pixels along the path, 0 at\n"
           "the camera's foot point, frame column 1150 - X) of the\n"
           "picture's leading and trailing columns (column indices 1\n"
           "and 410), unrounded; length = trailing_x - leading_x;\n"
           "ratio = length / 409, their rest distance; and the lab\n"
           "times at which the light from them left (contraction:\n"
           "the time of the measurement). A '.' decimal point, 9\n"
           "significant digits or as many more as read back exactly.\n"
           "Pictures only (a solid has no such columns). With\n"
           "--table, --out may be left out.";
}
std::string LanguageHelp() {
    return "the worksheet's language, " + LanguageList() +
           " (German, the\n"
           "default, or English); numbers follow it (0,8 or 0.8).";
}
std::string ViewHelp() {
    return "which effects the frame shows: camera (both, what the\n"
           "camera records; the default), contraction (Lorentz\n"
           "contraction only, as measured at one lab time) or\n"
           "light-travel (light travel time only, no contraction).";
}
std::string SamplingList() {
    // Must match the words that Read compares for --sampling; nothing ties the two together. The
    // same holds for ProjectionList and --projection.
    return "points or area";
}
std::string SamplingHelp() {
    return "how the frames (and a worksheet's pictures) take the\n"
           "object's pixels: points (each object pixel on one frame\n"
           "column, gaps where the object is stretched; the default)\n"
           "or area (each frame pixel averages what its width sees, as\n"
           "a camera's sensor records it).";
}
std::string ProjectionList() {
    return "plane or sky";
}
std::string ProjectionHelp() {
    // Example for the focal length: D = 200 gives (200 + 250) / 2 = 225. A point 150 from the axis
    // is seen at an angle with tangent 0.75, whose half has the tangent 1/3, so it lands at 2 *
    // 225 / 3 = 150, the same height as in the plane.
    return "how the frames show what the camera records: plane (as\n"
           "points of the plane of the path; the default) or sky (as\n"
           "directions, stereographic about the line of sight to the\n"
           "camera's foot point with focal length\n"
           "(D + sqrt(D^2 + 150^2)) / 2, which fills the frame's\n"
           "height, so a ball's outline is a circle; beyond 90\n"
           "degrees and outside the plane frame: background; at\n"
           "D = 0 the plane frame).";
}
std::string HelpHelp() {
    return "show this text.";
}

// Every option, in the order of the usage text. An option that chooses an
// output is read before --out, whose accepted names depend on it.
// clang-format off
constexpr std::array kOptions{
    //         name        value     read as            required outputs   chooses
    //         why not with the other outputs, accepted values, description
    OptionEntry{"--object", "OBJECT", Value::kObject,    true,  kEveryMode, kNoMode,
               {}, ObjectAccepted, ObjectHelp},
    OptionEntry{"--speed",  "S",      Value::kSpeed,     true,  kEveryMode, kNoMode,
               {}, SpeedAccepted, SpeedHelp},
    OptionEntry{"--distance", "D",    Value::kDistance,  true,  kEveryMode, kNoMode,
               {}, DistanceAccepted, DistanceHelp},
    OptionEntry{"--shift",  "N",      Value::kShift,     false, kFrameMode, kFrameMode,
               "it writes frames of its own shifts", ShiftAccepted, ShiftHelp},
    OptionEntry{"--out",    "FILE",   Value::kOut,       true,  kEveryMode, kNoMode,
               {}, FrameOutAccepted, OutHelp},
    OptionEntry{"--run",    "STEP",   Value::kStep,      false, kRunMode,   kRunMode,
               {}, StepAccepted, RunHelp},
    OptionEntry{"--sheet",  {},       Value::kNone,      false, kSheetMode, kSheetMode,
               {}, NoValue, SheetHelp},
    OptionEntry{"--lang",   "LANG",   Value::kLanguage,  false, kSheetMode, kNoMode,
               "frames carry no text", LanguageList, LanguageHelp},
    OptionEntry{"--table",  "FILE.csv", Value::kTable,   false, kFrameMode | kRunMode, kNoMode,
               "the table follows frames, not a worksheet", TableAccepted, TableHelp},
    OptionEntry{"--view",   "VIEW",   Value::kView,      false, kEveryMode, kNoMode,
               {}, ViewList, ViewHelp},
    OptionEntry{"--sampling", "HOW",  Value::kSampling,  false, kEveryMode, kNoMode,
               {}, SamplingList, SamplingHelp},
    OptionEntry{"--projection", "HOW", Value::kProjection, false, kFrameMode | kRunMode, kNoMode,
               "worksheets show the plane", ProjectionList, ProjectionHelp},
    OptionEntry{kHelp,      {},       Value::kNone,      false, kNoMode,    kNoMode,
               {}, NoValue, HelpHelp},
};
// clang-format on
constexpr std::size_t kOptionCount = kOptions.size();

// What --out names for each output, in the synopsis and in messages.
struct OutputSpec {
    // A single output's bit, never a combination, since Output() looks entries up by equality.
    Mode mode;
    std::string (*placeholder)();
    std::string (*accepted)();
};

std::string FrameOutPlaceholder() {
    return "FILE";
}
std::string RunOutPlaceholder() {
    return "NAME" + std::string(kGifExtension) + "|FOLDER" + kFolderSeparator;
}
std::string SheetOutPlaceholder() {
    return "NAME" + std::string(kPdfExtension);
}

constexpr std::array kOutputs{
    OutputSpec{kFrameMode, FrameOutPlaceholder, FrameOutAccepted},
    OutputSpec{kRunMode, RunOutPlaceholder, RunOutAccepted},
    OutputSpec{kSheetMode, SheetOutPlaceholder, SheetOutAccepted},
};

const OutputSpec& Output(Mode mode) {
    // The result of the search is used unchecked, so `mode` must be one of the three in kOutputs.
    // Callers pass an option's `selects` that is not kNoMode.
    return *std::find_if(kOutputs.begin(), kOutputs.end(),
                         [mode](const OutputSpec& output) { return output.mode == mode; });
}

// The options that choose an output, in the table's order.
std::vector<const OptionEntry*> Selectors() {
    // Parse and Usage both start from this list. Usage takes its first entry for the frame's
    // option, so --shift has to stay ahead of --run and --sheet in kOptions.
    std::vector<const OptionEntry*> selectors;
    for (const OptionEntry& option : kOptions) {
        if (option.selects != kNoMode) {
            selectors.push_back(&option);
        }
    }
    return selectors;
}

std::size_t Index(const OptionEntry& option) {
    // The position comes from the address, so `option` must be an element of kOptions itself; a
    // copy would give a meaningless index.
    return static_cast<std::size_t>(&option - kOptions.data());
}

std::string NameOf(const OptionEntry* option) {
    return std::string(option->name);
}

// "--name VALUE", or "--name" without a value.
std::string WithPlaceholder(std::string_view name, std::string_view placeholder) {
    return placeholder.empty() ? std::string(name)
                               : std::string(name) + " " + std::string(placeholder);
}

// A checked value of `option`, written into `request`, or what is wrong
// with it. `mode` is the chosen output.
std::optional<UsageError> Read(const OptionEntry& option, std::string_view value, Mode mode,
                               RenderRequest& request) {
    // Builds the common message, "--speed must be ... , not ...", with the refused value quoted.
    const auto invalid = [&option, value](const std::string& accepted) {
        return UsageError{std::string(option.name) + " must be " + accepted + ", not " +
                          TerminalText::Quoted(value)};
    };
    switch (option.value) {
        case Value::kObject:
            // Only the empty text, as from "--object=", is refused here. Whether the value is a
            // built-in name or a usable picture file is not decided at this point.
            if (value.empty()) {
                return invalid(option.accepted());
            }
            request.object = value;
            return std::nullopt;
        case Value::kSpeed: {
            const std::optional<int> speed =
                InRange(ParseSpeedPosition(value), kSpeedMinimum, kSpeedMaximum);
            if (!speed) {
                return invalid(option.accepted());
            }
            request.speedPosition = *speed;
            return std::nullopt;
        }
        case Value::kDistance: {
            // --object comes first: a solid's camera may stand farther.
            const int maximum =
                BuiltInSolidFromName(request.object) ? kSolidDistanceMaximum : kDistanceMaximum;
            const std::optional<int> distance =
                InRange(ParseDigits(value), kDistanceMinimum, maximum);
            if (!distance) {
                return invalid(option.accepted());
            }
            request.cameraDistance = *distance;
            return std::nullopt;
        }
        case Value::kShift: {
            const std::optional<int> shift =
                InRange(ParseDigits(value), kShiftMinimum, kLargestRunShift);
            if (!shift) {
                return invalid(option.accepted());
            }
            request.objectShift = *shift;
            return std::nullopt;
        }
        case Value::kStep: {
            const std::optional<int> step = ParseDigits(value);
            if (!step ||
                std::find(kStepWidths.begin(), kStepWidths.end(), *step) == kStepWidths.end()) {
                return invalid(option.accepted());
            }
            request.stepWidth = *step;
            return std::nullopt;
        }
        case Value::kOut: {
            // Stored before the name is checked. That does no harm, because Parse returns the
            // error and drops the request when a check below fails.
            request.out = std::filesystem::path(std::string(value));
            const std::string accepted = Output(mode).accepted();
            // The extension is empty for a name like "out/.gif", which std::filesystem treats as a
            // file name without extension. EndsWithoutCase alone would accept it, so both tests
            // are needed for a run and a worksheet.
            const bool named = !request.out.extension().empty();
            if (mode == kRunMode) {
                // The folder test comes first, so "run.gif/" is a folder. A lone "/" is refused by
                // the size test.
                if (value.size() > 1 && value.back() == kFolderSeparator) {
                    request.runFormat = RunExport::Format::kPngFolder;
                } else if (EndsWithoutCase(value, kGifExtension) && named) {
                    request.runFormat = RunExport::Format::kGif;
                } else {
                    return invalid(accepted);
                }
            } else if (mode == kSheetMode) {
                if (!EndsWithoutCase(value, kPdfExtension) || !named) {
                    return invalid(accepted);
                }
            } else {
                // For a frame the extension both decides whether the name is accepted and sets the
                // format, so there is no separate option for it.
                const std::optional<FrameFile::Format> format =
                    FrameFile::FormatForPath(request.out);
                if (!format) {
                    return invalid(accepted);
                }
                request.format = *format;
            }
            return std::nullopt;
        }
        case Value::kTable:
            // The same pair of tests as for --out: the ending in any case, and something before it
            // in the file name, so that "out/.csv" is refused.
            if (!EndsWithoutCase(value, kCsvExtension) ||
                std::filesystem::path(std::string(value)).extension().empty()) {
                return invalid(option.accepted());
            }
            request.table = std::filesystem::path(std::string(value));
            return std::nullopt;
        case Value::kLanguage: {
            const std::optional<Language> language = LanguageInfo::FromOption(
                QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
            if (!language) {
                return invalid(option.accepted());
            }
            request.language = *language;
            return std::nullopt;
        }
        case Value::kProjection:
            if (value == "plane") {
                request.projection = Projection::kPlane;
            } else if (value == "sky") {
                request.projection = Projection::kSky;
            } else {
                return invalid(option.accepted());
            }
            return std::nullopt;
        case Value::kSampling:
            if (value == "points") {
                request.sampling = Sampling::kPoints;
            } else if (value == "area") {
                request.sampling = Sampling::kArea;
            } else {
                return invalid(option.accepted());
            }
            return std::nullopt;
        case Value::kView: {
            const std::optional<ViewKind> view = ViewKindFromName(value);
            if (!view) {
                return invalid(option.accepted());
            }
            request.view = *view;
            return std::nullopt;
        }
        case Value::kNone:
            break;
    }
    return std::nullopt;
}

RenderRequest::Output OutputOf(Mode mode) {
    switch (mode) {
        case kRunMode:
            return RenderRequest::Output::kRun;
        case kSheetMode:
            return RenderRequest::Output::kSheet;
        default:
            break;
    }
    // Reached for kFrameMode and for any value without a case of its own.
    return RenderRequest::Output::kFrame;
}

// The synopsis of one output: the settings every output needs, the option
// that chooses it, --out, then the optional options, those for every output
// first; broken into lines of at most kSynopsisWidth columns.
std::string Synopsis(const OptionEntry& selector, std::string_view firstPrefix) {
    // Each word is an option together with its placeholder, so a line break never parts an option
    // from its value.
    std::vector<std::string> words;
    for (const OptionEntry& option : kOptions) {
        if (option.required && option.value != Value::kOut) {
            words.push_back(WithPlaceholder(option.name, option.placeholder));
        }
    }
    words.push_back(WithPlaceholder(selector.name, selector.placeholder));
    const auto out = std::find_if(kOptions.begin(), kOptions.end(), [](const OptionEntry& option) {
        return option.value == Value::kOut;
    });
    words.push_back(WithPlaceholder(out->name, Output(selector.selects).placeholder()));
    // Two passes over the table: first the optional options that fit every output, then those tied
    // to some. For --sheet that gives --view and --sampling, then --lang. --help drops out because
    // its `modes` has no bits set.
    for (const bool everyOutput : {true, false}) {
        for (const OptionEntry& option : kOptions) {
            if (!option.required && option.selects == kNoMode &&
                (option.modes & selector.selects) != 0 &&
                (option.modes == kEveryMode) == everyOutput) {
                words.push_back("[" + WithPlaceholder(option.name, option.placeholder) + "]");
            }
        }
    }
    // As wide as the prefix, the program name and one blank, 7 + 13 + 1 = 21 columns, so that
    // continued lines start under the first option.
    const std::string indent(firstPrefix.size() + kProgram.size() + 1, ' ');
    std::string text = std::string(firstPrefix) + std::string(kProgram);
    std::size_t lineStart = 0;
    for (const std::string& word : words) {
        // The 1 is the blank before the word, and a line may fill the width exactly. The frame's
        // first line shows it: 69 columns up to "--shift N", plus 1, plus the 10 of "--out FILE",
        // is 80 and stays; the next word starts a new line.
        if (text.size() - lineStart + 1 + word.size() > kSynopsisWidth) {
            text += "\n";
            lineStart = text.size();
            text += indent + word;
        } else {
            text += " " + word;
        }
    }
    return text + "\n";
}

}  // namespace

ParsedArguments RenderArguments::Parse(std::span<const std::string_view> arguments) {
    // Only "--help" on its own asks for the text. Together with anything else, or as "--help=x",
    // it reaches the loop and becomes an error.
    if (arguments.size() == 1 && arguments[0] == kHelp) {
        return HelpRequest{};
    }
    const std::string optionList =
        "options are " +
        List(
            kOptions, [](const OptionEntry& option) { return std::string(option.name); }, " and ");
    const auto known = [&optionList](std::string_view problem) {
        return UsageError{std::string(problem) + "; " + optionList};
    };

    // One slot per entry of kOptions, empty while the option has not been given. The views point
    // into the caller's arguments.
    std::array<std::optional<std::string_view>, kOptionCount> values;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view argument = arguments[index];
        if (!argument.starts_with(kOptionPrefix)) {
            return known("unexpected argument " + TerminalText::Quoted(argument));
        }
        // Only the first '=' separates, so "--out=a=b.png" names the file "a=b.png". Without one,
        // substr below returns the whole argument.
        const std::size_t equals = argument.find(kValueSeparator);
        const std::string_view name = argument.substr(0, equals);
        if (name == kHelp) {
            return UsageError{std::string(kHelp) + " takes no other options"};
        }
        const auto option =
            std::find_if(kOptions.begin(), kOptions.end(),
                         [name](const OptionEntry& entry) { return entry.name == name; });
        if (option == kOptions.end()) {
            return known("unknown option " + TerminalText::Quoted(name));
        }
        std::optional<std::string_view>& value = values[Index(*option)];
        // Asks whether the slot is filled, not whether its text is empty, so a repeated --sheet or
        // a second "--object=" is caught too.
        if (value) {
            return UsageError{std::string(name) + " is given twice"};
        }
        if (option->value == Value::kNone) {
            if (equals != std::string_view::npos) {
                return UsageError{std::string(name) + " takes no value"};
            }
            value = std::string_view();
        } else if (equals != std::string_view::npos) {
            // May be empty, as in "--speed=". The option then counts as given, and Read refuses
            // the empty value with the accepted ones.
            value = argument.substr(equals + 1);
        } else if (index + 1 < arguments.size() &&
                   !arguments[index + 1].starts_with(kOptionPrefix)) {
            // Moves on past the value, so that the loop does not take it for an argument of its
            // own. A single dash is let through: "--shift -5" gets as far as Read and is refused
            // there with the accepted range.
            value = arguments[++index];
        } else {
            return UsageError{std::string(name) + " needs a value: " + option->accepted()};
        }
    }

    // A table alone needs no --out.
    const bool tableGiven =
        std::any_of(kOptions.begin(), kOptions.end(), [&values](const OptionEntry& option) {
            return option.value == Value::kTable && values[Index(option)].has_value();
        });
    for (std::size_t index = 0; index < kOptionCount; ++index) {
        // Goes for any output at this point. A worksheet does not slip through without --out, as
        // --table itself is refused for --sheet further down.
        if (kOptions[index].value == Value::kOut && tableGiven) continue;
        if (kOptions[index].required && !values[index]) {
            return UsageError{"missing option " + std::string(kOptions[index].name) + ": " +
                              kOptions[index].accepted()};
        }
    }
    const auto given = [&values](const OptionEntry* option) {
        return values[Index(*option)].has_value();
    };

    // Exactly one option chooses the output. The frame's --shift is named
    // apart: the other outputs write frames of their own shifts.
    const std::vector<const OptionEntry*> selectors = Selectors();
    std::vector<const OptionEntry*> chosen;
    std::copy_if(selectors.begin(), selectors.end(), std::back_inserter(chosen), given);
    std::vector<const OptionEntry*> others;
    std::copy_if(chosen.begin(), chosen.end(), std::back_inserter(others),
                 [](const OptionEntry* option) { return option->selects != kFrameMode; });
    // Tested before the clash with --shift, so giving all three reports --run and --sheet. It also
    // leaves at most one entry in `others` for the next test.
    if (others.size() > 1) {
        return UsageError{NameOf(others[0]) + " and " + NameOf(others[1]) + " cannot be combined"};
    }
    // Two are chosen and at most one of them is not the frame's, so --shift is among them: the
    // search below finds it and others.front() exists.
    if (chosen.size() > 1) {
        const OptionEntry* frame =
            *std::find_if(chosen.begin(), chosen.end(),
                          [](const OptionEntry* option) { return option->selects == kFrameMode; });
        return UsageError{NameOf(frame) + " is not allowed with " + NameOf(others.front()) + ": " +
                          std::string(frame->misplaced)};
    }
    if (chosen.empty()) {
        std::string accepted;
        for (const OptionEntry* selector : selectors) {
            // --sheet takes no value, so it appears in the list of names but has no accepted
            // values to explain.
            if (selector->value != Value::kNone) {
                accepted +=
                    (accepted.empty() ? "" : ", ") + NameOf(selector) + " " + selector->accepted();
            }
        }
        return UsageError{"missing option " + OrList(selectors, NameOf) + ": " + accepted};
    }
    const Mode mode = chosen.front()->selects;

    RenderRequest request;
    request.output = OutputOf(mode);
    const auto out = std::find_if(kOptions.begin(), kOptions.end(), [](const OptionEntry& option) {
        return option.value == Value::kOut;
    });
    // Values are read in table order, not in the order they were typed, so the first error
    // reported does not depend on how the command was arranged. It also means that request.object
    // is set before the distance limit is looked up from it.
    for (const OptionEntry& option : kOptions) {
        const std::optional<std::string_view>& value = values[Index(option)];
        // --out is left out here because it is read right after the option that chooses the
        // output.
        if (!value || &option == out) {
            continue;
        }
        if ((option.modes & mode) == 0) {
            // Collects the options that would make this one fit. --table with --sheet gives
            // "--table is only allowed with --shift or --run", followed by the entry's reason.
            std::vector<const OptionEntry*> allowedWith;
            std::copy_if(selectors.begin(), selectors.end(), std::back_inserter(allowedWith),
                         [&option](const OptionEntry* selector) {
                             return (option.modes & selector->selects) != 0;
                         });
            return UsageError{std::string(option.name) + " is only allowed with " +
                              OrList(allowedWith, NameOf) + ": " + std::string(option.misplaced)};
        }
        if (std::optional<UsageError> error = Read(option, *value, mode, request)) {
            return *error;
        }
        // True for one option at most, since a single output is chosen, so --out is read once. Its
        // slot can be empty when only a table is wanted; request.out then keeps its initial value.
        if (option.selects == mode && values[Index(*out)]) {
            if (std::optional<UsageError> error = Read(*out, *values[Index(*out)], mode, request)) {
                return *error;
            }
        }
    }
    return request;
}

std::string RenderArguments::Usage() {
    std::string usage;
    std::string_view prefix = kUsagePrefix;
    // Blanks as wide as "Usage: ", so that the program name stands in the same column in each
    // synopsis.
    const std::string continued(kUsagePrefix.size(), ' ');
    for (const OptionEntry* selector : Selectors()) {
        usage += Synopsis(*selector, prefix);
        prefix = continued;
    }
    usage += continued + std::string(kProgram) + " " + std::string(kHelp) + "\n";

    usage += "\nWrites the " + std::to_string(geometry::kFrameWidth) + "x" +
             std::to_string(geometry::kFrameHeight) +
             " picture that the camera records of an object passing it,\n"
             "as the program shows it: white background, the distorted object, and, for a\n"
             "picture, the black ring that marks where the camera sees its leading edge;\n"
             "or every frame of a run; or a worksheet for a lesson, with its solutions.\n\n";

    const std::string indent(kHelpColumn, ' ');
    for (const OptionEntry& option : kOptions) {
        std::string line = "  " + WithPlaceholder(option.name, option.placeholder);
        // Pads to the description's column with at least one blank. The longest entries, such as "
        // --table FILE.csv" with 18 characters, just reach column 19; a longer one would push its
        // first line to the right of the lines below it.
        line.resize(std::max(line.size() + 1, kHelpColumn), ' ');
        std::string help = option.help();
        // Indents each further line of the description. The search resumes behind the inserted
        // blanks, at + 1 + 19, where the next original character now stands.
        for (std::size_t at = help.find('\n'); at != std::string::npos;
             at = help.find('\n', at + 1 + indent.size())) {
            help.insert(at + 1, indent);
        }
        usage += line + help + "\n";
    }

    const std::vector<const OptionEntry*> selectors = Selectors();
    // Everything after the first selector, which is taken to be --shift; the sentence below then
    // reads "--shift is not allowed with --run or --sheet".
    const std::vector<const OptionEntry*> others(selectors.begin() + 1, selectors.end());
    usage += "\nOptions may also be written as --name" + std::string(1, kValueSeparator) +
             "value.\n\n" + NameOf(selectors.front()) + " is not allowed with " +
             OrList(others, NameOf) +
             ". While a run is written, a\n"
             "progress bar is shown on standard error when that is a terminal.\n"
             "\n"
             "Exit status: 0 when the output is written; 1 when FILE cannot be written\n"
             "(no permission, disk full, missing folder); 2 on bad input (options,\n"
             "picture, or an --out that cannot be replaced). On failure one line on\n"
             "standard error names the file and the reason, and nothing is left behind.\n"
             "\n"
             "Examples:\n"
             "  relcam-render --object bike --speed 0.80 --distance 40 --shift 250 --out "
             "frame.png\n"
             "  relcam-render --object bike --speed 0.80 --distance 40 --run 10 --out run.gif\n"
             "  relcam-render --object car --speed 0.90 --distance 40 --run 5 --out frames/\n"
             "  relcam-render --object bike --speed 0.80 --distance 40 --run 10 --table "
             "run.csv\n"
             "  relcam-render --object rods-vertical --speed 0.80 --distance 40 --sheet --out "
             "sheet.pdf\n";
    return usage;
}

}  // namespace relcam
