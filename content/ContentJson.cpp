/*
 * Builds one JSON text by appending to a single string, from compile-time tables of objects,
 * limits, key bindings, notes and window geometry. ContentJson writes the braces, member names and
 * commas itself, while two small helpers write the numbers and quoted texts. Geometry first passes
 * through a table of Entry values, which flattens rectangles, points, sizes, colours and plain
 * integers into one shape that a single loop can print. Nothing checks the finished text, so a new
 * member must keep the punctuation around it valid.
 */
#include "content/ContentJson.h"

#include <cstdio>
#include <string_view>

#include "content/FormGeometry.h"
#include "content/FrameNotes.h"
#include "content/KeyTable.h"
#include "content/ObjectCatalogue.h"
#include "content/PictureLimits.h"

namespace relcam {

namespace {

// One named layout value as a JSON array of integers (or one integer).
struct Entry {
    // The overloads let the table below name a constant without stating its kind: the type picks
    // the constructor, which fixes the order of the numbers and how many are written. They are not
    // constexpr, so the table may be filled only during program start-up, and a static initializer
    // in another source file must not count on it.
    Entry(std::string_view entryName, form::Rect rect)
        : name(entryName), values{rect.left, rect.top, rect.width, rect.height}, count(4) {}
    Entry(std::string_view entryName, form::Point point)
        : name(entryName), values{point.left, point.top}, count(2) {}
    Entry(std::string_view entryName, form::Size size)
        : name(entryName), values{size.width, size.height}, count(2) {}
    Entry(std::string_view entryName, form::Rgb colour)
        : name(entryName), values{colour.red, colour.green, colour.blue}, count(3) {}
    // Count 0 marks a bare number and does not mean that there is no value: the number is in
    // values[0].
    Entry(std::string_view entryName, int value) : name(entryName), values{value}, count(0) {}

