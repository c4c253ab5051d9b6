/*
 * Measures text and breaks it into lines from a table of character widths, without a font engine.
 * Text is split into UTF-8 characters, each decoded and looked up for its advance in font units;
 * sums stay in font units and are converted to millimetres at the end. Wrap splits at line breaks
 * and fits each paragraph word by word, with the same advances as Width, so wrapped lines agree
 * with measured ones.
 */
#include "export/SheetFont.h"

#include <algorithm>
#include <cstddef>
#include <span>

#include "export/SheetFontWidths.h"

namespace relcam::sheet {

namespace {

// An inch is 25.4 mm or 72 points, so a point is about 0.353 mm.
constexpr double kMillimetresPerPoint = 25.4 / 72.0;

using Face = SheetFontWidths::Face;
constexpr const Face& kFace = SheetFontWidths::kFace;

// Font units to millimetres at `points`.
double Millimetres(double units, double points) {
    // Dividing by unitsPerEm gives a share of the type size: half an em at 12 points is 6 points,
    // about 2.12 mm.
    return units * points * kMillimetresPerPoint / kFace.unitsPerEm;
}

// The length of the UTF-8 sequence that starts with `lead`; a stray
// continuation byte counts as one character.
std::size_t SequenceLength(unsigned char lead) {
    // Tested from the largest lead byte down, since each lower bound also holds for the longer
    // sequences.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

char32_t Decode(std::string_view sequence) {
    // Through unsigned char, as a plain char may be signed and a byte from 0x80 up would then turn
    // into a huge code.
    const auto byte = [&](std::size_t index) {
        return static_cast<char32_t>(static_cast<unsigned char>(sequence[index]));
    };
    // Joins the payload bits: C3 A9 gives 3 << 6 | 0x29 = 0xE9. The bytes are not validated, and
    // `sequence` must not be empty.
    switch (sequence.size()) {
        case 2:
            return ((byte(0) & 0x1FU) << 6U) | (byte(1) & 0x3FU);
        case 3:
            return ((byte(0) & 0x0FU) << 12U) | ((byte(1) & 0x3FU) << 6U) | (byte(2) & 0x3FU);
        case 4:
            return ((byte(0) & 0x07U) << 18U) | ((byte(1) & 0x3FU) << 12U) |
                   ((byte(2) & 0x3FU) << 6U) | (byte(3) & 0x3FU);
        default:
            return byte(0);
    }
}

// The characters of `text`, each as its UTF-8 bytes.
std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    for (std::size_t at = 0; at < text.size();) {
        // Cut to what is left, so a sequence broken off at the end of the text does not reach past
        // it.
        const std::size_t length =
            std::min(SequenceLength(static_cast<unsigned char>(text[at])), text.size() - at);
        characters.push_back(text.substr(at, length));
        at += length;
    }
    return characters;
}

int Advance(std::string_view character, bool bold) {
    const char32_t code = Decode(character);
    const std::span<const SheetFontWidths::Advance> table = SheetFontWidths::Advances();
    // The search needs the table sorted by code point. It finds the first entry not below the
    // code, which may belong to a later character, hence the comparison after it.
    const auto found = std::lower_bound(
        table.begin(), table.end(), code,
        [](const SheetFontWidths::Advance& entry, char32_t key) { return entry.codePoint < key; });
    if (found == table.end() || found->codePoint != code) {
        return bold ? kFace.missingBold : kFace.missingRegular;
    }
    return bold ? found->bold : found->regular;
}

// Appends `paragraph` (no line breaks in it) broken into lines to `lines`.
void WrapParagraph(std::string_view paragraph, double width, double points, bool bold,
                   std::vector<std::string>& lines) {
    // The reverse of Millimetres, done once so that the loop compares font units only. `points`
    // must not be zero.
    const double widthUnits = width * kFace.unitsPerEm / (points * kMillimetresPerPoint);
    const int space = Advance(" ", bold);
    std::string line;
    double lineUnits = 0;
    bool lineOpen = false;
    std::size_t at = 0;
    // Runs once more at the very end, so an empty paragraph still gives one empty line and a
    // trailing space yields an empty last word. Past that, `at` is size + 1 and the loop ends.
    while (at <= paragraph.size()) {
        const std::size_t end = std::min(paragraph.find(' ', at), paragraph.size());
        const std::string_view word = paragraph.substr(at, end - at);
        at = end + 1;
        double wordUnits = 0;
        for (const std::string_view character : Characters(word)) {
            wordUnits += Advance(character, bold);
        }
        // Two spaces in a row enclose an empty word, so both are kept while the line has room.
        if (lineOpen && lineUnits + space + wordUnits <= widthUnits) {
            line += ' ';
            line += word;
            lineUnits += space + wordUnits;
            continue;
        }
        // Not for the first word, which has no line before it to finish.
        if (lineOpen) lines.push_back(std::move(line));
        // A moved-from string has unspecified contents, so it is cleared before reuse.
        line.clear();
        lineUnits = 0;
        lineOpen = true;
        // A word wider than a whole line fills lines character by character.
        for (const std::string_view character : Characters(word)) {
            const int advance = Advance(character, bold);
            // With room for 10 units and characters of 4, "abcde" becomes "ab", "cd", "e", and the
            // next word may follow the "e". The test for an empty line lets a character wider than
            // the line stand alone instead of pushing empty lines.
            if (!line.empty() && lineUnits + advance > widthUnits) {
                lines.push_back(std::move(line));
                line.clear();
                lineUnits = 0;
            }
            line += character;
            lineUnits += advance;
        }
    }
    lines.push_back(std::move(line));
}

}  // namespace

double SheetFont::Width(std::string_view text, double points, bool bold) {
    double units = 0;
    for (const std::string_view character : Characters(text)) {
        units += Advance(character, bold);
    }
    return Millimetres(units, points);
}

double SheetFont::Ascent(double points) {
    return Millimetres(kFace.ascent, points);
}

double SheetFont::Descent(double points) {
    return Millimetres(kFace.descent, points);
}

double SheetFont::LineSpacing(double points) {
    // The descent is added, so the table holds it as a positive depth below the baseline.
    return Millimetres(kFace.ascent + kFace.descent + kFace.lineGap, points);
}

std::vector<std::string> SheetFont::Wrap(std::string_view text, double width, double points,
                                         bool bold) {
    std::vector<std::string> lines;
    // Empty text has no lines at all, while a single line break gives two empty ones.
    if (text.empty()) return lines;
    std::size_t at = 0;
    // Includes the end position, so text ending in a line break gets a last empty line.
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        WrapParagraph(text.substr(at, end - at), width, points, bold, lines);
        at = end + 1;
    }
    return lines;
}

}  // namespace relcam::sheet
