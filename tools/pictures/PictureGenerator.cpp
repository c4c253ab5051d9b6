/*
 * Makes the built-in pictures from measured constants, SVG drawings and text files. Bars and grid
 * lines are set pixel by pixel, while drawings are painted by Qt on a canvas prepared beforehand,
 * whose content stays visible behind them. The info page is typeset by trying font sizes from
 * large to small until the text fits. The palette icon starts from the full-colour icon and is
 * reduced to 16 greys, and its indices can be turned back into an image. An unreadable source or a
 * missing font ends in an exception.
 */
#include "tools/pictures/PictureGenerator.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>
#include <stdexcept>

#include "assets/RasterImage.h"
#include "imaging/Geometry.h"
#include "tools/pictures/PictureMeasurements.h"

namespace relcam {

namespace {

using geometry::kObjectHeight;
using geometry::kObjectWidth;

// Info page typesetting, in pixels. The body size is the largest that
// lets the whole text fit between the margins; the headline is a step
// larger, as far as its longest line still fits the text width.
const QString kInfoFontFamily = QStringLiteral("Liberation Sans");
constexpr int kInfoMarginX = 48;
constexpr int kInfoMarginY = 32;
constexpr int kInfoLargestBodySize = 24;
constexpr int kInfoSmallestBodySize = 10;
constexpr double kInfoHeadlineScale = 1.3;
constexpr double kInfoLineHeightPercent = 135.0;
constexpr double kPercent = 100.0;
// Both gaps are multiples of the body's line height, so they shrink with the font when a smaller
// size is tried.
constexpr double kInfoParagraphGapLines = 0.7;
constexpr double kInfoRuleGapLines = 0.9;
constexpr int kInfoRuleWidth = 1;
constexpr QRgb kInfoRuleGrey = qRgb(150, 150, 150);

// Edge of the icon size drawn pixel by pixel in its own source.
constexpr int kPixelIconSize = 16;

// 16 grey levels 0, 17, ..., 255 for the 4-bit icon.
constexpr int kGreyStep = 255 / (IconFile::kPaletteSize - 1);

// Format_RGB32 has no transparency, so whatever is painted here is blended with the white at once.
QImage WhiteCanvas(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Blue bars on a white object picture: bar (r, c) covers the rows of
// rows[r] and the columns firstColumn(r, c) .. columns[c].last.
Raster FilledSpans(const auto& rows, const auto& columns, Colour colour, auto&& firstColumn) {
    Raster raster(kObjectWidth, kObjectHeight);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            // Spans include their last row and column, hence the <= in both loops.
            for (int y = rows[r].first; y <= rows[r].last; ++y) {
                for (int x = firstColumn(r, c); x <= columns[c].last; ++x) {
                    raster.SetPixel(x, y, colour);
                }
            }
        }
    }
    return raster;
}

// Lays out `paragraphs` in `document` with the given font, alignment and
// spacing; one block per paragraph.
void SetParagraphs(QTextDocument& document, const QStringList& paragraphs, const QFont& font,
                   Qt::Alignment alignment, double paragraphGap, double lineHeightPercent) {
    document.setDefaultFont(font);
    // Without the default margin the document's height is that of the text alone, which the
    // fitting in InfoPage relies on.
    document.setDocumentMargin(0);
    QTextCursor cursor(&document);
    QTextBlockFormat format;
    format.setAlignment(alignment);
    format.setLineHeight(lineHeightPercent, QTextBlockFormat::ProportionalHeight);
    for (qsizetype index = 0; index < paragraphs.size(); ++index) {
        // The last paragraph gets no gap, since it would add empty space to the measured height.
        format.setBottomMargin(index + 1 < paragraphs.size() ? paragraphGap : 0);
        if (index == 0) {
            // A new document already holds one empty block. It is reused for the first paragraph;
            // inserting another would leave an empty line on top.
            cursor.setBlockFormat(format);
        } else {
            cursor.insertBlock(format);
        }
        cursor.insertText(paragraphs[index]);
    }
}

}  // namespace

PictureGenerator::PictureGenerator(QString sourceDir) : sourceDir_(std::move(sourceDir)) {}

