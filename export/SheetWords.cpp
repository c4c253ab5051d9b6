/*
 * Fills a text's numbered places in two passes: the first finds which places occur so that the
 * values can be matched to them, the second copies the text with those values put in.
 */
#include "export/SheetWords.h"

#include <array>
#include <cstddef>

namespace relcam::sheet {

namespace {

constexpr int kPlaces = 9;

// The place number of "%n" at `at`, or 0.
int PlaceAt(std::string_view words, std::size_t at) {
    if (words[at] != '%' || at + 1 >= words.size()) return 0;
    const char digit = words[at + 1];
    return digit >= '1' && digit <= '0' + kPlaces ? digit - '0' : 0;
}

}  // namespace

std::string SheetWords::Arg(std::string_view words,
                            std::initializer_list<std::string_view> values) {
    std::array<bool, kPlaces + 1> present{};
    // present[0] gathers the positions that hold no place and is not read, as places start at 1.
    for (std::size_t at = 0; at < words.size(); ++at) present[PlaceAt(words, at)] = true;
    // The value of each place, by the order of the places present.
    std::array<const std::string_view*, kPlaces + 1> valueOf{};
    const std::string_view* next = values.begin();
    // With "%3 of %1" and the values a, b, %1 takes a and %3 takes b: "b of a".
    for (int place = 1; place <= kPlaces && next != values.end(); ++place) {
        if (present[place]) valueOf[place] = next++;
    }
    std::string filled;
    for (std::size_t at = 0; at < words.size(); ++at) {
        const int place = PlaceAt(words, at);
        if (place != 0 && valueOf[place] != nullptr) {
            filled += *valueOf[place];
            // Skips the digit. A %n inside a value stays as it is, since only `words` is scanned.
            ++at;
            continue;
        }
        filled += words[at];
    }
    return filled;
}

}  // namespace relcam::sheet
