#pragma once

#include <QCoreApplication>
#include <QString>
#include <atomic>
#include <filesystem>
#include <string_view>

#include "export/PictureSheet.h"
#include "export/RunExport.h"

namespace relcam {

// Two A4 landscape pages for a lesson (SheetSkeleton), in the words and
// number format of a WorksheetWording.
//
// The students' page: title, the settings, the rest picture, a scale bar,
// the task and a table for their measurements; beside them three instants
// of the pass (WorksheetInstants: the object appears before reaching the
// camera, its middle abreast of it, after passing it), each a pair of the
// chosen view above and WorksheetInstants::Partner below, or in its place
// why the run cannot show it. Every picture is printed at one scale, marked
// at the camera's row (the row whose lengths mean something), the frames
// also at the camera's position.
//
// The teacher's page: the lengths the program measures along the camera's
// row in the pictures it printed (CameraRowLength), in pixels and in
// millimetres on the sheet, their ratios to the length at rest, what the
// physics gives for a camera on the object's path (1/gamma, the stretch
// and squeeze factors while approaching and receding) and what the ratios
// show.
//
// Black text and outlined pictures, so it prints in black and white.
// PictureSheet draws the pages; this writes them as PDF in the window's
// language. Needs a QGuiApplication (for the fonts).
class Worksheet {
    Q_DECLARE_TR_FUNCTIONS(relcam::Worksheet)

  public:
    // The title of a built-in object name in the current language
    // ("bike" -> "Fahrrad", "bicycle"),
    // or the file name of a picture's path.
    static std::string ObjectTitle(std::string_view object);

    // The pages' texts in the language of the installed translations
    // (German without any), its numbers in the default locale's format.
    // Call it on the thread that installs them.
    static WorksheetWording InstalledWording();

    // Writes the pages to `target` (a PDF file), through a temporary file
    // renamed at the end; any thread. `cancel` may be set from any thread:
    // the sheet is given up before its next picture, with kCancelled, and
    // nothing is left behind.
    static ExportOutcome Write(const WorksheetSettings& settings, const WorksheetWording& wording,
                               const std::filesystem::path& target,
                               const std::atomic<bool>& cancel);
    // The same in the installed language, without cancel, on the thread
    // that installs the translations.
    static ExportOutcome Write(const WorksheetSettings& settings,
                               const std::filesystem::path& target);
};

}  // namespace relcam