QString PictureGenerator::SourcePath(std::string_view name) const {
    return sourceDir_ + QLatin1Char('/') +
           QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

Raster PictureGenerator::Background() {
    return Raster(geometry::kFrameWidth, geometry::kFrameHeight, colours::kWhite);
}

Raster PictureGenerator::RodsVertical() {
    constexpr std::array<pictures::Span, 1> kFullHeight = {{{0, kObjectHeight - 1}}};
    return FilledSpans(
        kFullHeight, pictures::kVerticalRodColumns, pictures::kRodBlue,
        [](std::size_t, std::size_t c) { return pictures::kVerticalRodColumns[c].first; });
}

Raster PictureGenerator::RodsHorizontal() {
    return FilledSpans(pictures::kHorizontalRodRows, pictures::kHorizontalRodColumns,
                       pictures::kRodBlue, [](std::size_t r, std::size_t c) {
                           // One bar starts at a column of its own; the others take the first
                           // column of their span.
                           return r == pictures::kShortRodBarRow &&
                                          c == pictures::kShortRodBarColumn
                                      ? pictures::kShortRodFirstColumn
                                      : pictures::kHorizontalRodColumns[c].first;
                       });
}

// The canvas is passed by value. Painting detaches it from the caller's image, so only the
// returned copy carries the drawing, stretched over its full area.
QImage PictureGenerator::RenderDrawing(const char* name, QImage canvas) const {
    QSvgRenderer renderer(SourcePath(name));
    if (!renderer.isValid()) {
        throw std::runtime_error("cannot read drawing " + SourcePath(name).toStdString());
    }
    QPainter painter(&canvas);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                           QPainter::TextAntialiasing);
    renderer.render(&painter, QRectF(0, 0, canvas.width(), canvas.height()));
    painter.end();
    return canvas;
}

Raster PictureGenerator::Bike() const {
    // The grid is set pixel by pixel, so its lines stay exactly one pixel
    // wide and pure blue; the antialiased drawing then lies over it.
    QImage canvas = WhiteCanvas(kObjectWidth, kObjectHeight);
    // setPixel expects alpha in the top byte, so the opaque bits are added to the colour.
    const QRgb blue = pictures::kGridBlue.Value() | Raster::kOpaque;
    for (const int x : pictures::kGridColumns) {
        for (int y = 0; y < kObjectHeight; ++y) {
            canvas.setPixel(x, y, blue);
        }
    }
    for (const int y : pictures::kGridRows) {
        for (int x = 0; x < kObjectWidth; ++x) {
            canvas.setPixel(x, y, blue);
        }
    }
    return RasterFromImage(RenderDrawing("bike.svg", canvas));
}

Raster PictureGenerator::Car() const {
    return RasterFromImage(RenderDrawing("car.svg", WhiteCanvas(kObjectWidth, kObjectHeight)));
}

Raster PictureGenerator::Ufo() const {
    return RasterFromImage(RenderDrawing("ufo.svg", WhiteCanvas(kObjectWidth, kObjectHeight)));
}

