/*
 * Checks the tables that the program shares with its page. Catalogue names must lead back to their
 * own index, the JSON text must be balanced and contain given passages word for word, and key
 * actions must have distinct names. The JSON is scanned as text and not parsed.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "content/ContentJson.h"
#include "content/KeyTable.h"
#include "content/ObjectCatalogue.h"

namespace relcam {
namespace {

TEST(ObjectCatalogue, EveryNameFindsItsOwnEntryAndNothingElseMatches) {
    for (std::size_t index = 0; index < ObjectCatalogue::kCount; ++index) {
        EXPECT_EQ(ObjectCatalogue::IndexOf(ObjectCatalogue::kObjects[index].name), index);
    }
    // Near misses: a capital letter, a trailing space, part of a longer name and the empty string
    // must all be refused, so matching is exact.
    for (const std::string_view other : {"", "Bike", "bike ", "rods", "info", "background"}) {
        EXPECT_FALSE(ObjectCatalogue::IndexOf(other).has_value()) << other;
    }
}

// The page parses this with JSON.parse; a lost bracket or comma would stop
// it before the first frame.
TEST(ContentJson, IsOneBalancedObjectWithTheFactsThePageReads) {
    const std::string json = ContentJson();
    int depth = 0;
    bool inString = false;
    for (const char character : json) {
        // Flips at every quote, so the scan relies on the strings containing no escaped quotes.
        // Brackets inside a string are skipped.
        if (character == '"') inString = !inString;
        if (inString) continue;
        if (character == '{' || character == '[') ++depth;
        if (character == '}' || character == ']') --depth;
        // Catches a closing bracket that comes before its opening one, which the final depth of 0
        // alone would miss.
        ASSERT_GE(depth, 0) << json;
    }
    EXPECT_EQ(depth, 0);
    EXPECT_FALSE(inString);
    EXPECT_EQ(json.find(",,"), std::string::npos);
    // Plain substrings, so the order of members and the absence of spaces count too.
    for (
        const std::string_view fact :
        {R"("objects":[{"name":"bike","caption":"Velnors Bike","title":"Fahrrad"},{"name":"car")",
         R"("zoomFactors":[1,1.5,2,3])", R"("ownPictureMaxPixels":50000000)",
         R"("svgLimits":{"bytes":1048576,"elements":10000,"depth":64,"useNesting":8,"timeLimitMs":4000})",
         R"("kForm":[114,201,1220,906])", R"("kButton3":[30,72])",
         R"("kCommandButtonSize":[75,25])", R"("kDarkGrey":[75,75,75])",
         R"("kInitialFrameScroll":150)", R"("kStepForwardButton":[69,240,36,25])",
         R"("kTempoChoice":[86,274,90,24])",
         R"("keys":[{"key":"Space","action":"play","description":"Start, Pause, Weiter"},)",
         R"({"key":"Ctrl++","action":"zoom-in","description":"Vergrößern"})",
         R"({"key":",","action":"step-back","description":"Einzelbild zurück"})",
         R"("kLargeStep":10}})"}) {
        EXPECT_NE(json.find(fact), std::string::npos) << fact << " in " << json;
    }
}

// The page finds a key's action by its name: two actions of one name would
// make one key do the other's work.
TEST(KeyTable, EveryActionOfTheTableHasANameOfItsOwn) {
    for (const keys::KeyBinding& binding : keys::kKeyBindings) {
        EXPECT_FALSE(keys::KeyActionName(binding.action).empty()) << binding.key;
        for (const keys::KeyBinding& other : keys::kKeyBindings) {
            // Works both ways: different actions may not share a name, and bindings of the same
            // action must agree on it.
            EXPECT_EQ(binding.action == other.action,
                      keys::KeyActionName(binding.action) == keys::KeyActionName(other.action))
                << binding.key << " and " << other.key;
        }
    }
}

}  // namespace
}  // namespace relcam
