#pragma once

namespace relcam {

// Why a user's picture file is refused. The window words its own texts
// from these; PictureFile::EnglishText words the tools' texts.
enum class RefusalReason {
    kNotFound,          // detail: the system's text
    kPermissionDenied,  // detail: the system's text
    kIsFolder,
    kNotRegularFile,  // a pipe, device or socket; detail: which
    kSystemError,     // any other failure to open or read; detail: the system's text
    kFileTooLarge,    // detail: "N bytes"; amount: N
    kUnknownFormat,   // not one of the five formats
    kTooManyPixels,   // detail: "W x H pixels"; pixels: W x H
    kTooComplex,      // an SVG beyond the drawing limits; detail, svgLimit: which limit
    kDamaged,         // does not decode completely; detail: the decoder's text
};

}  // namespace relcam
