// relcam-render: writes the camera's frame for one object, speed, camera
// distance and object shift, without opening a window. See --help.
//
// Exit status 0: the frame is written, nothing is printed to standard
// error. 1: the frame could not be written. 2: bad input. On failure
// exactly one line goes to standard error, naming the file and the reason.

#include <QGuiApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "assets/PictureFile.h"
#include "assets/PictureSet.h"
#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"
#include "imaging/RenderState.h"
#include "tools/render/FrameFile.h"
#include "tools/render/QuietStandardError.h"
#include "tools/render/RenderArguments.h"
#include "tools/render/TerminalText.h"

namespace {

using relcam::TerminalText;

constexpr int kExitWriteFailure = 1;
constexpr int kExitBadInput = 2;

int Fail(int status, const std::string& message) {
    std::fprintf(stderr, "relcam-render: %s\n", TerminalText::Escaped(message).c_str());
    return status;
}

// Qt's own messages never reach standard error: the picture loader folds
// the decoder's messages into its reasons, and the tool's failures are its
// own lines. Only a fatal message, after which Qt aborts, is shown.
void KeepQtMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg) {
        Fail(kExitWriteFailure, text.toStdString());
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    using namespace relcam;
    using namespace relcam::geometry;

    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const ParsedArguments parsed = RenderArguments::Parse(arguments);
    if (std::holds_alternative<HelpRequest>(parsed)) {
        std::fputs(RenderArguments::Usage().c_str(), stdout);
        return 0;
    }
    if (const UsageError* error = std::get_if<UsageError>(&parsed)) {
        return Fail(kExitBadInput, error->message);
    }
    const RenderRequest& request = std::get<RenderRequest>(parsed);
    const std::string out = TerminalText::Quoted(request.out.native());
    if (const std::optional<std::string> problem = FrameFile::CheckTarget(request.out)) {
        return Fail(kExitBadInput, "--out: cannot write " + out + ": " + *problem);
    }

    qInstallMessageHandler(&KeepQtMessages);
    // Never shown: the application only gives SVG drawings their fonts.
    // Qt gets no arguments of ours to interpret.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgumentCount = 1;
    std::optional<QGuiApplication> application;
    {
        const QuietStandardError quiet;
        application.emplace(qtArgumentCount, argv);
    }
    const PictureSet pictures = PictureSet::LoadEmbedded();

    Raster filePicture;
    const Raster* object = pictures.ObjectByName(request.object);
    if (object == nullptr) {
        const std::string path = TerminalText::Quoted(request.object);
        PictureFile::Result read = [&request] {
            const QuietStandardError quiet;
            return PictureFile::Read(std::filesystem::path(request.object));
        }();
        if (const PictureFile::Refusal* refusal = std::get_if<PictureFile::Refusal>(&read)) {
            return Fail(kExitBadInput, "--object: cannot read picture " + path + ": " +
                                           PictureFile::EnglishText(*refusal).toStdString());
        }
        const QImage& image = std::get<QImage>(read);
        if (image.width() != kObjectWidth || image.height() != kObjectHeight) {
            return Fail(kExitBadInput, "--object: picture " + path + " is " +
                                           std::to_string(image.width()) + "x" +
                                           std::to_string(image.height()) + " pixels; it must be " +
                                           std::to_string(kObjectWidth) + "x" +
                                           std::to_string(kObjectHeight));
        }
        filePicture = PictureFile::ObjectPicture(image);
        object = &filePicture;
    }

    const RenderState state =
        RenderState::ForShift(request.SpeedRatio(), request.cameraDistance, request.objectShift,
                              request.view);
    Raster frame(kFrameWidth, kFrameHeight);
    ClearToBackground(frame, pictures.background);
    RenderFrame(frame, *object, state);

    std::optional<std::string> failure;
    {
        const QuietStandardError quiet;
        failure = FrameFile::Write(frame, request.out, request.format);
    }
    if (failure) {
        return Fail(kExitWriteFailure, "--out: cannot write " + out + ": " + *failure);
    }
    return 0;
}
