// Presentation mode: F11, the window's button and Esc; on every screen size
// a school has, both frames whole across the width, readouts of at least
// 24 points, every control inside the screen with its caption whole, and
// the height used by the frames and the rest view; its controls act
// through the window's, its frames' rulers and readings are the window's,
// and a magnified frame follows the object.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTest>

#include "FormDriver.h"
#include "imaging/FrameReading.h"
#include "imaging/Geometry.h"
#include "lesson/LessonGuide.h"
#include "ui/FrameProbe.h"
#include "ui/LessonPrompt.h"
#include "ui/PresentationRestView.h"
#include "ui/PresentationView.h"
#include "ui/ScaledFrameView.h"

using relcam::TForm1;
using namespace relcam::test;

namespace {

// Every visible child of `parent` lies within it, wholly.
bool AllInside(const QWidget& parent) {
    const QRect area = parent.rect();
    for (const QWidget* child : parent.findChildren<QWidget*>()) {
        if (!child->isVisibleTo(&parent)) continue;
        const QRect placed(child->mapTo(&parent, QPoint(0, 0)), child->size());
        if (!area.contains(placed)) {
            qWarning() << child << placed << "outside" << area;
            return false;
        }
    }
    return true;
}

// Every visible caption, button and choice of `parent` as wide as its
// text needs: a cut caption hides what the control does.
bool NoCaptionCut(const QWidget& parent) {
    for (const QWidget* child : parent.findChildren<QWidget*>()) {
        if (!child->isVisibleTo(&parent)) continue;
        if (!qobject_cast<const QLabel*>(child) && !qobject_cast<const QAbstractButton*>(child) &&
            !qobject_cast<const QComboBox*>(child)) {
            continue;
        }
        if (child->width() < child->sizeHint().width()) {
            qWarning() << child << child->width() << "narrower than" << child->sizeHint().width();
            return false;
        }
    }
    return true;
}

void Drag(QWidget* view, QPoint from, QPoint to) {
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    QTest::mouseMove(view, (from + to) / 2);
    QTest::mouseMove(view, to);
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);
}

// Presentation mode on a screen of `screen`, as a full-screen window there
// is.
relcam::PresentationView& Present(TForm1& form, QSize screen) {
    form.SetPresentation(true);
    form.setWindowState(Qt::WindowNoState);
    form.resize(screen);
    QCoreApplication::processEvents();
    return *form.Presentation();
}

}  // namespace

class PresentationTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void keysAndButtonEnterAndLeave();
    void fitsEveryScreen_data();
    void fitsEveryScreen();
    void fillsTheScreenItIsOn_data();
    void fillsTheScreenItIsOn();
    void controlsActThroughTheWindow();
    void heightGoesToTheFramesAndTheRestView_data();
    void heightGoesToTheFramesAndTheRestView();
    void aLessonsPromptCoversNoFrame_data();
    void aLessonsPromptCoversNoFrame();
    void rulerAndReadingsAreTheWindows();
    void objectSolidAndZoomActThroughTheModel();
    void magnifiedFrameFollowsTheObject();

  private:
    std::unique_ptr<TForm1> form_;
};

void PresentationTest::init() {
    form_ = OpenForm();
    QVERIFY(form_);
}

void PresentationTest::cleanup() {
    form_.reset();
}

void PresentationTest::keysAndButtonEnterAndLeave() {
    TForm1& form = *form_;
    const Qt::WindowStates before = form.windowState();
    // From the info page too: it makes way for the frames.
    QTest::keyClick(form.Button7, Qt::Key_F11);
    QVERIFY(form.IsPresenting());
    QVERIFY(form.WorkingArea()->isHidden());
    QVERIFY(form.windowState() & Qt::WindowFullScreen);
    QTest::keyClick(form.Presentation()->PlayButton(), Qt::Key_Escape);
    QVERIFY(!form.IsPresenting());
    QVERIFY(form.WorkingArea()->isVisible());
    QCOMPARE(form.windowState(), before);

    Click(form.PresentationButton);
    QVERIFY(form.IsPresenting());
    QTest::keyClick(form.Presentation()->PlayButton(), Qt::Key_F11);
    QVERIFY(!form.IsPresenting());
    Click(form.PresentationButton);
    Click(form.Presentation()->LeaveButton());
    QVERIFY(!form.IsPresenting());
}

