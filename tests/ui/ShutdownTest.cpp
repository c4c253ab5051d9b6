#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "FormDriver.h"
#include "simulation/Simulation.h"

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
    kInsideComputeDuringRun,
    kStartQueuedBehindTheClose
};

}  // namespace

Q_DECLARE_METATYPE(Trigger)
Q_DECLARE_METATYPE(Activity)

class ShutdownTest : public QObject {
    Q_OBJECT

  private slots:
    void endsTheEventLoopFromEveryState_data();
    void endsTheEventLoopFromEveryState();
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
                        Activity::kInsideComputeDuringRun},
              std::pair{"with Start and Pause queued behind it",
                        Activity::kStartQueuedBehindTheClose}}) {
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
            case Activity::kStartQueuedBehindTheClose:
                // Clicks that were queued before the window closed arrive
                // after the close; a run they started would pause on the
                // hidden window and never let the program end.
                Soon(*form, [&] {
                    Soon(*form, [&] { form->Button3->click(); });
                    form->Button1->click();
                });
                end();
                break;
        }
    };
    Soon(*form, endWhile);
    QTimer hang;
    hang.setSingleShot(true);
    QObject::connect(&hang, &QTimer::timeout, [&] {
        QCoreApplication::exit(kHungExitStatus);
        // Releases a run still paused, so that the failure is reported.
        form->Button4->click();
    });
    hang.start(kHangMilliseconds);

    const int status = QApplication::exec();

    // A second quit request (the last window closing) may still wait.
    QCoreApplication::removePostedEvents(QCoreApplication::instance(), QEvent::Quit);
    QCOMPARE(status, 0);
    QVERIFY(form->isHidden());
    QVERIFY(!form->IsRunning());
    QVERIFY(form->State().stopRequested);
    QVERIFY(!form->State().paused);
}

QTEST_MAIN(ShutdownTest)
#include "ShutdownTest.moc"
