// The checks every user's picture passes before a decoder sees it, in both
// editions' order, on any bytes: the format, the declared size, whether the
// file holds the whole picture, the decode's work and memory, and the names
// of other formats. Nothing may read outside the bytes or overflow.
#include <cstddef>
#include <cstdint>
#include <span>

#include "pictureio/DecodeBounds.h"
#include "pictureio/PictureFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using relcam::PictureFormat;
    const std::span<const std::uint8_t> bytes(data, size);
    const PictureFormat::Kind found = PictureFormat::Recognise(bytes);
    PictureFormat::OtherFormatName(bytes);
    PictureFormat::IsWideText(bytes);
    // Every kind, not only the one found: a checker must hold on bytes of
    // another format too.
    for (const PictureFormat::Kind kind :
         {found, PictureFormat::Kind::kPng, PictureFormat::Kind::kJpeg, PictureFormat::Kind::kBmp,
          PictureFormat::Kind::kGif}) {
        if (const auto declared = PictureFormat::DeclaredSize(bytes, kind)) {
            PictureFormat::TooManyPixels(*declared);
        }
        PictureFormat::HoldsWholePicture(bytes, kind);
        relcam::DecodeBounds::Check(bytes, kind);
    }
    return 0;
}
