#include "tools/render/RenderArguments.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "assets/PictureFile.h"
#include "assets/PictureSet.h"
#include "export/FramePalette.h"
#include "export/GifStream.h"
#include "imaging/Geometry.h"
#include "tools/render/TerminalText.h"

namespace relcam {

namespace {

using namespace controls;

constexpr std::string_view kOptionPrefix = "--";
constexpr std::string_view kHelp = "--help";

// Every option before kFirstOptional is required, but --shift only when
// neither --run nor --sheet is given.
enum Option { kObject, kSpeed, kDistance, kShift, kOut, kView, kRun, kSheet, kLang, kOptionCount };
constexpr int kFirstOptional = kView;
// The one option without a value.
constexpr Option kFlag = kSheet;

constexpr std::array<std::string_view, kOptionCount> kOptionNames = {
    "--object", "--speed", "--distance", "--shift", "--out", "--view", "--run", "--sheet",
    "--lang",
};

constexpr std::string_view kOptionList =
    "options are --object, --speed, --distance, --shift, --run, --sheet, --out, --view, --lang "
    "and --help";

constexpr std::string_view kGifExtension = ".gif";
constexpr std::string_view kPdfExtension = ".pdf";
constexpr char kFolderSeparator = '/';

// The items' names as "a, b or c".
template <typename Items, typename Name>
std::string OrList(const Items& items, Name name) {
    std::string list;
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (index > 0) {
            list += index + 1 == items.size() ? " or " : ", ";
        }
        list += name(items[index]);
    }
    return list;
}

std::string StepWidthList() {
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
    return text.size() > ending.size() &&
           std::equal(ending.begin(), ending.end(), text.end() - static_cast<std::ptrdiff_t>(ending.size()),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}



// More digits than any accepted value has; keeps the sum below overflow.
constexpr std::size_t kMaxDigits = 6;
constexpr int kDecimalBase = 10;

constexpr int PowerOfTen(int exponent) {
    return exponent == 0 ? 1 : kDecimalBase * PowerOfTen(exponent - 1);
}
static_assert(PowerOfTen(kSpeedDecimals) == kSpeedPositionsPerLightSpeed,
              "a speed position is one unit of the last decimal");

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
    fraction.insert(0, static_cast<std::size_t>(kSpeedDecimals) - fraction.size(), '0');
    return std::to_string(position / kSpeedPositionsPerLightSpeed) + "." + fraction;
}

std::string Range(int low, int high) {
    return std::to_string(low) + " to " + std::to_string(high);
}

// For messages: what the option's value must be.
std::string Accepted(Option option) {
    switch (option) {
        case kObject:
            return ObjectList() + " or a " + PictureSize() + " picture file";
        case kSpeed:
            return "a number from " + SpeedText(kSpeedMinimum) + " to " +
                   SpeedText(kSpeedMaximum) + " with at most " + std::to_string(kSpeedDecimals) +
                   " decimals";
        case kDistance:
            return "an integer from " + Range(kDistanceMinimum, kDistanceMaximum);
        case kShift:
            return "an integer from " + Range(kShiftMinimum, kLargestRunShift);
        case kView:
            return ViewList();
        case kRun:
            return "a step width of " + StepWidthList();
        case kLang:
            return LanguageList();
        case kSheet:
        case kOut:
        case kOptionCount:
            break;
    }
    return "a file name ending in " + FrameFile::ExtensionList();
}

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// A non-negative decimal integer of at most kMaxDigits digits.
std::optional<int> ParseDigits(std::string_view text) {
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
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if ((whole.empty() && fraction.empty()) ||
        (point != std::string_view::npos && fraction.empty()) ||
        fraction.size() > static_cast<std::size_t>(kSpeedDecimals)) {
        return std::nullopt;
    }
    const std::optional<int> wholeValue = whole.empty() ? 0 : ParseDigits(whole);
    const std::optional<int> fractionValue = fraction.empty() ? 0 : ParseDigits(fraction);
    if (!wholeValue || !fractionValue) {
        return std::nullopt;
    }
    const int fractionScale = PowerOfTen(kSpeedDecimals - static_cast<int>(fraction.size()));
    return *wholeValue * kSpeedPositionsPerLightSpeed + *fractionValue * fractionScale;
}

std::optional<int> InRange(std::optional<int> value, int low, int high) {
    return value && *value >= low && *value <= high ? value : std::nullopt;
}

}  // namespace

