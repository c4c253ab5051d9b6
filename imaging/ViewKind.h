#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace relcam {

// Which effects a frame shows. With column index i, row offset y, camera
// time t, speed beta, gamma and camera distance d:
//   kCamera       both effects, what the camera records:
//                   w = i/gamma - t*beta,
//                   X = sqrt(gamma^2 w^2 + y^2 + d^2) * gamma*beta + gamma^2 w
//   kContraction  Lorentz contraction only, what measurements at one lab
//                 time give: X = w = i/gamma - t*beta
//   kLightTravel  light travel only, no contraction: w = i - t*beta, then
//                 the camera formula with this w
// All three show the same instant for the same camera time.
enum class ViewKind { kCamera, kContraction, kLightTravel };

inline constexpr std::array kViewKinds{ViewKind::kCamera, ViewKind::kContraction,
                                       ViewKind::kLightTravel};

// The view's name on command lines and in the page: "camera",
// "contraction", "light-travel".
constexpr std::string_view ViewKindName(ViewKind view) {
    switch (view) {
        case ViewKind::kContraction:
            return "contraction";
        case ViewKind::kLightTravel:
            return "light-travel";
        case ViewKind::kCamera:
            break;
    }
    return "camera";
}

// A view by its index in kViewKinds, the page's and the module's number
// for it; none for any other number.
constexpr std::optional<ViewKind> ViewKindFromIndex(int index) {
    if (index < 0 || index >= static_cast<int>(kViewKinds.size())) return std::nullopt;
    return kViewKinds[static_cast<std::size_t>(index)];
}

constexpr std::optional<ViewKind> ViewKindFromName(std::string_view name) {
    for (const ViewKind view : kViewKinds) {
        if (ViewKindName(view) == name) return view;
    }
    return std::nullopt;
}

}  // namespace relcam
