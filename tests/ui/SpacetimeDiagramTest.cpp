// The spacetime diagram's window as a user meets it: closed at start and
// opened by its check box, following the frame shown, moving the instant
// when dragged, and marking the emission event of a frame point on the
// camera's row. Its geometry is checked in tests/lesson and tests/imaging.

#include <QCheckBox>
#include <QTest>

#include "FormDriver.h"
#include "imaging/Geometry.h"
#include "ui/SpacetimeDiagramView.h"
#include "ui/Unit1.h"

using relcam::TForm1;
using relcam::test::OpenForm;
using relcam::test::ShowSimulation;

class SpacetimeDiagramTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        form_ = OpenForm();
        QVERIFY(form_);
        ShowSimulation(*form_);
    }
    void cleanup() { form_.reset(); }
    void opensFromItsCheckBoxAndClosesBack();
    void followsTheFrameShown();
    void draggingUpShowsALaterInstant();
    void marksWhereTheLightSeenOnTheCameraRowLeft();

  private:
    std::unique_ptr<TForm1> form_;
};

void SpacetimeDiagramTest::opensFromItsCheckBoxAndClosesBack() {
    TForm1& form = *form_;
    relcam::SpacetimeDiagramView* diagram = form.SpacetimeDiagram();
    QVERIFY(!form.SpacetimeCheck->isChecked());
    QVERIFY(!diagram->isVisible());
    form.SpacetimeCheck->click();
    QVERIFY(diagram->isVisible());
    QVERIFY(diagram->isWindow());
    diagram->close();
    QVERIFY(!form.SpacetimeCheck->isChecked());
}

void SpacetimeDiagramTest::followsTheFrameShown() {
    TForm1& form = *form_;
    form.Lesson().ShowShift(300);
    const std::optional<relcam::RenderState> shown =
        form.Lesson().ShownState(relcam::FrameSurface::kFrame);
    QVERIFY(shown);
    const relcam::SpacetimeDiagram& diagram = form.SpacetimeDiagram()->Diagram();
    QCOMPARE(diagram.State().cameraTime, shown->cameraTime);
    QVERIFY(diagram.Earliest() < diagram.Leading().seen.time);
    QVERIFY(diagram.Latest() > shown->cameraTime);
}

void SpacetimeDiagramTest::draggingUpShowsALaterInstant() {
    TForm1& form = *form_;
    relcam::SpacetimeDiagramView& diagram = *form.SpacetimeDiagram();
    form.SpacetimeCheck->click();
    QVERIFY(QTest::qWaitForWindowExposed(&diagram));
    form.Lesson().ShowShift(200);
    const QPoint start(diagram.width() / 2, diagram.height() / 2);
    QTest::mousePress(&diagram, Qt::LeftButton, {}, start);
    QTest::mouseMove(&diagram, start - QPoint(0, 20));
    const int later = form.Lesson().Run().State().objectShift;
    QVERIFY2(later > 200, qPrintable(QString::number(later)));
    QTest::mouseMove(&diagram, start + QPoint(0, 2 * diagram.height()));
    QTest::mouseRelease(&diagram, Qt::LeftButton, {}, start + QPoint(0, 2 * diagram.height()));
    QCOMPARE(form.Lesson().Run().State().objectShift, 0);  // not before the run's start
}

void SpacetimeDiagramTest::marksWhereTheLightSeenOnTheCameraRowLeft() {
    TForm1& form = *form_;
    relcam::SpacetimeDiagramView& diagram = *form.SpacetimeDiagram();
    form.Lesson().ShowShift(300);
    const relcam::LabEvent leading = diagram.Diagram().Leading().seen;
    const double column = relcam::geometry::kCameraColumn - leading.position;
    diagram.SetFramePointer(relcam::FramePoint{column, 151});
    QVERIFY(diagram.MarkedEmission());
    const auto reading = form.Lesson().ReadPoint(relcam::FrameSurface::kFrame,
                                                 {column, double{relcam::geometry::kCameraRow}});
    QVERIFY(reading);
    QCOMPARE(diagram.MarkedEmission()->time, reading->seen.emissionTime);
    // The object's leading column: its light left at the cone's crossing.
    QVERIFY(std::abs(diagram.MarkedEmission()->time - leading.time) < 1e-6);
    diagram.SetFramePointer(relcam::FramePoint{column, 100});
    QVERIFY(!diagram.MarkedEmission());
}

QTEST_MAIN(SpacetimeDiagramTest)
#include "SpacetimeDiagramTest.moc"
