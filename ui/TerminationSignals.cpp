/*
 * Carries a signal out of its handler into the event loop: the handler writes to the pipe, the
 * notifier wakes, and Received() calls end_ at most once. The pipe is file-wide because a signal
 * handler gets no object pointer, and it must exist before the handlers are installed.
 */
#include "ui/TerminationSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <csignal>

namespace relcam {

namespace {

constexpr std::array kSignals{SIGTERM, SIGHUP, SIGINT};

// The pipe's ends: [0] read by the event loop, [1] written by the handler.
std::array<int, 2> pipeEnds{-1, -1};

extern "C" void OnTerminationSignal(int) {
    // write() may change errno, which the interrupted code may be about to read.
    const int savedErrno = errno;
    const char byte = 1;
    // A full pipe already holds a wake-up; nothing is lost by dropping this.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
    errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> end, QObject* parent)
    : QObject(parent), end_(std::move(end)) {
    if (::pipe2(pipeEnds.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::Received);
    struct sigaction action {};
    action.sa_handler = &OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals) {
        ::sigaction(signal, &action, nullptr);
    }
}

TerminationSignals::~TerminationSignals() {
    if (notifier_ == nullptr) {
        return;
    }
    // Handlers go before the pipe, so none writes to a closed descriptor.
    for (const int signal : kSignals) {
        std::signal(signal, SIG_DFL);
    }
    delete notifier_;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds = {-1, -1};
}

void TerminationSignals::Received() {
    char bytes[16];
    // The read end is non-blocking: the loop stops once the pipe is empty, merging several signals
    // into one call.
    while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) {
    }
    if (!std::exchange(ended_, true)) {
        end_();
    }
}

}  // namespace relcam