// The info text: UTF-8; blocks separated by blank lines. The first block is
// the headline, broken into page lines where the source breaks it; every
// further block is a body paragraph whose source line breaks are spaces.
Raster PictureGenerator::InfoPage(std::string_view sourceName) const {
    const QString path = SourcePath(sourceName);
    QFile file(path);
    // Text mode turns "\r\n" into "\n"; otherwise the split below would find no blank lines in a
    // file with Windows line ends.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        throw std::runtime_error("cannot read " + path.toStdString());
    }
    // Three line breaks in a row leave one at the start of the next block, which simplified()
    // removes later. A line holding only spaces does not separate blocks.
    const QStringList blocks = QString::fromUtf8(file.readAll())
                                   .trimmed()
                                   .split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
    if (blocks.size() < 2) {
        throw std::runtime_error(path.toStdString() +
                                 " needs a headline and at least one paragraph");
    }
    const QStringList headlineLines = blocks.first().trimmed().split(QLatin1Char('\n'));
    QStringList paragraphs;
    for (qsizetype index = 1; index < blocks.size(); ++index) {
        paragraphs.append(blocks[index].simplified());
    }

    QFont bodyFont(kInfoFontFamily);
    // Qt silently substitutes a missing font. QFontInfo tells the family really used, and another
    // one would change the measurements and the look of the page.
    if (QFontInfo(bodyFont).family() != kInfoFontFamily) {
        throw std::runtime_error("font " + kInfoFontFamily.toStdString() + " is not installed");
    }
    const double textWidth = pictures::kInfoWidth - 2.0 * kInfoMarginX;
    const double textHeight = pictures::kInfoHeight - 2.0 * kInfoMarginY;

    QFont headlineFont(kInfoFontFamily);
    headlineFont.setBold(true);
    QTextDocument headline;
    QTextDocument body;
    double bodyLine = 0;
    // Stops at the first size that fits, which is the largest. The code after the loop uses
    // headline, body and bodyLine as the last pass left them.
    for (int size = kInfoLargestBodySize; size >= kInfoSmallestBodySize; --size) {
        bodyFont.setPixelSize(size);
        bodyLine = QFontMetricsF(bodyFont).lineSpacing() * kInfoLineHeightPercent / kPercent;

        // For body size 24 the headline starts at 31, the whole part of 31.2, and goes down until
        // its widest line fits or it reaches 24.
        int headlineSize = static_cast<int>(size * kInfoHeadlineScale);
        for (;; --headlineSize) {
            headlineFont.setPixelSize(headlineSize);
            const QFontMetricsF metrics(headlineFont);
            bool fits = true;
            for (const QString& line : headlineLines) {
                fits = fits && metrics.horizontalAdvance(line) <= textWidth;
            }
            if (fits || headlineSize <= size) {
                break;
            }
        }

        // SetParagraphs adds to what a document holds, so the text of the previous try has to go
        // first.
        headline.clear();
        SetParagraphs(headline, headlineLines, headlineFont, Qt::AlignHCenter, 0,
                      kInfoLineHeightPercent);
        // Line breaks and height follow from this width, so it must be set before the height is
        // read.
        headline.setTextWidth(textWidth);
        body.clear();
        SetParagraphs(body, paragraphs, bodyFont, Qt::AlignJustify,
                      kInfoParagraphGapLines * bodyLine, kInfoLineHeightPercent);
        body.setTextWidth(textWidth);
        // The rule has a gap of 0.9 lines above and below: with a body line of 27 pixels that is 2
        // * 0.9 * 27 = 48.6 pixels.
        const double total =
            headline.size().height() + 2 * kInfoRuleGapLines * bodyLine + body.size().height();
        if (total <= textHeight) {
            break;
        }
    }

    // The text block is centred vertically between the margins.
    const double total =
        headline.size().height() + 2 * kInfoRuleGapLines * bodyLine + body.size().height();
    const double top = kInfoMarginY + (textHeight - total) / 2;
    const double ruleY = top + headline.size().height() + kInfoRuleGapLines * bodyLine;

    QImage page = WhiteCanvas(pictures::kInfoWidth, pictures::kInfoHeight);
    QPainter painter(&page);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // A document draws from its own origin, so the painter is moved instead. Resetting it
    // afterwards keeps the second move from adding to the first.
    painter.translate(kInfoMarginX, top);
    headline.drawContents(&painter);
    painter.resetTransform();
    // Rounded to a whole pixel row; at a fractional position antialiasing would smear the thin
    // line over two paler rows.
    painter.fillRect(QRectF(kInfoMarginX, std::round(ruleY), textWidth, kInfoRuleWidth),
                     QColor(kInfoRuleGrey));
    painter.translate(kInfoMarginX, ruleY + kInfoRuleGapLines * bodyLine);
    body.drawContents(&painter);
    painter.end();
    return RasterFromImage(page);
}

QImage PictureGenerator::Icon(int size) const {
    // This canvas starts transparent, so the icon stays see-through where the drawing leaves it
    // open.
    QImage canvas(size, size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    // The smallest size has a drawing of its own, set on the pixel grid.
    return RenderDrawing(size == kPixelIconSize ? "icon-16.svg" : "icon.svg", canvas);
}

IconFile::Image PictureGenerator::PaletteIcon(int size) const {
    // Composited over black, the icon's own background, then each pixel's
    // grey value rounded to the nearest of the 16 levels.
    QImage grey(size, size, QImage::Format_RGB32);
    grey.fill(Qt::black);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&grey);
        painter.drawImage(0, 0, Icon(size));
    }
    IconFile::Image icon;
    icon.size = size;
    for (int level = 0; level < IconFile::kPaletteSize; ++level) {
        const auto value = static_cast<std::uint32_t>(level * kGreyStep);
        // qRgb sets the top byte to opaque; the mask removes it, as the palette holds plain
        // 0xRRGGBB.
        icon.palette[static_cast<std::size_t>(level)] = qRgb(value, value, value) & RGB_MASK;
    }
    icon.indices.reserve(static_cast<std::size_t>(size) * size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int value = qGray(grey.pixel(x, y));
            // Adding 8 before dividing by 17 rounds to the nearest level: 100 gives 108 / 17 = 6,
            // whose grey is 102. The highest value, 255, gives 15, so an index fits in four bits.
            icon.indices.push_back(static_cast<std::uint8_t>((value + kGreyStep / 2) / kGreyStep));
        }
    }
    return icon;
}

// Looks each index up in the palette and puts back the opaque byte that PaletteIcon removed.
// Indices must be below 16, the palette's size.
QImage PictureGenerator::ImageFromPalette(const IconFile::Image& icon) {
    QImage image(icon.size, icon.size, QImage::Format_RGB32);
    for (int y = 0; y < icon.size; ++y) {
        for (int x = 0; x < icon.size; ++x) {
            const std::uint8_t index = icon.indices[static_cast<std::size_t>(y * icon.size + x)];
            image.setPixel(x, y, icon.palette[index] | Raster::kOpaque);
        }
    }
    return image;
}

}  // namespace relcam
