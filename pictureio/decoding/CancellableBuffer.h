#pragma once

#include <QByteArray>
#include <QIODevice>
#include <atomic>

namespace relcam {

// Read-only bytes for the image library's decoders that fail every read
// once `cancel` is set: the decoders read their input piece by piece as
// they decode, so an abandoned decode ends at its next read instead of
// running to its end. A null `cancel` never cancels.
class CancellableBuffer : public QIODevice {
  public:
    CancellableBuffer(const QByteArray& bytes, const std::atomic<bool>* cancel);

    bool isSequential() const override { return false; }
    qint64 size() const override { return bytes_.size(); }

  protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

  private:
    QByteArray bytes_;
    const std::atomic<bool>* cancel_;
};

}  // namespace relcam
