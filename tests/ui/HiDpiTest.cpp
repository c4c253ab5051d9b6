/*
 * Runs the form at a device pixel ratio of 2 and checks that window content is enlarged by exact
 * doubling, without smoothing. main sets the scale factor and then builds the application. Before
 * each test init opens a fresh form and shows the simulation, and cleanup destroys it. The tests
 * grab widgets in device pixels and compare them with the pictures the form holds.
 */
#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QTest>

#include "FormDriver.h"
#include "assets/RasterImage.h"
#include "ui/PaintBox.h"
#include "ui/PictureBox.h"

using relcam::TForm1;
using namespace relcam::test;

namespace {

constexpr int kScale = 2;

// Every picture pixel must cover a kScale x kScale block of one colour in
// `shown`, the device-pixel rendering of `picture`.
bool PixelDoubled(const QImage& shown, const QImage& picture) {
    // Equal sizes also keep the lookup in range: the last column 2w - 1 maps to picture column w -
    // 1.
    if (shown.size() != picture.size() * kScale) return false;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != picture.pixel(x / kScale, y / kScale)) return false;
        }
    }
    return true;
}

QImage DevicePixels(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class HiDpiTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void windowIsTwiceAsLarge();
    void framesAndPicturesArePixelDoubled();

  private:
    std::unique_ptr<TForm1> form_;
};

void HiDpiTest::init() {
    form_ = OpenForm();
    QVERIFY(form_);
    ShowSimulation(*form_);
}

void HiDpiTest::cleanup() {
    form_.reset();
}

void HiDpiTest::windowIsTwiceAsLarge() {
    QCOMPARE(form_->devicePixelRatio(), qreal(kScale));
    QCOMPARE(DevicePixels(form_->Button1).size(), form_->Button1->size() * kScale);
}

void HiDpiTest::framesAndPicturesArePixelDoubled() {
    TForm1& form = *form_;
    // Both images lose the mark before the comparison; the grab is given kScale because its
    // coordinates are doubled.
    QVERIFY(
        PixelDoubled(relcam::test::WithoutFootPointMark(DevicePixels(form.PaintBox1), kScale),
                     relcam::test::WithoutFootPointMark(relcam::ImageView(form.FrameBitmap()))));
    QVERIFY(PixelDoubled(DevicePixels(form.Image2), relcam::ImageView(form.Image2->Picture())));
    QVERIFY(PixelDoubled(DevicePixels(form.Image8), relcam::ImageView(form.Image8->Picture())));
}

int main(int argc, char* argv[]) {
    // Device pixel ratio 2, as on a high-density screen.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(kScale));
    // Qt reads QT_SCALE_FACTOR while the application is constructed, so setting it later would
    // have no effect.
    QApplication application(argc, argv);
    HiDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "HiDpiTest.moc"
