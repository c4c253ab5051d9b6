// The spacetime diagram's and the run plot's windows as a user meets them:
// closed at start and opened by their check boxes, following the frame
// shown and the settings, moving the instant when dragged, and marking the
// emission event of a frame point on the camera's row. Their numbers are
// checked in tests/lesson and tests/imaging.

#include <QCheckBox>
#include <QTest>

#include "FormDriver.h"
#include "imaging/Geometry.h"
#include "ui/RunPlotView.h"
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
    void theRunPlotFollowsTheSettingsAndIsDragged();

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

// The run plot: closed at start, the run of the settings (the step width
// among them), and a press at a camera time shows the run's frame there.
void SpacetimeDiagramTest::theRunPlotFollowsTheSettingsAndIsDragged() {
    TForm1& form = *form_;
    relcam::RunPlotView& plot = *form.RunPlotWindow();
    QVERIFY(!form.RunPlotCheck->isChecked() && !plot.isVisible());
    form.RunPlotCheck->click();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    QCOMPARE(plot.Plot().Rows(relcam::ViewKind::kCamera).size(), std::size_t{101});  // step 10
    form.Lesson().Set(relcam::Setting::kStepWidth, 4);                               // step 20
    QCOMPARE(plot.Plot().Rows(relcam::ViewKind::kCamera).size(), std::size_t{51});
    const relcam::MeasurementRow& middle = plot.Plot().Rows(relcam::ViewKind::kCamera)[25];
    const QPointF at = plot.PositionOf(middle.cameraTime, middle.length);
    QTest::mouseClick(&plot, Qt::LeftButton, {}, at.toPoint());
    QCOMPARE(form.Lesson().Run().State().objectShift, middle.shift);
    plot.close();
    QVERIFY(!form.RunPlotCheck->isChecked());
}

QTEST_MAIN(SpacetimeDiagramTest)
#include "SpacetimeDiagramTest.moc"
