/*
 * Serves bytes held in memory as a random-access device, looking at the cancel flag before each
 * copy.
 */
#include "pictureio/decoding/CancellableBuffer.h"

#include <algorithm>
#include <cstring>

namespace relcam {

CancellableBuffer::CancellableBuffer(const QByteArray& bytes, const std::atomic<bool>* cancel)
    : bytes_(bytes), cancel_(cancel) {
    open(QIODevice::ReadOnly);
}

qint64 CancellableBuffer::readData(char* data, qint64 maxSize) {
    if (cancel_ != nullptr && cancel_->load(std::memory_order_relaxed)) {
        // An error rather than 0, which would read as the end of the data.
        return -1;
    }
    // With 100 bytes and position 90, a request for 64 gets 10.
    const qint64 count = std::min(maxSize, bytes_.size() - pos());
    if (count <= 0) {
        return 0;
    }
    std::memcpy(data, bytes_.constData() + pos(), static_cast<std::size_t>(count));
    return count;
}

qint64 CancellableBuffer::writeData(const char* /*data*/, qint64 /*maxSize*/) {
    return -1;
}

}  // namespace relcam
