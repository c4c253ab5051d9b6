// relcam-render: writes the camera's frame for one object, speed, camera
// distance and object shift, without opening a window. See --help.

#include <QCoreApplication>
#include <QImageReader>
#include <cstdio>
#include <string>
#include <vector>

#include "assets/PictureSet.h"
#include "assets/RasterImage.h"
#include "imaging/ApparentPositionModel.h"
#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"
#include "tools/FrameFile.h"
#include "tools/RenderArguments.h"

namespace {

constexpr int kExitBadInput = 2;

// Returns the exit status as well as printing the message, so main can end with `return
// Fail(...)`.
int Fail(const std::string& message) {
    std::fprintf(stderr, "relcam-render: %s\n", message.c_str());
    return kExitBadInput;
}

std::string Quoted(const QString& text) {
    return "\"" + text.toStdString() + "\"";
}

}  // namespace

int main(int argc, char* argv[]) {
    using relcam::RenderArguments;
    using namespace relcam::geometry;

    // The views point into argv. `parsed` keeps strings of its own, which matters because
    // QCoreApplication may remove arguments from argv later.
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const RenderArguments parsed = RenderArguments::Parse(arguments);
    if (parsed.GetOutcome() == RenderArguments::Outcome::kHelp) {
        std::fputs(RenderArguments::Usage().c_str(), stdout);
        return 0;
    }
    if (parsed.GetOutcome() == RenderArguments::Outcome::kError) {
        return Fail(parsed.Error());
    }

    QCoreApplication application(argc, argv);
    const relcam::PictureSet pictures = relcam::PictureSet::LoadEmbedded();

    // `object` points either to a built-in picture or to this raster, so the raster is declared
    // outside the block that fills it and lives until the frame is drawn.
    relcam::Raster filePicture;
    const relcam::Raster* object = pictures.ObjectByName(parsed.Object());
    // A name that is not built in is tried as a file path, so a mistyped name is reported as a
    // picture that cannot be read.
    if (object == nullptr) {
        const QString path = QString::fromLocal8Bit(parsed.Object());
        QImageReader reader(path);
        const QImage image = reader.read();
        if (image.isNull()) {
            return Fail(
                "--object: cannot read picture " + Quoted(path) + " (" +
                reader.errorString().toStdString() +
                "); give bike, car, rods-vertical, ufo, rods-horizontal or a 410x300 picture file");
        }
        // The picture is not scaled to fit. The message spells out 410x300, so it has to change
        // with the two constants.
        if (image.width() != kObjectWidth || image.height() != kObjectHeight) {
            return Fail("--object: picture " + Quoted(path) + " is " +
                        std::to_string(image.width()) + "x" + std::to_string(image.height()) +
                        " pixels; it must be 410x300");
        }
        filePicture = relcam::RasterFromImage(image);
        object = &filePicture;
    }

    const relcam::RenderState state = relcam::RenderState::ForShift(
        parsed.SpeedRatio(), parsed.CameraDistance(), parsed.ObjectShift());

    // The frame is built in memory and the output file is touched only in FrameFile::Write, so the
    // earlier returns leave an existing file as it was.
    relcam::Raster frame(kFrameWidth, kFrameHeight);
    relcam::ClearToBackground(frame, pictures.background);
    relcam::RenderFrame(frame, *object, state);

    const QString out = QString::fromLocal8Bit(parsed.OutputPath());
    // A filled optional holds the error text, so a true condition here means failure.
    if (const std::optional<QString> error =
            relcam::FrameFile::Write(frame, out, parsed.Format())) {
        return Fail("--out: cannot write " + Quoted(out) + ": " + error->toStdString());
    }
    return 0;
}