    // A view and not a copy: the table passes string literals, which live as long as the program.
    std::string_view name;
    // Holds the longest form, a rectangle. Shorter forms leave the rest zero, and count keeps
    // those zeros out of the JSON.
    int values[4];
    // 0: a plain number, not an array.
    int count;
};

// Every layout value the page places its controls by.
const Entry kLayoutEntries[] = {
    Entry("kForm", form::kForm),
    Entry("kDarkGrey", form::kDarkGrey),
    Entry("kPanelGrey", form::kPanelGrey),
    Entry("kGray", form::kGray),
    Entry("kWhite", form::kWhite),
    Entry("kBlack", form::kBlack),
    Entry("kEtchShadow", form::kEtchShadow),
    Entry("kEtchHighlight", form::kEtchHighlight),
    Entry("kSmallFontPixels", form::kSmallFontPixels),
    Entry("kLargeFontPixels", form::kLargeFontPixels),
    Entry("kImage3", form::kImage3),
    Entry("kImage4", form::kImage4),
    Entry("kImage5", form::kImage5),
    Entry("kImage6", form::kImage6),
    Entry("kImage7", form::kImage7),
    Entry("kPanel5", form::kPanel5),
    Entry("kCommandButtonSize", form::kCommandButtonSize),
    Entry("kButton1", form::kButton1),
    Entry("kButton4", form::kButton4),
    Entry("kButton3", form::kButton3),
    Entry("kButton5", form::kButton5),
    Entry("kButton2", form::kButton2),
    Entry("kButton6", form::kButton6),
    Entry("kStepBackButton", form::kStepBackButton),
    Entry("kStepForwardButton", form::kStepForwardButton),
    Entry("kPresentationButton", form::kPresentationButton),
    Entry("kScrollBox1", form::kScrollBox1),
    Entry("kFrameArea", form::kFrameArea),
    Entry("kInitialFrameScroll", form::kInitialFrameScroll),
    Entry("kPanel6", form::kPanel6),
    Entry("kImage2", form::kImage2),
    Entry("kShape1", form::kShape1),
    Entry("kShapePenWidth", form::kShapePenWidth),
    Entry("kLabel5", form::kLabel5),
    Entry("kGroupBox1", form::kGroupBox1),
    Entry("kGroupBox2", form::kGroupBox2),
    Entry("kGroupBox3", form::kGroupBox3),
    Entry("kGroupBox4", form::kGroupBox4),
    Entry("kGroupCaptionLeft", form::kGroupCaptionLeft),
    Entry("kRadioButton1", form::kRadioButton1),
    Entry("kRadioButton2", form::kRadioButton2),
    Entry("kRadioButton8", form::kRadioButton8),
    Entry("kRadioButton9", form::kRadioButton9),
    Entry("kRadioButton10", form::kRadioButton10),
    Entry("kSettingScrollBar", form::kSettingScrollBar),
    Entry("kSettingEdit", form::kSettingEdit),
    Entry("kSolidNote", form::kSolidNote),
    Entry("kStepButtonSize", form::kStepButtonSize),
    Entry("kRadioButton3", form::kRadioButton3),
    Entry("kRadioButton4", form::kRadioButton4),
    Entry("kRadioButton5", form::kRadioButton5),
    Entry("kRadioButton6", form::kRadioButton6),
    Entry("kRadioButton7", form::kRadioButton7),
    Entry("kPanel2", form::kPanel2),
    Entry("kLabel2", form::kLabel2),
    Entry("kButton8", form::kButton8),
    Entry("kScrollBar3", form::kScrollBar3),
    Entry("kShiftEdit", form::kShiftEdit),
    Entry("kPanel1", form::kPanel1),
    Entry("kImage8", form::kImage8),
    Entry("kLabel1", form::kLabel1),
    Entry("kButton7", form::kButton7),
    Entry("kInfoPartButton", form::kInfoPartButton),
    Entry("kLessonList", form::kLessonList),
    Entry("kViewGroup", form::kViewGroup),
    Entry("kViewChoice1", form::kViewChoice1),
    Entry("kViewChoiceSpacing", form::kViewChoiceSpacing),
    Entry("kComparisonCheck", form::kComparisonCheck),
    Entry("kComparisonChoice", form::kComparisonChoice),
    Entry("kOwnPictureButton", form::kOwnPictureButton),
    Entry("kSaveButton", form::kSaveButton),
    Entry("kRunExportButton", form::kRunExportButton),
    Entry("kWorksheetButton", form::kWorksheetButton),
    Entry("kZoomLabel", form::kZoomLabel),
    Entry("kZoomOutButton", form::kZoomOutButton),
    Entry("kZoomResetButton", form::kZoomResetButton),
    Entry("kZoomInButton", form::kZoomInButton),
    Entry("kTempoLabel", form::kTempoLabel),
    Entry("kTempoChoice", form::kTempoChoice),
    Entry("kReadoutGroup", form::kReadoutGroup),
    Entry("kReadoutTop", form::kReadoutTop),
    Entry("kReadoutSpacing", form::kReadoutSpacing),
    Entry("kReadoutLabelLeft", form::kReadoutLabelLeft),
    Entry("kReadoutLabelWidth", form::kReadoutLabelWidth),
    Entry("kReadoutValueLeft", form::kReadoutValueLeft),
    Entry("kReadoutValueWidth", form::kReadoutValueWidth),
    Entry("kReadoutHeight", form::kReadoutHeight),
    Entry("kComparisonBox", form::kComparisonBox),
    Entry("kLanguageGroup", form::kLanguageGroup),
    Entry("kLanguageChoice1", form::kLanguageChoice1),
    Entry("kLanguageChoiceSpacing", form::kLanguageChoiceSpacing),
    Entry("kSmallStep", form::kSmallStep),
    Entry("kLargeStep", form::kLargeStep),
};

// %.17g gives every double exactly enough digits to read back the same
// value; integers and the zoom factors come out in their short forms.
void AppendNumber(std::string& json, double value) {
    // The longest finite result has 24 characters (sign, 17 digits, point and an exponent such as
    // e+308), 25 with the terminator, so snprintf never cuts a number short here.
    constexpr std::size_t kDigits = 32;
    char digits[kDigits];
    const int length = std::snprintf(digits, kDigits, "%.17g", value);
    // Appends by length, which leaves out the terminating zero. An infinity or a NaN would come
    // out as a word that JSON does not know, so callers must pass finite values.
    json.append(digits, static_cast<std::size_t>(length));
}

// The texts are plain German captions and key names without quotes or
// backslashes.
void AppendString(std::string& json, std::string_view text) {
    // Text is copied byte for byte with no escaping, so a quote, backslash or control character in
    // a table would break the whole document. Umlauts pass through as the compiler encoded them.
    json += '"';
    json += text;
    json += '"';
}

}  // namespace

std::string ContentJson() {
    std::string json = "{\"objects\":[";
    for (const ObjectEntry& object : ObjectCatalogue::kObjects) {
        // The opening bracket is the last character only before the first element, because each
        // finished one ends in a brace. The test therefore needs no index, but a space written
        // after the bracket would defeat it.
        if (json.back() != '[') json += ',';
        json += "{\"name\":";
        AppendString(json, object.name);
        json += ",\"caption\":";
        // Caption and title are C strings, measured up to their terminating zero on conversion to
        // a view, so neither may be null in the catalogue.
        AppendString(json, object.caption);
        json += ",\"title\":";
        AppendString(json, object.title);
        json += '}';
    }
    json += "],\"zoomFactors\":[";
    for (const double factor : form::kZoomFactors) {
        if (json.back() != '[') json += ',';
        AppendNumber(json, factor);
    }
    json += "],\"ownPictureMaxPixels\":";
    // The 64-bit limits are cast to double for the shared number writer. Integers up to 2^53
    // survive this exactly, and %.17g prints 50000000 without an exponent.
    AppendNumber(json, static_cast<double>(limits::kMaxOwnPicturePixels));
    json += ",\"svgLimits\":{\"bytes\":";
    AppendNumber(json, static_cast<double>(limits::kMaxSvgBytes));
    json += ",\"elements\":";
    AppendNumber(json, static_cast<double>(limits::kMaxSvgElements));
    json += ",\"depth\":";
    AppendNumber(json, limits::kMaxSvgDepth);
    json += ",\"useNesting\":";
    AppendNumber(json, limits::kMaxSvgUseNesting);
    json += ",\"timeLimitMs\":";
    // Derived as 4 seconds times 1000, so the page reads 4000.
    AppendNumber(json, limits::kSvgTimeLimitMs);
    json += ",\"embeddedPixels\":";
    AppendNumber(json, static_cast<double>(limits::kMaxSvgEmbeddedPixels));
    json += "},\"decodeLimits\":{\"bytes\":";
    AppendNumber(json, static_cast<double>(limits::kMaxDecodeBytes));
    json += ",\"pngMetadataBytes\":";
    AppendNumber(json, static_cast<double>(limits::kMaxPngMetadataBytes));
    json += ",\"jpegScans\":";
    AppendNumber(json, static_cast<double>(limits::kMaxJpegScans));
    json += '}';
    json += ",\"keys\":[";
    for (const keys::KeyBinding& binding : keys::kKeyBindings) {
        if (json.back() != '[') json += ',';
        json += "{\"key\":";
        AppendString(json, binding.key);
        json += ",\"action\":";
        // Writes the action's name instead of its enum value, so reordering KeyAction leaves the
        // JSON unchanged. An enumerator without a case there would yield an empty name. Several
        // keys may share an action: "PgDown" and "." both give "step-forward".
        AppendString(json, keys::KeyActionName(binding.action));
        json += ",\"description\":";
        AppendString(json, binding.description);
        json += '}';
    }
    json += ']';
    json += ",\"notes\":{\"context\":";
    AppendString(json, FrameNotes::kContext);
    json += ",\"skyViewUndefined\":";
    AppendString(json, FrameNotes::kSkyViewUndefined);
    json += '}';
    json += ",\"layout\":{";
    for (const Entry& entry : kLayoutEntries) {
        // Same comma rule as for the arrays, with the brace as the mark: a finished entry ends in
        // a digit or a closing bracket.
        if (json.back() != '{') json += ',';
        AppendString(json, entry.name);
        json += ':';
        // A plain number skips the brackets: kSmallFontPixels becomes "kSmallFontPixels":11,
        // whereas kButton1 becomes "kButton1":[30,32].
        if (entry.count == 0) {
            AppendNumber(json, entry.values[0]);
            continue;
        }
        json += '[';
        for (int index = 0; index < entry.count; ++index) {
            if (index > 0) json += ',';
            AppendNumber(json, entry.values[index]);
        }
        json += ']';
    }
    // Closes the layout and then the outer object, so further top-level members belong before the
    // layout or between these two braces.
    json += "}}";
    return json;
}

}  // namespace relcam
