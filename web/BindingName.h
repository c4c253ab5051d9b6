#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace relcam {

// The name by which the page reads one enumerator's value (a status field,
// a surface): CoreDescription hands the page name -> value tables of these.
template <typename Enum>
struct BindingName {
    Enum value;
    std::string_view name;
};

// Whether `names` lists the enumerators 0, 1, 2, ... each once and in
// order, so that a table beside its enum covers it (checked where the
// table is defined, with its enum's count).
template <typename Enum, std::size_t Count>
constexpr bool ListsEnumeratorsInOrder(const std::array<BindingName<Enum>, Count>& names) {
    for (std::size_t index = 0; index < Count; ++index) {
        if (static_cast<std::size_t>(names[index].value) != index || names[index].name.empty()) {
            return false;
        }
    }
    return true;
}

}  // namespace relcam
