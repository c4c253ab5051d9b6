/*
 * Turns a recorded SheetDrawing into PDF bytes and writes them to a file. Encode opens a writer on
 * a memory buffer and has PagePainter draw each page's operations in their recorded order,
 * converting millimetres to the writer's dots. Write runs the whole export: it checks the target,
 * calls the drawing function, encodes, looks at the cancel flag and only then hands the bytes to
 * FileWriter. The first step that fails ends it with its failure.
 */
#include "export/SheetPdf.h"

#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPolygonF>
#include <QString>
#include <cstdint>
#include <span>
#include <variant>

#include "assets/RasterImage.h"
#include "fileio/FileWriter.h"

namespace relcam::sheet {

namespace {

// Fine enough that the pictures' placement is exact to well under a
// printed pixel (0.1 mm).
constexpr int kDotsPerInch = 300;
constexpr double kMillimetresPerInch = 25.4;
constexpr char kFontFamily[] = "Liberation Sans";
constexpr char kPdfName[] = "PDF";

// Not rounded to whole dots: 25.4 mm are 300 dots, and a rule of 0.35 mm is about 4.13 dots thick.
double Dots(double millimetres) {
    return millimetres * kDotsPerInch / kMillimetresPerInch;
}

QPointF Dots(SheetPoint point) {
    return {Dots(point.x), Dots(point.y)};
}

QRectF Dots(double x, double y, double width, double height) {
    return {Dots(x), Dots(y), Dots(width), Dots(height)};
}

// Draws one page's operations.
class PagePainter {
  public:
    PagePainter(QPainter& painter, const SheetDrawing& drawing)
        : painter_(painter), drawing_(drawing) {}

    // std::visit picks the overload by the operation's type, so each type in SheetOperation needs
    // one here or Encode does not compile.
    void operator()(const SheetTextRun& run) const {
        // Without kerning and hinting the line is as wide as SheetFont
        // measured it.
        QFont font(QString::fromLatin1(kFontFamily));
        // Stays in points: Qt scales it by the writer's resolution, so it must not go through
        // Dots.
        font.setPointSizeF(run.points);
        font.setBold(run.bold);
        font.setKerning(false);
        font.setHintingPreference(QFont::PreferNoHinting);
        painter_.setFont(font);
        painter_.setPen(Qt::black);
        painter_.drawText(QPointF(Dots(run.x), Dots(run.baseline)),
                          QString::fromStdString(run.text));
    }

    void operator()(const SheetRule& rule) const {
        painter_.setPen(QPen(Qt::black, Dots(rule.width)));
        painter_.drawLine(Dots(rule.from), Dots(rule.to));
    }

    void operator()(const SheetBox& box) const {
        const QRectF rectangle = Dots(box.x, box.y, box.width, box.height);
        if (box.filled) {
            // Opaque white hides what was recorded before it; lineWidth plays no part.
            painter_.fillRect(rectangle, Qt::white);
            return;
        }
        painter_.setPen(QPen(Qt::black, Dots(box.lineWidth)));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(rectangle);
    }

    void operator()(const SheetTriangle& triangle) const {
        QPolygonF corners;
        for (const SheetPoint& corner : triangle.corners) corners << Dots(corner);
        // A pen would thicken the triangle beyond its corners and shift the tip that marks the
        // place.
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(Qt::black);
        painter_.drawPolygon(corners);
        painter_.setBrush(Qt::NoBrush);
    }

    void operator()(const SheetPicture& picture) const {
        painter_.drawImage(Dots(picture.x, picture.y, picture.width, picture.height),
                           ImageView(drawing_.Pictures().at(picture.picture)));
    }

  private:
    QPainter& painter_;
    const SheetDrawing& drawing_;
};

}  // namespace

std::optional<QByteArray> SheetPdf::Encode(const SheetDrawing& drawing) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // Without margins the origin is the paper's corner, from which the operations measure.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(),
                                     QPageLayout::Millimeter));
    // Has to equal the factor in Dots and be set before the painter starts, or everything comes
    // out at the wrong size.
    writer.setResolution(kDotsPerInch);
    writer.setTitle(QString::fromStdString(drawing.Title()));
    writer.setCreator(QStringLiteral("relcam"));
    QPainter painter(&writer);
    if (!painter.isActive()) return std::nullopt;
    // A JPEG-compressed frame would blur the very edges the students
    // measure.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    const PagePainter draw(painter, drawing);
    bool first = true;
    for (const auto& page : drawing.Pages()) {
        // The painter has already begun the first page, so only the later ones are asked for.
        if (!first && !writer.newPage()) return std::nullopt;
        first = false;
        for (const SheetOperation& operation : page) std::visit(draw, operation);
    }
    // end() completes the document; until then `bytes` is no whole PDF.
    if (!painter.end()) return std::nullopt;
    return bytes;
}

ExportOutcome SheetPdf::Write(const Draw& draw, const std::filesystem::path& target,
                              const std::atomic<bool>& cancel) {
    // Checked first to spare the long drawing for a target that is refused anyway.
    if (std::optional<WriteFailure> refusal =
            FileWriter::Check(target, FileWriter::Target::kFile)) {
        return {std::move(refusal)};
    }
    std::variant<SheetDrawing, WriteFailure> drawn = draw();
    if (auto* failure = std::get_if<WriteFailure>(&drawn)) return {std::move(*failure)};
    const std::optional<QByteArray> bytes = Encode(std::get<SheetDrawing>(drawn));
    if (!bytes) return {WriteFailure::NotEncoded(kPdfName)};
    if (cancel) return {WriteFailure::Of(WriteFailure::Kind::kCancelled)};
    // The span only views `bytes`, which lives until the write has returned.
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->constData());
    return {FileWriter::Write(target, std::span(data, static_cast<std::size_t>(bytes->size())))};
}

}  // namespace relcam::sheet
