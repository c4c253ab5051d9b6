/*
 * Drives a simulation run through the window's buttons and checks which shifts it plays, where it
 * stops and what it leaves on screen. The click on Button1 returns only when the run has ended,
 * because the run handles events between its frames. Whatever has to happen during a run is
 * therefore handed to Soon before that click, and what it sees is stored in locals that are
 * checked afterwards. A FrameRecorder collects the shifts in the order they were shown.
 */
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "FormDriver.h"
#include "assets/RasterImage.h"
#include "ui/PaintBox.h"
#include "ui/PictureBox.h"

using relcam::TForm1;
using namespace relcam::test;

namespace {

// How long a pause lasts in real time before "Weiter"; the run waits for
// events meanwhile.
constexpr int kPauseMilliseconds = 50;

}  // namespace

class RunTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void runEndsAfterTheFirstShiftBeyond1000_data();
    void runEndsAfterTheFirstShiftBeyond1000();
    void pauseContinueAndReset();
    void stepChangeTakesEffectWithTheNextFrame();
    void choosingAnotherObjectEndsTheRun();
    void infoDuringARunLetsItGoOn();

  private:
    std::unique_ptr<TForm1> form_;
};

// Qt Test calls this before every test function and every data row, so no step width, shift or
// object carries over from one to the next.
void RunTest::init() {
    form_ = OpenForm();
    QVERIFY(form_);
    ShowSimulation(*form_);
    // Let the frame view repaint after the info page went away.
    QCoreApplication::processEvents();
}

void RunTest::cleanup() {
    form_.reset();
}

// A run goes on while the shift is at most 1000. Each step width here divides 1000, so 1000 is
// still played and the last shift is 1000 plus one step. The buttons are given by object name
// because the rows are built before init has opened a form.
void RunTest::runEndsAfterTheFirstShiftBeyond1000_data() {
    QTest::addColumn<QString>("stepButton");
    QTest::addColumn<int>("stepWidth");
    QTest::addColumn<int>("lastShift");
    QTest::newRow("step 2") << "RadioButton4" << 2 << 1002;
    QTest::newRow("step 5") << "RadioButton5" << 5 << 1005;
    QTest::newRow("step 10") << "RadioButton6" << 10 << 1010;
    QTest::newRow("step 20") << "RadioButton7" << 20 << 1020;
}

void RunTest::runEndsAfterTheFirstShiftBeyond1000() {
    QFETCH(QString, stepButton);
    QFETCH(int, stepWidth);
    QFETCH(int, lastShift);
    TForm1& form = *form_;
    ClickIndicator(form.findChild<QRadioButton*>(stepButton));
    FrameRecorder recorder(form);

    Click(form.Button1);

    std::vector<int> expected;
    // A run starts one step in, not at 0: step 20 gives 20, 40 and so on to 1020, which is 51
    // frames.
    for (int shift = stepWidth; shift <= lastShift; shift += stepWidth) {
        expected.push_back(shift);
    }
    QCOMPARE(recorder.Shifts(), expected);
    QVERIFY(!form.IsRunning());
    QCOMPARE(form.State().objectShift, lastShift);
    // Only the rest view follows the run; the hand-shift bar stays at 0.
    QCOMPARE(form.Image2->x(), lastShift);
    QCOMPARE(form.ScrollBar3->value(), 0);
    QCOMPARE(relcam::test::ShownFrame(form.PaintBox1),
             relcam::test::WithoutFootPointMark(relcam::ImageView(form.FrameBitmap())));
}

