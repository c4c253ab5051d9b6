/*
 * Turns two drawing callbacks into a two-page PDF and draws the parts that both pages are built
 * from. The whole document is encoded in memory before the target is handed to FileWriter, so a
 * failed encoding or a cancel ends the export before that call. The drawing methods work in
 * millimetres and leave the conversion to dots to the primitives Text, Line and Triangle. These
 * share one painter, and each sets the font, pen or brush it needs.
 */
#include "export/SheetPage.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <cstdint>
#include <optional>
#include <span>

#include "fileio/FileWriter.h"

namespace relcam::sheet {

namespace {

constexpr char kPdfName[] = "PDF";

// The sheet as PDF bytes; nothing where it cannot be encoded.
std::optional<QByteArray> Encode(const QString& title, const QLocale& numbers,
                                 const SheetPage::Drawing& students,
                                 const SheetPage::Drawing& teachers) {
    // Locals are destroyed in reverse order, so on an early return the painter goes before the
    // writer it paints on, and the writer before its buffer.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // Without page margins the painter's origin is the paper's corner, which Box and Dots count
    // from; kMargin is applied by the drawings themselves.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(),
                                     QPageLayout::Millimeter));
    // Has to be the resolution Dots converts with, or every length on paper would be off: 25.4 mm
    // become 300 dots.
    writer.setResolution(kDotsPerInch);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("relcam"));
    QPainter painter(&writer);
    if (!painter.isActive()) return std::nullopt;
    SheetPage page(painter, numbers);
    students(page);
    if (!writer.newPage()) return std::nullopt;
    teachers(page);
    // Ending the painter completes the PDF, so the bytes are whole only from here on.
    if (!painter.end()) return std::nullopt;
    return bytes;
}

}  // namespace

ExportOutcome SheetPage::Write(const QString& title, const QLocale& numbers,
                               const Drawing& students, const Drawing& teachers,
                               const std::filesystem::path& target,
                               const std::atomic<bool>& cancel) {
    const std::optional<QByteArray> bytes = Encode(title, numbers, students, teachers);
    if (!bytes) return {WriteFailure::NotEncoded(kPdfName)};
    // Cancel is read once, after encoding; the drawing itself is not interrupted.
    if (cancel) return {WriteFailure::Of(WriteFailure::Kind::kCancelled)};
    // The span borrows the encoded bytes, which live until this function returns.
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->constData());
    return {FileWriter::Write(target, std::span(data, static_cast<std::size_t>(bytes->size())))};
}

void SheetPage::Header(const QString& heading, const QString& right) {
    // Both texts get the same full-width box, so together they must stay narrower than it.
    Text(kMargin, kMargin, kPageWidth - 2 * kMargin, kTitleHeight, kTitlePoints, true, heading);
    Text(kMargin, kMargin, kPageWidth - 2 * kMargin, kTitleHeight, kTextPoints, false, right,
         Qt::AlignRight | Qt::AlignVCenter);
}

void SheetPage::Footer(const QString& text) {
    Text(kMargin, kPageHeight - kMargin - kFooterHeight, kPageWidth - 2 * kMargin, kFooterHeight,
         kSmallPoints, false, text, Qt::AlignHCenter | Qt::AlignBottom);
}

void SheetPage::ScaleBar(const QString& title, const QString& unit, double x, double y) {
    Text(x, y - kLineHeight - kTickHeight, kLeftWidth, kLineHeight, kSmallPoints, true, title,
         Qt::AlignLeft | Qt::AlignBottom);
    const double length = kScaleBarPixels * kMillimetresPerPixel;
    Line(x, y, x + length, y);
    constexpr double kTickLabelWidth = 10.0;
    // The end is included: 400 pixels with a tick every 100 give five ticks, 0 to 400.
    for (int pixels = 0; pixels <= kScaleBarPixels; pixels += kScaleTickPixels) {
        const double tick = x + pixels * kMillimetresPerPixel;
        Line(tick, y - kTickHeight, tick, y);
        Text(tick - kTickLabelWidth / 2, y + kMarkGap, kTickLabelWidth, kLineHeight, kLabelPoints,
             false, Number(pixels), Qt::AlignHCenter | Qt::AlignTop);
    }
    // Starts where the last tick's label box ends.
    Text(x + length + kTickLabelWidth / 2, y + kMarkGap, kTickLabelWidth, kLineHeight, kLabelPoints,
         false, unit, Qt::AlignLeft | Qt::AlignTop);
}

