/*
 * Joins the sheet's drawing to the translations and the PDF writer; the texts are looked up
 * beforehand into a plain wording value, so drawing needs no translator.
 */
#include "export/RotationWorksheet.h"

#include "export/SheetPdf.h"
#include "export/SheetTranslation.h"

namespace relcam {

std::string RotationWorksheet::SolidTitle(BuiltInSolid solid) {
    // tr() searches the context given to Q_DECLARE_TR_FUNCTIONS, which must stay equal to
    // RotationSheet::kContext, or titles and sheet texts would be looked up apart.
    return tr(RotationSheet::SolidTitleSource(solid)).toStdString();
}

RotationWorksheetWording RotationWorksheet::InstalledWording() {
    RotationWorksheetWording wording;
    sheet::SheetTranslation::Install(wording.texts, wording.numbers, RotationSheet::Sources(),
                                     RotationSheet::kContext);
    return wording;
}

ExportOutcome RotationWorksheet::Write(const RotationWorksheetSettings& settings,
                                       const std::filesystem::path& target) {
    // Stays false for the whole call, so this overload cannot end in kCancelled.
    const std::atomic<bool> never{false};
    return Write(settings, InstalledWording(), target, never);
}

ExportOutcome RotationWorksheet::Write(const RotationWorksheetSettings& settings,
                                       const RotationWorksheetWording& wording,
                                       const std::filesystem::path& target,
                                       const std::atomic<bool>& cancel) {
    // The lambda refers to this call's arguments, so it must not outlive the call.
    return sheet::SheetPdf::Write([&] { return RotationSheet::Draw(settings, wording, cancel); },
                                  target, cancel);
}

}  // namespace relcam
