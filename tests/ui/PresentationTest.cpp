// Presentation mode: F11, the window's button and Esc; on every screen size
// a school has, both frames whole across the width, readouts of at least
// 24 points and every control inside the screen; its controls act through
// the window's.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTest>

#include "FormDriver.h"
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

}  // namespace

class PresentationTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void keysAndButtonEnterAndLeave();
    void fitsEveryScreen_data();
    void fitsEveryScreen();
    void controlsActThroughTheWindow();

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
    QTest::newRow("1280x720, English") << QSize(1280, 720) << true;
    QTest::newRow("laptop 1366x768") << QSize(1366, 768) << false;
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
    form.SetPresentation(true);
    // The screen's size, as a full-screen window there gets it.
    form.setWindowState(Qt::WindowNoState);
    form.resize(screen);
    QCoreApplication::processEvents();
    const relcam::PresentationView& view = *form.Presentation();
    QCOMPARE(view.size(), screen);
    QVERIFY(AllInside(view));
    // Both frames whole, one above the other, as wide as the height allows
    // and never narrower than nine tenths of the screen.
    for (const relcam::ScaledFrameView* frame : {view.FrameView(), view.ComparisonView()}) {
        QVERIFY(frame->isVisible());
        QVERIFY(frame->width() >= screen.width() * 9 / 10);
        QCOMPARE(frame->width(), frame->height() * 5);
    }
    QVERIFY(view.ComparisonView()->y() >= view.FrameView()->geometry().bottom());
    QVERIFY(view.FrameCaption()->isVisible());
    QCOMPARE(view.ComparisonCaption()->text(), form.ComparisonChoice->currentText());
    for (const QLabel* value : view.ReadoutValues()) {
        QVERIFY(value->font().pointSize() >= 24);
    }
    QCOMPARE(view.ReadoutValues()[1]->text(), form.LorentzFactorReadout->text());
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

QTEST_MAIN(PresentationTest)
#include "PresentationTest.moc"
