#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "export/PictureSheet.h"
#include "export/RotationSheet.h"
#include "export/SheetDrawing.h"
#include "imaging/Raster.h"

namespace relcam {

// The page's worksheets, in the export worker's own module instance: the
// window's sheets (PictureSheet for a picture, RotationSheet for a solid)
// drawn as their operations, which the worker writes into a PDF. The page
// hands over the object picture, the sheet's texts in its language
// (SourcesJson lists their sources) and the settings; the worker reads the
// operations as JSON and each picture as RGB bytes.
class WebWorksheet {
  public:
    WebWorksheet();

    // Where the page writes the object picture's 0xAARRGGBB words (410 x 300).
    Raster::Word* ObjectWords() { return objectPicture_.Row(0); }

    // Room for `bytes` of UTF-8, which SetText then takes: text `index` of
    // the picture sheet's wording (`rotation` false, kWorksheetTexts of
    // them) or the rotation sheet's (kRotationWorksheetTexts), or just past
    // its last the object's title.
    char* TextBuffer(int bytes);
    void SetText(bool rotation, int index);

    // The sheet for these settings (`view` an index of kViewKinds, `solid`
    // one of kBuiltInSolids or -1 for the object picture, the numbers with
    // a decimal comma or point): 0, or where it cannot be drawn (the camera
    // too close to the solid) the WriteFailure::Kind, as a number.
    int Draw(int speedPosition, int cameraDistance, int view, bool gapFree, int solid,
             bool decimalComma);

    // The last sheet's operations and pictures' sizes, as JSON (UTF-8):
    // {"title", "pages": [[operation, ...], ...], "pictures": [{"width",
    // "height"}, ...]}; each operation's "kind" is "text" (x, baseline,
    // points, bold, text), "rule" (x1, y1, x2, y2, width), "box" (x, y,
    // width, height, lineWidth, filled), "triangle" (corners: [x, y, x, y,
    // x, y]) or "picture" (x, y, width, height, picture). Millimetres from
    // the page's top left corner.
    const char* OperationsJson() const { return json_.c_str(); }
    // Picture `index` of the last sheet as RGB bytes, row after row.
    const std::uint8_t* PictureRgb(int index);

    // The sources of both sheets' texts in their order and of the titles
    // the sheets give the objects and the solids, with their translation
    // contexts: {"picture": [{"context", "source"}, ...], "rotation": [...],
    // "objectTitleContext", "solidTitles": [...]}.
    static std::string SourcesJson();

  private:
    Raster objectPicture_;
    WorksheetWording wording_;
    RotationWorksheetWording rotationWording_;
    std::string title_;
    std::string buffer_;
    std::optional<sheet::SheetDrawing> drawing_;
    std::string json_;
    std::vector<std::uint8_t> rgb_;
};

}  // namespace relcam
