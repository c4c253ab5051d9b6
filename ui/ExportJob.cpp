#include "ui/ExportJob.h"

#include <QMetaObject>
#include <QProgressDialog>
#include <utility>

namespace relcam {

ExportJob::ExportJob(QObject* owner, QWidget* window, const QString& label, int steps, Work work,
                     Finished finished)
    : QObject(owner),
      dialog_(new QProgressDialog(label, tr("Abbrechen"), 0, steps, window)),
      finished_(std::move(finished)) {
    dialog_->setObjectName(QStringLiteral("ExportProgress"));
    // Not modal: the window, and a run going on in it, stay usable.
    dialog_->setWindowModality(Qt::NonModal);
    dialog_->setMinimumDuration(0);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setValue(0);
    connect(dialog_, &QProgressDialog::canceled, this, &ExportJob::Cancel);
    worker_ = std::thread([this, work = std::move(work)] {
        const RunExport::Progress progress = [this](int done, int total) {
            QMetaObject::invokeMethod(
                this, [this, done, total] { Progressed(done, total); }, Qt::QueuedConnection);
        };
        const ExportOutcome outcome = work(cancel_, progress);
        QMetaObject::invokeMethod(
            this, [this, outcome] { Ended(outcome); }, Qt::QueuedConnection);
    });
}

// Reports queued by the worker and not yet delivered go with the object.
ExportJob::~ExportJob() {
    cancel_ = true;
    if (worker_.joinable()) {
        worker_.join();
    }
    delete dialog_;
}

void ExportJob::Abandon() {
    cancel_ = true;
    abandoned_ = true;
    finished_ = {};
    delete dialog_;
    if (done_) {
        deleteLater();
    }
}

void ExportJob::Progressed(int done, int total) {
    if (!done_ && dialog_) {
        dialog_->setMaximum(total);
        dialog_->setValue(done);
    }
}

// The worker's last act was to queue this call, so the join returns at
// once.
void ExportJob::Ended(const ExportOutcome& outcome) {
    worker_.join();
    done_ = true;
    if (abandoned_) {
        deleteLater();
        return;
    }
    dialog_->hide();
    finished_(outcome);
}

}  // namespace relcam
