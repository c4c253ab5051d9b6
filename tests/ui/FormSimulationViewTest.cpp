#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <chrono>

#include "ui/FormSimulationView.h"

using relcam::FormSimulationView;
using Clock = std::chrono::steady_clock;

namespace {

// Far enough away that reaching it means the wait ignored the event.
constexpr std::chrono::seconds kFarDeadline{60};

}  // namespace

class FormSimulationViewTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void pumpHandlesPendingEventsAndReturns();
    void waitReturnsOnceAnEventIsHandled();
    void waitPastItsDeadlineReturnsAtOnce();
    void waitWithNothingToDoLastsUntilItsDeadline_data();
    void waitWithNothingToDoLastsUntilItsDeadline();
    void pauseAndContinueShareOnePlace_data();
    void pauseAndContinueShareOnePlace();

  private:
    std::unique_ptr<QWidget> window_;
    std::unique_ptr<FormSimulationView> view_;
    QPushButton* pause_ = nullptr;
    QPushButton* resume_ = nullptr;
};

void FormSimulationViewTest::init() {
    window_ = std::make_unique<QWidget>();
    auto* shift = new QScrollBar(Qt::Horizontal, window_.get());
    auto* picture = new QWidget(window_.get());
    pause_ = new QPushButton(window_.get());
    resume_ = new QPushButton(window_.get());
    auto* frame = new QWidget(window_.get());
    auto* comparison = new QWidget(window_.get());
    view_ = std::make_unique<FormSimulationView>(
        FormSimulationView::Controls{shift, picture, pause_, resume_, frame, comparison});
    window_->show();
}

void FormSimulationViewTest::cleanup() {
    view_.reset();
    window_.reset();
}

void FormSimulationViewTest::pumpHandlesPendingEventsAndReturns() {
    bool handled = false;
    QTimer::singleShot(0, [&handled] { handled = true; });
    view_->PumpEvents();
    QVERIFY(handled);
}

void FormSimulationViewTest::waitReturnsOnceAnEventIsHandled() {
    bool handled = false;
    QTimer::singleShot(0, [&handled] { handled = true; });
    const Clock::time_point deadline = Clock::now() + kFarDeadline;
    view_->WaitForEvents(deadline);
    QVERIFY(handled);
    QVERIFY(Clock::now() < deadline);
}

void FormSimulationViewTest::waitPastItsDeadlineReturnsAtOnce() {
    // At once means without handling what is pending: the caller's loop
    // pumps again when it needs to.
    bool handled = false;
    QTimer::singleShot(0, [&handled] { handled = true; });
    view_->WaitForEvents(Clock::now() - std::chrono::milliseconds(1));
    QVERIFY(!handled);
    // With nothing pending, a wait that ignored its deadline would never end.
    view_->PumpEvents();
    view_->WaitForEvents(Clock::now() + std::chrono::milliseconds(1));
}

void FormSimulationViewTest::waitWithNothingToDoLastsUntilItsDeadline_data() {
    // Whole milliseconds and fractions of one, beyond the millisecond
    // resolution of a timer: the wait must not end before the deadline.
    QTest::addColumn<int>("microseconds");
    QTest::newRow("0.3 ms") << 300;
    QTest::newRow("1 ms") << 1000;
    QTest::newRow("2.7 ms") << 2700;
    QTest::newRow("15.5 ms") << 15500;
}

// The run paces its frames with this wait: waking early would show a frame
// before its time (and spin while waiting).
void FormSimulationViewTest::waitWithNothingToDoLastsUntilItsDeadline() {
    QFETCH(int, microseconds);
    // Showing the window leaves layout requests that would end a wait
    // rightly; let them pass first.
    constexpr int kSettleMilliseconds = 20;
    QTest::qWait(kSettleMilliseconds);
    constexpr int kRepeats = 5;
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
        const Clock::time_point deadline = Clock::now() + std::chrono::microseconds(microseconds);
        view_->WaitForEvents(deadline);
        const auto early = std::chrono::duration<double, std::micro>(deadline - Clock::now());
        QVERIFY2(Clock::now() >= deadline,
                 qPrintable(QStringLiteral("woke %1 µs early").arg(early.count())));
    }
}

void FormSimulationViewTest::pauseAndContinueShareOnePlace_data() {
    QTest::addColumn<bool>("pauseShown");
    QTest::newRow("Pause") << true;
    QTest::newRow("Weiter") << false;
}

void FormSimulationViewTest::pauseAndContinueShareOnePlace() {
    QFETCH(bool, pauseShown);
    view_->ShowPauseButton(pauseShown);
    QCOMPARE(pause_->isVisible(), pauseShown);
    QCOMPARE(resume_->isVisible(), !pauseShown);
}

QTEST_MAIN(FormSimulationViewTest)
#include "FormSimulationViewTest.moc"
