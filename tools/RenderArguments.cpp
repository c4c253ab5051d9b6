/*
 * Turns the command-line arguments into checked values or a single error message. A first scan
 * matches each option name with a row of the option table and stores the raw value text in a slot
 * with the same index. The slots are then converted and range-checked in a fixed order. The number
 * helpers return an empty optional for bad text, which passes unchanged through the range check,
 * so one test covers both failures. The first problem found ends the parse, and the outcome
 * becomes kRender only after every check has passed.
 */
#include "tools/RenderArguments.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace relcam {

namespace {

constexpr std::string_view kOptionPrefix = "--";
constexpr std::string_view kHelp = "--help";

// The values index both kOptions and the raw values in Parse, so their order must match the rows
// of kOptions. kOptionCount stays last because it sizes both arrays.
enum Option { kObject, kSpeed, kDistance, kShift, kOut, kOptionCount };

struct OptionInfo {
    std::string_view name;
    std::string_view accepted;  // for messages: what the value must be
};

constexpr std::array<OptionInfo, kOptionCount> kOptions = {{
    {"--object", "bike, car, rods-vertical, ufo, rods-horizontal or a 410x300 picture file"},
    {"--speed", "a number from 0.10 to 0.99 with at most two decimals"},
    {"--distance", "an integer from 0 to 500"},
    {"--shift", "an integer from 0 to 1020"},
    {"--out", "a file name ending in .png, .bmp or .ppm"},
}};

struct FormatInfo {
    std::string_view extension;
    RenderArguments::OutputFormat format;
};

constexpr std::array<FormatInfo, 3> kFormats = {{
    {".png", RenderArguments::OutputFormat::kPng},
    {".bmp", RenderArguments::OutputFormat::kBmp},
    {".ppm", RenderArguments::OutputFormat::kPpm},
}};

// More digits than any accepted value has; keeps the sum below overflow.
constexpr std::size_t kMaxDigits = 6;
constexpr int kDecimalBase = 10;

// std::isdigit is undefined for negative values, which a plain char can have for bytes above 127;
// the cast avoids them.
bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// A non-negative decimal integer of at most kMaxDigits digits.
std::optional<int> ParseDigits(std::string_view text) {
    // Signs, spaces and points fail the digit test, so "-5" and "+5" are refused. "0000500" is
    // refused for its seven characters.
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

// "0.8", "0.80", ".8" or "1" as hundredths; no more than two decimals.
std::optional<int> ParseHundredths(std::string_view text) {
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    // Refuses an empty text, a lone ".", a point with nothing after it such as "0.", and a third
    // decimal as in "0.805".
    if ((whole.empty() && fraction.empty()) ||
        (point != std::string_view::npos && fraction.empty()) ||
        fraction.size() > RenderArguments::kMaxSpeedDecimals) {
        return std::nullopt;
    }
    // A missing part counts as 0, so ".8" is read like "0.8"; a part that is present must be all
    // digits.
    const std::optional<int> wholeValue = whole.empty() ? 0 : ParseDigits(whole);
    const std::optional<int> fractionValue = fraction.empty() ? 0 : ParseDigits(fraction);
    if (!wholeValue || !fractionValue) {
        return std::nullopt;
    }
    // A single decimal stands for tenths: "0.8" gives 0 * 100 + 8 * 10 = 80, the same as "0.80"
    // with 0 * 100 + 80 * 1.
    const int fractionScale = fraction.size() == 1 ? kDecimalBase : 1;
    return *wholeValue * RenderArguments::kHundredths + *fractionValue * fractionScale;
}

// Both limits belong to the range. An empty value stays empty, so bad text and a number out of
// range look alike to the caller.
std::optional<int> InRange(std::optional<int> value, int low, int high) {
    return value && *value >= low && *value <= high ? value : std::nullopt;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string Quoted(std::string_view text) {
    constexpr char kQuote = '"';
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += kQuote;
    quoted += text;
    quoted += kQuote;
    return quoted;
}

}  // namespace

// The views are needed only during the call, because the object and the output path are copied
// into the result. After an error some fields may already be filled, so callers check the outcome
// first.
RenderArguments RenderArguments::Parse(std::span<const std::string_view> arguments) {
    RenderArguments result;
    auto fail = [&result](std::string message) {
        result.outcome_ = Outcome::kError;
        result.error_ = std::move(message);
        return result;
    };

    if (arguments.size() == 1 && arguments[0] == kHelp) {
        result.outcome_ = Outcome::kHelp;
        return result;
    }

    std::array<std::optional<std::string_view>, kOptionCount> values;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view argument = arguments[index];
        if (argument == kHelp) {
            return fail("--help takes no other options");
        }
        if (!argument.starts_with(kOptionPrefix)) {
            return fail("unexpected argument " + Quoted(argument) +
                        "; options are --object, --speed, "
                        "--distance, --shift, --out and --help");
        }
        // Only the first '=' splits, so "--out=a=b.png" has the value "a=b.png". Without one, the
        // name is the whole argument.
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const auto option =
            std::find_if(kOptions.begin(), kOptions.end(),
                         [name](const OptionInfo& info) { return info.name == name; });
        if (option == kOptions.end()) {
            return fail("unknown option " + Quoted(name) +
                        "; options are --object, --speed, "
                        "--distance, --shift, --out and --help");
        }
        std::optional<std::string_view>& value =
            values[static_cast<std::size_t>(option - kOptions.begin())];
        // An empty value from "--speed=" also fills the slot, so a second --speed is still caught.
        if (value) {
            return fail(std::string(name) + " is given twice");
        }
        if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (index + 1 < arguments.size() &&
                   !arguments[index + 1].starts_with(kOptionPrefix)) {
            // Moves the index past the value so that the loop does not read it as an option. A
            // value that itself starts with "--" has to be written as --name=value.
            value = arguments[++index];
        } else {
            return fail(std::string(name) + " needs a value: " + std::string(option->accepted));
        }
    }

    // After this loop each slot holds a value, so the code below can dereference them without a
    // test.
    for (std::size_t option = 0; option < kOptionCount; ++option) {
        if (!values[option]) {
            return fail("missing option " + std::string(kOptions[option].name) + ": " +
                        std::string(kOptions[option].accepted));
        }
    }
    auto invalid = [&values, &fail](Option option) {
        return fail(std::string(kOptions[option].name) + " must be " +
                    std::string(kOptions[option].accepted) + ", not " + Quoted(*values[option]));
    };

    if (values[kObject]->empty()) {
        return invalid(kObject);
    }
    result.object_ = *values[kObject];

    const std::optional<int> speed =
        InRange(ParseHundredths(*values[kSpeed]), kMinSpeedHundredths, kMaxSpeedHundredths);
    if (!speed) {
        return invalid(kSpeed);
    }
    result.speedHundredths_ = *speed;

    const std::optional<int> distance =
        InRange(ParseDigits(*values[kDistance]), kMinDistance, kMaxDistance);
    if (!distance) {
        return invalid(kDistance);
    }
    result.cameraDistance_ = *distance;

    const std::optional<int> shift = InRange(ParseDigits(*values[kShift]), kMinShift, kMaxShift);
    if (!shift) {
        return invalid(kShift);
    }
    result.objectShift_ = *shift;

    const std::string_view out = *values[kOut];
    const std::size_t dot = out.rfind('.');
    const std::size_t slash = out.rfind('/');
    // A dot before the last slash belongs to a folder: "v1.2/frame" has no extension and is
    // refused below.
    const std::string extension =
        dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)
            ? std::string()
            : Lower(out.substr(dot));
    const auto format =
        std::find_if(kFormats.begin(), kFormats.end(),
                     [&extension](const FormatInfo& info) { return info.extension == extension; });
    // The size test refuses a bare ".png", which has no name before the extension. "frame.PNG"
    // passes, because the extension was lowered for the comparison; the path itself is stored as
    // given.
    if (format == kFormats.end() || out.size() == extension.size() ||
        out.ends_with("/" + extension)) {
        return invalid(kOut);
    }
    result.outputPath_ = out;
    result.format_ = format->format;

