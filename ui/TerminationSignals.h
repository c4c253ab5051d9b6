#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace relcam {

// SIGTERM (a shutdown, `kill`), SIGHUP (the terminal that started the
// program closed) and SIGINT (Ctrl+C there) end the window as its close box
// does, without the question about an export in progress: the export is
// cancelled and leaves no temporary file, and the program ends. The signal
// handler only writes a byte to a pipe; the event loop reads it and calls
// `end` (the self-pipe pattern: nothing but async-signal-safe calls inside
// the handler). One instance at a time; a repeated signal while ending is
// ignored.
class TerminationSignals : public QObject {
    Q_OBJECT

  public:
    explicit TerminationSignals(std::function<void()> end, QObject* parent = nullptr);
    ~TerminationSignals() override;

    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

  private:
    void Received();

    std::function<void()> end_;
    QSocketNotifier* notifier_ = nullptr;
    bool ended_ = false;
};

}  // namespace relcam
