/*
 * Turns a frame into the bytes of a PNG, BMP or PPM file and hands them to FileWriter. One table
 * ties extension, format and encoder together, so path recognition, the list for messages and the
 * encoding all follow it. The encoding is finished in memory before the target path is touched, so
 * a failing encoder leaves an old file as it was.
 */
#include "tools/render/FrameFile.h"

#include <QBuffer>
#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "assets/RasterImage.h"
#include "fileio/FileWriter.h"
#include "pictureio/BmpFile.h"

namespace relcam {

namespace {

struct FormatInfo {
    std::string_view extension;
    FrameFile::Format format;
    const char* name;  // in failures, and the image library's name for it
    bool ownEncoder;   // false: the image library encodes it
};

// Write looks its format up here and uses the row it finds without a test, so each value of Format
// needs a row.
constexpr std::array<FormatInfo, 3> kFormats = {{
    {".png", FrameFile::Format::kPng, "PNG", false},
    {".bmp", FrameFile::Format::kBmp, "BMP", true},
    {".ppm", FrameFile::Format::kPpm, "PPM", false},
}};

// Comparing with both end iterators makes different lengths unequal, so ".pn" does not match
// ".png".
bool SameWithoutCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

std::optional<std::vector<std::uint8_t>> Encode(const Raster& frame, const FormatInfo& info) {
    if (info.ownEncoder) {
        // Our own writer: exactly the 24-bit format of the built-in pictures.
        return BmpFile::Encode(frame);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!WriteImage(ImageView(frame), buffer, info.name)) {
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

}  // namespace

std::optional<FrameFile::Format> FrameFile::FormatForPath(const std::filesystem::path& path) {
    const std::string extension = path.extension().string();
    // For "out/.png" the standard path rules give the stem ".png" and an empty extension, so the
    // second test refuses it.
    if (path.stem().empty() || extension.empty()) {
        return std::nullopt;
    }
    for (const FormatInfo& info : kFormats) {
        if (SameWithoutCase(extension, info.extension)) {
            return info.format;
        }
    }
    return std::nullopt;
}

std::string FrameFile::ExtensionList() {
    std::string list;
    for (std::size_t index = 0; index < kFormats.size(); ++index) {
        if (index > 0) {
            list += index + 1 == kFormats.size() ? " or " : ", ";
        }
        list += kFormats[index].extension;
    }
    return list;
}

std::optional<WriteFailure> FrameFile::Write(const Raster& frame, const std::filesystem::path& path,
                                             Format format) {
    const auto info = std::find_if(kFormats.begin(), kFormats.end(),
                                   [format](const FormatInfo& f) { return f.format == format; });
    // Nothing here means that the image library refused the frame; FileWriter is then not called.
    const std::optional<std::vector<std::uint8_t>> bytes = Encode(frame, *info);
    if (!bytes) {
        return WriteFailure::NotEncoded(info->name);
    }
    return FileWriter::Write(path, *bytes);
}

}  // namespace relcam
