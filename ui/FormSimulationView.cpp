#include "ui/FormSimulationView.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEventLoop>
#include <QScrollBar>
#include <QWidget>
#include <thread>

namespace relcam {

FormSimulationView::FormSimulationView(const Controls& controls) : controls_(controls) {
    deadlineTimer_.setSingleShot(true);
    // A coarse timer may fire up to 5 % late, which would stretch frames.
    deadlineTimer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadlineTimer_, &QTimer::timeout, [this] { deadlineReached_ = true; });
}

int FormSimulationView::ManualShiftPosition() const {
    return controls_.manualShift->value();
}

void FormSimulationView::SetManualShiftPosition(int position) {
    controls_.manualShift->setValue(position);
}

void FormSimulationView::MoveRestView(int left) {
    controls_.restPicture->move(qRound(left * restViewScale_), controls_.restPicture->y());
}

// The two share one place. Whoever had the focus hands it to the one now
// shown, so that Space on "Pause" and Space again means "Weiter"; hiding
// the focused button first would pass the focus on to "Reset".
void FormSimulationView::ShowPauseButton(bool pauseShown) {
    QAbstractButton* const shown = pauseShown ? controls_.pauseButton : controls_.continueButton;
    QAbstractButton* const hidden = pauseShown ? controls_.continueButton : controls_.pauseButton;
    const bool hadFocus = hidden->hasFocus();
    shown->setVisible(true);
    if (hadFocus) {
        shown->setFocus(Qt::OtherFocusReason);
    }
    hidden->setVisible(false);
}

void FormSimulationView::PaintFrame() {
    controls_.frameView->repaint();
    if (controls_.comparisonView->isVisible()) {
        controls_.comparisonView->repaint();
    }
}

void FormSimulationView::PumpEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// The timer wakes the wait at the last whole millisecond before the
// deadline (a timer's resolution); the rest, below a millisecond, is slept
// blocked on the steady clock, which has microseconds at least. Rounding
// the timer up instead would end every frame up to a millisecond late:
// 17.2 ms on average, 58 frames a second instead of 60. Sleeping, not
// spinning: a wait costs no processor time, and an event arriving in the
// last fraction of a millisecond waits at most that long.
void FormSimulationView::WaitForEvents(TimePoint deadline) {
    const auto remaining =
        std::chrono::floor<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (remaining < std::chrono::milliseconds::zero()) {
        return;
    }
    if (remaining > std::chrono::milliseconds::zero()) {
        deadlineReached_ = false;
        deadlineTimer_.start(remaining);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        deadlineTimer_.stop();
        if (!deadlineReached_) {
            return;
        }
    }
    std::this_thread::sleep_until(deadline);
}

}  // namespace relcam
