/*
 * Draws a worksheet from texts, an object picture or a built-in solid, and turns the result into
 * JSON for the page operations and RGB bytes for the pictures. Texts arrive one at a time:
 * TextBuffer provides room, the caller fills it, and SetText stores the content under an index.
 * Draw then uses the stored wording and title and keeps the finished drawing, which PictureRgb
 * reads until the next Draw. SourcesJson stands apart from this sequence and lists the source
 * texts of both kinds of sheet with their contexts.
 */
#include "web/WebWorksheet.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdio>
#include <span>
#include <type_traits>
#include <variant>

#include "imaging/Geometry.h"
#include "imaging/ViewKind.h"
#include "solid/SolidObject.h"

namespace relcam {

namespace {

using namespace sheet;

// Marks the texts that both kinds of sheet share; SourcesJson puts them under this context in both
// lists.
constexpr char kSharedContext[] = "relcam::SheetSkeleton";

void AppendString(std::string& json, std::string_view text) {
    json += '"';
    for (const char character : text) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control
        // characters below. As unsigned values they are copied unchanged, which keeps UTF-8
        // sequences whole.
        const auto byte = static_cast<unsigned char>(character);
        if (character == '"' || character == '\\') {
            json += '\\';
            json += character;
        } else if (byte < 0x20) {
            constexpr int kEscape = 8;  // "\u001f" and its terminator
            char escape[kEscape];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            json += escape;
        } else {
            json += character;
        }
    }
    json += '"';
}

// Millimetres to a tenth of a micrometre and more: the PDF's points round
// far coarser.
void AppendNumber(std::string& json, double value) {
    constexpr int kDigits = 32;
    char digits[kDigits];
    // Ten significant digits, without trailing zeros: 210.0 gives 210 and a third gives
    // 0.3333333333. Even with a sign and a three-digit exponent the result fits the buffer.
    std::snprintf(digits, sizeof digits, "%.10g", value);
    json += digits;
}

// Starts with a comma, so the object must already have a member; the operations see to that by
// writing "kind" first. The name is written without escaping and must not need any.
void AppendField(std::string& json, std::string_view name, double value) {
    json += ",\"";
    json += name;
    json += "\":";
    AppendNumber(json, value);
}

void AppendOperation(std::string& json, const SheetOperation& operation) {
    // The generic lambda is compiled once for each alternative of the operation, and the branch is
    // chosen at compile time. The last branch takes whatever the others don't name, so a new
    // alternative needs its own branch above it.
    std::visit(
        [&json](const auto& drawn) {
            using Drawn = std::decay_t<decltype(drawn)>;
            if constexpr (std::is_same_v<Drawn, SheetTextRun>) {
                json += "{\"kind\":\"text\"";
                AppendField(json, "x", drawn.x);
                AppendField(json, "baseline", drawn.baseline);
                AppendField(json, "points", drawn.points);
                json += drawn.bold ? ",\"bold\":true,\"text\":" : ",\"bold\":false,\"text\":";
                AppendString(json, drawn.text);
            } else if constexpr (std::is_same_v<Drawn, SheetRule>) {
                json += "{\"kind\":\"rule\"";
                AppendField(json, "x1", drawn.from.x);
                AppendField(json, "y1", drawn.from.y);
                AppendField(json, "x2", drawn.to.x);
                AppendField(json, "y2", drawn.to.y);
                AppendField(json, "width", drawn.width);
            } else if constexpr (std::is_same_v<Drawn, SheetBox>) {
                json += "{\"kind\":\"box\"";
                AppendField(json, "x", drawn.x);
                AppendField(json, "y", drawn.y);
                AppendField(json, "width", drawn.width);
                AppendField(json, "height", drawn.height);
                AppendField(json, "lineWidth", drawn.lineWidth);
                json += drawn.filled ? ",\"filled\":true" : ",\"filled\":false";
            } else if constexpr (std::is_same_v<Drawn, SheetTriangle>) {
                json += "{\"kind\":\"triangle\",\"corners\":[";
                // The corners form one flat list, x before y: (1,2), (3,4), (5,6) become
                // [1,2,3,4,5,6].
                for (const SheetPoint& corner : drawn.corners) {
                    if (json.back() != '[') json += ',';
                    AppendNumber(json, corner.x);
                    json += ',';
                    AppendNumber(json, corner.y);
                }
                json += ']';
            } else {
                json += "{\"kind\":\"picture\"";
                AppendField(json, "x", drawn.x);
                AppendField(json, "y", drawn.y);
                AppendField(json, "width", drawn.width);
                AppendField(json, "height", drawn.height);
                AppendField(json, "picture", static_cast<double>(drawn.picture));
            }
            json += '}';
        },
        operation);
}

std::string DrawingJson(const SheetDrawing& drawing) {
    std::string json = "{\"title\":";
    AppendString(json, drawing.Title());
    json += ",\"pages\":[";
    for (const std::vector<SheetOperation>& page : drawing.Pages()) {
        // A last character of '[' means the list is still empty and needs no comma. This works for
        // pages and operations alike, since a finished element ends in ']' or '}'.
        if (json.back() != '[') json += ',';
        json += '[';
        for (const SheetOperation& operation : page) {
            if (json.back() != '[') json += ',';
            AppendOperation(json, operation);
        }
        json += ']';
    }
    json += "],\"pictures\":[";
    // Only the sizes go into the JSON; the pixels are fetched one picture at a time through
    // PictureRgb, by the position in this list.
    for (const Raster& picture : drawing.Pictures()) {
        if (json.back() != '[') json += ',';
        json += "{\"width\":" + std::to_string(picture.Width()) +
                ",\"height\":" + std::to_string(picture.Height()) + '}';
    }
    return json + "]}";
}

}  // namespace

