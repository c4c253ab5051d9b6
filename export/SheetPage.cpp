#include "export/SheetPage.h"

#include <cstdint>
#include <optional>
#include <span>

#include "export/SheetPdf.h"
#include "fileio/FileWriter.h"

namespace relcam::sheet {

namespace {

constexpr char kPdfName[] = "PDF";

TextPlacement PlacementOf(int flags) {
    TextPlacement placement;
    if ((flags & Qt::AlignHCenter) != 0) placement.across = TextPlacement::Across::kCentre;
    if ((flags & Qt::AlignRight) != 0) placement.across = TextPlacement::Across::kRight;
    if ((flags & Qt::AlignTop) != 0) placement.down = TextPlacement::Down::kTop;
    if ((flags & Qt::AlignBottom) != 0) placement.down = TextPlacement::Down::kBottom;
    placement.wrap = (flags & Qt::TextWordWrap) != 0;
    return placement;
}

}  // namespace

ExportOutcome SheetPage::Write(const QString& title, const QLocale& numbers,
                               const Drawing& students, const Drawing& teachers,
                               const std::filesystem::path& target,
                               const std::atomic<bool>& cancel) {
    SheetDrawing drawing(title.toStdString());
    SheetPage page(drawing, numbers);
    drawing.NewPage();
    students(page);
    drawing.NewPage();
    teachers(page);
    const std::optional<QByteArray> bytes = SheetPdf::Encode(drawing);
    if (!bytes) return {WriteFailure::NotEncoded(kPdfName)};
    if (cancel) return {WriteFailure::Of(WriteFailure::Kind::kCancelled)};
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->constData());
    return {FileWriter::Write(target, std::span(data, static_cast<std::size_t>(bytes->size())))};
}

void SheetPage::Text(double x, double y, double width, double height, double points, bool bold,
                     const QString& text, int flags) {
    drawing_.Text(x, y, width, height, points, bold, text.toStdString(), PlacementOf(flags));
}

void SheetPage::Picture(double x, double y, const Raster& picture) {
    const double width = picture.Width() * kMillimetresPerPixel;
    const double height = picture.Height() * kMillimetresPerPixel;
    drawing_.Picture(x, y, width, height, picture);
    Outline(x, y, width, height);
    const double row = y + (kCameraRow + 0.5) * kMillimetresPerPixel;
    Triangle(x - kMarkGap, row, Qt::RightArrow);
    Triangle(x + width + kMarkGap, row, Qt::LeftArrow);
}

void SheetPage::Triangle(double x, double y, Qt::ArrowType direction) {
    const double half = kMarkSize / 2;
    switch (direction) {
        case Qt::RightArrow:
            drawing_.Triangle({x, y}, {x - kMarkSize, y - half}, {x - kMarkSize, y + half});
            return;
        case Qt::LeftArrow:
            drawing_.Triangle({x, y}, {x + kMarkSize, y - half}, {x + kMarkSize, y + half});
            return;
        case Qt::DownArrow:
            drawing_.Triangle({x, y}, {x - half, y - kMarkSize}, {x + half, y - kMarkSize});
            return;
        default:
            drawing_.Triangle({x, y}, {x - half, y + kMarkSize}, {x + half, y + kMarkSize});
            return;
    }
}

void SheetPage::Header(const QString& heading, const QString& right) {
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
    for (int pixels = 0; pixels <= kScaleBarPixels; pixels += kScaleTickPixels) {
        const double tick = x + pixels * kMillimetresPerPixel;
        Line(tick, y - kTickHeight, tick, y);
        Text(tick - kTickLabelWidth / 2, y + kMarkGap, kTickLabelWidth, kLineHeight, kLabelPoints,
             false, Number(pixels), Qt::AlignHCenter | Qt::AlignTop);
    }
    Text(x + length + kTickLabelWidth / 2, y + kMarkGap, kTickLabelWidth, kLineHeight, kLabelPoints,
         false, unit, Qt::AlignLeft | Qt::AlignTop);
}

// Drawn as the marks are: a pair of triangles, then what they mark.
double SheetPage::MarkLegend(double y, const QString& rowMark, const QString& columnMark) {
    constexpr double kLegendGap = 1.0;
    constexpr double kLegendItem = 50.0;
    const double legendRow = y + kLegendGap + kLineHeight / 2;
    const double pairWidth = 2 * kMarkSize + kLegendGap;
    Triangle(kMargin + kMarkSize, legendRow, Qt::RightArrow);
    Triangle(kMargin + kMarkSize + kLegendGap, legendRow, Qt::LeftArrow);
    Text(kMargin + pairWidth + 2 * kLegendGap, y + kLegendGap, kLegendItem, kLineHeight,
         kSmallPoints, false, rowMark);
    const double columnMarks = kMargin + kLegendItem;
    Triangle(columnMarks + kMarkSize / 2, legendRow + kMarkSize / 2, Qt::DownArrow);
    Triangle(columnMarks + kMarkSize * 3 / 2 + kLegendGap, legendRow - kMarkSize / 2, Qt::UpArrow);
    Text(columnMarks + pairWidth + 2 * kLegendGap, y + kLegendGap, kLegendItem, kLineHeight,
         kSmallPoints, false, columnMark);
    return kLineHeight + 2 * kLegendGap;
}

QString SheetPage::PictureName(int instant, int picture) const {
    return Number(instant + 1) + QChar(u'a' + picture);
}

void SheetPage::InstantColumn(const std::array<SheetInstant, kInstants>& instants) {
    double top = kBodyTop;
    for (int index = 0; index < kInstants; ++index) {
        const SheetInstant& instant = instants[static_cast<std::size_t>(index)];
        const QString number = Number(index + 1) + QStringLiteral("  ");
        const double pairHeight =
            2 * (kMarkSize + kMarkGap) + kPicturesPerInstant * kFrameHeightMm + kPairGap;
        Text(kFramesLeft, top, kFrameWidthMm, kCaptionLine, kTextPoints, true,
             number + instant.title);
        Text(kFramesLeft, top + kCaptionLine, kFrameWidthMm, kCaptionHeight - kCaptionLine,
             kSmallPoints, false, instant.detail);
        top += kCaptionHeight;
        if (!instant.shown) {
            const double inset = kMarkSize + kMarkGap;
            Outline(kFramesLeft, top + inset, kFrameWidthMm, pairHeight - 2 * inset);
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
            Picture(kFramesLeft, top, *instant.pictures[static_cast<std::size_t>(picture)]);
            Label(kFramesLeft + kOutlineWidth, top + kOutlineWidth,
                  PictureName(index, picture) + QStringLiteral("  ") +
                      instant.labels[static_cast<std::size_t>(picture)]);
            top += kFrameHeightMm + kPairGap;
        }
        top += kMarkGap - kPairGap;
        Triangle(camera, top, Qt::UpArrow);
        top += kMarkSize + kInstantGap;
    }
}

}  // namespace relcam::sheet
