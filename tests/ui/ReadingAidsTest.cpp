// Reading the frames in the window: the pointer shows what the camera sees
// there, a dragged ruler measures, the frame views name their views while
// both show, and a run that ends before the object appears to pass the
// camera says so.

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <cmath>

#include "FormDriver.h"
#include "imaging/ApparentPositionModel.h"
#include "imaging/Geometry.h"
#include "ui/PaintBox.h"

using relcam::TForm1;
using namespace relcam::test;
using relcam::geometry::kCameraColumn;
using relcam::geometry::kCameraRow;

Q_DECLARE_METATYPE(relcam::ViewKind)

namespace {

// The start settings: v/c 0.8 (gamma 5/3), distance 40. At shift 400 the
// camera time is t = 400 / (0.8 * 5/3) = 300.
constexpr int kShift = 400;
constexpr int kCameraTime = 300;

// The frame view's point of frame pixel (x, j) at magnification 1.
QPoint PixelPoint(double column, int row) {
    return QPoint(static_cast<int>(column), row);
}

void ShowShift(TForm1& form, int shift) {
    form.ScrollBar3->setValue(shift);
    Click(form.Button8);
}

void Leave(QWidget* view) {
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(view, &leave);
}

void Drag(QWidget* view, QPoint from, QPoint to) {
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    QTest::mouseMove(view, (from + to) / 2);
    QTest::mouseMove(view, to);
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);
}

}  // namespace

class ReadingAidsTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void pointerShowsTheColumnAndWhenItsLightLeft_data();
    void pointerShowsTheColumnAndWhenItsLightLeft();
    void rulerMeasuresAndClears();
    void captionsNameBothViews();
    void runEndSaysWhenTheObjectHasNotAppearedToPass_data();
    void runEndSaysWhenTheObjectHasNotAppearedToPass();

  private:
    std::unique_ptr<TForm1> form_;
};

void ReadingAidsTest::init() {
    form_ = OpenForm();
    QVERIFY(form_);
    ShowSimulation(*form_);
    ShowShift(*form_, kShift);
}

void ReadingAidsTest::cleanup() {
    form_.reset();
}

void ReadingAidsTest::pointerShowsTheColumnAndWhenItsLightLeft_data() {
    QTest::addColumn<relcam::ViewKind>("view");
    QTest::newRow("contraction") << relcam::ViewKind::kContraction;
    QTest::newRow("camera") << relcam::ViewKind::kCamera;
}

// The pixel where column 205 appears on the camera's row leads back to it,
// within the half pixel its centre lies off (up to 1.5 columns where the
// approaching object is stretched threefold); the light left it at t
// itself without light delay, sqrt(X^2 + d^2) earlier in the camera's
// picture, X the pixel centre's apparent position.
void ReadingAidsTest::pointerShowsTheColumnAndWhenItsLightLeft() {
    QFETCH(relcam::ViewKind, view);
    TForm1& form = *form_;
    if (view == relcam::ViewKind::kContraction) ClickIndicator(form.ViewContraction);
    const double x =
        relcam::ApparentPosition(205, 0.0, kCameraTime, 0.8, relcam::LorentzFactor(0.8), 40, view);
    const double pixel = std::round(kCameraColumn - x);
    QCOMPARE(form.SeenColumnReadout->text(), QStringLiteral("—"));
    QTest::mouseMove(form.PaintBox1, PixelPoint(pixel, kCameraRow));
    QVERIFY(std::abs(form.SeenColumnReadout->text().toInt() - 205) <= 1);
    const double emission = view == relcam::ViewKind::kContraction
                                ? kCameraTime
                                : kCameraTime - std::hypot(kCameraColumn - pixel, 40.0);
    // In the camera's picture with the Doppler factor of the light,
    // 1 / (gamma (1 - beta cos theta)), cos theta = X / sqrt(X^2 + d^2).
    const auto german = [](double value, int decimals) {
        return QString::number(value, 'f', decimals).replace(QLatin1Char('.'), QLatin1Char(','));
    };
    const double apparent = kCameraColumn - pixel;
    const double doppler =
        1 / (relcam::LorentzFactor(0.8) * (1 - 0.8 * apparent / std::hypot(apparent, 40.0)));
    QCOMPARE(form.EmissionTimeReadout->text(),
             view == relcam::ViewKind::kContraction
                 ? german(emission, 1)
                 : german(emission, 1) + QStringLiteral(" · D ") + german(doppler, 2));
    // Far left of the object the camera sees the background.
    QTest::mouseMove(form.PaintBox1, PixelPoint(10, kCameraRow));
    QCOMPARE(form.SeenColumnReadout->text(), QStringLiteral("—"));
    Leave(form.PaintBox1);
    QCOMPARE(form.EmissionTimeReadout->text(), QStringLiteral("—"));
    // The column level with the camera: the shift, in both contracted views.
    QCOMPARE(form.AbreastReadout->text(), QStringLiteral("Spalte 400"));
}

