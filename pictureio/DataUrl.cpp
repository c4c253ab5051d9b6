/*
 * Recognises data: URLs and unpacks them into a new byte vector. The first comma divides the
 * description from the data, and a description ending in ";base64" selects base64 decoding; the
 * rest of the media type has no influence. Percent escapes are undone first on both paths, so
 * base64 whose '+', '/' or '=' was written as an escape still reads.
 */
#include "pictureio/DataUrl.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace relcam {

namespace {

constexpr std::string_view kScheme = "data:";
constexpr std::string_view kBase64 = ";base64";

bool IsUrlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// The result is a view into the caller's text, valid only as long as that text.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsUrlSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsUrlSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // The size test must come first, because the comparison reads as many characters of the text
    // as the prefix has.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // The casts matter: tolower is undefined for a negative char, which any byte above
               // 127 can be.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           StartsWithNoCase(text.substr(text.size() - suffix.size()), suffix);
}

int HexValue(char c) {
    constexpr int kTen = 10;
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + kTen;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + kTen;
    }
    // No digit has this value, so callers test for a sign instead of a separate flag.
    return -1;
}

// %XX escapes of text data; a '%' without two hex digits stays as it is,
// as a browser leaves it.
std::vector<std::uint8_t> Unescaped(std::string_view data) {
    constexpr int kHexDigitBits = 4;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(data.size());
    for (std::size_t at = 0; at < data.size(); ++at) {
        // Both digits must lie inside the data, so a "%4" at the very end is copied as two
        // characters. "%41" becomes (4 << 4) | 1 = 65, one byte.
        if (data[at] == '%' && at + 2 < data.size() && HexValue(data[at + 1]) >= 0 &&
            HexValue(data[at + 2]) >= 0) {
            bytes.push_back(static_cast<std::uint8_t>((HexValue(data[at + 1]) << kHexDigitBits) |
                                                      HexValue(data[at + 2])));
            at += 2;
        } else {
            bytes.push_back(static_cast<std::uint8_t>(data[at]));
        }
    }
    return bytes;
}

// Base64 with white space skipped and '=' padding at the end (or none);
// any other character is broken data.
std::optional<std::vector<std::uint8_t>> FromBase64(std::string_view data) {
    constexpr int kBitsPerDigit = 6;
    constexpr int kBitsPerByte = 8;
    constexpr std::uint32_t kByteMask = 0xFF;
    const auto digit = [](char c) -> int {
        constexpr int kLetters = 26;
        constexpr int kDigitsStart = 52;
        constexpr int kPlus = 62;
        constexpr int kSlash = 63;
        if (c >= 'A' && c <= 'Z') {
            return c - 'A';
        }
        if (c >= 'a' && c <= 'z') {
            return c - 'a' + kLetters;
        }
        if (c >= '0' && c <= '9') {
            return c - '0' + kDigitsStart;
        }
        return c == '+' ? kPlus : c == '/' ? kSlash : -1;
    };
    std::vector<std::uint8_t> bytes;
    // Each four digits give three bytes, and the extra three cover an incomplete last group, so
    // the vector does not grow again.
    bytes.reserve(data.size() / 4 * 3 + 3);
    std::uint32_t held = 0;
    int bits = 0;
    bool padding = false;
    for (const char c : data) {
        if (IsUrlSpace(c)) {
            continue;
        }
        if (c == '=') {
            padding = true;
            continue;
        }
        const int value = digit(c);
        // Once a '=' was seen, only more '=' or white space may follow.
        if (value < 0 || padding) {
            return std::nullopt;
        }
        // Bits already written out drift upwards and fall off the unsigned value; only the lowest
        // `bits` are still wanted. "TW" holds (19 << 6) | 22 = 1238 in 12 bits, which gives the
        // byte 1238 >> 4 = 77 and leaves 4 bits.
        held = (held << kBitsPerDigit) | static_cast<std::uint32_t>(value);
        bits += kBitsPerDigit;
        if (bits >= kBitsPerByte) {
            bits -= kBitsPerByte;
            bytes.push_back(static_cast<std::uint8_t>((held >> bits) & kByteMask));
        }
    }
    // Fewer than 8 bits left over are dropped, so "TQ" and "TQ==" both give the single byte 77.
    return bytes;
}

}  // namespace

bool DataUrl::IsDataUrl(std::string_view reference) {
    return StartsWithNoCase(Trimmed(reference), kScheme);
}

std::optional<std::vector<std::uint8_t>> DataUrl::Bytes(std::string_view reference) {
    const std::string_view url = Trimmed(reference);
    if (!StartsWithNoCase(url, kScheme)) {
        return std::nullopt;
    }
    const std::size_t comma = url.find(',');
    if (comma == std::string_view::npos) {
        return std::nullopt;
    }
    // The scheme itself has no comma, so the found one lies behind it and the length cannot wrap.
    // Trimming lets white space stand between ";base64" and the comma.
    const std::string_view type = Trimmed(url.substr(kScheme.size(), comma - kScheme.size()));
    const std::string_view data = url.substr(comma + 1);
    if (EndsWithNoCase(type, kBase64)) {
        // Kept in a named vector because the view passed on points into it.
        const std::vector<std::uint8_t> text = Unescaped(data);
        return FromBase64(
            std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
    }
    return Unescaped(data);
}

}  // namespace relcam
