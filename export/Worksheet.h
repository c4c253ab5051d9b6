#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <array>
#include <atomic>
#include <cstddef>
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

// How many texts a page has; the page's own table (Worksheet.cpp) lists
// them.
inline constexpr std::size_t kWorksheetTexts = 23;

// The words and the number format of one page, taken on the thread that
// installs the translations (Worksheet::InstalledWording), so that a page
// written on another thread reads no global translator or locale there and
// stays in one language when the user switches meanwhile.
struct WorksheetWording {
    std::array<QString, kWorksheetTexts> texts;
    QLocale numbers;  // decimal comma or point, no group separators
};

// One A4 landscape page for a lesson, with vector text in Liberation Sans:
// title, the settings, the rest picture, the camera's picture while the
// object approaches, is abreast and recedes, under each the
// contraction-only picture of the same instant, an empty table for the
// students' measurements and a footer, in the words and number format of
// a WorksheetWording. Black text and outlined pictures, so it prints in
// black and white. Needs a QGuiApplication (for the fonts).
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

    // The page's texts in the language of the installed translations
    // (German without any), its numbers in the default locale's format.
    // Call it on the thread that installs them.
    static WorksheetWording InstalledWording();

    // Writes the page to `target` (a PDF file), through a temporary file
    // renamed at the end; any thread. `cancel` may be set from any thread:
    // the page is given up before its next drawing step, with kCancelled,
    // and nothing is left behind.
    static ExportOutcome Write(const WorksheetSettings& settings, const WorksheetWording& wording,
                               const std::filesystem::path& target,
                               const std::atomic<bool>& cancel);
    // The same in the installed language, without cancel, on the thread
    // that installs the translations.
    static ExportOutcome Write(const WorksheetSettings& settings,
                               const std::filesystem::path& target);
};

}  // namespace relcam