// 100 frame pixels along the camera's row of the contraction view cover
// gamma * 100 of the object's own pixels. A click removes the ruler, and so
// does Esc; a ruler in the comparison view replaces the frame view's.
void ReadingAidsTest::rulerMeasuresAndClears() {
    TForm1& form = *form_;
    ClickIndicator(form.ViewContraction);
    const QPoint from = PixelPoint(1200, kCameraRow);
    const QPoint to = PixelPoint(1300, kCameraRow);
    Drag(form.PaintBox1, from, to);
    QCOMPARE(form.RulerReadout->text(), QStringLiteral("100,0 / 166,7 = 0,60"));
    QVERIFY(form.FrameViewProbe().CurrentRuler());
    QTest::mouseClick(form.PaintBox1, Qt::LeftButton, {}, from);
    QCOMPARE(form.RulerReadout->text(), QStringLiteral("—"));

    Drag(form.PaintBox1, from, to);
    QTest::keyClick(form.Button1, Qt::Key_Escape);
    QCOMPARE(form.RulerReadout->text(), QStringLiteral("—"));

    // An end on the background leaves the rest length open.
    Drag(form.PaintBox1, PixelPoint(10, kCameraRow), to);
    QVERIFY(form.RulerReadout->text().endsWith(QStringLiteral("/ — = —")));

    form.ComparisonCheck->click();
    Drag(form.ComparisonView, from, to);
    QVERIFY(!form.FrameViewProbe().CurrentRuler());
    QVERIFY(form.ComparisonProbe().CurrentRuler());
    // The comparison shows the contraction view too.
    QCOMPARE(form.RulerReadout->text(), QStringLiteral("100,0 / 166,7 = 0,60"));
}

void ReadingAidsTest::captionsNameBothViews() {
    TForm1& form = *form_;
    QVERIFY(form.FrameCaption->isHidden());
    form.ComparisonCheck->click();
    QVERIFY(form.FrameCaption->isVisible());
    QVERIFY(form.ComparisonCaption->isVisible());
    QCOMPARE(form.FrameCaption->text(), form.ViewCamera->text());
    QCOMPARE(form.ComparisonCaption->text(), form.ComparisonChoice->currentText());
    ClickIndicator(form.ViewLightTravel);
    form.ComparisonChoice->setCurrentIndex(0);
    QCOMPARE(form.FrameCaption->text(), form.ViewLightTravel->text());
    QCOMPARE(form.ComparisonCaption->text(), form.ViewCamera->text());
    form.SetLanguage(relcam::Language::kEnglish);
    QCOMPARE(form.FrameCaption->text(), form.ViewLightTravel->text());
    QVERIFY(form.FrameCaption->text() != QStringLiteral("Nur Lichtlaufzeit (ohne Kontraktion)"));
    form.ComparisonCheck->click();
    QVERIFY(form.FrameCaption->isHidden());
    QVERIFY(form.ComparisonCaption->isHidden());
}

void ReadingAidsTest::runEndSaysWhenTheObjectHasNotAppearedToPass_data() {
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("distance");
    QTest::addColumn<bool>("noted");
    QTest::newRow("0.8, 40: passes") << 80 << 40 << false;
    QTest::newRow("0.99, 500: the run ends first") << 99 << 500 << true;
}

void ReadingAidsTest::runEndSaysWhenTheObjectHasNotAppearedToPass() {
    QFETCH(int, speed);
    QFETCH(int, distance);
    QFETCH(bool, noted);
    TForm1& form = *form_;
    form.ScrollBar1->setValue(speed);
    form.ScrollBar2->setValue(distance);
    Click(form.Button1);
    QCOMPARE(form.RunEndNote->isVisible(), noted);
    if (!noted) return;
    QVERIFY(form.RunEndNote->text().startsWith(QStringLiteral("Der Lauf endet, bevor")));
    QVERIFY(form.RunEndNote->width() > 0);
    Click(form.Button5);
    QVERIFY(form.RunEndNote->isHidden());
}

QTEST_MAIN(ReadingAidsTest)
#include "ReadingAidsTest.moc"
