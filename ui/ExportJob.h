#pragma once

#include <QObject>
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

    // `steps` 0 shows a busy indicator instead of a count.
    ExportJob(QWidget* window, const QString& label, int steps, Work work, Finished finished);
    // Cancels and waits: the work leaves nothing behind.
    ~ExportJob() override;

    ExportJob(const ExportJob&) = delete;
    ExportJob& operator=(const ExportJob&) = delete;

    bool IsDone() const { return done_; }
    void Cancel() { cancel_ = true; }

  private:
    void Progressed(int done, int total);
    void Ended(const ExportOutcome& outcome);

    QProgressDialog* dialog_;
    Finished finished_;
    std::atomic<bool> cancel_{false};
    bool done_ = false;
    std::thread worker_;
};

}  // namespace relcam
