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
    kUnknownFormat,   // not one of the five formats; detail: which other format, if known
    kWideText,        // XML text in UTF-16 or UTF-32, where an SVG drawing is read as UTF-8
    kTooManyPixels,   // detail: "W x H pixels"; pixels: W x H
    kTooComplex,      // an SVG beyond the drawing limits; detail, svgLimit: which limit
    kDecodeLimit,     // its decode would pass a work or memory limit; decodeLimit: which
    kDamaged,         // does not decode completely; detail: the decoder's text
    kCancelled,       // the decode was abandoned before it ended
};

}  // namespace relcam
