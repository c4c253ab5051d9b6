/*
 * Joins the drawing of the picture sheet to the PDF writer; the shorter Write fetches the
 * installed wording and then goes through the full one.
 */
#include "export/Worksheet.h"

#include "content/ObjectCatalogue.h"
#include "export/SheetPdf.h"
#include "export/SheetTranslation.h"

namespace relcam {

// A name the catalogue does not know is taken as a path and cut to its last part:
// "pictures/cat.png" gives "cat.png".
std::string Worksheet::ObjectTitle(std::string_view object) {
    if (const auto index = ObjectCatalogue::IndexOf(object)) {
        return tr(ObjectCatalogue::kObjects[*index].title).toStdString();
    }
    const std::filesystem::path path{std::string(object)};
    return path.filename().string();
}

WorksheetWording Worksheet::InstalledWording() {
    WorksheetWording wording;
    sheet::SheetTranslation::Install(wording.texts, wording.numbers, PictureSheet::Sources(),
                                     PictureSheet::kContext);
    return wording;
}

ExportOutcome Worksheet::Write(const WorksheetSettings& settings,
                               const std::filesystem::path& target) {
    const std::atomic<bool> never{false};
    return Write(settings, InstalledWording(), target, never);
}

ExportOutcome Worksheet::Write(const WorksheetSettings& settings, const WorksheetWording& wording,
                               const std::filesystem::path& target,
                               const std::atomic<bool>& cancel) {
    // `cancel` reaches both the drawing and the PDF writer. The lambda holds only references, so
    // the settings and the wording must live until it has run.
    return sheet::SheetPdf::Write([&] { return PictureSheet::Draw(settings, wording, cancel); },
                                  target, cancel);
}

}  // namespace relcam
