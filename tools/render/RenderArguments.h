#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "export/RunExport.h"
#include "i18n/Language.h"
#include "imaging/Projection.h"
#include "imaging/Sampling.h"
#include "imaging/ViewKind.h"
#include "simulation/Controls.h"
#include "tools/render/FrameFile.h"

namespace relcam {

// What relcam-render is asked to draw, checked completely: one frame, a
// run's frames, or the worksheet.
struct RenderRequest {
    enum class Output {
        kFrame,  // --shift: one frame as a picture file
        kRun,    // --run STEP: every frame of a run, a GIF or a PNG folder
        kSheet,  // --sheet: the worksheet PDF
    };

    // A name of PictureSet::ObjectNames(), or a picture file's path as the
    // system's bytes.
    std::string object;
    int speedPosition = 0;  // v/c in hundredths, as the speed scroll bar
    int cameraDistance = 0;
    int objectShift = 0;  // kFrame only
    // Empty where only a table is asked for.
    std::filesystem::path out;
    // --table: the measurements as CSV (kFrame and kRun only).
    std::optional<std::filesystem::path> table;
    FrameFile::Format format = FrameFile::Format::kPng;  // kFrame only
    ViewKind view = ViewKind::kCamera;
    Sampling sampling = Sampling::kPoints;
    Projection projection = Projection::kPlane;
    Output output = Output::kFrame;
    int stepWidth = 0;                                      // kRun only
    RunExport::Format runFormat = RunExport::Format::kGif;  // kRun only
    Language language = Language::kGerman;                  // kSheet only

    double SpeedRatio() const { return controls::SpeedRatioForPosition(speedPosition); }
};

// "--help" alone.
struct HelpRequest {};

// One line naming the problem and the accepted values.
struct UsageError {
    std::string message;
};

using ParsedArguments = std::variant<RenderRequest, HelpRequest, UsageError>;

// The command line of relcam-render, checked completely before anything is
// read or written:
//   --object NAME|FILE --speed S --distance D --out OUT [--view V]
//   and exactly one of --shift N, --run STEP or --sheet [--lang de|en];
//   --table FILE.csv with --shift or --run, which makes --out optional.
// --object, --speed, --distance and --out are required; --view is camera
// by default. An option with a value may be written "--name value" or
// "--name=value". The ranges are those of the window's controls
// (simulation/Controls.h); the shift goes up to the last frame of a run.
// OUT is a picture file for --shift, NAME.gif or FOLDER/ for --run, and
// NAME.pdf for --sheet.
class RenderArguments {
  public:
    // `arguments` without the program name.
    static ParsedArguments Parse(std::span<const std::string_view> arguments);

    static std::string Usage();
};

}  // namespace relcam