WebWorksheet::WebWorksheet() : objectPicture_(geometry::kObjectWidth, geometry::kObjectHeight) {}

char* WebWorksheet::TextBuffer(int bytes) {
    // A negative size gives an empty buffer. The size should be the text's exact byte count,
    // because SetText takes the whole buffer, including any zero bytes left unfilled.
    buffer_.assign(static_cast<std::size_t>(bytes > 0 ? bytes : 0), '\0');
    return buffer_.data();
}

void WebWorksheet::SetText(bool rotation, int index) {
    const std::span<std::string> texts = rotation ? std::span<std::string>(rotationWording_.texts)
                                                  : std::span<std::string>(wording_.texts);
    // The index just past the last text stands for the title: with 12 texts, 0 to 11 are texts, 12
    // is the title and 13 is ignored. A negative index turns into a huge unsigned value and is
    // ignored too. The title is shared by both kinds of sheet.
    const auto at = static_cast<std::size_t>(index);
    if (at < texts.size()) {
        texts[at] = buffer_;
    } else if (at == texts.size()) {
        title_ = buffer_;
    }
}

// Returns 0 when the sheet was drawn, otherwise the failure's kind as a number. The view and the
// solid are checked here because they select table entries; the speed position and camera distance
// are passed on as given.
int WebWorksheet::Draw(int speedPosition, int cameraDistance, int view, bool gapFree, int solid,
                       bool decimalComma) {
    // The former result goes first, so after a failure PictureRgb returns null and no old JSON
    // remains.
    drawing_.reset();
    json_.clear();
    const std::optional<ViewKind> upper = ViewKindFromIndex(view);
    const bool picture = solid == -1;
    if (!upper || (!picture && (solid < 0 || solid >= static_cast<int>(kBuiltInSolids.size())))) {
        return static_cast<int>(WriteFailure::Kind::kInvalidSettings);
    }
    const Sampling sampling = gapFree ? Sampling::kArea : Sampling::kPoints;
    const SheetNumbers numbers{decimalComma ? ',' : '.'};
    // The worker is ended to cancel: nothing here needs the flag.
    const std::atomic<bool> never{false};
    // A starting value only: both branches below replace it.
    std::variant<SheetDrawing, WriteFailure> drawn =
        WriteFailure::Of(WriteFailure::Kind::kInvalidSettings);
    if (picture) {
        // The wording persists between calls while the decimal sign may change, so it is set for
        // each drawing.
        wording_.numbers = numbers;
        drawn = PictureSheet::Draw(
            {&objectPicture_, title_, speedPosition, cameraDistance, *upper, sampling}, wording_,
            never);
    } else {
        rotationWording_.numbers = numbers;
        drawn = RotationSheet::Draw(
            {SolidObject::BuiltIn(kBuiltInSolids[static_cast<std::size_t>(solid)]), title_,
             speedPosition, cameraDistance, *upper, sampling},
            rotationWording_, never);
    }
    if (const auto* failure = std::get_if<WriteFailure>(&drawn)) {
        return static_cast<int>(failure->kind);
    }
    // The drawing is moved into the member before the JSON is made, so the JSON and later
    // PictureRgb calls describe the same object.
    drawing_.emplace(std::move(std::get<SheetDrawing>(drawn)));
    json_ = DrawingJson(*drawing_);
    return 0;
}

const std::uint8_t* WebWorksheet::PictureRgb(int index) {
    if (!drawing_ || index < 0 || static_cast<std::size_t>(index) >= drawing_->Pictures().size()) {
        return nullptr;
    }
    const Raster& picture = drawing_->Pictures()[static_cast<std::size_t>(index)];
    constexpr std::size_t kRgbBytes = 3;
    // Three bytes per pixel, rows from y = 0 on without padding: in a picture 100 wide, pixel (2,
    // 1) starts at 3 * (1 * 100 + 2) = 306. The buffer is reused, so the next call overwrites the
    // bytes and may move them.
    rgb_.resize(static_cast<std::size_t>(picture.Width()) *
                static_cast<std::size_t>(picture.Height()) * kRgbBytes);
    std::size_t at = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Colour colour = picture.GetPixel(x, y);
            rgb_[at++] = colour.Red();
            rgb_[at++] = colour.Green();
            rgb_[at++] = colour.Blue();
        }
    }
    return rgb_.data();
}

std::string WebWorksheet::SourcesJson() {
    std::string json;
    const auto append = [&json](const char* context, std::span<const char* const> sources) {
        for (const char* source : sources) {
            // Needs a non-empty string, so the opening text must be written before the first
            // append. The same test lets two calls in a row extend one list, with a comma between
            // their entries.
            if (json.back() != '[') json += ',';
            json += "{\"context\":";
            AppendString(json, context);
            json += ",\"source\":";
            AppendString(json, source);
            json += '}';
        }
    };
    json += "{\"picture\":[";
    append(kSharedContext, SheetSkeleton::SharedSources());
    append(PictureSheet::kContext, PictureSheet::Sources());
    json += "],\"rotation\":[";
    append(kSharedContext, SheetSkeleton::SharedSources());
    append(RotationSheet::kContext, RotationSheet::Sources());
    json += "],\"objectTitleContext\":";
    AppendString(json, PictureSheet::kContext);
    json += ",\"solidTitles\":[";
    std::array<const char*, kBuiltInSolids.size()> titles{};
    // Keeps the order of kBuiltInSolids, so a title's position in the list is the solid number
    // that Draw takes.
    for (std::size_t solid = 0; solid < titles.size(); ++solid) {
        titles[solid] = RotationSheet::SolidTitleSource(kBuiltInSolids[solid]);
    }
    append(RotationSheet::kContext, titles);
    return json + "]}";
}

}  // namespace relcam
