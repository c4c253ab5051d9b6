#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <atomic>
#include <functional>
#include <thread>

#include "export/RunExport.h"

class QProgressDialog;
class QWidget;

namespace relcam {

// One export on a worker thread, with a progress dialog whose "Abbrechen"
// cancels it; the window's event loop, and a run in it, go on meanwhile.
// The work gets the cancel flag and a progress callback it may call from
// its thread; `finished` runs on the window's thread with the outcome.
class ExportJob final : public QObject {
    Q_OBJECT

  public:
    using Work = std::function<ExportOutcome(const std::atomic<bool>& cancel,
                                             const RunExport::Progress& progress)>;
    using Finished = std::function<void(const ExportOutcome&)>;

    // `owner` deletes the job; the progress dialog is a child of `window`.
    // `steps` 0 shows a busy indicator instead of a count.
    ExportJob(QObject* owner, QWidget* window, const QString& label, int steps, Work work,
              Finished finished);
    // Cancels and waits for the worker, which stops at its next step and
    // leaves nothing behind.
    ~ExportJob() override;

    ExportJob(const ExportJob&) = delete;
    ExportJob& operator=(const ExportJob&) = delete;

    bool IsDone() const { return done_; }
    void Cancel() { cancel_ = true; }
    // Cancels without waiting: the dialog goes at once, the outcome is
    // never reported, and the job deletes itself once its worker has
    // stopped. The calling thread goes on at once.
    void Abandon();

  private:
    void Progressed(int done, int total);
    void Ended(const ExportOutcome& outcome);

    QPointer<QProgressDialog> dialog_;
    Finished finished_;
    std::atomic<bool> cancel_{false};
    bool done_ = false;
    bool abandoned_ = false;
    std::thread worker_;
};

}  // namespace relcam
