#pragma once

#include <QByteArray>
#include <optional>

#include "export/SheetDrawing.h"

namespace relcam::sheet {

// A SheetDrawing as a PDF through Qt's PDF writer: A4 landscape pages, the
// text in Liberation Sans as vector text (embedded, searchable), the
// pictures losslessly. Needs a QGuiApplication (for the fonts).
class SheetPdf {
  public:
    // The PDF's bytes; nothing where it cannot be encoded.
    static std::optional<QByteArray> Encode(const SheetDrawing& drawing);
};

}  // namespace relcam::sheet
