#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "imaging/ViewKind.h"
#include "simulation/Controls.h"
#include "tools/render/FrameFile.h"

namespace relcam {

// What relcam-render is asked to draw: one frame, checked completely.
struct RenderRequest {
    // A name of PictureSet::ObjectNames(), or a picture file's path as the
    // system's bytes.
    std::string object;
    int speedPosition = 0;  // v/c in hundredths, as the speed scroll bar
    int cameraDistance = 0;
    int objectShift = 0;
    std::filesystem::path out;
    FrameFile::Format format = FrameFile::Format::kPng;
    ViewKind view = ViewKind::kCamera;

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
//   --object NAME|FILE --speed S --distance D --shift N --out FILE [--view V]
// Every option but --view (camera by default) is required; each may be written "--name value" or
// "--name=value". The ranges are those of the window's controls
// (simulation/Controls.h); the shift goes up to the last frame of a run.
class RenderArguments {
  public:
    // `arguments` without the program name.
    static ParsedArguments Parse(std::span<const std::string_view> arguments);

    static std::string Usage();
};

}  // namespace relcam