    result.outcome_ = Outcome::kRender;
    return result;
}

// The text ends with a line break, so it can be printed as it is. Its ranges are plain text and do
// not follow the constants.
std::string RenderArguments::Usage() {
    return R"(Usage: relcam-render --object OBJECT --speed S --distance D --shift N --out FILE
       relcam-render --help

Writes the 1500x300 picture that the camera records of an object passing it,
as the program shows it: white background, the distorted object, and the
black ring that marks where the camera sees the object's leading edge.

  --object OBJECT  one of the built-in pictures: bike, car, rods-vertical,
                   ufo, rods-horizontal; or any picture file of 410x300
                   pixels in a format the image library reads (PNG, BMP,
                   JPEG, ...). Transparent parts count as white. A name
                   wins over a file of that name; write ./bike for the file.
  --speed S        speed of the object as a fraction of the speed of light,
                   0.10 to 0.99, at most two decimals (0.8 = 0.80).
  --distance D     distance of the camera from the object plane in pixels,
                   an integer from 0 to 500.
  --shift N        how far the object has moved, in its own pixels, an
                   integer from 0 to 1020. Shift 0 is the start frame
                   (camera time 0); any other shift uses the camera time
                   round(N / (v/c * gamma)) of the animation.
  --out FILE       the picture to write; the format follows the extension:
                   .png, .bmp (24-bit) or .ppm. An existing file is replaced.
  --help           show this text.

Options may also be written as --name=value.
Exit status: 0 on success, 2 on bad input or when FILE cannot be written;
then nothing is written.

Example:
  relcam-render --object bike --speed 0.80 --distance 40 --shift 500 --out frame.png
)";
}

}  // namespace relcam
