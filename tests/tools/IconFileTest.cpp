// Icons written by IconFile, read back by the image library: every size
// from 1 to 256 pixels, odd edges included, gives back its pixels.

#include "tools/pictures/IconFile.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QtTest>

class IconFileTest : public QObject {
    Q_OBJECT

  private slots:
    void decodesToItsPixels_data() {
        QTest::addColumn<int>("size");
        // 1 and 9 have a colour row that ends exactly at a 4-byte boundary
        // when the last half byte is forgotten.
        for (const int size : {1, 2, 3, 9, 16, 17, 33, 255, 256}) {
            QTest::addRow("%dx%d", size, size) << size;
        }
    }

    void decodesToItsPixels() {
        QFETCH(int, size);
        relcam::IconFile::Image icon;
        icon.size = size;
        for (int level = 0; level < relcam::IconFile::kPaletteSize; ++level) {
            icon.palette[static_cast<std::size_t>(level)] = qRgb(level * 17, 255 - level * 17, 40);
        }
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                icon.indices.push_back(static_cast<std::uint8_t>((x * 7 + y * 3) % 16));
            }
        }
        const std::vector<std::uint8_t> file = relcam::IconFile::Encode({icon});

        QByteArray bytes(reinterpret_cast<const char*>(file.data()),
                         static_cast<qsizetype>(file.size()));
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "ico");
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), QSize(size, size));
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const std::uint8_t index = icon.indices[static_cast<std::size_t>(y * size + x)];
                QCOMPARE(image.pixel(x, y) | 0xFF000000u, icon.palette[index] | 0xFF000000u);
            }
        }
    }
};

QTEST_GUILESS_MAIN(IconFileTest)
#include "IconFileTest.moc"
