#pragma once

#include <atomic>
#include <cstddef>
#include <span>
#include <string>
#include <variant>

#include "export/SheetDrawing.h"
#include "export/SheetSkeleton.h"
#include "fileio/WriteFailure.h"
#include "imaging/Raster.h"
#include "imaging/Sampling.h"
#include "imaging/ViewKind.h"

namespace relcam {

// What the worksheet shows.
struct WorksheetSettings {
    const Raster* objectPicture = nullptr;  // 410 x 300
    std::string objectTitle;                // "Fahrrad", or an own picture's file name (UTF-8)
    int speedPosition = 0;                  // v/c in hundredths
    int cameraDistance = 0;                 // pixels
    ViewKind view = ViewKind::kCamera;      // the upper picture of each instant
    Sampling sampling = Sampling::kPoints;  // how every picture takes the object's pixels
};

class PictureSheet;

// How many texts the pages have: those of every sheet (SheetSkeleton::Text)
// and the sheet's own, which PictureSheet.cpp lists.
inline constexpr std::size_t kWorksheetTexts = 56;

// The words and the number format of one picture worksheet.
using WorksheetWording = SheetSkeleton::Wording<PictureSheet, kWorksheetTexts>;

// The picture worksheet's content and layout (Worksheet describes its
// pages), drawn as a SheetDrawing: the object's picture drawn by the frame
// renderer at the sheet's three instants, the lengths along the camera's
// row that CameraRowLength measures in them, their ratios to the length at
// rest and what the physics gives for them.
class PictureSheet {
  public:
    // The context of the sheet's own texts in the catalogues.
    static constexpr char kContext[] = "relcam::Worksheet";

    // The source texts (German) of the sheet's own wording, from
    // SheetSkeleton::kSharedTexts on, in its texts' order.
    static std::span<const char* const> Sources();

    // The two pages; kInvalidSettings without a picture, kCancelled once
    // `cancel` is set (from any thread) before the next picture.
    static std::variant<sheet::SheetDrawing, WriteFailure> Draw(const WorksheetSettings& settings,
                                                                const WorksheetWording& wording,
                                                                const std::atomic<bool>& cancel);
};

}  // namespace relcam
