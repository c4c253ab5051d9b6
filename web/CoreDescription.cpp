/*
 * Builds one JSON text by joining strings, without a JSON library. The helpers turn name tables,
 * number lists and setting ranges into finished arrays or objects, and CoreDescription::Json puts
 * them under the top-level keys on its first call. Texts from ContentJson, LessonDescription and
 * WebWorksheet are inserted as they come, so those must already be complete JSON values. Array
 * positions and the numbers beside names follow the C++ tables, so reordering a table changes what
 * the page reads.
 */
#include "web/CoreDescription.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "assets/PictureSet.h"
#include "content/ContentJson.h"
#include "content/ObjectCatalogue.h"
#include "imaging/Geometry.h"
#include "imaging/ViewKind.h"
#include "lesson/Setting.h"
#include "lesson/SpacetimeDiagram.h"
#include "pictureio/PictureFormat.h"
#include "simulation/Controls.h"
#include "simulation/Simulation.h"
#include "solid/SolidObject.h"
#include "web/BindingName.h"
#include "web/LessonDescription.h"
#include "web/OwnPicture.h"
#include "web/WebApp.h"
#include "web/WebRunPlot.h"
#include "web/WebSpacetime.h"
#include "web/WebWorksheet.h"

namespace relcam {

namespace {

// The names are identifiers and file stems: no quotes or backslashes.
void AppendString(std::string& json, std::string_view text) {
    json += '"';
    json += text;
    json += '"';
}

template <typename List>
std::string NumberList(const List& values) {
    std::string json = "[";
    for (const auto value : values) {
        // The text starts as the bracket alone, so a size above 1 means that an element stands
        // before this one and a comma is due: 1, 2, 5 gives [1,2,5], and an empty list gives [].
        if (json.size() > 1) json += ',';
        json += std::to_string(value);
    }
    return json + "]";
}

// {"name": value, ...} of an enum's binding names.
template <typename Enum, std::size_t Count>
std::string IndexObject(const std::array<BindingName<Enum>, Count>& names) {
    std::string json = "{";
    for (const BindingName<Enum>& entry : names) {
        if (json.size() > 1) json += ',';
        AppendString(json, entry.name);
        // A scoped enum does not convert to a number by itself, hence the cast. OwnPicture's
        // CheckField::kWidth, third in its enum, comes out as "width":2.
        json += ':' + std::to_string(static_cast<int>(entry.value));
    }
    return json + "}";
}

// A name's position in the array is its index in kViewKinds, the number by which painter_paint
// takes a view, so the order must stay that of the table.
std::string ViewNames() {
    std::string json = "[";
    for (const ViewKind view : kViewKinds) {
        if (json.size() > 1) json += ',';
        AppendString(json, ViewKindName(view));
    }
    return json + "]";
}

// A name's position is its index in kBuiltInSolids, the number FramePainter::SetSolid accepts.
std::string SolidNames() {
    std::string json = "[";
    for (const BuiltInSolid solid : kBuiltInSolids) {
        if (json.size() > 1) json += ',';
        AppendString(json, BuiltInSolidName(solid));
    }
    return json + "]";
}

// The lesson's settings: {"name": {"index": i, "minimum": …, "maximum": …,
// "start": …}, …}, the names and ranges of lesson/Setting.h.
std::string SettingsJson() {
    std::string json = "{";
    for (std::size_t index = 0; index < kSettingCount; ++index) {
        if (json.size() > 1) json += ',';
        AppendString(json, kSettingNames[index]);
        // Names and ranges are two parallel tables: entry i of both must describe the same
        // setting. The index is written out as well, so the page can look a setting up by name and
        // need not rely on the order of the object's members.
        const SettingRange& range = kSettingRanges[index];
        json += ":{\"index\":" + std::to_string(index) +
                ",\"minimum\":" + std::to_string(range.minimum) +
                ",\"maximum\":" + std::to_string(range.maximum) +
                ",\"start\":" + std::to_string(range.start) + '}';
    }
    return json + "}";
}

// The fixed pictures come first and the catalogue's objects follow, so with n fixed names object i
// stands at position n + i. Adding a fixed name therefore moves the objects' positions up by one.
std::string PictureNames() {
    std::string json = "[";
    for (const std::string_view name : WebApp::kFixedPictureNames) {
        if (json.size() > 1) json += ',';
        AppendString(json, name);
    }
    for (const ObjectEntry& object : ObjectCatalogue::kObjects) {
        // No test for a first element here: the comma relies on kFixedPictureNames having written
        // at least one name before it.
        json += ',';
        AppendString(json, object.name);
    }
    return json + "]";
}

std::string ControlsJson() {
    using namespace geometry;
    // Takes the value as finished JSON and adds no quotes to it, so it serves numbers and arrays
    // alike: the name views with the value [] gives "views":[].
    const auto field = [](std::string_view name, const std::string& value) {
        std::string json;
        AppendString(json, name);
        return json + ':' + value;
    };
    const auto number = [&field](std::string_view name, int value) {
        return field(name, std::to_string(value));
    };
    // The commas are written by hand between the members; a new member needs one towards its
    // neighbour, and the last has none before the closing brace.
    return "{" + number("speedMinimum", controls::kSpeedMinimum) + ',' +
           number("speedMaximum", controls::kSpeedMaximum) + ',' +
           number("speedInitial", controls::kSpeedInitial) + ',' +
           number("speedPositionsPerLightSpeed", controls::kSpeedPositionsPerLightSpeed) + ',' +
           number("distanceMinimum", controls::kDistanceMinimum) + ',' +
           number("distanceMaximum", controls::kDistanceMaximum) + ',' +
           number("distanceInitial", controls::kDistanceInitial) + ',' +
           number("shiftMinimum", controls::kShiftMinimum) + ',' +
           number("shiftMaximum", controls::kShiftMaximum) + ',' +
           number("shiftInitial", controls::kShiftInitial) + ',' +
           field("stepWidths", NumberList(controls::kStepWidths)) + ',' +
           number("defaultStepWidth", controls::kDefaultStepWidth) + ',' +
           field("slowdowns", NumberList(controls::kSlowdowns)) + ',' +
           number("defaultSlowdown", controls::kDefaultSlowdown) + ',' +
           number("endOfRunShift", controls::kEndOfRunShift) + ',' +
           number("largestRunShift", controls::kLargestRunShift) + ',' +
           number("parkingShift", Simulation::kParkingShift) + ',' +
           number("frameWidth", kFrameWidth) + ',' + number("frameHeight", kFrameHeight) + ',' +
           number("objectWidth", kObjectWidth) + ',' + number("objectHeight", kObjectHeight) + ',' +
           number("infoWidth", PictureSet::kInfoWidth) + ',' +
           number("infoHeight", PictureSet::kInfoHeight) + ',' +
           number("cameraColumn", kCameraColumn) + ',' + number("cameraRow", kCameraRow) + ',' +
           field("views", ViewNames()) + ',' + field("solids", SolidNames()) + "}";
}

}  // namespace

// The text is built once, at the first call, and the returned reference stays valid until the
// program ends, so a caller may use c_str() on it without keeping a copy.
const std::string& CoreDescription::Json() {
    static const std::string json = [] {
        std::string text = "{\"controls\":" + ControlsJson() + ",\"content\":" + ContentJson() +
                           ",\"captionContext\":";
        // AppendString extends its argument in place and returns nothing, so the concatenation is
        // broken off here and taken up again in the return.
        AppendString(text, ObjectCatalogue::kCaptionContext);
        // Literals that start a section carry the comma before it, so a section can be put between
        // two others without touching them. The groups typed, runPlot, spacetime and ownPicture
        // open a brace of their own inside the literal and need the separate closing one at their
        // end.
        return text + ",\"pictures\":" + PictureNames() +
               ",\"surfaces\":" + IndexObject(WebApp::kSurfaceNames) +
               ",\"status\":" + IndexObject(kStatusFieldNames) + ",\"settings\":" + SettingsJson() +
               ",\"typed\":{\"fields\":" + IndexObject(kTypedFieldNames) +
               ",\"refusals\":" + IndexObject(kTypedRefusalNames) + "}" +
               ",\"reading\":" + IndexObject(kReadingFieldNames) +
               ",\"lessons\":" + LessonDescription::Json() +
               ",\"runPlot\":{\"fields\":" + IndexObject(kRunPlotFieldNames) +
               ",\"valuesPerRow\":" + std::to_string(WebRunPlot::kValuesPerRow) + "}" +
               ",\"spacetime\":{\"fields\":" + IndexObject(kSpacetimeFieldNames) +
               ",\"conePoints\":" + std::to_string(SpacetimeDiagram::kConePoints) +
               ",\"intervalPoints\":" + std::to_string(SpacetimeDiagram::kIntervalPoints) +
               ",\"seenInterval\":" + std::to_string(WebSpacetime::kSeenInterval) + "}" +
               ",\"ownPicture\":{\"maxFileBytes\":" + std::to_string(PictureFormat::kMaxFileBytes) +
               ",\"verdicts\":" + IndexObject(OwnPicture::kVerdictNames) +
               ",\"kinds\":" + IndexObject(OwnPicture::kKindNames) +
               ",\"checkFields\":" + IndexObject(OwnPicture::kCheckFieldNames) + "}" +
               ",\"sheet\":" + WebWorksheet::SourcesJson() + "}";
    }();
    return json;
}

}  // namespace relcam
