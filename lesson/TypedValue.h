#pragma once

#include <optional>
#include <string_view>

namespace relcam {

// The values a user may type instead of moving a bar: the speed as v/c,
// the camera distance and the hand-set shift in pixels. One reading for
// the window and the page, so both accept and refuse the same texts.
enum class TypedField { kSpeed, kDistance, kShift };

class TypedValue {
  public:
    enum class Refusal { kNone, kNotANumber, kTooManyDecimals, kOutOfRange };

    // Reads `text` typed into `field`: the speed as v/c with a decimal
    // comma or point and at most two decimals ("0,57", "0.8", ",9"), the
    // distance and the shift as whole numbers; white space around it is
    // ignored. The value is the control's: v/c in hundredths (57), pixels.
    // `maximum` in place of the field's own (the distance's grows while a
    // solid is the object: LessonModel::Range).
    static TypedValue Read(TypedField field, std::string_view text,
                           std::optional<int> maximum = std::nullopt);

    // The control's value; nothing where the text is refused.
    const std::optional<int>& Value() const { return value_; }
    Refusal Why() const { return refusal_; }
    // The field's range in the control's units (v/c in hundredths), for
    // pictures.
    static int Minimum(TypedField field);
    static int Maximum(TypedField field);

  private:
    TypedValue(std::optional<int> value, Refusal refusal) : value_(value), refusal_(refusal) {}

    std::optional<int> value_;
    Refusal refusal_ = Refusal::kNone;
};

}  // namespace relcam
