#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

#include "FormDriver.h"
#include "simulation/Simulation.h"

using relcam::ComputedFrame;
using relcam::ExportJob;
using relcam::Simulation;
using relcam::TForm1;
using namespace relcam::test;

namespace {

// A program that has not ended by then hangs; the test fails instead.
constexpr int kHangMilliseconds = 10'000;
constexpr int kHungExitStatus = 99;

enum class Trigger { kEndButton, kCloseBox };
enum class Activity {
    kIdle,
    kRunning,
    kPaused,
    kRestarted,
    kInsideReset,
    kInsideCompute,
    kInsideResetDuringRun,
    kInsideComputeDuringRun
};

// A user's use of one control of the window: a click on a button (the
// programmatic click is what a mouse click ends in, shown or not) or a key
// on a scroll bar.
using QueuedControl = std::function<void(TForm1&)>;

template <typename Member>
QueuedControl ClickOn(Member member) {
    return [member](TForm1& form) { (form.*member)->click(); };
}

QueuedControl PageUpOn(QScrollBar* TForm1::*bar) {
    return [bar](TForm1& form) { QTest::keyClick(form.*bar, Qt::Key_PageUp); };
}

// Runs the application's event loop until the program ends, or fails it
// with kHungExitStatus when it has not ended after kHangMilliseconds.
int RunTheEventLoop(TForm1& form) {
    QTimer hang;
    hang.setSingleShot(true);
    QObject::connect(&hang, &QTimer::timeout, [&form] {
        QCoreApplication::exit(kHungExitStatus);
        // Releases a run still paused, so that the failure is reported.
        form.Button4->click();
    });
    hang.start(kHangMilliseconds);
    const int status = QApplication::exec();
    // A second quit request (the last window closing) may still wait.
    QCoreApplication::removePostedEvents(QCoreApplication::instance(), QEvent::Quit);
    return status;
}

// Closed, no run left, and nothing to wait for.
bool HasEnded(const TForm1& form) {
    return form.isHidden() && !form.IsRunning() && form.State().stopRequested &&
           !form.State().paused;
}

}  // namespace

Q_DECLARE_METATYPE(Trigger)
Q_DECLARE_METATYPE(Activity)
Q_DECLARE_METATYPE(QueuedControl)
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

class ShutdownTest : public QObject {
    Q_OBJECT

  private slots:
    void endsTheEventLoopFromEveryState_data();
    void endsTheEventLoopFromEveryState();
    void controlsQueuedBehindTheCloseDoNothing_data();
    void controlsQueuedBehindTheCloseDoNothing();
    void closingDuringAnExportAsksFirst_data();
    void closingDuringAnExportAsksFirst();
};

void ShutdownTest::endsTheEventLoopFromEveryState_data() {
    QTest::addColumn<Trigger>("trigger");
    QTest::addColumn<Activity>("activity");
    QTest::addColumn<bool>("paced");
    for (const auto& [triggerName, trigger] :
         {std::pair{"Ende", Trigger::kEndButton}, std::pair{"close box", Trigger::kCloseBox}}) {
        for (const auto& [activityName, activity] :
             {std::pair{"idle", Activity::kIdle}, std::pair{"running", Activity::kRunning},
              std::pair{"paused", Activity::kPaused},
              std::pair{"inside a restarted run", Activity::kRestarted},
              std::pair{"inside Reset's pump", Activity::kInsideReset},
              std::pair{"inside the pump of \"Bild berechnen\"", Activity::kInsideCompute},
              std::pair{"inside Reset's pump during a run", Activity::kInsideResetDuringRun},
              std::pair{"inside the pump of \"Bild berechnen\" during a run",
                        Activity::kInsideComputeDuringRun}}) {
            for (const bool paced : {false, true}) {
                QTest::addRow("%s, %s%s", triggerName, activityName, paced ? ", paced" : "")
                    << trigger << activity << paced;
            }
        }
    }
}

