// relcam-render: writes the camera's frame for one object, speed, camera
// distance and object shift, every frame of a run, or the worksheet,
// without opening a window. See --help.
//
// Exit status 0: the output is written, nothing but a run's progress bar
// (on a terminal) is printed to standard error. 1: it could not be
// written. 2: bad input. On failure exactly one line goes to standard
// error, naming the file and the reason.

#include <QGuiApplication>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "assets/PictureSet.h"
#include "export/RotationWorksheet.h"
#include "export/RunExport.h"
#include "export/RunShifts.h"
#include "export/Worksheet.h"
#include "fileio/FileWriter.h"
#include "i18n/Translations.h"
#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"
#include "imaging/RenderState.h"
#include "lesson/MeasurementTable.h"
#include "pictureio/decoding/PictureFile.h"
#include "solid/ObjectFrame.h"
#include "solid/SolidRenderer.h"
#include "tools/render/FrameFile.h"
#include "tools/render/QuietStandardError.h"
#include "tools/render/RenderArguments.h"
#include "tools/render/TerminalText.h"

namespace {

using relcam::TerminalText;

constexpr int kExitWriteFailure = 1;
constexpr int kExitBadInput = 2;
// The shell's status for a program ended by a signal: 128 + its number
// (130 for Ctrl+C, SIGINT).
constexpr int kExitBySignal = 128;
constexpr int kProgressBarWidth = 40;
constexpr int kPercent = 100;

// Set by Ctrl+C, a termination request or a hang-up (the terminal closed)
// while a run or a worksheet is written: the export stops and removes what
// it has written so far. The signal's number is kept for the message and
// the exit status.
std::atomic<bool> interrupted{false};
std::atomic<int> interruptingSignal{0};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");

extern "C" void Interrupt(int signal) {
    interruptingSignal.store(signal);
    interrupted.store(true);
}

// The signals that end an export cleanly; SIGHUP where the system has it.
void CatchEndingSignals() {
    std::signal(SIGINT, &Interrupt);
    std::signal(SIGTERM, &Interrupt);
#ifdef SIGHUP
    std::signal(SIGHUP, &Interrupt);
#endif
}

std::string SignalName(int signal) {
    switch (signal) {
        case SIGINT:
            return "SIGINT";
        case SIGTERM:
            return "SIGTERM";
#ifdef SIGHUP
        case SIGHUP:
            return "SIGHUP";
#endif
        default:
            break;
    }
    return "signal " + std::to_string(signal);
}

// "[#######.................]  35%  350/1001" on one line, redrawn in
// place; only whole-percent changes are drawn.
class ProgressBar {
  public:
    void operator()(int done, int total) {
        const int percent = done * kPercent / total;
        if (percent == shownPercent_ && done != total) {
            return;
        }
        shownPercent_ = percent;
        const int filled = done * kProgressBarWidth / total;
        std::string bar(static_cast<std::size_t>(filled), '#');
        bar.append(static_cast<std::size_t>(kProgressBarWidth - filled), '.');
        std::fprintf(stderr, "\r[%s] %3d%%  %d/%d", bar.c_str(), percent, done, total);
        if (done == total) {
            std::fputc('\n', stderr);
        }
        std::fflush(stderr);
    }

