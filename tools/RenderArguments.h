#pragma once

#include <span>
#include <string>
#include <string_view>

namespace relcam {

// The command line of relcam-render, checked completely before anything is
// read or written:
//   --object NAME|FILE --speed S --distance D --shift N --out FILE
// Every option is required; each may be written "--name value" or
// "--name=value". "--help" alone asks for the usage text.
class RenderArguments {
  public:
    enum class Outcome { kRender, kHelp, kError };
    enum class OutputFormat { kPng, kBmp, kPpm };

    // Ranges of the window's controls: speed in hundredths of c, camera
    // distance and object shift in pixels. A run's shift goes up to 1020,
    // the last frame before the run ends.
    static constexpr int kMinSpeedHundredths = 10;
    static constexpr int kMaxSpeedHundredths = 99;
    static constexpr int kHundredths = 100;
    static constexpr int kMaxSpeedDecimals = 2;
    static constexpr int kMinDistance = 0;
    static constexpr int kMaxDistance = 500;
    static constexpr int kMinShift = 0;
    static constexpr int kMaxShift = 1020;

    // `arguments` without the program name.
    static RenderArguments Parse(std::span<const std::string_view> arguments);

    static std::string Usage();

    Outcome GetOutcome() const { return outcome_; }
    // One line naming the problem and the accepted values (kError only).
    const std::string& Error() const { return error_; }

    // Object name of PictureSet::ObjectNames(), or a picture file's path.
    const std::string& Object() const { return object_; }
    int SpeedHundredths() const { return speedHundredths_; }
    // v/c as the window computes it: position / 100.
    double SpeedRatio() const { return speedHundredths_ / static_cast<double>(kHundredths); }
    int CameraDistance() const { return cameraDistance_; }
    int ObjectShift() const { return objectShift_; }
    const std::string& OutputPath() const { return outputPath_; }
    OutputFormat Format() const { return format_; }

  private:
    Outcome outcome_ = Outcome::kError;
    std::string error_;
    std::string object_;
    int speedHundredths_ = 0;
    int cameraDistance_ = 0;
    int objectShift_ = 0;
    std::string outputPath_;
    OutputFormat format_ = OutputFormat::kPng;
};

}  // namespace relcam
