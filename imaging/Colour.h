#pragma once

#include <cstdint>

namespace relcam {

// A 24-bit RGB colour, or the invalid colour (every bit set) that a read
// outside a raster returns. White (0xFFFFFF) and invalid (0xFFFFFFFF) stay
// distinct.
class Colour {
  public:
    constexpr Colour() = default;

    static constexpr Colour FromRgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
        return Colour((std::uint32_t{red} << 16) | (std::uint32_t{green} << 8) | blue);
    }
    // rgb as 0xRRGGBB; higher bits are dropped.
    static constexpr Colour FromRgb(std::uint32_t rgb) { return Colour(rgb & kRgbMask); }
    static constexpr Colour Invalid() { return Colour(kInvalidValue); }

    constexpr bool IsValid() const { return value_ != kInvalidValue; }
    // The colour as 0xRRGGBB (0xFFFFFFFF for the invalid colour).
    constexpr std::uint32_t Value() const { return value_; }
    constexpr std::uint8_t Red() const { return static_cast<std::uint8_t>(value_ >> 16); }
    constexpr std::uint8_t Green() const { return static_cast<std::uint8_t>(value_ >> 8); }
    constexpr std::uint8_t Blue() const { return static_cast<std::uint8_t>(value_); }

    friend constexpr bool operator==(Colour, Colour) = default;

    static constexpr std::uint32_t kRgbMask = 0x00FFFFFFu;
    static constexpr std::uint32_t kInvalidValue = 0xFFFFFFFFu;

  private:
    explicit constexpr Colour(std::uint32_t value) : value_(value) {}

    std::uint32_t value_ = 0;
};

namespace colours {
inline constexpr Colour kBlack = Colour::FromRgb(0, 0, 0);
inline constexpr Colour kWhite = Colour::FromRgb(255, 255, 255);
}  // namespace colours

}  // namespace relcam