// Drawn as the marks are: a pair of triangles, then what they mark.
double SheetPage::MarkLegend(double y, const QString& rowMark, const QString& columnMark) {
    constexpr double kLegendGap = 1.0;
    constexpr double kLegendItem = 50.0;
    const double legendRow = y + kLegendGap + kLineHeight / 2;
    const double pairWidth = 2 * kMarkSize + kLegendGap;
    // Triangle takes the tip's position: the tips stand 1 mm apart with the bodies outside, 1.3 +
    // 1 + 1.3 = 3.6 mm, which is pairWidth.
    Triangle(kMargin + kMarkSize, legendRow, Qt::RightArrow);
    Triangle(kMargin + kMarkSize + kLegendGap, legendRow, Qt::LeftArrow);
    Text(kMargin + pairWidth + 2 * kLegendGap, y + kLegendGap, kLegendItem, kLineHeight,
         kSmallPoints, false, rowMark);
    const double columnMarks = kMargin + kLegendItem;
    // Moving the tips half a mark down and up centres both triangles on legendRow.
    Triangle(columnMarks + kMarkSize / 2, legendRow + kMarkSize / 2, Qt::DownArrow);
    Triangle(columnMarks + kMarkSize * 3 / 2 + kLegendGap, legendRow - kMarkSize / 2, Qt::UpArrow);
    Text(columnMarks + pairWidth + 2 * kLegendGap, y + kLegendGap, kLegendItem, kLineHeight,
         kSmallPoints, false, columnMark);
    return kLineHeight + 2 * kLegendGap;
}

// Both indices count from 0: instant 1 with picture 0 is "2a".
QString SheetPage::PictureName(int instant, int picture) const {
    return Number(instant + 1) + QChar(u'a' + picture);
}

void SheetPage::InstantColumn(const std::array<SheetInstant, kInstants>& instants) {
    double top = kBodyTop;
    for (int index = 0; index < kInstants; ++index) {
        const SheetInstant& instant = instants[static_cast<std::size_t>(index)];
        const QString number = Number(index + 1) + QStringLiteral("  ");
        // The height below the caption that a shown instant takes, so a missing one moves top just
        // as far and the instants after it keep their places.
        const double pairHeight =
            2 * (kMarkSize + kMarkGap) + kPicturesPerInstant * kFrameHeightMm + kPairGap;
        Text(kFramesLeft, top, kFrameWidthMm, kCaptionLine, kTextPoints, true,
             number + instant.title);
        Text(kFramesLeft, top + kCaptionLine, kFrameWidthMm, kCaptionHeight - kCaptionLine,
             kSmallPoints, false, instant.detail);
        top += kCaptionHeight;
        if (!instant.shown) {
            const double inset = kMarkSize + kMarkGap;
            Outline(Box(kFramesLeft, top + inset, kFrameWidthMm, pairHeight - 2 * inset));
            Text(kFramesLeft + 2 * kCellPadding, top + inset, kFrameWidthMm - 4 * kCellPadding,
                 pairHeight - 2 * inset, kTextPoints, false, instant.absence,
                 Qt::AlignCenter | Qt::TextWordWrap);
            top += pairHeight + kInstantGap;
            continue;
        }
        // The camera's position, frame column 1150, above and below the
        // pair.
        const double camera = kFramesLeft + (kCameraColumn + 0.5) * kMillimetresPerPixel;
        Triangle(camera, top + kMarkSize, Qt::DownArrow);
        top += kMarkSize + kMarkGap;
        for (int picture = 0; picture < kPicturesPerInstant; ++picture) {
            // A shown instant must have both picture pointers set; they are dereferenced untested.
            Picture(kFramesLeft, top, *instant.pictures[static_cast<std::size_t>(picture)]);
            Label(kFramesLeft + kOutlineWidth, top + kOutlineWidth,
                  PictureName(index, picture) + QStringLiteral("  ") +
                      instant.labels[static_cast<std::size_t>(picture)]);
            top += kFrameHeightMm + kPairGap;
        }
        // Replaces the gap the loop added after the last picture by the smaller one before a mark:
        // 0.3 - 1.0 moves top up 0.7 mm.
        top += kMarkGap - kPairGap;
        Triangle(camera, top, Qt::UpArrow);
        top += kMarkSize + kInstantGap;
    }
}

}  // namespace relcam::sheet
