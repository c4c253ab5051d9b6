// The loader of users' pictures on any bytes: the checks, then the raster
// decoders and the SVG decoder under their limits. Nothing may be read
// beyond the bytes, no file opened, and every call must end.
#include <QByteArray>
#include <QGuiApplication>
#include <cstddef>
#include <cstdint>

#include "pictureio/decoding/PictureFile.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Fonts and the SVG renderer want an application; no display is used.
    // The application lives to the process's end: destroyed among the
    // library's own statics at exit, it would touch what is gone.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* const application = new QGuiApplication(*argc, *argv);
    return application != nullptr ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const relcam::PictureFile::Result result = relcam::PictureFile::Decode(bytes);
    if (const auto* picture = std::get_if<QImage>(&result)) {
        relcam::PictureFile::ObjectPicture(*picture);
    }
    return 0;
}