void PresentationTest::fitsEveryScreen_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("english");
    QTest::newRow("projector 1024x768") << QSize(1024, 768) << false;
    QTest::newRow("projector 1024x768, English") << QSize(1024, 768) << true;
    QTest::newRow("1280x720, English") << QSize(1280, 720) << true;
    QTest::newRow("laptop 1366x768") << QSize(1366, 768) << false;
    QTest::newRow("laptop 1366x768, English") << QSize(1366, 768) << true;
    QTest::newRow("1920x1080") << QSize(1920, 1080) << false;
    QTest::newRow("1920x1080, English") << QSize(1920, 1080) << true;
    QTest::newRow("3840x2160") << QSize(3840, 2160) << false;
}

void PresentationTest::fitsEveryScreen() {
    QFETCH(QSize, screen);
    QFETCH(bool, english);
    TForm1& form = *form_;
    ShowSimulation(form);
    if (english) form.SetLanguage(relcam::Language::kEnglish);
    form.ComparisonCheck->click();
    const relcam::PresentationView& view = Present(form, screen);
    QCOMPARE(view.size(), screen);
    QVERIFY(AllInside(view));
    QVERIFY(NoCaptionCut(view));
    // Both frames whole, one above the other, as wide as the height allows
    // and never narrower than seven tenths of the screen (16 : 9 has the
    // least height for them).
    for (const relcam::ScaledFrameView* frame : {view.FrameView(), view.ComparisonView()}) {
        QVERIFY(frame->isVisible());
        QVERIFY(frame->width() >= screen.width() * 7 / 10);
        QVERIFY(std::abs(frame->width() - frame->height() * 5) <= 5);
        QCOMPARE(frame->Origin(), QPointF());
    }
    QVERIFY(view.ComparisonView()->y() >= view.FrameView()->geometry().bottom());
    QVERIFY(view.FrameCaption()->isVisible());
    QCOMPARE(view.ComparisonCaption()->text(), form.ComparisonChoice->currentText());
    for (const QLabel* value : view.ReadoutValues()) {
        QVERIFY(value->font().pointSize() >= 24);
    }
    QCOMPARE(view.ReadoutValues()[1]->text(), form.LorentzFactorReadout->text());
}

// On the test's own screen (the offscreen screens of 1024 x 768,
// 1366 x 768 and 1920 x 1080), full screen as the platform makes it: the
// frame across the width, the rest view under it, every caption whole.
void PresentationTest::fillsTheScreenItIsOn_data() {
    QTest::addColumn<bool>("english");
    QTest::newRow("German") << false;
    QTest::newRow("English") << true;
}

void PresentationTest::fillsTheScreenItIsOn() {
    QFETCH(bool, english);
    TForm1& form = *form_;
    ShowSimulation(form);
    if (english) form.SetLanguage(relcam::Language::kEnglish);
    form.SetPresentation(true);
    const QSize screen = form.screen()->size();
    const relcam::PresentationView& view = *form.Presentation();
    QTRY_COMPARE(view.size(), screen);
    // As laid out once the new type has reached every row of the bar.
    QTRY_VERIFY(NoCaptionCut(view));
    QVERIFY(AllInside(view));
    QCOMPARE(view.FrameView()->width(), screen.width());
    QVERIFY(view.RestView()->isVisible());
    for (const QLabel* value : view.ReadoutValues()) {
        QVERIFY(value->font().pointSize() >= 24);
    }
}

void PresentationTest::controlsActThroughTheWindow() {
    TForm1& form = *form_;
    ShowSimulation(form);
    form.SetPresentation(true);
    relcam::PresentationView& view = *form.Presentation();
    view.SpeedSlider()->setValue(50);
    QCOMPARE(form.ScrollBar1->value(), 50);
    view.ViewChoice()->setCurrentIndex(1);
    QVERIFY(form.ViewContraction->isChecked());
    // And back: a change in the window shows in the bar.
    form.ScrollBar1->setValue(90);
    QCOMPARE(view.SpeedSlider()->value(), 90);
    // The play button runs the window's run to its end.
    Click(view.PlayButton());
    QVERIFY(form.LastComputedFrame().objectShift > 1000);
    QCOMPARE(view.ReadoutValues()[3]->text(), form.ShiftReadout->text());
}