void ShutdownTest::endsTheEventLoopFromEveryState() {
    QFETCH(Trigger, trigger);
    QFETCH(Activity, activity);
    QFETCH(bool, paced);
    std::unique_ptr<TForm1> form =
        OpenForm(paced ? Simulation::kDefaultFramePeriod : kNoFramePeriod);
    QVERIFY(form);
    ShowSimulation(*form);

    const auto end = [&] {
        if (trigger == Trigger::kEndButton) {
            Click(form->Button2);
        } else {
            form->close();
        }
    };
    // The end comes in the event pump of the button's handler.
    const auto endInside = [&](QPushButton* button) {
        Soon(*form, end);
        Click(button);
    };
    const auto endWhile = [&] {
        switch (activity) {
            case Activity::kIdle:
                end();
                break;
            case Activity::kRunning:
                Soon(*form, end);
                Click(form->Button1);
                break;
            case Activity::kPaused:
                Soon(*form, [&] {
                    Click(form->Button3);
                    Soon(*form, end);
                });
                Click(form->Button1);
                break;
            case Activity::kRestarted:
                Soon(*form, [&] {
                    Soon(*form, end);
                    Click(form->Button1);
                });
                Click(form->Button1);
                break;
            case Activity::kInsideReset:
                endInside(form->Button5);
                break;
            case Activity::kInsideCompute:
                endInside(form->Button8);
                break;
            case Activity::kInsideResetDuringRun:
                Soon(*form, [&] { endInside(form->Button5); });
                Click(form->Button1);
                break;
            case Activity::kInsideComputeDuringRun:
                Soon(*form, [&] { endInside(form->Button8); });
                Click(form->Button1);
                break;
        }
    };
    Soon(*form, endWhile);
    QCOMPARE(RunTheEventLoop(*form), 0);
    QVERIFY(HasEnded(*form));
}

// Clicks and keys that were queued behind "Ende" or the close box arrive
// after the close has been granted, in the same event pump of a running
// run. None of them may act: "Bild berechnen" would clear the end request
// and let the run play on behind the hidden window, and a Pause after it
// would keep the program alive for good.
void ShutdownTest::controlsQueuedBehindTheCloseDoNothing_data() {
    QTest::addColumn<Trigger>("trigger");
    QTest::addColumn<QueuedControl>("control");
    QTest::addColumn<bool>("thenPause");
    const std::pair<const char*, QueuedControl> controls[] = {
        {"Start", ClickOn(&TForm1::Button1)},
        {"Weiter", ClickOn(&TForm1::Button4)},
        {"Pause", ClickOn(&TForm1::Button3)},
        {"Reset", ClickOn(&TForm1::Button5)},
        {"Info", ClickOn(&TForm1::Button6)},
        {"Simulation", ClickOn(&TForm1::Button7)},
        {"Bild berechnen", ClickOn(&TForm1::Button8)},
        {"Auto", ClickOn(&TForm1::RadioButton2)},
        {"Staebe (vert.)", ClickOn(&TForm1::RadioButton8)},
        {"Ufo", ClickOn(&TForm1::RadioButton9)},
        {"Staebe (hori.)", ClickOn(&TForm1::RadioButton10)},
        {"step 1", ClickOn(&TForm1::RadioButton3)},
        {"step 20", ClickOn(&TForm1::RadioButton7)},
        {"speed bar", PageUpOn(&TForm1::ScrollBar1)},
        {"distance bar", PageUpOn(&TForm1::ScrollBar2)},
        {"shift bar", PageUpOn(&TForm1::ScrollBar3)},
    };
    for (const auto& [triggerName, trigger] :
         {std::pair{"Ende", Trigger::kEndButton}, std::pair{"close box", Trigger::kCloseBox}}) {
        for (const auto& [controlName, control] : controls) {
            for (const bool thenPause : {false, true}) {
                QTest::addRow("%s, then %s%s", triggerName, controlName,
                              thenPause ? ", then Pause" : "")
                    << trigger << control << thenPause;
            }
        }
    }
}

