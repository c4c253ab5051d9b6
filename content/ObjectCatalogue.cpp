/*
 * Finds a built-in object's position by exact, case-sensitive name in a linear scan; unknown names
 * give nothing.
 */
#include "content/ObjectCatalogue.h"

namespace relcam {

std::optional<std::size_t> ObjectCatalogue::IndexOf(std::string_view name) {
    for (std::size_t index = 0; index < kCount; ++index) {
        if (kObjects[index].name == name) {
            return index;
        }
    }
    return std::nullopt;
}

}  // namespace relcam
