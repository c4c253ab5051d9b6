/*
 * Draws the application icon at six square sizes from 16 to 256 pixels. The _data function
 * supplies one row per size, and Qt Test runs the test function once for each.
 */
#include "assets/ApplicationIcon.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QtTest>

class ApplicationIconTest : public QObject {
    Q_OBJECT

  private slots:
    void drawsRelInWhiteOnBlack_data() {
        QTest::addColumn<int>("size");
        for (const int size : {16, 32, 48, 64, 128, 256}) {
            QTest::addRow("%dx%d", size, size) << size;
        }
    }

    void drawsRelInWhiteOnBlack() {
        QFETCH(int, size);
        const QIcon icon = relcam::ApplicationIcon();
        // Checked before drawing, because QIcon can scale a larger pixmap down and hide a missing
        // size.
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));

        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        QCOMPARE(qGray(image.pixel(size / 2, 0)), 0);
        int white = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                white += qGray(image.pixel(x, y)) == 255;
            }
        }
        // The threshold grows with the icon: 17 pure white pixels pass at size 16, 257 at 256.
        QVERIFY2(white > size, "white lettering");
    }
};

QTEST_MAIN(ApplicationIconTest)
#include "ApplicationIconTest.moc"