void RunTest::pauseContinueAndReset() {
    TForm1& form = *form_;
    FrameRecorder recorder(form);
    // No run yields -1, so a callback that never ran fails the checks below.
    int shiftAtPause = -1;
    int shiftBeforeContinue = -1;
    int shiftBeforeReset = -1;
    std::vector<int> shownBeforeContinue;
    bool weiterShownWhilePaused = false;
    bool pauseShownAfterContinue = false;

    Soon(form, [&] {
        Click(form.Button3);
        shiftAtPause = form.State().objectShift;
        weiterShownWhilePaused = form.Button3->isHidden() && !form.Button4->isHidden();
        // A real delay instead of Soon gives a run that ignored the pause time to record more
        // frames.
        QTimer::singleShot(kPauseMilliseconds, &form, [&] {
            shiftBeforeContinue = form.State().objectShift;
            shownBeforeContinue = recorder.Shifts();
            Click(form.Button4);
            pauseShownAfterContinue = !form.Button3->isHidden() && form.Button4->isHidden();
            // Reset waits for a later event, so that the continued run can get past shift 10
            // first.
            Soon(form, [&] {
                shiftBeforeReset = form.State().objectShift;
                Click(form.Button5);
            });
        });
    });
    Click(form.Button1);

    QCOMPARE(shiftAtPause, 10);
    QVERIFY(weiterShownWhilePaused);
    QCOMPARE(shiftBeforeContinue, shiftAtPause);
    // The frame the pause came in is finished; no other follows it.
    QCOMPARE(shownBeforeContinue, std::vector<int>{10});
    QVERIFY(pauseShownAfterContinue);
    QVERIFY(shiftBeforeReset > shiftAtPause);

    // Reset ended the run and left the shift-0 frame on screen.
    QVERIFY(!form.IsRunning());
    // After a reset the state holds 1800, although the picture stands at 0.
    QCOMPARE(form.State().objectShift, 1800);
    QVERIFY(!form.State().paused);
    QVERIFY(!form.Button3->isHidden());
    QVERIFY(form.Button4->isHidden());
    QCOMPARE(form.Image2->pos(), QPoint(0, 0));
    QVERIFY(form.FrameBitmap() == ResetFrame(form.Image2->Picture()));
    QCOMPARE(relcam::test::ShownFrame(form.PaintBox1),
             relcam::test::WithoutFootPointMark(relcam::ImageView(form.FrameBitmap())));
}

void RunTest::stepChangeTakesEffectWithTheNextFrame() {
    TForm1& form = *form_;
    FrameRecorder recorder(form);
    Soon(form, [&] { ClickIndicator(form.RadioButton7); });
    Click(form.Button1);

    const std::vector<int>& shifts = recorder.Shifts();
    // Guards the indexing below, since a failed QVERIFY leaves the function.
    QVERIFY(shifts.size() > 2);
    QCOMPARE(shifts[0], 10);
    // The click arrives while frame 10 is current, so the next shift is 10 + 20 = 30; from there
    // steps of 20 reach 1010.
    QCOMPARE(shifts[1], 30);
    QCOMPARE(shifts.back(), 1010);
    QCOMPARE(form.State().stepWidth, 20);
}

// Picking an object in mid-run leaves the same state as Reset, but with the new object's picture.
void RunTest::choosingAnotherObjectEndsTheRun() {
    TForm1& form = *form_;
    Soon(form, [&] { ClickIndicator(form.RadioButton9); });
    Click(form.Button1);

    QVERIFY(!form.IsRunning());
    QVERIFY(form.Image2->Picture() == form.Image6->Picture());
    QCOMPARE(form.State().objectShift, 1800);
    QCOMPARE(form.Image2->pos(), QPoint(0, 0));
    QVERIFY(form.FrameBitmap() == ResetFrame(form.Image6->Picture()));
}

void RunTest::infoDuringARunLetsItGoOn() {
    TForm1& form = *form_;
    bool infoShownDuringRun = false;
    Soon(form, [&] {
        Click(form.Button6);
        // Sampled inside the callback, because the run is over once the click on Button1 returns.
        infoShownDuringRun = form.Panel1->isVisible() && form.IsRunning();
    });
    Click(form.Button1);

    QVERIFY(infoShownDuringRun);
    QVERIFY(form.Panel1->isVisible());
    QCOMPARE(form.State().objectShift, 1010);
}

QTEST_MAIN(RunTest)
#include "RunTest.moc"
