/*
 * Escaped walks its input once, copying printable ASCII and whole sequences accepted by
 * Utf8SequenceLength, and turning a byte that fits neither into a backslash escape. Quoted builds
 * on Escaped and adds the surrounding quotes. No state is kept between calls.
 */
#include "tools/render/TerminalText.h"

#include <array>

namespace relcam {

namespace {

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;
constexpr unsigned char kFirstNonAscii = 0x80;
constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr int kNibbleBits = 4;
constexpr unsigned char kNibbleMask = 0x0F;

// Length of the well-formed UTF-8 sequence at the start of `bytes` whose
// first byte is not ASCII, or 0 (RFC 3629: no overlong forms, no
// surrogates, nothing above U+10FFFF).
std::size_t Utf8SequenceLength(std::string_view bytes) {
    struct Lead {
        unsigned char first, last;  // range of the lead byte
        std::size_t length;
        unsigned char secondFirst, secondLast;  // range of the second byte
    };
    // The rows do not overlap, so at most one matches a lead byte. The second byte has its own
    // range because it exposes overlong forms and surrogates: ED A0 80 fails since A0 is above 9F.
    constexpr std::array<Lead, 7> kLeads = {{
        {0xC2, 0xDF, 2, 0x80, 0xBF},
        {0xE0, 0xE0, 3, 0xA0, 0xBF},
        {0xE1, 0xEC, 3, 0x80, 0xBF},
        {0xED, 0xED, 3, 0x80, 0x9F},
        {0xEE, 0xEF, 3, 0x80, 0xBF},
        {0xF0, 0xF0, 4, 0x90, 0xBF},
        {0xF1, 0xF4, 4, 0x80, 0xBF},
    }};
    constexpr unsigned char kContinuationFirst = 0x80;
    constexpr unsigned char kContinuationLast = 0xBF;
    // Plain char may be signed, which would make bytes from 0x80 up negative and break the range
    // tests.
    const auto byte = [&bytes](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    for (const Lead& lead : kLeads) {
        if (byte(0) < lead.first || byte(0) > lead.last) {
            continue;
        }
        // The length is tested first, so a sequence cut off by the end of the text yields 0 before
        // any later byte is read.
        if (bytes.size() < lead.length || byte(1) < lead.secondFirst || byte(1) > lead.secondLast) {
            return 0;
        }
        for (std::size_t at = 2; at < lead.length; ++at) {
            if (byte(at) < kContinuationFirst || byte(at) > kContinuationLast) {
                return 0;
            }
        }
        return lead.length;
    }
    // Reached for a stray continuation byte or a lead in no row, such as 0xC0 or 0xFF.
    return 0;
}

}  // namespace

std::string TerminalText::Escaped(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (byte >= kFirstNonAscii) {
            if (const std::size_t length = Utf8SequenceLength(bytes.substr(at))) {
                text += bytes.substr(at, length);
                at += length;
                continue;
            }
        } else if (byte >= kFirstPrintable && byte != kDelete) {
            text += static_cast<char>(byte);
            ++at;
            continue;
        }
        switch (byte) {
            case '\n':
                text += "\\n";
                break;
            case '\r':
                text += "\\r";
                break;
            case '\t':
                text += "\\t";
                break;
            default:
                text += "\\x";
                // High nibble first: 0x1B gives 1, then B, so \x1B.
                text += kHexDigits[byte >> kNibbleBits];
                text += kHexDigits[byte & kNibbleMask];
        }
        // Just one byte is consumed, so the scan resumes right behind a bad lead: C3 41 becomes
        // \xC3A.
        ++at;
    }
    return text;
}

std::string TerminalText::Quoted(std::string_view bytes) {
    std::string text = "\"";
    // Escaping comes first; the other way round would also work on the added backslashes' text.
    for (const char c : Escaped(bytes)) {
        if (c == '"') {
            text += '\\';
        }
        text += c;
    }
    return text + "\"";
}

}  // namespace relcam