// With one frame the rest view takes the height left under it; what stays
// empty is less than a frame's height, on the projector as on a wide
// screen (no band of grey as tall as the frame).
void PresentationTest::heightGoesToTheFramesAndTheRestView_data() {
    QTest::addColumn<QSize>("screen");
    QTest::newRow("1024x768") << QSize(1024, 768);
    QTest::newRow("1366x768") << QSize(1366, 768);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

void PresentationTest::heightGoesToTheFramesAndTheRestView() {
    QFETCH(QSize, screen);
    TForm1& form = *form_;
    ShowSimulation(form);
    const relcam::PresentationView& view = Present(form, screen);
    const relcam::ScaledFrameView& frame = *view.FrameView();
    relcam::PresentationRestView& rest = *view.RestView();
    QVERIFY(rest.isVisible());
    QVERIFY(rest.y() > frame.geometry().bottom());
    QVERIFY(rest.height() >= frame.height() / 2);
    const int readoutsTop = view.ReadoutValues()[0]->parentWidget()->y();
    QVERIFY(rest.geometry().bottom() < readoutsTop);
    QVERIFY(readoutsTop - rest.geometry().bottom() < frame.height());
    QVERIFY(AllInside(view));
    // It shows the window's rest view: the object's picture at its place.
    const QImage shown = rest.grab().toImage();
    QVERIFY(shown.pixelColor(shown.width() - 2, 2) == Qt::white);
    QVERIFY(shown.pixelColor(shown.width() / 8, shown.height() / 2) != Qt::white ||
            shown.pixelColor(shown.width() / 4, shown.height() / 2) != Qt::white);
}

void PresentationTest::aLessonsPromptCoversNoFrame_data() {
    heightGoesToTheFramesAndTheRestView_data();
}

// The lesson comparing the camera view with the measured one asks its
// question with both frames on show: they make room for the prompt.
void PresentationTest::aLessonsPromptCoversNoFrame() {
    QFETCH(QSize, screen);
    TForm1& form = *form_;
    ShowSimulation(form);
    constexpr int kMeasuredOrSeen = 1;
    form.Guide().Begin(kMeasuredOrSeen);
    const relcam::PresentationView& view = Present(form, screen);
    const relcam::LessonPrompt& prompt = *form.PresentationPrompt();
    QTRY_VERIFY(prompt.isVisible());
    QVERIFY(view.ComparisonView()->isVisible());
    for (const QWidget* frame : {static_cast<const QWidget*>(view.FrameView()),
                                 static_cast<const QWidget*>(view.ComparisonView())}) {
        QVERIFY(!prompt.geometry().intersects(frame->geometry()));
    }
    QVERIFY(prompt.geometry().bottom() < view.ReadoutValues()[0]->parentWidget()->y());
    QVERIFY(AllInside(view));
    form.Guide().Leave();
}

// A ruler dragged in presentation mode is the window's ruler: both views
// of the frame show it, the readout measures it, the presentation's
// readings show the window's; the pointer reads the object column.
void PresentationTest::rulerAndReadingsAreTheWindows() {
    TForm1& form = *form_;
    ShowSimulation(form);
    relcam::PresentationView& view = Present(form, QSize(1366, 768));
    relcam::ScaledFrameView* const frame = view.FrameView();
    const qreal scale = frame->Scale();
    const auto at = [scale](int column, int row) {
        return QPoint(qRound((column + 0.5) * scale), qRound((row + 0.5) * scale));
    };
    Drag(frame, at(100, relcam::geometry::kCameraRow), at(700, relcam::geometry::kCameraRow));
    QVERIFY(form.FrameViewProbe().CurrentRuler());
    QVERIFY(std::abs(form.FrameViewProbe().CurrentRuler()->to.column - 700) < 1 / scale + 1);
    QVERIFY(form.RulerReadout->text() != QStringLiteral("—"));
    QCOMPARE(view.ReadingValues()[3]->text(), form.RulerReadout->text());

    QTest::mouseMove(frame, at(700, relcam::geometry::kCameraRow));
    QVERIFY(form.SeenColumnReadout->text() != QStringLiteral("—"));
    QCOMPARE(view.ReadingValues()[1]->text(), form.SeenColumnReadout->text());
    QCOMPARE(view.ReadingValues()[2]->text(), form.EmissionTimeReadout->text());
    QCOMPARE(view.ReadingValues()[0]->text(), form.AbreastReadout->text());

    // One ruler: laid in the comparison frame, it takes the frame's away.
    form.ComparisonCheck->click();
    QCoreApplication::processEvents();
    Drag(view.ComparisonView(), at(100, 100), at(400, 100));
    QVERIFY(!form.FrameViewProbe().CurrentRuler());
    QVERIFY(form.ComparisonProbe().CurrentRuler());
    // A click clears it in every view.
    QTest::mouseClick(view.ComparisonView(), Qt::LeftButton, {}, at(300, 100));
    QVERIFY(!form.ComparisonProbe().CurrentRuler());
    QCOMPARE(view.ReadingValues()[3]->text(), QStringLiteral("—"));
}

void PresentationTest::objectSolidAndZoomActThroughTheModel() {
    TForm1& form = *form_;
    ShowSimulation(form);
    relcam::PresentationView& view = Present(form, QSize(1024, 768));
    view.ObjectChoice()->setCurrentIndex(1);
    QVERIFY(form.RadioButton2->isChecked());
    view.SolidChoice()->setCurrentIndex(0);
    QVERIFY(form.ChosenSolid());
    QVERIFY(form.SolidChoices[0]->isChecked());
    QCOMPARE(view.ObjectChoice()->currentIndex(), -1);
    // Too close for the solid: the frames show only the background, and
    // the window's note says why, above the readouts.
    view.DistanceSlider()->setValue(0);
    QVERIFY(view.Note()->isVisible());
    QCOMPARE(view.Note()->text(), form.DistanceNote());
    QVERIFY(view.Note()->text().startsWith(QStringLiteral("Abstand zu klein: mindestens")));
    QVERIFY(view.Note()->geometry().bottom() < view.ReadoutValues()[0]->parentWidget()->y());
    QVERIFY(AllInside(view));
    // And back from the window.
    form.RadioButton9->click();
    QCOMPARE(view.ObjectChoice()->currentIndex(), 3);
    QCOMPARE(view.SolidChoice()->currentIndex(), -1);
    QVERIFY(!view.Note()->isVisible());
    // The sky view with the camera in the plane of the path is undefined:
    // the note under the distance bar says so, and here too, until the
    // camera leaves the plane or the sky view is off.
    view.DistanceSlider()->setValue(0);
    QVERIFY(!view.Note()->isVisible());
    form.ProjectionCheck->setChecked(true);
    QVERIFY(view.Note()->isVisible());
    QVERIFY(!form.SolidDistanceNote->isHidden());
    QCOMPARE(form.SolidDistanceNote->text(), QStringLiteral("Abstand 0: keine Himmelsansicht"));
    QCOMPARE(view.Note()->text(), form.SolidDistanceNote->text());
    view.DistanceSlider()->setValue(1);
    QVERIFY(!view.Note()->isVisible());
    QVERIFY(form.SolidDistanceNote->isHidden());
    view.DistanceSlider()->setValue(0);
    QVERIFY(view.Note()->isVisible());
    form.ProjectionCheck->setChecked(false);
    QVERIFY(!view.Note()->isVisible());
    QVERIFY(form.SolidDistanceNote->isHidden());

    const int unmagnified = view.FrameView()->height();
    Click(view.ZoomInButton());
    QCOMPARE(form.ZoomStep(), 1);
    QCOMPARE(view.ZoomLabel()->text(), form.ZoomLabel->text());
    QVERIFY(view.FrameView()->height() > unmagnified * 14 / 10);
    QCOMPARE(view.FrameView()->width(), 1024);
    QVERIFY(AllInside(view));
    Click(view.ZoomOutButton());
    QCOMPARE(form.ZoomStep(), 0);
    QVERIFY(!view.ZoomOutButton()->isEnabled());
}

// At 3x the frame shows a fifth of its columns, moved with the object to
// the end of a run: the squeezed, receding object whole in view.
void PresentationTest::magnifiedFrameFollowsTheObject() {
    TForm1& form = *form_;
    ShowSimulation(form);
    relcam::PresentationView& view = Present(form, QSize(1024, 768));
    for (int step = 0; step < 3; ++step) Click(view.ZoomInButton());
    Click(view.PlayButton());
    const relcam::ScaledFrameView& frame = *view.FrameView();
    const relcam::ApparentColumns object =
        relcam::ApparentSpan(form.LastComputedFrame().renderState);
    const double left = frame.Origin().x();
    const double columns = frame.width() / frame.Scale();
    QVERIFY(columns < relcam::geometry::kFrameWidth / 2);
    QVERIFY(object.left >= left && object.right + 1 <= left + columns + 0.5);
}

QTEST_MAIN(PresentationTest)
#include "PresentationTest.moc"
