#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "content/FormGeometry.h"
#include "content/ObjectCatalogue.h"
#include "imaging/ViewKind.h"
#include "simulation/Controls.h"
#include "solid/SolidObject.h"

namespace relcam {

// The settings of a lesson, each a whole number the controls show: the
// lesson model owns them (LessonModel::Set, Get), the window's controls and
// the page's bind to them by these identities, the page by their names.
enum class Setting {
    kSpeed,           // v/c in hundredths (controls::kSpeedMinimum..kSpeedMaximum)
    kDistance,        // camera distance in pixels
    kStepWidth,       // index into controls::kStepWidths
    kView,            // index into kViewKinds: what the frame shows
    kComparison,      // 1: the comparison frame under the frame
    kComparisonView,  // index into kViewKinds: the comparison frame's view
    kSampling,        // 1: "Lückenlos" (area sampling)
    kTempo,           // index into controls::kSlowdowns
    kZoom,            // index into form::kZoomFactors
    kLanguage,        // 0 German (the texts' own language), 1 English
    kObject,          // index into the object catalogue; -1 while another object is
    kSolid,           // index into kBuiltInSolids; -1 while a picture is the object
    kProjection,      // 1: the sky view (directions, stereographic), 0: the plane of the path
    kCount
};

inline constexpr std::size_t kSettingCount = static_cast<std::size_t>(Setting::kCount);

// A setting's range and start value. Set clamps into the range. The object
// and the solid read -1 ("not this kind of object") but cannot be set to
// it: an object is left by choosing another.
struct SettingRange {
    int minimum = 0;
    int maximum = 0;
    int start = 0;
};

// The languages' count: German and English, in the order of the window's
// Language enum.
inline constexpr int kLanguageCount = 2;
inline constexpr int kBuiltInObjectCount = static_cast<int>(ObjectCatalogue::kCount);
inline constexpr int kBuiltInSolidCount = static_cast<int>(kBuiltInSolids.size());
inline constexpr int kViewKindCount = static_cast<int>(kViewKinds.size());
// The index of the step width 10, and of the contraction view, which the
// comparison shows first.
inline constexpr int kDefaultStepIndex = 3;
inline constexpr int kDefaultComparisonView = 1;

inline constexpr std::array<SettingRange, kSettingCount> kSettingRanges{{
    {controls::kSpeedMinimum, controls::kSpeedMaximum, controls::kSpeedInitial},
    {controls::kDistanceMinimum, controls::kDistanceMaximum, controls::kDistanceInitial},
    {0, static_cast<int>(controls::kStepWidths.size()) - 1, kDefaultStepIndex},
    {0, kViewKindCount - 1, 0},
    {0, 1, 0},
    {0, kViewKindCount - 1, kDefaultComparisonView},
    {0, 1, 0},
    {0, static_cast<int>(controls::kSlowdowns.size()) - 1, 0},
    {0, static_cast<int>(form::kZoomFactors.size()) - 1, 0},
    {0, kLanguageCount - 1, 0},
    {0, kBuiltInObjectCount - 1, 0},
    {0, kBuiltInSolidCount - 1, -1},
    {0, 1, 0},
}};

// The page's names of the settings, in the order of Setting.
inline constexpr std::array<std::string_view, kSettingCount> kSettingNames{
    "speed", "distance", "stepWidth", "view",   "comparison", "comparisonView", "sampling",
    "tempo", "zoom",     "language",  "object", "solid",      "projection"};

static_assert(controls::kStepWidths[kDefaultStepIndex] == controls::kDefaultStepWidth);
static_assert(controls::kSlowdowns[0] == controls::kDefaultSlowdown);
static_assert(form::kZoomFactors[0] == 1.0);
static_assert(kViewKinds[kDefaultComparisonView] == ViewKind::kContraction);

constexpr const SettingRange& RangeOf(Setting setting) {
    return kSettingRanges[static_cast<std::size_t>(setting)];
}

// The camera distance's range while a solid is the object: farther
// cameras too (controls::kSolidDistanceMaximum); pictures keep RangeOf's.
inline constexpr SettingRange kSolidDistanceRange{
    controls::kDistanceMinimum, controls::kSolidDistanceMaximum, controls::kSolidDistanceChosen};

}  // namespace relcam
