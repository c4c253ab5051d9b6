#pragma once

#include <atomic>
#include <cstddef>
#include <span>
#include <string>
#include <variant>

#include "export/SheetDrawing.h"
#include "export/SheetSkeleton.h"
#include "fileio/WriteFailure.h"
#include "imaging/Sampling.h"
#include "imaging/ViewKind.h"
#include "solid/SolidObject.h"

namespace relcam {

// What the rotation worksheet shows.
struct RotationWorksheetSettings {
    SolidObject solid;                      // a built-in solid (it refers to no picture)
    std::string objectTitle;                // "Würfel" (RotationWorksheet::SolidTitle), UTF-8
    int speedPosition = 0;                  // v/c in hundredths
    int cameraDistance = 0;                 // pixels, at least MinimumCameraDistance
    ViewKind view = ViewKind::kCamera;      // the upper picture of each instant
    Sampling sampling = Sampling::kPoints;  // how every picture is traced
};

class RotationSheet;

// How many texts the pages have: those of every sheet (SheetSkeleton::Text)
// and the sheet's own, which RotationSheet.cpp lists.
inline constexpr std::size_t kRotationWorksheetTexts = 69;

// The words and the number format of one rotation worksheet.
using RotationWorksheetWording = SheetSkeleton::Wording<RotationSheet, kRotationWorksheetTexts>;

// The rotation worksheet's content and layout (RotationWorksheet describes
// its pages), drawn as a SheetDrawing: the solid traced by its renderer at
// the sheet's three instants, what can be measured on it along the
// camera's row, as the printed pixels show it and exactly, and the
// far-camera limit.
class RotationSheet {
  public:
    // The context of the sheet's own texts and of the solids' titles in
    // the catalogues.
    static constexpr char kContext[] = "relcam::RotationWorksheet";

    // The source texts (German) of the sheet's own wording, from
    // SheetSkeleton::kSharedTexts on, in its texts' order; the solid's
    // title ("Würfel").
    static std::span<const char* const> Sources();
    static const char* SolidTitleSource(BuiltInSolid solid);

    // The two pages, with the solid's own task; kInvalidSettings where the
    // camera is closer than MinimumCameraDistance, kCancelled once `cancel`
    // is set (from any thread) before the next picture.
    static std::variant<sheet::SheetDrawing, WriteFailure> Draw(
        const RotationWorksheetSettings& settings, const RotationWorksheetWording& wording,
        const std::atomic<bool>& cancel);
};

}  // namespace relcam
