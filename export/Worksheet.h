#pragma once

#include <QCoreApplication>
#include <QString>
#include <array>
#include <filesystem>
#include <string_view>

#include "export/RunExport.h"
#include "imaging/Raster.h"
#include "imaging/ViewKind.h"

namespace relcam {

// What the worksheet shows.
struct WorksheetSettings {
    const Raster* objectPicture = nullptr;  // 410 x 300
    QString objectTitle;                    // "Fahrrad", or an own picture's file name
    int speedPosition = 0;                  // v/c in hundredths
    int cameraDistance = 0;                 // pixels
    ViewKind view = ViewKind::kCamera;      // the upper picture of each instant
};

// One A4 landscape page for a lesson, with vector text in Liberation Sans:
// title, the settings, the rest picture, the camera's picture while the
// object approaches, is abreast and recedes, under each the
// contraction-only picture of the same instant, an empty table for the
// students' measurements and a footer. Its texts are in the language of
// the installed translations (German without any), its numbers in the
// default locale's format; neither may change while a page is written. Black text and outlined
// pictures, so it prints in black and white. Needs a QGuiApplication (for
// the fonts).
class Worksheet {
    Q_DECLARE_TR_FUNCTIONS(relcam::Worksheet)

  public:
    static constexpr int kInstants = 3;

    // The shifts of the three instants. The object's middle column
    // (i = 205) appears abreast of the camera (apparent X = 0 on the
    // camera's row) when w = -beta d, that is at shift
    // 205 + beta gamma d; the approaching and receding instants lie half
    // the object's rest length before and after. Clamped so all three are
    // hand-settable shifts (controls::kShiftMinimum .. kShiftMaximum).
    static std::array<int, kInstants> Shifts(double speedRatio, int cameraDistance);

    // The title of a built-in object name in the current language
    // ("bike" -> "Fahrrad", "bicycle"),
    // or the file name of a picture's path.
    static QString ObjectTitle(std::string_view object);

    // Writes the page to `target` (a PDF file), through a temporary file
    // renamed at the end.
    static ExportOutcome Write(const WorksheetSettings& settings,
                               const std::filesystem::path& target);
};

}  // namespace relcam
