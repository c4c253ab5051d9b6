/*
 * Draws small pictures from coordinate formulas and pairs each with its encoded file bytes, so a
 * decoder's result can be compared with the pixels that went in. Fixtures chooses the pictures for
 * a format and passes them to Encode, which hands GIF and SVG to the writers here and the other
 * formats to QImage::save. The GIF writer is tied to its own picture maker: both compute the
 * palette index from the same formula. UseTreeSvg stands apart and builds a short text that
 * expands to a huge drawing.
 */
#include "PictureFixtures.h"

#include <gif_lib.h>

#include <QBuffer>

namespace relcam::test {

namespace {

// The GIF palette: 16 colours, and the pattern's index per pixel.
constexpr int kGifColours = 16;
constexpr int kGifColourBits = 4;

// Takes an index from 0 to 15. Red rises by 17 a step, which alone keeps the 16 colours distinct:
// index 5 gives (85, 190, 99), as 355 % 256 is 99.
QRgb GifColour(int index) {
    return qRgb(index * 17, 255 - index * 13, (index * 71) % 256);
}

QImage GifPicture(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, GifColour((x + 3 * y) % kGifColours));
        }
    }
    return image;
}

// Takes only the size from `picture`; the indexes are recomputed with GifPicture's formula. The
// picture must therefore come from GifPicture, and the two formulas must change together.
QByteArray EncodeGif(const QImage& picture) {
    QByteArray bytes;
    // giflib hands back the pointer given to EGifOpen as UserData, and takes a returned count
    // other than `length` as a failed write.
    auto append = [](GifFileType* gif, const GifByteType* data, int length) {
        static_cast<QByteArray*>(gif->UserData)
            ->append(reinterpret_cast<const char*>(data), length);
        return length;
    };
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, append, &error);
    // GifMakeMapObject accepts only a power of two as the colour count.
    ColorMapObject* map = GifMakeMapObject(kGifColours, nullptr);
    for (int index = 0; index < kGifColours; ++index) {
        const QRgb colour = GifColour(index);
        map->Colors[index] = {static_cast<GifByteType>(qRed(colour)),
                              static_cast<GifByteType>(qGreen(colour)),
                              static_cast<GifByteType>(qBlue(colour))};
    }
    EGifPutScreenDesc(gif, picture.width(), picture.height(), kGifColourBits, 0, map);
    // Not interlaced, so the lines below go out from top to bottom; without a map of its own the
    // image uses the screen's.
    EGifPutImageDesc(gif, 0, 0, picture.width(), picture.height(), false, nullptr);
    std::vector<GifPixelType> row(static_cast<std::size_t>(picture.width()));
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            row[static_cast<std::size_t>(x)] = static_cast<GifPixelType>((x + 3 * y) % kGifColours);
        }
        EGifPutLine(gif, row.data(), picture.width());
    }
    // Closing writes the trailer and frees `gif`, so it must come before `bytes` is returned. The
    // map is still the caller's, as giflib keeps a copy.
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return bytes;
}

// One rectangle per run of equal pixels in a row.
QByteArray EncodeSvg(const QImage& picture) {
    QByteArray svg = QStringLiteral(
                         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                         "shape-rendering=\"crispEdges\">\n")
                         .arg(picture.width())
                         .arg(picture.height())
                         .toUtf8();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width();) {
            const QRgb colour = picture.pixel(x, y);
            int end = x + 1;
            // The comparison includes alpha, so pixels of one colour but different opacity start
            // separate runs.
            while (end < picture.width() && picture.pixel(end, y) == colour) {
                ++end;
            }
            // The colour is padded to six hex digits without its alpha: (10, 120, 230) becomes
            // 0a78e6, where five digits would be no valid colour. Alpha goes out separately, as a
            // fraction from 0 to 1.
            svg += QStringLiteral(
                       "<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"1\" "
                       "fill=\"#%4\" fill-opacity=\"%5\"/>\n")
                       .arg(x)
                       .arg(y)
                       .arg(end - x)
                       .arg(colour & 0xFFFFFFu, 6, 16, QLatin1Char('0'))
                       .arg(qAlpha(colour) / 255.0)
                       .toUtf8();
            x = end;
        }
    }
    return svg + "</svg>\n";
}

