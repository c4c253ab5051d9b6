#pragma once

#include <array>
#include <cstddef>

#include "lesson/LessonModel.h"
#include "lesson/SpacetimeDiagram.h"
#include "web/BindingName.h"

namespace relcam {

// Positions in the page's copy of the spacetime diagram (WebSpacetime), by
// the names of kSpacetimeFieldNames: whether a frame is shown, the lab
// times shown and the instant, the view's index, each end's world line
// (early and late event), its cone and simultaneity crossings, the frame
// columns the two intervals cover on the camera's row (as the frame puts
// the ends: 1150 - round(X)), then from kCone on the cone's points and
// after them (kSeenInterval) the seen interval's, X and t of each in turn.
enum class SpacetimeField {
    kShown,
    kEarliest,
    kLatest,
    kInstant,
    kView,
    kLeadingEarlyX,
    kLeadingEarlyT,
    kLeadingLateX,
    kLeadingLateT,
    kLeadingSeenX,
    kLeadingSeenT,
    kLeadingMeasuredX,
    kLeadingMeasuredT,
    kTrailingEarlyX,
    kTrailingEarlyT,
    kTrailingLateX,
    kTrailingLateT,
    kTrailingSeenX,
    kTrailingSeenT,
    kTrailingMeasuredX,
    kTrailingMeasuredT,
    kSeenLeftColumn,
    kSeenRightColumn,
    kMeasuredLeftColumn,
    kMeasuredRightColumn,
    kCone,
    kCount
};

inline constexpr std::array<BindingName<SpacetimeField>,
                            static_cast<std::size_t>(SpacetimeField::kCount)>
    kSpacetimeFieldNames{{
        {SpacetimeField::kShown, "shown"},
        {SpacetimeField::kEarliest, "earliest"},
        {SpacetimeField::kLatest, "latest"},
        {SpacetimeField::kInstant, "instant"},
        {SpacetimeField::kView, "view"},
        {SpacetimeField::kLeadingEarlyX, "leadingEarlyX"},
        {SpacetimeField::kLeadingEarlyT, "leadingEarlyT"},
        {SpacetimeField::kLeadingLateX, "leadingLateX"},
        {SpacetimeField::kLeadingLateT, "leadingLateT"},
        {SpacetimeField::kLeadingSeenX, "leadingSeenX"},
        {SpacetimeField::kLeadingSeenT, "leadingSeenT"},
        {SpacetimeField::kLeadingMeasuredX, "leadingMeasuredX"},
        {SpacetimeField::kLeadingMeasuredT, "leadingMeasuredT"},
        {SpacetimeField::kTrailingEarlyX, "trailingEarlyX"},
        {SpacetimeField::kTrailingEarlyT, "trailingEarlyT"},
        {SpacetimeField::kTrailingLateX, "trailingLateX"},
        {SpacetimeField::kTrailingLateT, "trailingLateT"},
        {SpacetimeField::kTrailingSeenX, "trailingSeenX"},
        {SpacetimeField::kTrailingSeenT, "trailingSeenT"},
        {SpacetimeField::kTrailingMeasuredX, "trailingMeasuredX"},
        {SpacetimeField::kTrailingMeasuredT, "trailingMeasuredT"},
        {SpacetimeField::kSeenLeftColumn, "seenLeftColumn"},
        {SpacetimeField::kSeenRightColumn, "seenRightColumn"},
        {SpacetimeField::kMeasuredLeftColumn, "measuredLeftColumn"},
        {SpacetimeField::kMeasuredRightColumn, "measuredRightColumn"},
        {SpacetimeField::kCone, "cone"},
    }};
static_assert(ListsEnumeratorsInOrder(kSpacetimeFieldNames));

// The page's view of the spacetime diagram of the frame shown: the lesson
// model's diagram (SpacetimeDiagram) as numbers the page's script draws,
// so no physics is computed there. Allocates nothing.
class WebSpacetime {
  public:
    static constexpr std::size_t kConeValues = 2 * SpacetimeDiagram::kConePoints;
    static constexpr std::size_t kIntervalValues = 2 * SpacetimeDiagram::kIntervalPoints;
    static constexpr std::size_t kSeenInterval =
        static_cast<std::size_t>(SpacetimeField::kCone) + kConeValues;
    static constexpr std::size_t kValueCount =
        static_cast<std::size_t>(SpacetimeField::kCone) + kConeValues + kIntervalValues;

    // The diagram of the frame `model` shows, filled into Values().
    const double* Update(const LessonModel& model);
    const SpacetimeDiagram& Diagram() const { return diagram_; }

  private:
    void Set(SpacetimeField field, double value) {
        values_[static_cast<std::size_t>(field)] = value;
    }

    SpacetimeDiagram diagram_;
    std::array<double, kValueCount> values_{};
};

}  // namespace relcam
