// Solid objects in the window: chosen from their group, drawn per pixel by
// the solid tracer in runs and hand-set frames, refused with a note where
// the camera is too close, read under the pointer, and left for a picture
// again.

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "FormDriver.h"
#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"
#include "solid/SolidRenderer.h"
#include "ui/PaintBox.h"
#include "ui/PictureBox.h"

using relcam::TForm1;
using namespace relcam::test;

namespace {

constexpr double kSpeed = 0.8;

// The frame the tracer draws over the white background, or the background
// alone where the camera is too close.
relcam::Raster SolidFrame(relcam::BuiltInSolid kind, int distance, int shift) {
    relcam::Raster frame(relcam::geometry::kFrameWidth, relcam::geometry::kFrameHeight);
    const relcam::RenderState state = relcam::RenderState::ForShift(kSpeed, distance, shift);
    static_cast<void>(relcam::RenderSolidFrame(frame, relcam::SolidObject::BuiltIn(kind), state));
    return frame;
}

}  // namespace

class SolidsTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void aSolidIsDrawnWhereTheCameraIsFarEnough();
    void pointerReadsTheSolidsSurface();
    void pointerNamesTheDiesFace();
    void aPictureReplacesTheSolid();
    void theDistanceNoteFitsItsBox_data();
    void theDistanceNoteFitsItsBox();

  private:
    std::unique_ptr<TForm1> form_;
};

void SolidsTest::init() {
    form_ = OpenForm();
    QVERIFY(form_);
    ShowSimulation(*form_);
}

void SolidsTest::cleanup() {
    form_.reset();
}

void SolidsTest::aSolidIsDrawnWhereTheCameraIsFarEnough() {
    TForm1& form = *form_;
    ClickIndicator(form.SolidChoices[0]);
    QVERIFY(!form.RadioButton1->isChecked());
    // Choosing the die sets the far distance, which the bar reaches.
    QCOMPARE(form.ScrollBar2->value(), relcam::controls::kSolidDistanceChosen);
    QCOMPARE(form.ScrollBar2->maximum(), relcam::controls::kSolidDistanceMaximum);
    // 40 lies inside the die's depth: the frame keeps the background and
    // the marker, and a note names the least distance.
    form.ScrollBar2->setValue(40);
    QVERIFY(form.SolidDistanceNote->isVisible());
    QVERIFY(form.SolidDistanceNote->text().contains(QStringLiteral("81")));
    QVERIFY(form.FrameBitmap() == SolidFrame(relcam::BuiltInSolid::kDie, 40, 0));

    form.ScrollBar2->setValue(200);
    QVERIFY(form.SolidDistanceNote->isHidden());
    form.ScrollBar3->setValue(300);
    Click(form.Button8);
    QVERIFY(form.FrameBitmap() == SolidFrame(relcam::BuiltInSolid::kDie, 200, 300));
    // A whole run draws it too, to the run's last frame.
    Click(form.Button1);
    const int last = form.LastComputedFrame().objectShift;
    QVERIFY(last > 1000);
    QVERIFY(form.FrameBitmap() == SolidFrame(relcam::BuiltInSolid::kDie, 200, last));
}

void SolidsTest::pointerReadsTheSolidsSurface() {
    TForm1& form = *form_;
    ClickIndicator(form.SolidChoices[1]);
    form.ScrollBar2->setValue(300);
    form.ScrollBar3->setValue(300);
    Click(form.Button8);
    // Where the globe is drawn the pointer finds its surface; far left of
    // it, the background.
    const relcam::Raster& frame = form.FrameBitmap();
    int column = -1;
    for (int x = 0; x < relcam::geometry::kFrameWidth && column < 0; ++x) {
        if (frame.GetPixel(x, relcam::geometry::kCameraRow) != relcam::colours::kWhite) column = x;
    }
    QVERIFY(column >= 0);
    // The globe's surface is named by latitude and longitude; on the
    // camera's row the latitude is near 0.
    QTest::mouseMove(form.PaintBox1, QPoint(column + 20, relcam::geometry::kCameraRow));
    QVERIFY2(form.SeenColumnReadout->text().contains(QStringLiteral("° Br.")),
             qPrintable(form.SeenColumnReadout->text()));
    QTest::mouseMove(form.PaintBox1, QPoint(2, relcam::geometry::kCameraRow));
    QCOMPARE(form.SeenColumnReadout->text(), QStringLiteral("—"));
}

// The die's front face shows one pip: pointing at the middle of the drawn
// die at a slow speed and from far finds face 1.
void SolidsTest::pointerNamesTheDiesFace() {
    TForm1& form = *form_;
    ClickIndicator(form.SolidChoices[0]);
    form.ScrollBar1->setValue(10);
    form.ScrollBar2->setValue(500);
    form.ScrollBar3->setValue(205);
    Click(form.Button8);
    QTest::mouseMove(form.PaintBox1,
                     QPoint(relcam::geometry::kCameraColumn, relcam::geometry::kCameraRow));
    QCOMPARE(form.SeenColumnReadout->text(), QStringLiteral("Seite 1"));
}

void SolidsTest::aPictureReplacesTheSolid() {
    TForm1& form = *form_;
    ClickIndicator(form.SolidChoices[2]);
    ClickIndicator(form.RadioButton2);
    for (const QRadioButton* solid : form.SolidChoices) QVERIFY(!solid->isChecked());
    QCOMPARE(form.Lesson().Get(relcam::Setting::kSolid), -1);
    QVERIFY(form.RunExportButton->isEnabled());
    QVERIFY(form.SolidDistanceNote->isHidden());
    QVERIFY(form.FrameBitmap() == ResetFrame(form.Image4->Picture()));
}

void SolidsTest::theDistanceNoteFitsItsBox_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<bool>("english");
    QTest::newRow("full layout") << QSize(1920, 1050) << false;
    QTest::newRow("full layout, English") << QSize(1920, 1050) << true;
    QTest::newRow("compact 1024x768") << QSize(1024, 698) << false;
    QTest::newRow("compact 1024x768, English") << QSize(1024, 698) << true;
}

// The globe's least distance has three digits: the note under the distance
// bar shows all its words, the short form where the whole sentence is too
// wide, with the sentence in its tip.
void SolidsTest::theDistanceNoteFitsItsBox() {
    QFETCH(QSize, window);
    QFETCH(bool, english);
    TForm1& form = *form_;
    if (english) form.SetLanguage(relcam::Language::kEnglish);
    form.setWindowState(Qt::WindowNoState);
    form.resize(window);
    QCoreApplication::processEvents();
    ShowSimulation(form);
    ClickIndicator(form.SolidChoices[1]);
    form.ScrollBar2->setValue(100);
    const QLabel& note = *form.SolidDistanceNote;
    QVERIFY(note.isVisible());
    QVERIFY(note.text().contains(QStringLiteral("141")));
    QVERIFY2(QFontMetrics(note.font()).horizontalAdvance(note.text()) <= note.width(),
             qPrintable(note.text()));
    QVERIFY(note.text() == form.DistanceNote() || note.toolTip() == form.DistanceNote());
}

QTEST_MAIN(SolidsTest)
#include "SolidsTest.moc"