// The left half is fully transparent yet keeps varying colours, e.g. (200, 80, 90) with alpha 0 at
// x = 3, y = 2.
QImage AlphaPicture() {
    QImage image(8, 8, QImage::Format_ARGB32);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            image.setPixel(x, y, qRgba(200, 40 * (y % 4), 30 * x, x < 4 ? 0 : 255));
        }
    }
    return image;
}

QImage GrayPicture() {
    QImage image(8, 6, QImage::Format_Grayscale8);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) {
            image.setPixel(x, y, qRgb(x * 30, x * 30, x * 30));
        }
    }
    return image;
}

// Serves both as the format name for QImage::save and as the start of a fixture's name.
const char* Name(FixtureFormat format) {
    switch (format) {
        case FixtureFormat::kJpeg:
            return "jpeg";
        case FixtureFormat::kBmp:
            return "bmp";
        case FixtureFormat::kGif:
            return "gif";
        case FixtureFormat::kSvg:
            return "svg";
        case FixtureFormat::kPng:
            break;
    }
    return "png";
}

}  // namespace

// Red depends on x alone, green on y alone and blue on both, so swapped axes or channels show.
// Pixel (7, 5) is (3, 9, 222). Columns repeat every 256 pixels.
QImage Pattern(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, qRgb((x * 37) % 256, (y * 53) % 256, (x * 11 + y * 29) % 256));
        }
    }
    return image;
}

QByteArray Encode(const QImage& picture, FixtureFormat format) {
    if (format == FixtureFormat::kGif) {
        return EncodeGif(picture);
    }
    if (format == FixtureFormat::kSvg) {
        return EncodeSvg(picture.convertToFormat(QImage::Format_ARGB32));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, Name(format));
    return bytes;
}

std::vector<Fixture> Fixtures(FixtureFormat format) {
    std::vector<std::pair<QString, QImage>> pictures;
    if (format == FixtureFormat::kGif) {
        pictures = {{"12x8", GifPicture(12, 8)},
                    {"1x1", GifPicture(1, 1)},
                    {"6000x100", GifPicture(6000, 100)}};
    } else {
        pictures = {{"12x8", Pattern(12, 8)}, {"1x1", Pattern(1, 1)}};
        if (format == FixtureFormat::kPng || format == FixtureFormat::kSvg) {
            pictures.emplace_back("alpha 8x8", AlphaPicture());
        }
        if (format != FixtureFormat::kSvg) {
            pictures.emplace_back("grayscale 8x6", GrayPicture());
            pictures.emplace_back("6000x100", Pattern(6000, 100));
        } else {
            // 6000 x 100 as one stretched rectangle, not 600,000 of them.
            QImage wide(6000, 100, QImage::Format_ARGB32);
            // Each row is a single run, so EncodeSvg writes 100 rectangles.
            wide.fill(qRgb(10, 120, 230));
            pictures.emplace_back("6000x100", wide);
        }
    }
    std::vector<Fixture> fixtures;
    for (auto& [size, picture] : pictures) {
        // Encode gets the picture before conversion, so the grayscale one is saved from its 8-bit
        // format while the fixture records it as ARGB32.
        fixtures.push_back(Fixture{QStringLiteral("%1 %2").arg(QLatin1String(Name(format)), size),
                                   format, picture.convertToFormat(QImage::Format_ARGB32),
                                   Encode(picture, format)});
    }
    return fixtures;
}

QByteArray UseTreeSvg(int width, int levels) {
    QByteArray svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" "
        "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"10\" height=\"10\">"
        "<defs><rect id=\"l0\" width=\"9\" height=\"9\" fill-opacity=\"0.5\"/>";
    // Each group refers only to the level below, so the text grows with width * levels while the
    // drawing multiplies: at width 10, l1 draws 10 rectangles and l2 draws 100.
    for (int level = 1; level <= levels; ++level) {
        svg += "<g id=\"l" + QByteArray::number(level) + "\">";
        for (int copy = 0; copy < width; ++copy) {
            svg += "<use xlink:href=\"#l" + QByteArray::number(level - 1) + "\"/>";
        }
        svg += "</g>";
    }
    // Content of <defs> is not drawn by itself; this last <use> sets off the whole tree. With
    // `levels` 0 it draws the one rectangle l0.
    return svg + "</defs><use xlink:href=\"#l" + QByteArray::number(levels) + "\"/></svg>";
}

}  // namespace relcam::test
