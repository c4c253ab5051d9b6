/*
 * Writes a frame as BMP, PNG or PPM through a QSaveFile, so the target path changes only when
 * commit succeeds. Returns nothing on success and otherwise the reason as text.
 */
#include "tools/FrameFile.h"

#include <QSaveFile>

#include "assets/BmpFile.h"
#include "assets/RasterImage.h"

namespace relcam {

std::optional<QString> FrameFile::Write(const Raster& frame, const QString& path,
                                        RenderArguments::OutputFormat format) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    bool written = false;
    switch (format) {
        case RenderArguments::OutputFormat::kBmp: {
            // Our own writer: exactly the 24-bit format of the built-in pictures.
            const std::vector<std::uint8_t> bytes = BmpFile::Encode(frame);
            const auto size = static_cast<qint64>(bytes.size());
            // A short write counts as a failure, like an error.
            written = file.write(reinterpret_cast<const char*>(bytes.data()), size) == size;
            break;
        }
        case RenderArguments::OutputFormat::kPng:
            written = ImageView(frame).save(&file, "PNG");
            break;
        case RenderArguments::OutputFormat::kPpm:
            written = ImageView(frame).save(&file, "PPM");
            break;
    }
    if (!written) {
        // Read before cancelWriting, which sets an error of its own and would hide the real cause.
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason.isEmpty() ? QStringLiteral("the picture could not be encoded") : reason;
    }
    // Until here the data is in a temporary file; commit moves it to the path.
    if (!file.commit()) {
        return file.errorString();
    }
    return std::nullopt;
}

}  // namespace relcam
