#pragma once

#include <QCoreApplication>
#include <QString>
#include <atomic>
#include <filesystem>
#include <string>

#include "export/RotationSheet.h"
#include "export/RunExport.h"
#include "solid/SolidObject.h"

namespace relcam {

// Two A4 landscape pages on the apparent rotation of a solid, in the look
// and scale of the picture worksheet (SheetSkeleton).
//
// The students' page: the settings, the solid at rest, a scale bar, the
// task (measure, along the camera's row, the widths of the front face and
// of the visible trailing face, and find the angle by which the solid
// appears turned) and a table; beside them three instants of the pass
// (RotationInstants: before the camera, centred on the camera's foot point,
// past it), each the chosen view above and WorksheetInstants::Partner
// below.
//
// A globe's sheet asks instead for the width b of its outline and the
// offset s of its red meridian from the outline's middle (sin psi = 2s/b);
// a solid of several boxes (the posts) for the faces' widths summed over
// the boxes.
//
// The teacher's page: what the program measures in the printed pictures
// (RotationInstants::Widths, MeasuredGlobe: what each pixel column of the
// camera's row shows), in pixels and millimetres, the angle it gives,
// widths cut by the frame's edge marked "mindestens"; beside it the exact
// values for that picture's distance and instant (ExactWidths, ExactGlobe,
// from the same tracer at continuous columns); then the far-camera limit
// (a solid small against its distance, seen centred: front face e/gamma,
// trailing face beta e, as if turned by arcsin(beta); light travel alone
// e, beta e, arctan(beta); contraction alone e/gamma, no turn) and why the
// exact values differ from it (the view angle the solid fills).
class RotationWorksheet {
    Q_DECLARE_TR_FUNCTIONS(relcam::RotationWorksheet)

  public:
    // The solid's title in the current language ("Würfel", "die").
    static std::string SolidTitle(BuiltInSolid solid);

    // The pages' texts in the language of the installed translations, its
    // numbers in the default locale's format. Call it on the thread that
    // installs them.
    static RotationWorksheetWording InstalledWording();

    // Writes the pages to `target` (a PDF file) through a temporary file
    // renamed at the end; any thread. kInvalidSettings where the camera is
    // too close to the solid; `cancel` set from any thread gives the sheet
    // up before its next picture, with kCancelled. Nothing is left behind
    // unless it is written.
    static ExportOutcome Write(const RotationWorksheetSettings& settings,
                               const RotationWorksheetWording& wording,
                               const std::filesystem::path& target,
                               const std::atomic<bool>& cancel);
    // The same in the installed language, without cancel, on the thread
    // that installs the translations.
    static ExportOutcome Write(const RotationWorksheetSettings& settings,
                               const std::filesystem::path& target);
};

}  // namespace relcam
