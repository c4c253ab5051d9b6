#include "ui/FormSimulationView.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEventLoop>
#include <QScrollBar>
#include <QWidget>

namespace relcam {

FormSimulationView::FormSimulationView(const Controls& controls) : controls_(controls) {
    deadlineTimer_.setSingleShot(true);
    // A coarse timer may fire up to 5 % late, which would stretch frames.
    deadlineTimer_.setTimerType(Qt::PreciseTimer);
}

int FormSimulationView::SpeedPosition() const {
    return controls_.speed->value();
}

int FormSimulationView::DistancePosition() const {
    return controls_.distance->value();
}

int FormSimulationView::ManualShiftPosition() const {
    return controls_.manualShift->value();
}

void FormSimulationView::SetManualShiftPosition(int position) {
    controls_.manualShift->setValue(position);
}

void FormSimulationView::MoveRestView(int left) {
    controls_.restPicture->move(left, controls_.restPicture->y());
}

void FormSimulationView::ShowPauseButton(bool pauseShown) {
    controls_.pauseButton->setVisible(pauseShown);
    controls_.continueButton->setVisible(!pauseShown);
}

void FormSimulationView::PaintFrame() {
    controls_.frameView->repaint();
}

void FormSimulationView::PumpEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void FormSimulationView::WaitForEvents(TimePoint deadline) {
    // Rounded up, so that the timer never wakes the wait before the deadline.
    const auto remaining =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (remaining <= std::chrono::milliseconds::zero()) {
        return;
    }
    deadlineTimer_.start(remaining);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    deadlineTimer_.stop();
}

}  // namespace relcam