void ShutdownTest::controlsQueuedBehindTheCloseDoNothing() {
    QFETCH(Trigger, trigger);
    QFETCH(QueuedControl, control);
    QFETCH(bool, thenPause);
    std::unique_ptr<TForm1> form = OpenForm(kNoFramePeriod);
    QVERIFY(form);
    ShowSimulation(*form);

    std::optional<ComputedFrame> frameAtTheClose;
    const auto end = [&] {
        if (trigger == Trigger::kEndButton) {
            form->Button2->click();
        } else {
            form->close();
        }
        frameAtTheClose = form->LastComputedFrame();
    };
    const auto work = [&] { control(*form); };
    // All of them are queued in one pump of the run and handled in order.
    Soon(*form, [&] {
        Soon(*form, end);
        Soon(*form, work);
        if (thenPause) {
            Soon(*form, [&] { form->Button3->click(); });
        }
    });
    Soon(*form, [&] { form->Button1->click(); });
    QCOMPARE(RunTheEventLoop(*form), 0);
    QVERIFY(HasEnded(*form));
    QVERIFY(frameAtTheClose.has_value());
    QCOMPARE(form->LastComputedFrame().objectShift, frameAtTheClose->objectShift);
    QCOMPARE(form->LastComputedFrame().renderState.cameraTime,
             frameAtTheClose->renderState.cameraTime);
}

void ShutdownTest::closingDuringAnExportAsksFirst_data() {
    QTest::addColumn<Trigger>("trigger");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    for (const auto& [triggerName, trigger] :
         {std::pair{"Ende", Trigger::kEndButton}, std::pair{"close box", Trigger::kCloseBox}}) {
        for (const auto& [answerName, answer] :
             {std::pair{"yes", QMessageBox::Yes}, std::pair{"no", QMessageBox::No}}) {
            QTest::addRow("%s, %s", triggerName, answerName) << trigger << answer;
        }
    }
}

// The close comes in the pump of a run while a run of step 1 (1001
// frames) is exported: a yes ends the program and cancels the export, a
// no leaves the window, the run and the export going.
void ShutdownTest::closingDuringAnExportAsksFirst() {
    QFETCH(Trigger, trigger);
    QFETCH(QMessageBox::StandardButton, answer);
    std::unique_ptr<TForm1> form = OpenForm(kNoFramePeriod);
    QVERIFY(form);
    ShowSimulation(*form);
    QTemporaryDir folder;
    ClickIndicator(form->RadioButton3);
    form->ExportRun(folder.filePath(QStringLiteral("frames")));
    const QPointer<ExportJob> job = form->ExportInProgress();
    QVERIFY(job);
    ClickIndicator(form->RadioButton6);

    bool asked = false;
    const auto reply = [&] {
        auto* question = form->findChild<QMessageBox*>(QStringLiteral("CloseQuestion"));
        asked = question != nullptr && question->isVisible();
        if (asked) {
            question->button(answer)->click();
        }
    };
    const auto end = [&] {
        Soon(*form, reply);
        if (trigger == Trigger::kEndButton) {
            form->Button2->click();
        } else {
            form->close();
        }
    };

    if (answer == QMessageBox::Yes) {
        Soon(*form, [&] {
            Soon(*form, end);
            form->Button1->click();
        });
        QCOMPARE(RunTheEventLoop(*form), 0);
        QVERIFY(asked);
        QVERIFY(HasEnded(*form));
        // The cancelled export deletes itself once its worker has stopped.
        QTRY_VERIFY_WITH_TIMEOUT(job.isNull(), kHangMilliseconds);
        QVERIFY(QDir(folder.path()).isEmpty());
        return;
    }
    Soon(*form, end);
    Click(form->Button1);
    QVERIFY(asked);
    QCOMPARE(form->LastComputedFrame().objectShift, 1010);
    QVERIFY(form->isVisible() && form->isEnabled() && !form->IsClosing());
    QVERIFY(job && !job->IsDone());
    job->Cancel();
    QTRY_VERIFY_WITH_TIMEOUT(job->IsDone(), kHangMilliseconds);
}

QTEST_MAIN(ShutdownTest)
#include "ShutdownTest.moc"