ParsedArguments RenderArguments::Parse(std::span<const std::string_view> arguments) {
    using TerminalText = relcam::TerminalText;
    if (arguments.size() == 1 && arguments[0] == kHelp) {
        return HelpRequest{};
    }

    std::array<std::optional<std::string_view>, kOptionCount> values;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view argument = arguments[index];
        if (argument == kHelp) {
            return UsageError{"--help takes no other options"};
        }
        if (!argument.starts_with(kOptionPrefix)) {
            return UsageError{"unexpected argument " + TerminalText::Quoted(argument) + "; " +
                              std::string(kOptionList)};
        }
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const auto known = std::find(kOptionNames.begin(), kOptionNames.end(), name);
        if (known == kOptionNames.end()) {
            return UsageError{"unknown option " + TerminalText::Quoted(name) + "; " +
                              std::string(kOptionList)};
        }
        const auto option = static_cast<Option>(known - kOptionNames.begin());
        std::optional<std::string_view>& value = values[option];
        if (value) {
            return UsageError{std::string(name) + " is given twice"};
        }
        if (option == kFlag) {
            if (equals != std::string_view::npos) {
                return UsageError{std::string(name) + " takes no value"};
            }
            value = std::string_view();
        } else if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (index + 1 < arguments.size() &&
                   !arguments[index + 1].starts_with(kOptionPrefix)) {
            value = arguments[++index];
        } else {
            return UsageError{std::string(name) + " needs a value: " + Accepted(option)};
        }
    }

    for (std::size_t option = 0; option < kFirstOptional; ++option) {
        if (option == kShift) {
            continue;
        }
        if (!values[option]) {
            return UsageError{"missing option " + std::string(kOptionNames[option]) + ": " +
                              Accepted(static_cast<Option>(option))};
        }
    }
    const bool run = values[kRun].has_value();
    const bool sheet = values[kSheet].has_value();
    if (run && sheet) {
        return UsageError{"--run and --sheet cannot be combined"};
    }
    if (values[kShift] && (run || sheet)) {
        return UsageError{std::string("--shift is not allowed with ") +
                          std::string(kOptionNames[run ? kRun : kSheet]) +
                          ": it writes frames of its own shifts"};
    }
    if (!values[kShift] && !run && !sheet) {
        return UsageError{"missing option --shift, --run or --sheet: --shift " + Accepted(kShift) +
                          ", --run " + Accepted(kRun)};
    }
    auto invalid = [&values](Option option) {
        return UsageError{std::string(kOptionNames[option]) + " must be " + Accepted(option) +
                          ", not " + TerminalText::Quoted(*values[option])};
    };

    RenderRequest request;
    if (values[kObject]->empty()) {
        return invalid(kObject);
    }
    request.object = *values[kObject];

    const std::optional<int> speed =
        InRange(ParseSpeedPosition(*values[kSpeed]), kSpeedMinimum, kSpeedMaximum);
    if (!speed) {
        return invalid(kSpeed);
    }
    request.speedPosition = *speed;

    const std::optional<int> distance =
        InRange(ParseDigits(*values[kDistance]), kDistanceMinimum, kDistanceMaximum);
    if (!distance) {
        return invalid(kDistance);
    }
    request.cameraDistance = *distance;

    request.out = std::filesystem::path(std::string(*values[kOut]));
    const std::string_view out = *values[kOut];
    const auto invalidOut = [&out](const std::string& accepted) {
        return UsageError{"--out must be " + accepted + ", not " + TerminalText::Quoted(out)};
    };
    if (run) {
        const std::optional<int> step = ParseDigits(*values[kRun]);
        if (!step || std::find(kStepWidths.begin(), kStepWidths.end(), *step) == kStepWidths.end()) {
            return invalid(kRun);
        }
        request.output = RenderRequest::Output::kRun;
        request.stepWidth = *step;
        if (out.size() > 1 && out.back() == kFolderSeparator) {
            request.runFormat = RunExport::Format::kPngFolder;
        } else if (EndsWithoutCase(out, kGifExtension) && !request.out.extension().empty()) {
            request.runFormat = RunExport::Format::kGif;
        } else {
            return invalidOut("a file name ending in " + std::string(kGifExtension) +
                              " or a folder name ending in " + kFolderSeparator);
        }
    } else if (sheet) {
        request.output = RenderRequest::Output::kSheet;
        if (!EndsWithoutCase(out, kPdfExtension) || request.out.extension().empty()) {
            return invalidOut("a file name ending in " + std::string(kPdfExtension));
        }
    } else {
        const std::optional<int> shift =
            InRange(ParseDigits(*values[kShift]), kShiftMinimum, kLargestRunShift);
        if (!shift) {
            return invalid(kShift);
        }
        request.objectShift = *shift;
        const std::optional<FrameFile::Format> format = FrameFile::FormatForPath(request.out);
        if (!format) {
            return invalid(kOut);
        }
        request.format = *format;
    }

    if (values[kLang]) {
        if (!sheet) {
            return UsageError{"--lang is only allowed with --sheet: frames carry no text"};
        }
        const auto language =
            std::find_if(kLanguages.begin(), kLanguages.end(), [&values](Language candidate) {
                return LanguageInfo::Code(candidate).toStdString() == *values[kLang];
            });
        if (language == kLanguages.end()) {
            return invalid(kLang);
        }
        request.language = *language;
    }

    if (values[kView]) {
        const std::optional<ViewKind> view = ViewKindFromName(*values[kView]);
        if (!view) {
            return invalid(kView);
        }
        request.view = *view;
    }
    return request;
}

