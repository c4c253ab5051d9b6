// Values typed instead of moving a bar: what is read, and why a text is
// refused, the same for the window and the page.

#include "lesson/TypedValue.h"

#include <gtest/gtest.h>

namespace relcam {
namespace {

// One row of the table: a text typed into a field, and either the number it gives or the reason it
// is refused. In the rows below, value is empty exactly where refusal is not kNone.
struct TypedCase {
    TypedField field;
    const char* text;
    std::optional<int> value;
    TypedValue::Refusal refusal;
};

using Refusal = TypedValue::Refusal;
constexpr auto kSpeed = TypedField::kSpeed;
constexpr auto kDistance = TypedField::kDistance;
constexpr auto kShift = TypedField::kShift;

TEST(TypedValue, ReadsWhatEachFieldAcceptsAndSaysWhyItRefuses) {
    // Speeds are read in hundredths, with a comma or a point: "0,57" gives 57 and ",9" gives 90.
    // The rows sit on both sides of each bound, such as 500 and 501. A third decimal is refused,
    // not rounded, and twenty digits, too many for any 64-bit integer, still count as out of range
    // and not as unreadable.
    const TypedCase cases[] = {
        {kSpeed, "0,57", 57, Refusal::kNone},
        {kSpeed, " 0.8 ", 80, Refusal::kNone},
        {kSpeed, ",9", 90, Refusal::kNone},
        {kSpeed, "0,1", 10, Refusal::kNone},
        {kSpeed, "0,99", 99, Refusal::kNone},
        {kSpeed, "0,09", std::nullopt, Refusal::kOutOfRange},
        {kSpeed, "1", std::nullopt, Refusal::kOutOfRange},
        {kSpeed, "0,575", std::nullopt, Refusal::kTooManyDecimals},
        {kSpeed, "0,5,", std::nullopt, Refusal::kNotANumber},
        {kSpeed, "-0,5", std::nullopt, Refusal::kNotANumber},
        {kSpeed, "", std::nullopt, Refusal::kNotANumber},
        {kSpeed, ",", std::nullopt, Refusal::kNotANumber},
        {kDistance, "0", 0, Refusal::kNone},
        {kDistance, "500", 500, Refusal::kNone},
        {kDistance, "501", std::nullopt, Refusal::kOutOfRange},
        {kDistance, "99999999999999999999", std::nullopt, Refusal::kOutOfRange},
        {kDistance, "12,5", std::nullopt, Refusal::kNotANumber},
        {kDistance, "zwölf", std::nullopt, Refusal::kNotANumber},
        {kShift, "259", 259, Refusal::kNone},
        {kShift, "1000", 1000, Refusal::kNone},
        {kShift, "1001", std::nullopt, Refusal::kOutOfRange},
        {kShift, " ", std::nullopt, Refusal::kNotANumber},
    };
    for (const TypedCase& typed : cases) {
        const TypedValue read = TypedValue::Read(typed.field, typed.text);
        // Every row runs through this one loop, so the quoted text tells which row failed.
        EXPECT_EQ(read.Value(), typed.value) << "\"" << typed.text << "\"";
        EXPECT_EQ(read.Why(), typed.refusal) << "\"" << typed.text << "\"";
    }
}

}  // namespace
}  // namespace relcam
