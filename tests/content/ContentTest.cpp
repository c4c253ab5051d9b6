/*
 * Checks the JSON text that ContentJson() gives the page against the C++ tables and constants it
 * must agree with. A fixture parses the text before each of its tests, which then compare one
 * member of it: lists entry by entry in table order, groups of limits and notes as whole objects,
 * so that a surplus or missing member fails as well as a wrong value. The tests without the
 * fixture check what lookups by name rest on: that a catalogue name leads back to its own entry,
 * and that different key actions have different names.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/ContentJson.h"
#include "content/FormGeometry.h"
#include "content/FrameNotes.h"
#include "content/KeyTable.h"
#include "content/ObjectCatalogue.h"
#include "content/PictureLimits.h"

namespace relcam {
namespace {

// IndexOf gives an optional, so a name that is not found fails the comparison too. Two entries of
// one name would also fail, since one lookup cannot give both indices.
TEST(ObjectCatalogue, EveryNameFindsItsOwnEntryAndNothingElseMatches) {
    for (std::size_t index = 0; index < ObjectCatalogue::kCount; ++index) {
        EXPECT_EQ(ObjectCatalogue::IndexOf(ObjectCatalogue::kObjects[index].name), index);
    }
    // The match must be exact, without folding case or trimming: "Bike" and "bike " count as
    // unknown names, and so does the empty one.
    for (const std::string_view other : {"", "Bike", "bike ", "rods", "info", "background"}) {
        EXPECT_FALSE(ObjectCatalogue::IndexOf(other).has_value()) << other;
    }
}

// The page parses this with JSON.parse and takes every value as it comes:
// parsed the same way here, each must be the C++ constant it stands for.
class ContentJsonTest : public testing::Test {
  protected:
    // A failed ASSERT here ends SetUp and makes googletest skip the test's body, so the tests
    // below may rely on a parsed object. Text that does not parse throws, and is then printed
    // whole.
    void SetUp() override {
        ASSERT_NO_THROW(content_ = nlohmann::json::parse(ContentJson())) << ContentJson();
        ASSERT_TRUE(content_.is_object());
    }

    // Parsed anew for each test, as googletest builds a fixture object for each.
    nlohmann::json content_;
};

// Compared as sets, so a new top-level member fails here until it is added to the list.
TEST_F(ContentJsonTest, HoldsWhatThePageReadsAndNothingElse) {
    std::set<std::string> names;
    for (const auto& [name, value] : content_.items()) names.insert(name);
    EXPECT_EQ(names,
              (std::set<std::string>{"objects", "zoomFactors", "ownPictureMaxPixels", "svgLimits",
                                     "decodeLimits", "keys", "notes", "layout"}));
}

// The notes' German words, which the page translates as the window does.
TEST_F(ContentJsonTest, GivesTheFrameNotesWords) {
    // Equality of JSON objects ignores the order of their members but not their number.
    EXPECT_EQ(content_.at("notes"),
              (nlohmann::json{{"context", FrameNotes::kContext},
                              {"skyViewUndefined", FrameNotes::kSkyViewUndefined}}));
}

TEST_F(ContentJsonTest, ListsTheCataloguesObjectsInTheChoicesOrder) {
    const nlohmann::json& objects = content_.at("objects");
    // Fatal, because objects.at(index) would throw past the end of a shorter list.
    ASSERT_EQ(objects.size(), ObjectCatalogue::kCount);
    for (std::size_t index = 0; index < ObjectCatalogue::kCount; ++index) {
        const ObjectEntry& entry = ObjectCatalogue::kObjects[index];
        const nlohmann::json& object = objects.at(index);
        // Three members in all, and the three at() calls below throw for a missing one: together
        // they admit exactly name, caption and title.
        EXPECT_EQ(object.size(), 3U) << object;
        EXPECT_EQ(object.at("name").get<std::string>(), entry.name);
        EXPECT_EQ(object.at("caption").get<std::string>(), entry.caption);
        EXPECT_EQ(object.at("title").get<std::string>(), entry.title);
    }
}

// Exactly, so that the page zooms and checks pictures as the window does.
TEST_F(ContentJsonTest, GivesTheZoomStepsAndThePicturesLimitsExactly) {
    // Compared as doubles without a tolerance: the text must carry enough digits to give back the
    // same double. A third written as 0.333333 would fail.
    const auto zoomFactors = content_.at("zoomFactors").get<std::vector<double>>();
    EXPECT_EQ(zoomFactors,
              std::vector<double>(form::kZoomFactors.begin(), form::kZoomFactors.end()));
    EXPECT_EQ(content_.at("ownPictureMaxPixels").get<std::int64_t>(), limits::kMaxOwnPicturePixels);
    EXPECT_EQ(content_.at("svgLimits"),
              (nlohmann::json{{"bytes", limits::kMaxSvgBytes},
                              {"elements", limits::kMaxSvgElements},
                              {"depth", limits::kMaxSvgDepth},
                              {"useNesting", limits::kMaxSvgUseNesting},
                              {"timeLimitMs", limits::kSvgTimeLimitMs},
                              {"embeddedPixels", limits::kMaxSvgEmbeddedPixels}}));
    EXPECT_EQ(content_.at("decodeLimits"),
              (nlohmann::json{{"bytes", limits::kMaxDecodeBytes},
                              {"pngMetadataBytes", limits::kMaxPngMetadataBytes},
                              {"jpegScans", limits::kMaxJpegScans}}));
}

TEST_F(ContentJsonTest, ListsEveryKeyWithItsActionsNameInTheTablesOrder) {
    // This local name does not get in the way of the namespace: before :: only namespaces and
    // types are looked up, so keys::kKeyBindings still means the table.
    const nlohmann::json& keys = content_.at("keys");
    ASSERT_EQ(keys.size(), keys::kKeyBindings.size());
    for (std::size_t index = 0; index < keys.size(); ++index) {
        const keys::KeyBinding& binding = keys::kKeyBindings[index];
        EXPECT_EQ(keys.at(index), (nlohmann::json{{"key", binding.key},
                                                  {"action", keys::KeyActionName(binding.action)},
                                                  {"description", binding.description}}));
    }
}

// The layout value of each kind, as the page places its controls.
nlohmann::json Expected(form::Rect rect) {
    // Braces around plain numbers make a JSON array, here of four; only pairs that begin with a
    // string would make an object.
    return {rect.left, rect.top, rect.width, rect.height};
}
nlohmann::json Expected(form::Point point) {
    return {point.left, point.top};
}
nlohmann::json Expected(form::Size size) {
    return {size.width, size.height};
}
nlohmann::json Expected(form::Rgb colour) {
    return {colour.red, colour.green, colour.blue};
}
// Without braces, which would make an array of one number.
nlohmann::json Expected(int value) {
    return value;
}

// The number type is asked for separately because equality would not show it: the JSON library
// compares by value, so 5.0 equals 5.
TEST_F(ContentJsonTest, GivesTheLayoutsValuesAsWholeNumbers) {
    const nlohmann::json& layout = content_.at("layout");
    ASSERT_TRUE(layout.is_object());
    for (const auto& [name, value] : layout.items()) {
        // An array is a point or size (2 numbers), a colour (3) or a rectangle (4); a single
        // number stands bare.
        if (value.is_array()) {
            EXPECT_GE(value.size(), 2U) << name;
            EXPECT_LE(value.size(), 4U) << name;
            for (const nlohmann::json& number : value) {
                EXPECT_TRUE(number.is_number_integer()) << name << ": " << value;
            }
        } else {
            EXPECT_TRUE(value.is_number_integer()) << name << ": " << value;
        }
    }
    // Each kind of value, the window's first entry and the last.
    const std::pair<std::string, nlohmann::json> cases[] = {
        {"kForm", Expected(form::kForm)},
        {"kDarkGrey", Expected(form::kDarkGrey)},
        {"kButton3", Expected(form::kButton3)},
        {"kCommandButtonSize", Expected(form::kCommandButtonSize)},
        {"kStepForwardButton", Expected(form::kStepForwardButton)},
        {"kTempoChoice", Expected(form::kTempoChoice)},
        {"kInitialFrameScroll", Expected(form::kInitialFrameScroll)},
        {"kLargeStep", Expected(form::kLargeStep)},
    };
    // The overload of Expected picked by each constant's type settles the form its JSON value must
    // have.
    for (const auto& [name, expected] : cases) {
        ASSERT_TRUE(layout.contains(name)) << name;
        EXPECT_EQ(layout.at(name), expected) << name;
    }
}

// The page finds a key's action by its name: two actions of one name would
// make one key do the other's work.
TEST(KeyTable, EveryActionOfTheTableHasANameOfItsOwn) {
    for (const keys::KeyBinding& binding : keys::kKeyBindings) {
        // Asked separately, since a single action with an empty name would pass the comparison of
        // pairs below.
        EXPECT_FALSE(keys::KeyActionName(binding.action).empty()) << binding.key;
        for (const keys::KeyBinding& other : keys::kKeyBindings) {
            // Holds in both directions: several keys may share an action and then share its name,
            // while two actions both named "x" give false against true and fail.
            EXPECT_EQ(binding.action == other.action,
                      keys::KeyActionName(binding.action) == keys::KeyActionName(other.action))
                << binding.key << " and " << other.key;
        }
    }
}

}  // namespace
}  // namespace relcam