std::string RenderArguments::Usage() {
    const std::string pixels = std::to_string(PictureFile::kMaxPixels);
    return "Usage: relcam-render --object OBJECT --speed S --distance D --shift N --out FILE\n"
           "                     [--view VIEW]\n"
           "       relcam-render --object OBJECT --speed S --distance D --run STEP\n"
           "                     --out NAME" + std::string(kGifExtension) + "|FOLDER" + kFolderSeparator + " [--view VIEW]\n"
           "       relcam-render --object OBJECT --speed S --distance D --sheet\n"
           "                     --out NAME" + std::string(kPdfExtension) + " [--view VIEW] [--lang LANG]\n"
           "       relcam-render --help\n"
           "\n"
           "Writes the " +
           std::to_string(geometry::kFrameWidth) + "x" + std::to_string(geometry::kFrameHeight) +
           " picture that the camera records of an object passing it,\n"
           "as the program shows it: white background, the distorted object, and the\n"
           "black ring that marks where the camera sees the object's leading edge;\n"
           "or every frame of a run; or a worksheet page for a lesson.\n"
           "\n"
           "  --object OBJECT  one of the built-in pictures: " +
           ObjectList() +
           ";\n"
           "                   or a picture file of exactly " +
           PictureSize() +
           " pixels: PNG, JPEG, BMP, GIF or SVG,\n"
           "                   recognised by content, at most " +
           pixels +
           " pixels. An SVG drawing\n"
           "                   may have at most " +
           std::to_string(PictureFile::kMaxSvgElements) + " elements and " +
           std::to_string(PictureFile::kMaxSvgBytes) +
           " bytes. Transparent parts\n"
           "                   count as white. A name wins over a file of that name;\n"
           "                   write ./bike for the file.\n"
           "  --speed S        speed of the object as a fraction of the speed of light,\n"
           "                   " +
           SpeedText(kSpeedMinimum) + " to " + SpeedText(kSpeedMaximum) + ", at most " +
           std::to_string(kSpeedDecimals) +
           " decimals (0.8 = 0.80).\n"
           "  --distance D     distance of the camera from the object plane in pixels,\n"
           "                   an integer from " +
           Range(kDistanceMinimum, kDistanceMaximum) +
           ".\n"
           "  --shift N        how far the object has moved, in its own pixels, an\n"
           "                   integer from " +
           Range(kShiftMinimum, kLargestRunShift) +
           ". Shift 0 is the start frame\n"
           "                   (camera time 0); any other shift uses the camera time\n"
           "                   round(N / (v/c * gamma)) of the animation.\n"
           "  --out FILE       the picture to write; the format follows the extension,\n"
           "                   in any case: " +
           FrameFile::ExtensionList() +
           " (BMP: 24-bit). An existing regular\n"
           "                   file is replaced; anything else (a folder, a pipe, a\n"
           "                   device, or a link to one) is refused.\n"
           "  --run STEP       every frame a run shows with step width STEP (" + StepWidthList() + "):\n"
           "                   shifts STEP, 2 STEP, ... up to the first shift above " + std::to_string(kEndOfRunShift) + ".\n"
           "                   --out NAME" + std::string(kGifExtension) + " writes an animated GIF that loops forever,\n"
           "                   " + std::to_string(GifStream::kFrameDelayCentiseconds) + " centiseconds a frame, with one palette of at most " + std::to_string(FramePalette::kMaxColours) + "\n"
           "                   colours (exact for pictures with that few colours);\n"
           "                   --out FOLDER" + kFolderSeparator + " writes " + RunExport::FrameFileName(1) + ", " + RunExport::FrameFileName(2) + ", ...\n"
           "                   into FOLDER, which is created (an existing folder must\n"
           "                   be empty).\n"
           "  --sheet          a worksheet (A4 landscape) with the settings, the\n"
           "                   rest picture, and the pictures while the object\n"
           "                   approaches, is abreast of the camera and recedes, each\n"
           "                   above its Lorentz-contraction-only picture. --out must end\n"
           "                   in " + std::string(kPdfExtension) + ".\n"
           "  --lang LANG      the worksheet's language, " + LanguageList() + " (German, the\n"
           "                   default, or English); numbers follow it (0,8 or 0.8).\n"
           "  --view VIEW      which effects the frame shows: camera (both, what the\n"
           "                   camera records; the default), contraction (Lorentz\n"
           "                   contraction only, as measured at one lab time) or\n"
           "                   light-travel (light travel time only, no contraction).\n"
           "  --help           show this text.\n"
           "\n"
           "Options may also be written as --name=value.\n"
           "\n"
           "--shift is not allowed with --run or --sheet. While a run is written, a\n"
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
           "  relcam-render --object rods-vertical --speed 0.80 --distance 40 --sheet --out "
           "sheet.pdf\n";
}

}  // namespace relcam
