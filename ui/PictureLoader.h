#pragma once

#include <QObject>
#include <QString>
#include <QThread>
#include <atomic>
#include <memory>
#include <variant>

#include "imaging/Raster.h"
#include "pictureio/decoding/PictureFile.h"

namespace relcam {

// Reads a user's picture file and makes its object picture on a worker
// thread, so that the window keeps answering its keys, "Pause" and "Ende"
// while a large photo or a heavy drawing decodes (the decoder's own limits
// bound that to a few seconds). One decode at a time, since the decoder's
// message capture is process-wide. A decode no longer wanted (cancelled,
// replaced by another load, or the window closing) is told to stop and
// ends at the decoder's next read of its input; a load asked for meanwhile
// starts after it. Nothing of the window waits for a decode but the
// destructor, for that short end.
class PictureLoader : public QObject {
    Q_OBJECT

  public:
    using Outcome = std::variant<Raster, PictureFile::Refusal>;

    explicit PictureLoader(QObject* parent = nullptr);
    // Stops a decode still running and waits for its end.
    ~PictureLoader() override;

    // Starts loading `path`; a load in progress is cancelled.
    void Load(const QString& path);
    void Cancel();
    // The file being loaded; empty when none.
    const QString& Loading() const { return wanted_; }

  signals:
    // A load asked for and not cancelled has ended.
    void Finished(const QString& path, const relcam::PictureLoader::Outcome& outcome);
    // Loading() has changed.
    void LoadingChanged();

  private:
    void Start();
    void Done();

    QString wanted_;
    // The file the worker decodes; empty while it is idle.
    QString decoding_;
    std::unique_ptr<QThread> worker_;
    // Set to stop the running decode; the worker holds it too.
    std::shared_ptr<std::atomic<bool>> stop_;
    // Written by the worker while it runs, read once it has ended.
    Outcome decoded_;
};

}  // namespace relcam