  private:
    int shownPercent_ = -1;
};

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

// The one line for a camera not beyond the solid's depth in front of the
// plane: nothing is written.
int CameraTooClose(const relcam::SolidObject& object, const relcam::RenderRequest& request) {
    return Fail(kExitBadInput,
                "--distance: " + request.object + " needs a camera distance of at least " +
                    std::to_string(relcam::MinimumCameraDistance(object)) + " pixels");
}

// A solid object's frame at the request's instant: traced per pixel
// (solid/SolidRenderer.h) over the background.
int WriteSolidFrame(const relcam::SolidObject& object, const relcam::RenderRequest& request,
                    const relcam::Raster& background, const std::string& out) {
    using namespace relcam;
    RenderState state = RenderState::ForShift(request.SpeedRatio(), request.cameraDistance,
                                              request.objectShift, request.view);
    state.sampling = request.sampling;
    state.projection = request.projection;
    if (request.cameraDistance < MinimumCameraDistance(object)) {
        return CameraTooClose(object, request);
    }
    Raster frame(geometry::kFrameWidth, geometry::kFrameHeight);
    SkyProjection sky;
    DrawObjectFrame(frame, background, Raster(), &object, state, nullptr, {}, &sky);
    std::optional<WriteFailure> failure;
    {
        const QuietStandardError quiet;
        failure = FrameFile::Write(frame, request.out, request.format);
    }
    if (failure) {
        return Fail(kExitWriteFailure,
                    "--out: cannot write " + out + ": " + failure->EnglishText());
    }
    return 0;
}

// The measurements of the request's frames (MeasurementTable) as the
// --table file.
int WriteTable(const relcam::RenderRequest& request, const std::string& table) {
    using namespace relcam;
    const std::vector<int> shifts = request.output == RenderRequest::Output::kRun
                                        ? RunShifts::ForStepWidth(request.stepWidth)
                                        : std::vector<int>{request.objectShift};
    const std::string csv = MeasurementTable::Csv(
        MeasurementTable::Rows(request.SpeedRatio(), request.cameraDistance, request.view, shifts));
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(csv.data()),
                                              csv.size());
    if (const std::optional<WriteFailure> failure = FileWriter::Write(*request.table, bytes)) {
        return Fail(kExitWriteFailure,
                    "--table: cannot write " + table + ": " + failure->EnglishText());
    }
    return 0;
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
    using Output = RenderRequest::Output;
    const bool frameFolder =
        request.output == Output::kRun && request.runFormat == RunExport::Format::kPngFolder;
    if (!request.out.empty()) {
        if (const std::optional<WriteFailure> refusal =
                FileWriter::Check(request.out, frameFolder ? FileWriter::Target::kFolder
                                                           : FileWriter::Target::kFile)) {
            return Fail(kExitBadInput,
                        "--out: cannot write " + out + ": " + refusal->EnglishText());
        }
    }
    const std::string table = request.table ? TerminalText::Quoted(request.table->native()) : "";
    if (request.table) {
        if (const std::optional<WriteFailure> refusal =
                FileWriter::Check(*request.table, FileWriter::Target::kFile)) {
            return Fail(kExitBadInput,
                        "--table: cannot write " + table + ": " + refusal->EnglishText());
        }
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

    const std::optional<BuiltInSolid> solidName = BuiltInSolidFromName(request.object);
    std::optional<SolidObject> solid;
    if (solidName) {
        if (request.table) {
            return Fail(kExitBadInput, "--table: the table follows a picture's columns 1 and " +
                                           std::to_string(kObjectWidth) + "; " + request.object +
                                           " is a solid and has none: give a picture");
        }
        solid = SolidObject::BuiltIn(*solidName);
        if (request.output == Output::kFrame) {
            return WriteSolidFrame(*solid, request, pictures.background, out);
        }
        if (request.cameraDistance < MinimumCameraDistance(*solid)) {
            return CameraTooClose(*solid, request);
        }
    }

    Raster filePicture;
    const Raster* object = solid ? nullptr : pictures.ObjectByName(request.object);
    if (object == nullptr && !solid) {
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
            return Fail(kExitBadInput,
                        "--object: picture " + path + " is " + std::to_string(image.width()) + "x" +
                            std::to_string(image.height()) + " pixels; it must be " +
                            std::to_string(kObjectWidth) + "x" + std::to_string(kObjectHeight));
        }
        filePicture = PictureFile::ObjectPicture(image);
        object = &filePicture;
    }

    if (request.table) {
        if (const int status = WriteTable(request, table); status != 0 || request.out.empty()) {
            return status;
        }
    }

    if (request.output != Output::kFrame) {
        ExportOutcome outcome;
        CatchEndingSignals();
        if (request.output == Output::kSheet) {
            Translations translations;
            translations.Apply(request.language);
            if (solid) {
                const RotationWorksheetSettings settings{*solid,
                                                         RotationWorksheet::SolidTitle(*solidName),
                                                         request.speedPosition,
                                                         request.cameraDistance,
                                                         request.view,
                                                         request.sampling};
                outcome = RotationWorksheet::Write(settings, RotationWorksheet::InstalledWording(),
                                                   request.out, interrupted);
            } else {
                const WorksheetSettings settings{object,
                                                 Worksheet::ObjectTitle(request.object),
                                                 request.speedPosition,
                                                 request.cameraDistance,
                                                 request.view,
                                                 request.sampling};
                outcome = Worksheet::Write(settings, Worksheet::InstalledWording(), request.out,
                                           interrupted);
            }
        } else {
            RunSettings settings{object, request.SpeedRatio(), request.cameraDistance, request.view,
                                 request.stepWidth};
            settings.sampling = request.sampling;
            settings.projection = request.projection;
            settings.solid = solid ? &*solid : nullptr;
            RunExport::Progress progress;
            if (QuietStandardError::IsTerminal()) {
                progress = ProgressBar();
            }
            outcome =
                RunExport::Write(settings, request.out, request.runFormat, interrupted, progress);
            if (progress && !outcome.Written()) {
                // The failure's line starts below the unfinished bar.
                std::fputc('\n', stderr);
            }
        }
        if (outcome.Cancelled()) {
            const int signal = interruptingSignal.load();
            return Fail(kExitBySignal + signal, "--out: interrupted by " + SignalName(signal) +
                                                    "; nothing written to " + out);
        }
        if (!outcome.Written()) {
            return Fail(kExitWriteFailure,
                        "--out: cannot write " + out + ": " + outcome.failure->EnglishText());
        }
        return 0;
    }

    RenderState state = RenderState::ForShift(request.SpeedRatio(), request.cameraDistance,
                                              request.objectShift, request.view);
    state.sampling = request.sampling;
    state.projection = request.projection;
    Raster frame(kFrameWidth, kFrameHeight);
    SkyProjection sky;
    DrawObjectFrame(frame, pictures.background, *object, nullptr, state, nullptr, {}, &sky);

    std::optional<WriteFailure> failure;
    {
        const QuietStandardError quiet;
        failure = FrameFile::Write(frame, request.out, request.format);
    }
    if (failure) {
        return Fail(kExitWriteFailure,
                    "--out: cannot write " + out + ": " + failure->EnglishText());
    }
    return 0;
}
