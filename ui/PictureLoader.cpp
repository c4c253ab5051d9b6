/*
 * Decodes pictures one at a time on a worker thread, steered by two paths: wanted_ is the file
 * last asked for, decoding_ the one the worker is busy with. Load and Cancel change the first and
 * may raise the stop flag. When the worker ends, Done compares the two and drops the result,
 * starts the next decode or reports.
 */
#include "ui/PictureLoader.h"

#include <QFile>
#include <filesystem>

namespace relcam {

namespace {

PictureLoader::Outcome Decode(const QString& path, const std::atomic<bool>& stop) {
    PictureFile::Result result =
        PictureFile::Read(std::filesystem::path(QFile::encodeName(path).toStdString()), &stop);
    if (auto* refusal = std::get_if<PictureFile::Refusal>(&result)) {
        return std::move(*refusal);
    }
    return PictureFile::ObjectPicture(std::get<QImage>(result));
}

}  // namespace

PictureLoader::PictureLoader(QObject* parent) : QObject(parent) {}

PictureLoader::~PictureLoader() {
    if (worker_) {
        stop_->store(true);
        // The worker writes to decoded_, a member, so it must end before the members are
        // destroyed.
        worker_->wait();
    }
}

void PictureLoader::Load(const QString& path) {
    wanted_ = path;
    emit LoadingChanged();
    if (decoding_.isEmpty()) {
        Start();
    } else if (decoding_ != wanted_) {
        stop_->store(true);
    }
}

void PictureLoader::Cancel() {
    if (wanted_.isEmpty()) {
        return;
    }
    wanted_.clear();
    if (stop_) {
        stop_->store(true);
    }
    emit LoadingChanged();
}

void PictureLoader::Start() {
    decoding_ = wanted_;
    // Each decode gets its own flag, so a stop meant for the last one cannot end the next.
    stop_ = std::make_shared<std::atomic<bool>>(false);
    worker_.reset(QThread::create([this, path = decoding_, stop = stop_] {
        decoded_ = Decode(path, *stop);
        // Queued to this object: dropped with it if the window has gone.
        QMetaObject::invokeMethod(this, &PictureLoader::Done, Qt::QueuedConnection);
    }));
    worker_->start();
}

void PictureLoader::Done() {
    // After the worker's end, decoded_ is the GUI thread's again.
    worker_->wait();
    worker_.reset();
    stop_.reset();
    const QString decoded = std::exchange(decoding_, QString());
    if (wanted_.isEmpty()) {
        // Cancel has already announced the change, so the result is dropped silently.
        return;
    }
    if (wanted_ != decoded) {
        Start();
        return;
    }
    // Cleared before the signals, so that listeners find Loading() empty.
    wanted_.clear();
    emit LoadingChanged();
    emit Finished(decoded, decoded_);
}

}  // namespace relcam
