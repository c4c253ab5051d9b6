#pragma once

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "ui/ExportJob.h"

class QWidget;

namespace relcam {

// The window's exports: the save dialogs, one export at a time on a worker
// thread (ExportJob), and the question before the window closes while one
// is written. Nothing here waits for a worker on the window's thread.
class ExportController {
    Q_DECLARE_TR_FUNCTIONS(relcam::ExportController)

  public:
    explicit ExportController(QWidget& window);
    // Cancels every export still written and waits for its worker, which
    // stops at its next step and leaves nothing behind.
    ~ExportController();

    ExportController(const ExportController&) = delete;
    ExportController& operator=(const ExportController&) = delete;

    // The save dialogs: the chosen path with its extension, or an empty
    // string when the user chose nothing or declined to replace a file.
    QString AskFramePath();
    QString AskRunPath();
    QString AskWorksheetPath();
    // The run's measurements on the camera's row as a CSV table; the run's
    // dialog offers it too, as a third kind of file.
    QString AskMeasurementPath();
    static bool IsMeasurementPath(const QString& path);

    // Runs `work` behind a progress dialog showing `label` (`steps` 0: a
    // busy indicator); `finished` gets its outcome. An export still written
    // is cancelled first and ends unseen in the background, its `finished`
    // never called.
    void Start(const QString& label, int steps, ExportJob::Work work, ExportJob::Finished finished);
    // The export started last, until it is deleted.
    ExportJob* Current() const { return current_; }
    bool IsWriting() const { return current_ && !current_->IsDone(); }
    // Cancels the export being written, without waiting for it.
    void Cancel();

    // Whether the window may close: at once while no export is written;
    // otherwise the user is asked, and a yes cancels the export.
    bool ConfirmClose();
    // Whether a new export may begin: at once while none is written;
    // otherwise the user is asked, and a yes lets the new one replace the
    // one written (Start cancels it). Never a silent cancel.
    bool ConfirmNewExport();

  private:
    // A save dialog with a filter and an extension each (an empty one:
    // no extension, as for a folder).
    QString AskSavePath(const QString& title, const QStringList& filters,
                        const QList<QLatin1String>& extensions);
    bool ConfirmReplace(const QString& path);
    static QString MeasurementFilter();

    QWidget& window_;
    // Owns every job still alive, the cancelled ones included.
    QObject jobs_;
    QPointer<ExportJob> current_;
    bool asking_ = false;
};

}  // namespace relcam
