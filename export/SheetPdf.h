#pragma once

#include <QByteArray>
#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <variant>

#include "export/RunExport.h"
#include "export/SheetDrawing.h"
#include "fileio/WriteFailure.h"

namespace relcam::sheet {

// A SheetDrawing as a PDF through Qt's PDF writer: A4 landscape pages, the
// text in Liberation Sans as vector text (embedded, searchable), the
// pictures losslessly. Needs a QGuiApplication (for the fonts).
class SheetPdf {
  public:
    // The PDF's bytes; nothing where it cannot be encoded.
    static std::optional<QByteArray> Encode(const SheetDrawing& drawing);

    using Draw = std::function<std::variant<SheetDrawing, WriteFailure>()>;
    // Writes the sheet `draw` draws to `target` (a PDF file), through a
    // temporary file renamed at the end. The target is checked before the
    // drawing; nothing is written where `draw` fails, where the PDF cannot
    // be encoded or where `cancel` is set once it is.
    static ExportOutcome Write(const Draw& draw, const std::filesystem::path& target,
                               const std::atomic<bool>& cancel);
};

}  // namespace relcam::sheet
